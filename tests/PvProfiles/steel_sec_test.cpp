/*
 * Checks one section size: its named parameters, its text and archive forms, and the weight, area,
 * edges and rectangle derived from them. Parameters can be edited on a size that stands alone, but
 * the derived measures need the type the size belongs to, which the catalogue fixture supplies. A
 * stored weight or surface is preferred to one computed from the outline. Edge curves and the
 * bounding rectangle belong to the caller, who must free them, while the outline itself is only
 * borrowed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "catalogue_fixture.h"
#include "mfc/archive.h"
#include "mfc/exceptions.h"
#include "mfc/file.h"

namespace {

using pv::test::Bytes;
using pv::test::Hex;

std::string SaveBytes(const PvSteelSec& size) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    size.Save(ar);
    // The buffer reaches the file when the archive is closed; reading the bytes earlier could give
    // a cut record.
    ar.Close();
    return std::string(file.Bytes().begin(), file.Bytes().end());
}

void LoadBytes(PvSteelSec& size, const std::string& bytes) {
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    size.Load(ar);
}

// Names and values alternate in the array, in the order in which the size keeps its parameters.
// The array belongs to the caller, hence the unique_ptr.
std::vector<std::string> Pairs(const PvSteelSec& size) {
    CStringArray* pairs = nullptr;
    size.GetAllKeyValuePair(pairs);
    std::unique_ptr<CStringArray> owned(pairs);
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < pairs->GetSize(); ++i) texts.emplace_back(pairs->GetAt(i).GetString());
    return texts;
}

AcGePoint3d Start(const AcDbCurve& curve) {
    AcGePoint3d point;
    curve.getStartPoint(point);
    return point;
}
AcGePoint3d End(const AcDbCurve& curve) {
    AcGePoint3d point;
    curve.getEndPoint(point);
    return point;
}

}  // namespace

TEST(SteelSec, DefaultRecordAndParameterEditing) {
    PvSteelSec size;
    EXPECT_EQ(size.SizeName(), "New kind");
    EXPECT_EQ(size.GetParamValueCount(), 0);
    EXPECT_TRUE(Pairs(size).empty());
    EXPECT_FALSE(size.SectionID().IsValidId());

    size.SetParamValue("B", 200);
    // Setting a name again replaces its value: the count stays 1 and B goes from 200 to 220.
    size.SetParamValue("B", 220);
    EXPECT_EQ(size.GetParamValueCount(), 1);
    double value = -1;
    EXPECT_TRUE(size.GetParamValue("B", value));
    EXPECT_EQ(value, 220);
    // Removing a name that the size does not hold counts as success.
    EXPECT_TRUE(size.RemoveParamValue("absent"));
    // Neither marker may change when a read fails, whether the value is asked for as a number or
    // as text.
    value = -1;
    CString text = "untouched";
    EXPECT_FALSE(size.GetParamValue("b", value));  // names are case-sensitive
    EXPECT_FALSE(size.GetParamValue("b", text));
    EXPECT_EQ(value, -1);
    EXPECT_EQ(text, "untouched");
}

// Only zeros after the decimal point are cut, and the point goes with them when nothing follows:
// 6.0 gives 6, while 100.0 keeps its zeros and gives 100.
TEST(SteelSec, ValueTextCutsTrailingZeros) {
    const std::pair<double, const char*> cases[] = {{6.0, "6"},     {6.5, "6.5"},   {0.0, "0"},        {-2.0, "-2"},
                                                    {12.5, "12.5"}, {100.0, "100"}, {0.0005, "0.0005"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(PvSteelSec::FormatValue(value), text) << value;
}

// A space or a tab at the end is ignored, but a leading space still makes a different name.
TEST(SteelSec, EqualityComparesNamesWithoutTrailingBlanks) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    for (const Case& c : {Case{"200*6", "200*6 ", true}, Case{"200*6", " 200*6", false}, Case{"I20a", "I20a\t", true},
                          Case{"I20a", "I20b", false}}) {
        EXPECT_EQ(PvSteelSec(c.a) == PvSteelSec(c.b), c.equal) << c.a << "|" << c.b;
    }
}

TEST(SteelSec, ParametersFollowTheCodePage936OrderOfTheirNames) {
    // UTF-8 byte order would put 一 before 啊; code page 936 puts 啊 (B0 A1) first.
    PvSteelSec size("S1");
    for (const char* name : {"一", "啊", "b", "X0", "Tw"}) size.SetParamValue(name, 1.5);
    // Capitals come before small letters, and the single-byte names before the two-byte ones: T is
    // 54, X is 58, b is 62, then B0 A1 and D2 BB.
    EXPECT_EQ(Pairs(size), (std::vector<std::string>{"Tw", "1.5", "X0", "1.5", "b", "1.5", "啊", "1.5", "一", "1.5"}));

    PvSteelSec pair("P");
    pair.SetParamValue("一", 1.0);
    pair.SetParamValue("啊", 2.0);
    // The record holds the name behind a length byte, four FF bytes for the unset section id, and
    // the parameter count in four bytes, low byte first. Each parameter then follows as a
    // length-prefixed name in code page 936 and an eight-byte double, 2.0 ending in 00 40 and 1.0
    // in F0 3F.
    EXPECT_EQ(Hex(SaveBytes(pair)), Hex(Bytes("01 50 FF FF FF FF 02 00 00 00"
                                              "02 B0 A1 00 00 00 00 00 00 00 40"
                                              "02 D2 BB 00 00 00 00 00 00 F0 3F")));
}

TEST(SteelSec, ArchiveFormRoundTripsAndKeepsTheFirstOfTwinNames) {
    PvSteelSec size("HN300*150");
    PvSectionID id;
    id.FromString("2,5,12");
    size.SetSectionID(id);
    size.SetParamValue("H", 300);
    size.SetParamValue("B", 150);
    PvSteelSec back;
    LoadBytes(back, SaveBytes(size));
    EXPECT_EQ(back.SizeName(), "HN300*150");
    EXPECT_EQ(back.SectionID(), id);
    EXPECT_TRUE(back.ParamValueEqualTo(size));

    // A record naming "B" twice: the value read first stays.
    PvSteelSec twin;
    // The bytes are written by hand because SetParamValue would replace the first B, so a record
    // saved from a size edited that way cannot name it twice.
    LoadBytes(twin, Bytes("01 54 FF FF FF FF 02 00 00 00 01 42 00 00 00 00 00 00 F0 3F"
                          "01 42 00 00 00 00 00 00 00 40"));
    double b = 0;
    EXPECT_TRUE(twin.GetParamValue("B", b));
    EXPECT_EQ(b, 1.0);

    PvSteelSec cut;
    // The count promises two parameters, but the data ends after the first name. Reading its value
    // runs out of bytes, and this must surface as an exception.
    EXPECT_THROW(LoadBytes(cut, Bytes("01 54 FF FF FF FF 02 00 00 00 01 42")), CArchiveException);
}

TEST(SteelSec, CopyAndCompareParameters) {
    PvSteelSec a("A");
    a.SetParamValue("B", 100);
    a.SetParamValue("T", 4);
    PvSteelSec b("B");
    b.SetParamValue("Q", 1);
    EXPECT_FALSE(b.ParamValueEqualTo(a));
    // Copying replaces the whole set, so Q disappears and the two sizes compare equal, while the
    // name of the target stays.
    b.CopyParamValue(a);
    EXPECT_TRUE(b.ParamValueEqualTo(a));
    EXPECT_EQ(b.SizeName(), "B");
    // The comparison has no tolerance: 4.0000001 is already different from 4.
    b.SetParamValue("T", 4.0000001);
    EXPECT_FALSE(b.ParamValueEqualTo(a));
    // Source and target are the same object here, so a copy that cleared the target first would
    // lose both parameters.
    a.CopyParamValue(a);
    EXPECT_EQ(a.GetParamValueCount(), 2);
}

using SteelSecMeasures = CatalogueTest;

TEST_F(SteelSecMeasures, StoredValuesComeFirst) {
    PvSteelSecType* tubes = AddType(-1, kSecSquareTube, "方管", "□");
    // The stored numbers differ on purpose from what these dimensions give, 12.0576 and 0.4 in the
    // next test, so the results show which source was used.
    PvSteelSec* weighed = AddSize(*tubes, "□100*4", {{"B", 100}, {"T", 4}, {"g", 31.1}, {"s", 0.33}});
    PvSteelSec* withArea = AddSize(*tubes, "□100*5", {{"B", 100}, {"T", 5}, {"a", 1000}});
    double value = 0;
    EXPECT_TRUE(weighed->GetWeightPerMeter(value));
    EXPECT_EQ(value, 31.1);
    EXPECT_TRUE(weighed->GetAreaPerMeter(value));
    EXPECT_EQ(value, 0.33);
    // With an area stored but no weight, the weight is the area times 0.00785: 1000 gives 7.85.
    EXPECT_TRUE(withArea->GetWeightPerMeter(value));
    EXPECT_DOUBLE_EQ(value, 7.85);
}

TEST_F(SteelSecMeasures, ComputedFromTheOutline) {
    PvSteelSecType* tubes = AddType(-1, kSecSquareTube, "方管", "□");
    PvSteelSec* tube = AddSize(*tubes, "□100*4", {{"B", 100}, {"T", 4}});
    double value = 0;
    EXPECT_TRUE(tube->GetSectArea(value));
    EXPECT_NEAR(value, 1536.0, 1e-9);  // 100² − 92²: outer minus inner outline
    // The computed area goes through the same factor: 1536 × 0.00785 = 12.0576.
    EXPECT_TRUE(tube->GetWeightPerMeter(value));
    EXPECT_NEAR(value, 12.0576, 1e-9);
    EXPECT_TRUE(tube->GetAreaPerMeter(value));
    EXPECT_NEAR(value, 0.4, 1e-12);  // the outer outline only
}

// Without an owning type nothing can be drawn. The two measures fail and write 0, the questions
// about the type fail and leave their outputs alone, and the edge query fails and writes null.
TEST_F(SteelSecMeasures, SizeOutsideTheCatalogue) {
    PvSteelSec loose("L50*5");
    loose.SetParamValue("B", 50);
    double value = -1;
    CString name = "untouched";
    secTypeAttdId kind = kSecGrating;
    EXPECT_FALSE(loose.GetWeightPerMeter(value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(loose.GetAreaPerMeter(value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(loose.GetBelongTypeName(name));
    EXPECT_FALSE(loose.GetBelongTypeAttID(kind));
    EXPECT_EQ(name, "untouched");
    // Only a welded kind makes this answer false, so a size with no type counts as hot formed.
    EXPECT_TRUE(loose.IsHotFormedSec());
    AcDbPolyline* rectangle = nullptr;
    EXPECT_FALSE(loose.GetLargestArea(rectangle));
    // This pointer is only a non-null starting value and is never used as a curve; it shows that
    // the failing call resets it.
    AcDbCurve* edge = reinterpret_cast<AcDbCurve*>(&loose);
    EXPECT_FALSE(loose.GetSecEdge(0, edge));
    EXPECT_EQ(edge, nullptr);
    EXPECT_FALSE(loose.GetSecEdge(0, edge, nullptr));
}

// Name, picture name and kind are all read through the owning type. The welded H must answer false
// to the hot-formed question and the rolled one true, although both are H sections.
TEST_F(SteelSecMeasures, BelongingTypeAndWeldedKinds) {
    PvSteelSecType* welded = AddType(-1, kSecWeldedH, "普通焊接H型钢", "H");
    welded->SetSecTypePicName("weldh");
    PvSteelSec* size = AddSize(*welded, "H400*200*8*12", {{"B", 200}, {"H", 400}, {"Tw", 8}, {"Tf", 12}});
    PvSteelSecType* rolled = AddType(-1, kSecRolledHWide, "热轧H型钢（宽翼缘）", "HW");
    PvSteelSec* hw = AddSize(*rolled, "HW200*200", {{"B", 200}, {"H", 200}, {"Tw", 8}, {"Tf", 12}});
    CString text;
    EXPECT_TRUE(size->GetBelongTypeName(text));
    EXPECT_EQ(text, "普通焊接H型钢");
    EXPECT_TRUE(size->GetBelongTypePicName(text));
    EXPECT_EQ(text, "weldh");
    secTypeAttdId kind = kSecKindError;
    EXPECT_TRUE(hw->GetBelongTypeAttID(kind));
    EXPECT_EQ(kind, kSecRolledHWide);
    EXPECT_FALSE(size->IsHotFormedSec());
    EXPECT_TRUE(hw->IsHotFormedSec());
}

TEST_F(SteelSecMeasures, EdgesOfTheOutline) {
    PvSteelSecType* angles = AddType(-1, kSecEqualAngle, "等边角钢", "L");
    PvSteelSec* angle = AddSize(*angles, "L100*10", {{"B", 100}, {"T", 10}});
    const AcDbPolyline* outline = nullptr;
    ASSERT_TRUE(angle->GetSingleArea(outline));
    ASSERT_EQ(outline->numVerts(), 6u);

    AcDbCurve* first = nullptr;
    AcDbCurve* wrapped = nullptr;
    AcDbCurve* closing = nullptr;
    AcDbCurve* closingOfGiven = nullptr;
    // Six vertices give edges 0 to 5. Number 6 wraps round to 0, and -1 stands for 5, the edge
    // that closes the outline.
    ASSERT_TRUE(angle->GetSecEdge(0, first));
    ASSERT_TRUE(angle->GetSecEdge(6, wrapped));
    ASSERT_TRUE(angle->GetSecEdge(-1, closing));
    // Negative edge numbers count back from the end with a given outline too.
    ASSERT_TRUE(angle->GetSecEdge(-1, closingOfGiven, const_cast<AcDbPolyline*>(outline)));
    std::unique_ptr<AcDbCurve> owned[] = {std::unique_ptr<AcDbCurve>(first), std::unique_ptr<AcDbCurve>(wrapped),
                                          std::unique_ptr<AcDbCurve>(closing),
                                          std::unique_ptr<AcDbCurve>(closingOfGiven)};
    ASSERT_NE(AcDbLine::cast(first), nullptr);
    EXPECT_EQ(Start(*first), Start(*wrapped));
    EXPECT_EQ(End(*first), End(*wrapped));
    EXPECT_EQ(Start(*closing), AcGePoint3d(50, -50, 0));  // the last vertex
    EXPECT_EQ(End(*closing), AcGePoint3d(-50, -50, 0));  // back to vertex 0
    EXPECT_EQ(Start(*closingOfGiven), Start(*closing));
}

TEST_F(SteelSecMeasures, ArcEdgesAndTheInnerFacesOfACross) {
    PvSteelSecType* tubes = AddType(-1, kSecSeamlessTube, "无缝钢管", "φ");
    PvSteelSec* tube = AddSize(*tubes, "φ100*5", {{"D", 100}, {"T", 5}});
    AcDbCurve* edge = nullptr;
    ASSERT_TRUE(tube->GetSecEdge(0, edge));
    std::unique_ptr<AcDbCurve> arcEdge(edge);
    const AcDbArc* arc = AcDbArc::cast(edge);
    ASSERT_NE(arc, nullptr);
    // The outer circle is drawn as arcs. This one has radius D / 2 = 50 and runs from the top at y
    // 50 to the bottom at y -50, half the circle.
    EXPECT_DOUBLE_EQ(arc->radius(), 50.0);
    EXPECT_NEAR(Start(*arc).y, 50.0, 1e-9);
    EXPECT_NEAR(End(*arc).y, -50.0, 1e-9);

    PvSteelSecType* crosses = AddType(-1, kSecCruciform, "十字形截面", "十");
    PvSteelSec* cross = AddSize(*crosses, "十", {{"B", 200}, {"H", 300}, {"Tw", 10}, {"Tf", 20}});
    // Number 28 does not wrap round here but names a face between two vertices that are not
    // neighbours. It lies at x = -Tw / 2 = -5 and ends at y = ±(H / 2 - Tf) = ±130. The variable
    // can be reused because arcEdge already owns the first curve.
    ASSERT_TRUE(cross->GetSecEdge(28, edge));
    std::unique_ptr<AcDbCurve> face(edge);
    ASSERT_NE(AcDbLine::cast(edge), nullptr);
    EXPECT_EQ(Start(*edge), AcGePoint3d(-5, -130, 0));  // vertex 2
    EXPECT_EQ(End(*edge), AcGePoint3d(-5, 130, 0));  // vertex 11
}

TEST_F(SteelSecMeasures, BoundingRectangleAroundTheCentre) {
    PvSteelSecType* channels = AddType(-1, kSecRolledChannel, "热轧普通槽钢", "[");
    PvSteelSec* channel =
        AddSize(*channels, "[20a", {{"B", 75}, {"H", 200}, {"Tw", 7}, {"Tf", 11}, {"X0", 30}, {"Y0", 100}});
    AcDbPolyline* rectangle = nullptr;
    ASSERT_TRUE(channel->GetLargestArea(rectangle));
    ASSERT_EQ(rectangle->numVerts(), 4u);
    EXPECT_FALSE(rectangle->isClosed());
    // The sides are measured from the stored centre: left is -X0 = -30, right is B - X0 = 75 - 30
    // = 45, and bottom and top are -Y0 = -100 and H - Y0 = 100.
    const AcGePoint2d expected[] = {{-30, -100}, {-30, 100}, {45, 100}, {45, -100}};
    for (unsigned int i = 0; i < 4; ++i) {
        AcGePoint2d point;
        rectangle->getPointAt(i, point);
        EXPECT_EQ(point, expected[i]) << i;
    }
    // The pointer is taken by reference and set to null, so the caller keeps no address of a freed
    // polyline.
    EXPECT_TRUE(PvSteelSec::ReleasePline(rectangle));
    EXPECT_EQ(rectangle, nullptr);
}
