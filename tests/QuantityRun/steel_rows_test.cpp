/*
 * Checks the steel rows a calculation books for a bar, the project options that choose between one
 * catalogue row, plates and a trapezoid web, and the log lines for bars without steel.
 * RowsCalculator lets a test supply the parts step as a function; BarRows uses it to open a stored
 * member and book its rows, and Texts and LogLines turn the outcome into text to compare. The log,
 * the global flag and the bill options are shared state, so SetUp sets them before each test. Two
 * further tests hold measured plane faces against known sizes and against regions made on solids.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PVHeapWatch/exception_info.h"
#include "PvEntities/BarBody.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SectionKinds.h"
#include "PvToolbox/PVToolKit.h"
#include "QuantityRun/CalLog.h"
#include "QuantityRun/Calculator.h"
#include "QuantityRun/NumberText.h"
#include "QuantityRun/OuterRect.h"
#include "acdbgeom/polyline.h"
#include "acge/matrix3d.h"
#include "acsolid/region.h"
#include "quantity_project_fixture.h"
#include "win32/codepage.h"

namespace {

// A calculator whose parts the test adds.
class RowsCalculator : public CCalculator {
public:
    using CCalculator::CCalculator;
    // True is returned whatever the function booked, so a test that needs the answer of
    // AddBarSteelRows must carry it out itself, as BarRows does with booked.
    bool PrepareParts() override {
        if (parts) parts(*this);
        return true;
    }
    bool CalCoatingArea() override { return true; }

    std::function<void(RowsCalculator&)> parts;
};

// A rectangle of the sizes in the XY plane, moved by the transform.
std::unique_ptr<AcDbRegion> Rectangle(double dx, double dy, const AcGeMatrix3d& placed) {
    AcDbPolyline outline;
    outline.addVertexAt(0, {0, 0});
    outline.addVertexAt(1, {dx, 0});
    outline.addVertexAt(2, {dx, dy});
    outline.addVertexAt(3, {0, dy});
    outline.setClosed(true);
    AcDbVoidPtrArray curves, regions;
    curves.append(&outline);
    EXPECT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
    EXPECT_EQ(regions.length(), 1);
    // The curve array only borrows the outline on the stack, while the region made from it is new
    // and belongs to the caller.
    auto region = std::unique_ptr<AcDbRegion>(static_cast<AcDbRegion*>(regions[0]));
    region->transformBy(placed);
    return region;
}

// Rectangle draws 200 along X and 1000 along Y, yet the length must come out as 1000: the longer
// side is the length. The rim is 2*(200+1000) = 2400 in each placement, so neither measure may
// depend on the world axes.
TEST(OuterRectSize, APlateMeasuresAsCutWhateverPlaneItLiesInAndHowItIsTurned) {
    const AcGeVector3d axis(1, 1, 0);
    const struct {
        const char* name;
        AcGeMatrix3d placed;
    } cases[] = {
        {"flat", AcGeMatrix3d()},
        {"vertical", AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kXAxis)},
        {"turned in plan", AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis, {300, 40, 7})},
        {"sloping and turned",
         AcGeMatrix3d::rotation(0.7, axis.normal()) * AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis)},
    };
    for (const auto& c : cases) {
        const auto region = Rectangle(200, 1000, c.placed);
        double length = 0, width = 0;
        int status = 0;
        ASSERT_TRUE(GetOuterRectSize(region.get(), length, width, status)) << c.name;
        EXPECT_NEAR(length, 1000, 1e-6) << c.name;
        EXPECT_NEAR(width, 200, 1e-6) << c.name;
        EXPECT_EQ(status, 0) << c.name;
        EXPECT_NEAR(PVToolKit::GetRegionPerimeter(region.get()), 2400, 1e-6) << c.name;
    }
    // The 7s are marks: without a region the call must fail with its own status and leave the
    // length as it was, not set it to 0.
    double length = 7, width = 7;
    int status = 0;
    EXPECT_FALSE(GetOuterRectSize(nullptr, length, width, status));
    EXPECT_EQ(status, kOuterRectNoRegion);
    EXPECT_EQ(length, 7);
}

class SteelRowsTest : public QuantityProjectTest {
protected:
    // The flag is global and would carry over from an earlier test. With these options a tapered
    // web is booked as one trapezoid and a welded member as three plates; tests that want the
    // single catalogue row set CAL_Option4 to "否" themselves.
    void SetUp() override {
        QuantityProjectTest::SetUp();
        globalExceptionInfo.SetMissCalFlag(false);
        ResetCalLog();
        SetBillOption("CAL_Option3", "按梯形");
        SetBillOption("CAL_Option4", "是");
    }

    // A member 6000 long of the size.
    AcDbObjectId MemberOf(const PvSteelSec* size) {
        const AcDbObjectId id = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 1000}, {6000, 0, 1000});
        PvProfiledBar* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, id, AcDb::kForWrite), Acad::eOk);
        bar->SetSectionID(size->SectionID());
        bar->close();
        return id;
    }

    // The rows of the member's bar, in the mode.
    std::unique_ptr<RowsCalculator> BarRows(const AcDbObjectId& id, int mode = CCalculator::kModeCheck,
                                            bool* booked = nullptr) {
        auto calculator = std::make_unique<RowsCalculator>(id, mode);
        // The function keeps booked as a plain pointer, so the caller's variable must live until
        // Calculate has run. If the bar cannot be opened, the ASSERT leaves only this lambda and
        // booked keeps the value it came with.
        calculator->parts = [id, booked](RowsCalculator& c) {
            PvProfiledBar* bar = nullptr;
            ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
            const bool made = c.AddBarSteelRows(bar, nullptr, nullptr);
            bar->close();
            if (booked) *booked = made;
        };
        AcDbObjectIdArray ids;
        // A calculation here has no component tree to file its component in (false).
        const bool filed = calculator->Calculate(ids);
        if (mode == CCalculator::kModeCheck) {
            EXPECT_TRUE(filed);
        }
        return calculator;
    }

    // One line for each steel row in booked order: name, section kind, size, length, weight to
    // four decimals, surface to three; then the items as name=text. Comparing the whole text also
    // fixes the number and order of the rows.
    static std::string Texts(const CCalculator& calculator) {
        std::string texts;
        for (const auto& row : calculator.Result().SteelRows()) {
            CString line;
            line.Format("%s|%d|%s|%s|%.4f|%.3f\n", row->matName.GetString(), row->sectionKind,
                        row->sizeText.GetString(), row->lengthText.GetString(), row->unitWeight, row->unitArea);
            texts += line.GetString();
        }
        for (const auto& row : calculator.Result().ItemRows())
            texts += std::string(row->itemName.GetString()) + "=" + row->valueText.GetString() + "\n";
        return texts;
    }

    // The file is in GBK, the expected texts are in UTF-8. Everything up to the first line break
    // is dropped, so a log holding nothing but its first line gives an empty text; that line has
    // to be there.
    static std::string LogLines() {
        const std::string log = pv::codepage::GbkToUtf8(pv::test::ReadFile(CCalLog().Path().GetString()));
        return log.substr(log.find("\r\n") + 2);
    }

    // Made on first use and then reused, for tests that hand in the section themselves and need a
    // member only to create the calculator for.
    AcDbObjectId beam() {
        if (beam_.isNull()) beam_ = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 1000}, {6000, 0, 1000});
        return beam_;
    }
    AcDbObjectId beam_;

    const PvSteelSec* WeldedH() {
        return AddSize(kSecWeldedH, "普通焊接H型钢甲", "H400*200*8*12",
                       {{"H", 400}, {"B", 200}, {"Tw", 8}, {"Tf", 12}});
    }
    // H1 and H2 are full heights, flanges included: with T = 10, heights of 320 and 520 leave a
    // web of 300~500. Both kinds use the same size name, so each gets a type name of its own.
    const PvSteelSec* TaperedH(secTypeAttdId kind, double h1, double h2) {
        return AddSize(kind, kind == kSecTaperedHSymmetric ? "变截面等腰甲" : "变截面直角甲", "H-taper",
                       {{"B", 200}, {"T", 10}, {"Tw", 8}, {"H1", h1}, {"H2", h2}});
    }
};

// Both ways must weigh the same. The web is 400-2*12 = 376 high and weighs 8*376*6000*7.85e-6 =
// 141.6768, each flange 12*200*6000*7.85e-6 = 113.04, together 367.7568. The formula text shows
// 61.293 kg/m, which would give 367.758, so the row's weight comes from the unrounded 61.2928.
TEST_F(SteelRowsTest, AWeldedMemberIsOneCatalogueRowOrItsThreePlates) {
    const AcDbObjectId member = MemberOf(WeldedH());
    SetBillOption("CAL_Option4", "否");
    const auto catalogue = BarRows(member);
    ASSERT_EQ(catalogue->Result().SteelRows().size(), 1u);
    EXPECT_NEAR(catalogue->Result().SteelRows()[0]->unitWeight, 367.7568, 1e-9);
    EXPECT_EQ(catalogue->Result().SteelRows()[0]->weightFormula, "61.293*6000/1e3");
    EXPECT_EQ(catalogue->Result().ItemRows()[0]->valueText, "61.293*6000/1e3");

    SetBillOption("CAL_Option4", "是");
    // A plate's surface counts all six faces: for the web 2*(8+376)*6000 + 2*8*376 = 4614016 mm²,
    // printed as 4.614 m².
    EXPECT_EQ(Texts(*BarRows(member)),
              "腹板|29|8*376|6000|141.6768|4.614\n"
              "上翼缘|29|12*200|6000|113.0400|2.549\n"
              "下翼缘|29|12*200|6000|113.0400|2.549\n"
              "重量=367.757\n外表面积=9.712\n外露面积=0.000\n");
    EXPECT_EQ(LogLines(), "");
}

// The web is weighed at its mean height: 8*(300+500)/2*6000*7.85e-6 = 150.72. The symmetric kind
// splits the rise of 200 between its flanges, each sqrt(6000²+100²) = 6000.83 long; the one-sided
// kind gives it all to the lower flange, sqrt(6000²+200²) = 6003.33. Weights use the length
// rounded to a tenth: 10*200*6000.8*7.85e-6 = 94.2126.
TEST_F(SteelRowsTest, ATaperedSectionWithoutABarIsBookedFromItsSizes) {
    const struct {
        const char* name;
        secTypeAttdId kind;
        double h1, h2;
        const char* option3;
        const char* rows;
    } cases[] = {
        // The web is named "腹板" and the flanges by their plates only: the name is the
        // link bar's, not a prefix.
        {"symmetric trapezoid", kSecTaperedHSymmetric, 320, 520, "按梯形",
         "腹板|30|8*(300~500)|6000|150.7200|4.902\n"
         "上翼缘|29|10*200|6000.8|94.2126|2.524\n"
         "下翼缘|29|10*200|6000.8|94.2126|2.524\n"
         "重量=339.145\n外表面积=9.951\n外露面积=0.000\n"},
        {"one-sided trapezoid", kSecTaperedHOneSided, 400, 600, "按梯形",
         "腹板|30|8*(380~580)|6000|180.8640|5.864\n"
         "上翼缘|29|10*200|6000|94.2000|2.524\n"
         "下翼缘|29|10*200|6003.3|94.2518|2.525\n"
         "重量=369.316\n外表面积=10.913\n外露面积=0.000\n"},
    };
    for (const auto& c : cases) {
        SetBillOption("CAL_Option3", c.option3);
        const PvSteelSec* section = TaperedH(c.kind, c.h1, c.h2);
        RowsCalculator calculator(beam(), CCalculator::kModeCheck);
        calculator.parts = [section](RowsCalculator& calc) {
            const int code = 3;
            const CString name = "GZ";
            EXPECT_TRUE(calc.AddSectionSteelRows(section, 6000, &code, &name));
        };
        AcDbObjectIdArray ids;
        ASSERT_TRUE(calculator.Calculate(ids));
        EXPECT_EQ(Texts(calculator), c.rows) << c.name;
    }
}

// A bar that holds no steel books no row, and a calculation says why.
TEST_F(SteelRowsTest, NoSteelRowsIsLoggedInACalculationNeverAQuietZero) {
    // Each member starts at (6000, 0, 2000), so passing that point as its end gives length 0. A
    // null size stores an empty section id.
    const auto member = [this](const AcGePoint3d& to, const PvSteelSec* size) {
        const AcDbObjectId id = AddMember(kBeam, Object::kSteelMainBeam, {6000, 0, 2000}, to);
        PvProfiledBar* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, id, AcDb::kForWrite), Acad::eOk);
        bar->SetSectionID(size ? size->SectionID() : PvSectionID());
        bar->close();
        return id;
    };
    const PvSteelSec* rolled = nullptr;
    ASSERT_TRUE(PvSteelSecMgr::GetSectionIDFromName("热轧H型钢（窄翼缘）", "HN300*150", rolled));
    const struct {
        const char* name;
        AcDbObjectId id;
        const char* message;
    } cases[] = {
        {"no section", member({0, 0, 2000}, nullptr), "截面不在型钢库中，没有钢材"},
        // Both ends in one point: a catalogue row, or three plates, of nothing.
        {"no length, rolled", member({6000, 0, 2000}, rolled), "构件长度为0，没有钢材"},
        {"no length, welded", member({6000, 0, 2000}, WeldedH()), "构件长度为0，没有钢材"},
    };
    for (const auto& c : cases) {
        ResetCalLog();
        globalExceptionInfo.SetMissCalFlag(false);
        // Starts as true, so that the check passes only if AddBarSteelRows itself answers false.
        // The check mode runs first because it must leave log and flag untouched; the calculation
        // of the same member then has to set both.
        bool booked = true;
        BarRows(c.id, CCalculator::kModeCheck, &booked);
        EXPECT_FALSE(booked) << c.name;
        EXPECT_EQ(LogLines(), "") << c.name;
        EXPECT_FALSE(globalExceptionInfo.GetMissCalFlag()) << c.name;

        const auto calculation = BarRows(c.id, CCalculator::kModeCalculate, &booked);
        EXPECT_FALSE(booked) << c.name;
        EXPECT_TRUE(calculation->Result().SteelRows().empty()) << c.name;
        // The commas on both sides tie the match to the whole handle field: 2A does not match a
        // line about 12A.
        const std::string line = "," + HandleToText(c.id).str() + "," + c.message + "\r\n";
        EXPECT_NE(LogLines().find(line), std::string::npos) << c.name << "\n" << LogLines();
        EXPECT_TRUE(globalExceptionInfo.GetMissCalFlag()) << c.name;
    }
}

// A member booked as one catalogue row whose solid cannot be made (a size without its
// outline's sizes) keeps its row, at length 0, and says so.
TEST_F(SteelRowsTest, ALengthThatCannotBeMeasuredIsLogged) {
    SetBillOption("CAL_Option4", "否");
    const AcDbObjectId member = MemberOf(AddSize(kSecWeldedH, "普通焊接H型钢乙", "H-none", {{"H", 400}}));
    const auto calculation = BarRows(member, CCalculator::kModeCalculate);
    ASSERT_EQ(calculation->Result().SteelRows().size(), 1u);
    EXPECT_EQ(calculation->Result().SteelRows()[0]->lengthText, "0");
    const std::string line = "," + HandleToText(member).str() + ",构件实体生成失败，量不出长度，钢材按0计\r\n";
    EXPECT_NE(LogLines().find(line), std::string::npos) << LogLines();
}

// Both cases calculate the same stored member and only the option changes, so the web must follow
// the option as it stands at that run, not a result kept from the case before. Kind 30 is the
// trapezoid web, 29 a rectangular plate.
TEST_F(SteelRowsTest, ATaperedMembersWebIsOneTrapezoidOnlyWhenTheProjectSaysSo) {
    const AcDbObjectId member = MemberOf(TaperedH(kSecTaperedHSymmetric, 400, 600));
    const struct {
        const char* option3;
        std::vector<int> kinds;
    } cases[] = {{"按梯形", {30, 29, 29}}, {"按矩形", {29, 29, 29}}};
    for (const auto& c : cases) {
        SetBillOption("CAL_Option3", c.option3);
        const auto calculator = BarRows(member);
        std::vector<int> kinds;
        for (const auto& row : calculator->Result().SteelRows()) kinds.push_back(row->sectionKind);
        EXPECT_EQ(kinds, c.kinds) << c.option3;
        EXPECT_EQ(calculator->Result().SteelRows()[0]->matName, "腹板") << c.option3;
        EXPECT_GT(calculator->Result().SteelRows()[0]->unitWeight, 0) << c.option3;
    }
    EXPECT_EQ(LogLines(), "");
}

// A welded member's plates and a tapered member's web are measured on its solids once for
// each change: a later run books the same rows to the last digit, and a changed member
// books what a new member like it books.
TEST_F(SteelRowsTest, PlatesMeasuredOnTheSolidsAreMeasuredOnceForEachChange) {
    SetBillOption("CAL_Option3", "按梯形");
    const PvSteelSec* welded = WeldedH();
    const PvSteelSec* tapered = TaperedH(kSecTaperedHSymmetric, 400, 600);
    const AcDbObjectId member = MemberOf(welded);
    const std::string first = RowStrings(BarRows(member)->Result());
    EXPECT_NE(first.find("上翼缘"), std::string::npos);
    EXPECT_EQ(RowStrings(BarRows(member)->Result()), first);

    PvProfiledBar* bar = nullptr;
    ASSERT_EQ(acdbOpenObject(bar, member, AcDb::kForWrite), Acad::eOk);
    bar->SetSectionID(tapered->SectionID());
    bar->close();
    // The new section must put the earlier measurements out of use: plates kept from the welded
    // section would give the first rows again.
    const std::string changed = RowStrings(BarRows(member)->Result());
    EXPECT_NE(changed, first);
    // A new member has another handle: its steel rows are the changed member's.
    EXPECT_EQ(RowStrings(BarRows(member)->Result(), false), RowStrings(BarRows(MemberOf(tapered))->Result(), false));
    EXPECT_EQ(RowStrings(BarRows(member)->Result()), changed);
    EXPECT_EQ(LogLines(), "");
}

// A tapered bar's flange face worked out from its data measures as the side's region made
// on the solid does (area, rim, outer rectangle), on both kinds, level and sloped, uncut
// and cut square or aslant at one or both ends; a notch leaves the face to the solid.
TEST_F(SteelRowsTest, ATaperedFlangeFaceFromDataIsTheRegionOfItsSolid) {
    // One cut of a single plane. The normal is brought to unit length because the cases give rough
    // directions such as (1, 0.2, 0.1); in the end cuts it points towards the bar's middle.
    const auto plane = [](AcGePoint3d at, AcGeVector3d normal) {
        AcArray<AcGePlane> planes;
        planes.append(AcGePlane(at, normal.normal()));
        return planes;
    };
    AcArray<AcGePlane> notch = plane({5800, 0, 1000}, {-1, 0, 0});
    notch.append(AcGePlane(AcGePoint3d(0, 0, 1100), AcGeVector3d(0, 0, 1)));
    // The sloped bar runs by (4000, 3000, 1200). Its cut point (300, 350, 360) is 1/20 of that
    // from the start, so it lies on the bar's line, about 257 along it.
    const struct {
        const char* name;
        AcGePoint3d from, to;
        std::vector<AcArray<AcGePlane>> cuts;
        bool fromData;
    } bars[] = {
        {"level, uncut", {0, 0, 1000}, {6000, 0, 1000}, {}, true},
        {"level, cut square at its end", {0, 0, 1000}, {6000, 0, 1000}, {plane({5900, 0, 1000}, {-1, 0, 0})}, true},
        {"level, cut aslant at both ends",
         {0, 0, 1000},
         {6000, 0, 1000},
         {plane({150, 0, 1000}, {1, 0.2, 0.1}), plane({5850, 0, 1000}, {-1, 0.1, -0.3})},
         true},
        {"sloped in space, cut at its start",
         {100, 200, 300},
         {4100, 3200, 1500},
         {plane({300, 350, 360}, {1, 0.6, 0.2})},
         true},
        {"notched", {0, 0, 1000}, {6000, 0, 1000}, {notch}, false},
    };
    const SolidFactory::Mode mode = SolidFactory::kLightBody;
    for (const secTypeAttdId kind : {kSecTaperedHSymmetric, kSecTaperedHOneSided}) {
        // The name makes the size tapered (a rising "~" between brackets).
        const PvSteelSec* size =
            AddSize(kind, kind == kSecTaperedHSymmetric ? "变截面等腰丙" : "变截面直角丙", "H(400~600)*200*8*10",
                    {{"B", 200}, {"T", 10}, {"Tw", 8}, {"H1", 400}, {"H2", 600}});
        for (const auto& b : bars) {
            const AcDbObjectId id = AddMember(kBeam, Object::kSteelMainBeam, b.from, b.to);
            PvProfiledBar* bar = nullptr;
            ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForWrite), Acad::eOk);
            bar->SetSectionID(size->SectionID());
            for (const AcArray<AcGePlane>& cut : b.cuts) bar->AddCut(cut);
            // The body takes the section's kind when the bar is closed.
            bar->close();
            ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
            const auto* body = dynamic_cast<const PvTaperedBarBody*>(bar->GetBody());
            ASSERT_NE(body, nullptr) << b.name;
            // An H outline has twelve sides, five on each flange and two on the web; 3 and 9 are
            // passed over here.
            for (const int side : {1, 2, 4, 5, 6, 7, 8, 10, 11, 12}) {
                const std::string at =
                    std::string(b.name) + ", kind " + std::to_string(kind) + ", side " + std::to_string(side);
                AcGePoint3dArray corners;
                ASSERT_EQ(body->FlangeSideFace(bar->GetSteelSec(), side, corners), b.fromData) << at;
                if (!b.fromData) continue;
                double area = 0, rim = 0, length = 0, width = 0;
                // Starts at -1 so that MeasurePolygonFace has to write its status on success too,
                // or the comparison with the solid's 0 fails.
                int status = -1;
                ASSERT_TRUE(MeasurePolygonFace(corners, area, rim, length, width, status)) << at;
                AcDbRegion* raw = nullptr;
                ASSERT_TRUE(bar->GetRegionOfSecSide(side, 0, raw, &mode)) << at;
                const std::unique_ptr<AcDbRegion> region(raw);
                double solidArea = 0, solidLength = 0, solidWidth = 0;
                int solidStatus = 0;  // set on a failure only
                ASSERT_EQ(region->getArea(solidArea), Acad::eOk) << at;
                const bool rect = GetOuterRectSize(region.get(), solidLength, solidWidth, solidStatus);
                // The limits are relative because the sides range from narrow flange edges to
                // whole flange faces: on a face of 200*6000 = 1200000 mm² the areas may differ by
                // 0.0012.
                EXPECT_NEAR(area, solidArea, 1e-9 * solidArea) << at;
                const double solidRim = PVToolKit::GetRegionPerimeter(region.get());
                EXPECT_NEAR(rim, solidRim, 1e-9 * solidRim) << at;
                EXPECT_EQ(status, solidStatus) << at;
                // Where the solid's region gives no outer rectangle there is no length or width to
                // compare; area, rim and status must still agree.
                if (!rect) continue;
                EXPECT_NEAR(length, solidLength, 1e-9 * solidLength) << at;
                EXPECT_NEAR(width, solidWidth, 1e-9 * solidWidth) << at;
            }
            bar->close();
        }
    }
}

}  // namespace
