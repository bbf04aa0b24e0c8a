/*
 * Checks a section type as the owner of its sizes, of the tables that name their parameters, and
 * of the geometry drawn from them. A size is known by its slot number, and an emptied slot can be
 * taken by a later size. Parameter edits run through the sizes of the type and may rebuild their
 * names. Insertion vectors and outlines are kept per size until that size changes, whereas a
 * stored centre, X0 with Y0, holds until one of the two is removed. Questions to the user go to a
 * recording sink, where a test queues the answer before the call that asks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "acdbgeom/polyline.h"
#include "catalogue_fixture.h"
#include "mfc/archive.h"
#include "mfc/file.h"
#include "win32/message_box.h"
#include "win32/message_sink.h"

namespace {

// Iteration steps over empty slots, so the list shows which slots are filled. Each step needs the
// size found before it.
std::vector<short> SizeIds(const PvSteelSecType& type) {
    std::vector<short> ids;
    const PvSteelSec* size = nullptr;
    for (bool more = type.GetFirstSecSize(size); more; more = type.GetNextSecSize(*size, size)) {
        ids.push_back(size->SectionID().GetSecSizeID());
    }
    return ids;
}

// The index runs until GetParamName refuses it, which gives the visible parameters first and then
// the hidden ones if the type shows them.
std::vector<std::string> ParamNames(const PvSteelSecType& type) {
    std::vector<std::string> names;
    CString name;
    for (int i = 0; type.GetParamName(i, name); ++i) names.emplace_back(name.GetString());
    return names;
}

// Opens the outline cache of a type to the test.
class CacheProbe : public PvSteelSecType {
public:
    using PvSteelSecType::GetPolylineAt;
    using PvSteelSecType::OutlineCache;
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecWeldedH; }
    bool GenSecSizeName(PvSteelSec&) const override { return false; }
    bool CalcSecCenterPt(const PvSteelSec&, AcGePoint2d&) const override { return false; }
    bool GetSecExtent(const PvSteelSec&, double&, double&) const override { return false; }
};

}  // namespace

class SteelSecType : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        type_ = AddType(-1, kSecWeldedH, "普通焊接H型钢", "H");
        type_->InsertParam("H", "高", true);
        type_->InsertParam("B", "宽", true);
    }
    // Tw and Tf are put into the size without being in the type's tables. The outline needs them,
    // but they do not appear in generated names.
    PvSteelSec* AddH(const char* name, double h, double b) {
        return AddSize(*type_, name, {{"H", h}, {"B", b}, {"Tw", 8}, {"Tf", 12}});
    }

    PvSteelSecType* type_ = nullptr;
    pv::ui::RecordingMessageSink boxes_;
    // Declared after boxes_, so it is destroyed first and the redirection never outlives the sink
    // it refers to.
    pv::ui::ScopedMessageSink scope_{boxes_};
};

TEST_F(SteelSecType, SlotsKeepTheirPlacesAndHolesAreFilledFirst) {
    AddH("a", 400, 200);
    AddH("b", 500, 200);
    AddH("c", 600, 200);
    EXPECT_TRUE(type_->RemoveSecSize(1));
    EXPECT_EQ(SizeIds(*type_), (std::vector<short>{0, 2}));
    EXPECT_EQ(type_->SlotCount(), 3);
    PvSteelSec* filler = AddH("d", 700, 200);
    // The new size takes slot 1, the hole left by "b", instead of opening a fourth slot.
    EXPECT_EQ(filler->SectionID().GetSecSizeID(), 1);
    EXPECT_EQ(filler->SectionID().TypeID(), TypeId(-1, 0));

    EXPECT_FALSE(type_->RemoveSecSize(-1));
    // Three slots are numbered 0 to 2, so 3 is the first number out of range.
    EXPECT_FALSE(type_->RemoveSecSize(3));
    // A hole before a filled slot has to stay, or later sizes would change their numbers. Once
    // slot 2 is emptied as well, slots 1 and 2 both go and the count falls from 3 to 1.
    EXPECT_TRUE(type_->RemoveSecSize(1));
    EXPECT_TRUE(type_->RemoveSecSize(2));  // trailing empty slots go
    EXPECT_EQ(type_->SlotCount(), 1);
    EXPECT_TRUE(type_->RemoveSecSize(0));
    EXPECT_TRUE(type_->Empty());

    PvSteelSec* size = nullptr;
    EXPECT_FALSE(type_->GetSecSize(0, size));
}

TEST_F(SteelSecType, InsertingAParameterSetsItInEverySizeAndRenamesThem) {
    AddH("a", 400, 200);
    AddH("b", 500, 250);
    AddH("c", 600, 300);
    // A name the sizes do not hold yet (they hold Tw and Tf, which stay theirs).
    ASSERT_TRUE(type_->InsertParam("R", "圆角", true));
    PvSteelSec* size = nullptr;
    ASSERT_TRUE(type_->GetSecSize(1, size));
    double r = 0;
    EXPECT_TRUE(size->GetParamValue("R", r));
    // Existing sizes receive 100 for the new parameter. Their names are then rebuilt from the
    // prefix and the visible values in table order, here H, 500, 250 and 100.
    EXPECT_EQ(r, 100);
    EXPECT_EQ(size->SizeName(), "H500*250*100");
    EXPECT_TRUE(boxes_.Texts().empty());
}

TEST_F(SteelSecType, InsertingAKnownNameAsksNothingAndChangesNothing) {
    ASSERT_TRUE(type_->InsertParam("g", "重量", false));
    // A name in the hidden table also blocks an insertion into the visible one. The refusal is
    // reported, and neither table grows.
    EXPECT_FALSE(type_->InsertParam("g", "again", true));
    EXPECT_EQ(boxes_.Texts(), (std::vector<std::string>{"已经存在g该参数了"}));
    EXPECT_EQ(type_->GetParamTableCount(PvSteelSecType::VisibleTable), 2);
    EXPECT_EQ(type_->GetParamTableCount(PvSteelSecType::HiddenTable), 1);
}

TEST_F(SteelSecType, HiddenParametersCountOnlyWhenShown) {
    type_->InsertParam("g", "重量", false);
    EXPECT_EQ(ParamNames(*type_), (std::vector<std::string>{"H", "B"}));
    EXPECT_EQ(type_->GetParamTableCount(PvSteelSecType::AllShown), 2);
    type_->SetShowHideData(true);
    EXPECT_EQ(ParamNames(*type_), (std::vector<std::string>{"H", "B", "g"}));
    EXPECT_EQ(type_->GetParamTableCount(PvSteelSecType::AllShown), 3);
    // A table selector outside the named values, forced in by the cast, counts as 0.
    EXPECT_EQ(type_->GetParamTableCount(static_cast<PvSteelSecType::ParamTableLen>(7)), 0);
    CString shown;
    EXPECT_TRUE(type_->GetShowName(2, shown));
    EXPECT_EQ(shown, "重量");
    // With two visible parameters, index 2 is the hidden g and answers false, while -1 answers
    // true.
    EXPECT_TRUE(type_->IsVisibleParam(-1));
    EXPECT_FALSE(type_->IsVisibleParam(2));
}

TEST_F(SteelSecType, ModifyingMovesBetweenTablesAndRenamesInEverySize) {
    AddH("a", 400, 200);
    // H leaves the visible table and joins the hidden one, so the order becomes B, Hw. In the
    // sizes the value 400 moves to the new key and the old key goes.
    ASSERT_TRUE(type_->ModifyParam("H", "Hw", "腹板高", false));
    EXPECT_EQ(type_->GetParamTableCount(PvSteelSecType::VisibleTable), 1);
    type_->SetShowHideData(true);
    EXPECT_EQ(ParamNames(*type_), (std::vector<std::string>{"B", "Hw"}));
    PvSteelSec* size = nullptr;
    ASSERT_TRUE(type_->GetSecSize(0, size));
    double hw = 0;
    EXPECT_TRUE(size->GetParamValue("Hw", hw));
    EXPECT_EQ(hw, 400);
    EXPECT_FALSE(size->HasParam("H"));
    EXPECT_FALSE(type_->ModifyParam("absent", "x", "x", true));
}

// A parameter given a name the type already has would take that parameter's values
// (or a size's stored centre) in every size: refused, every value kept.
TEST_F(SteelSecType, NoParameterTakesANameTheTypeAlreadyHas) {
    PvSteelSec* size = AddH("H500*250", 500, 250);
    size->SetParamValue("X0", 125);
    type_->InsertParam("g", "重量", false);
    // The four names are taken in different ways: H is in the visible table, g in the hidden one,
    // and X0 and Tw are held by a size only.
    for (const char* taken : {"H", "g", "X0", "Tw"}) EXPECT_FALSE(type_->ModifyParam("B", taken, "x", true)) << taken;
    EXPECT_FALSE(type_->InsertParam("X0", "x", true));
    EXPECT_EQ(boxes_.Texts(), (std::vector<std::string>{"已经存在H该参数了", "已经存在g该参数了", "已经存在X0该参数了",
                                                        "已经存在Tw该参数了", "已经存在X0该参数了"}));
    type_->SetShowHideData(true);
    EXPECT_EQ(ParamNames(*type_), (std::vector<std::string>{"H", "B", "g"}));
    // X0 is checked with the dimensions because a rename onto it would have replaced the stored
    // centre with the width 250.
    for (const auto& [key, value] : {std::pair{"H", 500.0}, {"B", 250.0}, {"X0", 125.0}, {"Tw", 8.0}}) {
        double kept = 0;
        EXPECT_TRUE(size->GetParamValue(key, kept));
        EXPECT_EQ(kept, value) << key;
    }
    EXPECT_EQ(size->SizeName(), "H500*250");

    // Its own name with another text shown is no other parameter's.
    ASSERT_TRUE(type_->ModifyParam("B", "B", "翼缘宽度B", true));
    CString shown;
    EXPECT_TRUE(type_->GetShowName(1, shown));
    EXPECT_EQ(shown, "翼缘宽度B");
    double b = 0;
    EXPECT_TRUE(size->GetParamValue("B", b));
    EXPECT_EQ(b, 250);
}

TEST_F(SteelSecType, RemovingAParameterAsksFirstWhenTheTypeHasSizes) {
    AddH("H400*200", 400, 200);
    // The answer is queued before the call, since the question is asked inside it. Cancel must
    // stop the removal before the tables or the sizes change.
    boxes_.QueueAnswer(IDCANCEL);
    EXPECT_FALSE(type_->RemoveParam("B"));
    EXPECT_EQ(ParamNames(*type_), (std::vector<std::string>{"H", "B"}));
    boxes_.QueueAnswer(IDOK);
    EXPECT_TRUE(type_->RemoveParam("B"));
    EXPECT_EQ(boxes_.Texts(),
              (std::vector<std::string>{"改类型已经存在截面\n是否继续", "改类型已经存在截面\n是否继续"}));
    EXPECT_EQ(ParamNames(*type_), (std::vector<std::string>{"H"}));
    PvSteelSec* size = nullptr;
    ASSERT_TRUE(type_->GetSecSize(0, size));
    EXPECT_FALSE(size->HasParam("B"));
    // The name is rebuilt from the one visible parameter left.
    EXPECT_EQ(size->SizeName(), "H400");

    // A type without sizes has no values to lose, so the removal goes ahead and the number of
    // recorded questions stays at two.
    PvSteelSecType* empty = AddType(-1, kSecWeldedH, "空", "H");
    empty->InsertParam("B", "宽", true);
    EXPECT_TRUE(empty->RemoveParam("B"));
    EXPECT_EQ(boxes_.Texts().size(), 2u);  // nothing asked
}

// A name rebuilt from the prefix alone would turn both I20a and I20b into the same text. Removing
// a parameter regenerates names, so these have to be left as they are.
TEST_F(SteelSecType, RealNamesSurviveRegenerationByAPrefixOnlyRule) {
    PvSteelSecType* beams = AddType(-1, kSecRolledI, "热轧普通工字钢", "I");
    for (const char* key : {"H", "B", "Tw", "Tf", "r"}) beams->InsertParam(key, key, true);
    AddSize(*beams, "I20a", {{"H", 200}, {"B", 100}, {"Tw", 7}, {"Tf", 11.4}, {"r", 9}});
    AddSize(*beams, "I20b", {{"H", 200}, {"B", 102}, {"Tw", 9}, {"Tf", 11.4}, {"r", 9}});
    boxes_.QueueAnswer(IDOK);
    ASSERT_TRUE(beams->RemoveParam("r"));
    PvSteelSec* size = nullptr;
    ASSERT_TRUE(beams->GetSecSize(0, size));
    EXPECT_EQ(size->SizeName(), "I20a");
    ASSERT_TRUE(beams->GetSecSize(1, size));
    EXPECT_EQ(size->SizeName(), "I20b");
}

TEST_F(SteelSecType, CentreIsComputedOnceAndStored) {
    PvSteelSec* size = AddH("a", 400, 200);
    AcGePoint2d centre;
    ASSERT_TRUE(type_->GetSecTypeCenterPt(0, centre));
    // The centre is measured from the lower left corner, B / 2 = 100 and H / 2 = 200, and is
    // written back into the size as X0 and Y0.
    EXPECT_EQ(centre, AcGePoint2d(100, 200));
    double x0 = 0;
    EXPECT_TRUE(size->GetParamValue("X0", x0));
    EXPECT_EQ(x0, 100);
    size->SetParamValue("B", 300);  // stays stale until X0/Y0 are removed
    ASSERT_TRUE(type_->GetSecTypeCenterPt(0, centre));
    EXPECT_EQ(centre, AcGePoint2d(100, 200));

    // X0 and Y0 count only as a pair. With Y0 gone, the X0 of 1 is ignored and both are computed
    // again from B 300, giving 150 and 200.
    size->RemoveParamValue("Y0");
    size->SetParamValue("X0", 1);  // X0 alone does not count
    ASSERT_TRUE(type_->GetSecTypeCenterPt(0, centre));
    EXPECT_EQ(centre, AcGePoint2d(150, 200));

    // Without B there is no centre to compute: the call fails, the output keeps its marker and no
    // X0 is stored in the size.
    PvSteelSec* incomplete = AddSize(*type_, "x", {{"H", 100}});
    centre = AcGePoint2d(7, 7);
    EXPECT_FALSE(type_->GetSecTypeCenterPt(incomplete->SectionID().GetSecSizeID(), centre));
    EXPECT_EQ(centre, AcGePoint2d(7, 7));
    EXPECT_FALSE(incomplete->HasParam("X0"));
    EXPECT_FALSE(type_->GetSecTypeCenterPt(9, centre));
}

TEST_F(SteelSecType, InsertionVectorsRunClockwiseFromTheLowerLeftCorner) {
    AddSize(*type_, "a", {{"H", 400}, {"B", 200}, {"X0", 50}, {"Y0", 100}});
    // Each vector leads from an insertion point to the centre. Code 0, the lower left corner,
    // gives (X0, Y0) = (50, 100); code 2, the upper left, gives 100 - 400 = -300 in y; code 4, the
    // upper right, gives 50 - 200 = -150 in x. Odd codes are the midpoints of the sides, and 8 is
    // the centre itself.
    const std::pair<int, AcGeVector3d> cases[] = {{0, {50, 100, 0}},   {1, {50, -100, 0}},   {2, {50, -300, 0}},
                                                  {3, {-50, -300, 0}}, {4, {-150, -300, 0}}, {5, {-150, -100, 0}},
                                                  {6, {-150, 100, 0}}, {7, {-50, 100, 0}},   {8, {0, 0, 0}}};
    for (const auto& [code, expected] : cases) {
        AcGeVector3d vector;
        ASSERT_TRUE(type_->GetInsertPtVec(code, 0, vector)) << code;
        EXPECT_EQ(vector, expected) << code;
    }
    AcGeVector3d vector(1, 1, 1);
    EXPECT_FALSE(type_->GetInsertPtVec(9, 0, vector));
    EXPECT_FALSE(type_->GetInsertPtVec(-1, 0, vector));
    // Code 8 gives a zero vector for an existing size, yet it is refused when the slot does not
    // exist. The output stays as it was in all three refusals.
    EXPECT_FALSE(type_->GetInsertPtVec(8, 5, vector));
    EXPECT_EQ(vector, AcGeVector3d(1, 1, 1));
}

// A size keeps the vectors it was asked for; every change of its parameters gives the
// next question the vector of a size never asked, with the parameters it now has.
TEST_F(SteelSecType, InsertionVectorsFollowEveryChangeOfTheParameters) {
    const std::vector<std::pair<const char*, double>> placed = {{"H", 400}, {"B", 200}, {"X0", 50}, {"Y0", 100}};
    const std::vector<std::pair<const char*, double>> other = {{"H", 300}, {"B", 150}, {"X0", 10}, {"Y0", 20}};
    const struct {
        const char* change;
        std::function<void(PvSteelSec&)> apply;
    } cases[] = {
        {"a dimension set", [](PvSteelSec& size) { size.SetParamValue("H", 500); }},
        {"the stored centre removed", [](PvSteelSec& size) { size.RemoveParamValue("Y0"); }},
        {"the parameters of another size copied",
         [this, &other](PvSteelSec& size) { size.CopyParamValue(*AddSize(*type_, "o", other)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        PvSteelSec* size = AddSize(*type_, "a", placed);
        const short id = size->SectionID().GetSecSizeID();
        AcGeVector3d before[8], after[8];
        // This first round makes the size keep its vectors; without it the second round could not
        // return an outdated one.
        for (int code = 0; code < 8; ++code) ASSERT_TRUE(type_->GetInsertPtVec(code, id, before[code]));
        c.apply(*size);
        for (int code = 0; code < 8; ++code) ASSERT_TRUE(type_->GetInsertPtVec(code, id, after[code]));
        // A size that was never asked has no kept vectors, so with the same parameters it gives
        // the answer to compare against.
        PvSteelSec* fresh = AddSize(*type_, "f", {});
        fresh->CopyParamValue(*size);
        bool moved = false;
        for (int code = 0; code < 8; ++code) {
            AcGeVector3d expected;
            ASSERT_TRUE(type_->GetInsertPtVec(code, fresh->SectionID().GetSecSizeID(), expected));
            EXPECT_EQ(after[code], expected) << code;
            moved = moved || after[code] != before[code];
        }
        // At least one vector has to move, or an outdated answer would pass unnoticed. Removing
        // Y0, for instance, takes the centre from (50, 100) to the computed (100, 200).
        EXPECT_TRUE(moved);
    }
}

// Each size's outline is kept apart: one asked for later leaves an earlier answer as it
// was, the same size gives the same polylines again, and a size whose dimensions change
// (or a slot that another size takes) is drawn anew.
TEST_F(SteelSecType, OutlinesAreKeptPerSizeUntilTheSizeChanges) {
    PvSteelSec* a = AddH("a", 400, 200);
    AddH("b", 600, 300);
    // The first vertex is the lower left corner, (-B / 2, -H / 2), which is enough to tell which
    // size an outline was drawn for.
    const auto corner = [](const PvPolylineArray* outlines) {
        AcGePoint2d point;
        outlines->front()->getPointAt(0, point);
        return point;
    };
    const PvPolylineArray* first = nullptr;
    const PvPolylineArray* second = nullptr;
    ASSERT_TRUE(type_->GetClosedArea(0, first, true));
    const AcDbPolyline* polyline = first->front();
    ASSERT_TRUE(type_->GetClosedArea(1, second, true));
    EXPECT_NE(first, second);
    EXPECT_EQ(corner(first), AcGePoint2d(-100, -200));
    EXPECT_EQ(corner(second), AcGePoint2d(-150, -300));

    const PvPolylineArray* again = nullptr;
    ASSERT_TRUE(type_->GetClosedArea(0, again, true));
    // Equal addresses, of the array and of the polyline in it, show that the kept outline was
    // returned.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->front(), polyline);
    const PvPolylineArray* split = nullptr;
    // The last argument selects between two kept forms of the same size. With false the section
    // comes as more polylines, in an array of its own.
    ASSERT_TRUE(type_->GetClosedArea(0, split, false));
    EXPECT_NE(split, first);
    EXPECT_GT(split->size(), first->size());

    ASSERT_TRUE(a->SetParamValue("H", 500));
    ASSERT_TRUE(type_->GetClosedArea(0, again, true));
    EXPECT_EQ(corner(again), AcGePoint2d(-100, -250));

    // Slot 1 now goes to another size. The outline kept for the former holder would still give
    // (-150, -300), so the corner at -700 / 2 = -350 proves a new drawing.
    ASSERT_TRUE(type_->RemoveSecSize(1));
    PvSteelSec* filler = AddH("c", 700, 200);
    ASSERT_EQ(filler->SectionID().GetSecSizeID(), 1);
    ASSERT_TRUE(type_->GetClosedArea(1, again, true));
    EXPECT_EQ(corner(again), AcGePoint2d(-100, -350));
}

// A kept outline is handed out again without drawing only while its size is unchanged:
// each way a size's parameters change has the next question drawn anew.
TEST_F(SteelSecType, AKeptOutlineFollowsEveryChangeOfItsSize) {
    const PvSteelSec* wider = AddH("wide", 400, 300);
    const struct {
        const char* change;
        std::function<void(PvSteelSec&)> apply;
        bool drawn;
        AcGePoint2d corner;  // the first vertex when drawn
    } cases[] = {
        {"a parameter set", [](PvSteelSec& s) { s.SetParamValue("H", 500); }, true, {-100, -250}},
        {"the parameters copied", [&](PvSteelSec& s) { s.CopyParamValue(*wider); }, true, {-150, -200}},
        {"a parameter taken out", [](PvSteelSec& s) { s.RemoveParamValue("Tf"); }, false, {}},
    };
    for (const auto& c : cases) {
        // A new size for each row starts from the same 400 by 200 outline, so no change carries
        // over into the next row.
        PvSteelSec* size = AddH(c.change, 400, 200);
        const short id = size->SectionID().GetSecSizeID();
        const PvPolylineArray* outlines = nullptr;
        // Asking once before the change puts an outline into the cache, which the second question
        // must then not hand out.
        ASSERT_TRUE(type_->GetClosedArea(id, outlines, true)) << c.change;
        c.apply(*size);
        const PvPolylineArray* after = nullptr;
        // Without Tf the section cannot be drawn, so the call has to fail instead of falling back
        // on the outline kept from before.
        ASSERT_EQ(type_->GetClosedArea(id, after, true), c.drawn) << c.change;
        if (!c.drawn) continue;
        AcGePoint2d corner;
        after->front()->getPointAt(0, corner);
        EXPECT_EQ(corner, c.corner) << c.change;
    }
    // A size read from an archive or renamed is another state of it too.
    PvSteelSec size("n");
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { size.SetSizeName("m"); },
             [&] {
                 CMemFile file;
                 CArchive out(&file, CArchive::store);
                 wider->Save(out);
                 // The second file is filled from these bytes, so the writing archive must be
                 // closed, and with that flushed, first.
                 out.Close();
                 CMemFile in(file.Bytes().data(), static_cast<UINT>(file.Bytes().size()));
                 CArchive ar(&in, CArchive::load);
                 size.Load(ar);
             }}) {
        // The revision is read again before each change, because both changes act on the same
        // size. Renaming touches no parameter and must still give a different revision.
        const unsigned long long before = size.Revision();
        change();
        EXPECT_NE(size.Revision(), before);
    }
}

TEST(OutlineCache, GivesEmptiedPolylinesAndRefusesGaps) {
    pv::ui::RecordingMessageSink boxes;
    pv::ui::ScopedMessageSink scope(boxes);
    CacheProbe type;
    PvPolylineArray* cache = type.OutlineCache(true);
    EXPECT_EQ(type.GetPolylineAt(cache, -1), nullptr);
    // Index 0 equals the number of polylines held so far, so the cache grows by one.
    AcDbPolyline* first = type.GetPolylineAt(cache, 0);
    ASSERT_NE(first, nullptr);
    // The vertex is there to show that asking for the same index again returns the same polyline
    // emptied and ready to be drawn anew.
    first->addVertexAt(0, AcGePoint2d(1, 1));
    EXPECT_EQ(type.GetPolylineAt(cache, 0), first);
    EXPECT_EQ(first->numVerts(), 0u);
    EXPECT_TRUE(boxes.Texts().empty());

    // The cache holds one polyline, so index 5 would leave a gap: it gives null and a message,
    // whereas -1 above gave null silently.
    EXPECT_EQ(type.GetPolylineAt(cache, 5), nullptr);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"error getpolylineat"}));
    EXPECT_NE(type.OutlineCache(false), cache);
    const PvPolylineArray* none = nullptr;
    EXPECT_FALSE(type.GetClosedArea(0, none, true));  // the base draws nothing
    std::vector<WeldPlate> plates;
    // The qualified name calls the base version directly, which must leave the list empty.
    type.PvSteelSecType::GetWeldPlateAry(plates);
    EXPECT_TRUE(plates.empty());
}
