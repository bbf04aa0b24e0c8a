// Members along arcs billed by hand figures: for each section kind, arc and place of the
// section on it, the length is the arc of the curve the section's centroid follows (its
// radius the arc's, moved by the centroid's offset towards the outside of the arc), the
// weight and the surface the catalogue's per metre over that length, the coating the
// outline's perimeter over it; a welded section booked as its plates has each plate along
// the arc of its own middle, their weights adding up to the section's.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PVHeapWatch/exception_info.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SectionKinds.h"
#include "QuantityRun/CalLog.h"
#include "QuantityRun/MemberCalculator.h"
#include "acdbgeom/arc.h"
#include "quantity_project_fixture.h"
#include "win32/codepage.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;
constexpr double kDensity = 7.85e-6;  // kg/mm3

struct Point {
    double x = 0, y = 0;
};

// A section: where to find it, and by hand from its sizes: its drawn outline's centroid
// and perimeter, its box (the insertion points lie on it) and, for a welded one, its
// plates (the middle of each and its cross-section) in the order the rows book them.
struct Section {
    const char* name;
    const char* type;  // in the catalogue; null for a welded size the test adds
    const char* size;
    Point centroid;  // of the drawn outline, from the box's centre
    double width, height;  // the box
    double perimeter;  // of the outer outline, mm
    double area;  // mm2, for a welded size (its plates' sum)
    std::vector<std::pair<Point, double>> plates;  // middle and cross-section, mm2
};

// The arc the member follows, and the direction of the outside of the arc in the section
// (+x is left of the way the arc runs where it starts, +y up from there, square to it).
struct Arc {
    const char* name;
    double radius, from, to;  // the arc's own angles, radians
    AcGeVector3d normal;
    Point outside;
};

// Where the section sits on the arc: the insertion point, its offsets and its angle.
struct Placing {
    const char* name;
    short point;
    double dx, dy, degrees;
};

// The sections, worked out by hand from their sizes.
std::vector<Section> Sections() {
    // Welded H 400/200/8/12: web 376 x 8, flanges 200 x 12 (7 808 mm2). Welded box 300
    // wide, 400 high, flanges 12, webs 10 standing 30 in from the flanges' ends (14 720).
    return {
        {"rolled H", "热轧H型钢（窄翼缘）", "HN300*150", {0, 0}, 150, 300, 4 * 150 + 2 * 300 - 2 * 6.5, 0, {}},
        {"welded H",
         nullptr,
         "H400*200*8*12",
         {0, 0},
         200,
         400,
         4 * 200 + 2 * 400 - 2 * 8,
         7808,
         {{{0, 0}, 376 * 8}, {{0, 194}, 200 * 12}, {{0, -194}, 200 * 12}}},
        {"welded box",
         nullptr,
         "箱300*400*12*10",
         {0, 0},
         300,
         400,
         2 * (12 + 30 + 376 + 30 + 12) + 2 * 300,
         14720,
         {{{-115, 0}, 376 * 10}, {{115, 0}, 376 * 10}, {{0, 194}, 300 * 12}, {{0, -194}, 300 * 12}}},
        {"tube", "热轧无缝钢管", "φ159*6", {0, 0}, 159, 159, kPi * 159, 0, {}},
        {"round bar", "圆钢", "φ50", {0, 0}, 50, 50, kPi * 50, 0, {}},
        {"welded thin tube", "焊接薄壁钢管", "φ114*4", {0, 0}, 114, 114, kPi * 114, 0, {}},
        // [20a drawn with flanges 11 thick: web 200 x 7 at x -33, flanges 66 x 11 at 3.5
        // from the box's centre: (1 400 x -33 + 1 452 x 3.5) / 2 852.
        {"channel", "热轧普通槽钢", "[20a", {-14.4165, 0}, 73, 200, 2 * 200 + 4 * 73 - 2 * 7, 0, {}},
        // L100*10: leg 100 x 10 at x -45, leg 90 x 10 at y -45 (and x 5): 1 900 mm2.
        {"angle", "热轧等边角钢", "L100*10", {-21.3158, -21.3158}, 100, 100, 4 * 100, 0, {}},
    };
}

// The member's steel rows and the items made of them (weight, surface), without the
// coating, whose skins a table of this size would spend most of its time on.
class SteelRowsCalculator : public CCalculator {
public:
    using CCalculator::CCalculator;
    bool PrepareParts() override {
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, ObjectId(), AcDb::kForRead) != Acad::eOk) return false;
        const bool made = AddBarSteelRows(bar, nullptr, nullptr);
        bar->close();
        return made;
    }
    bool CalCoatingArea() override { return true; }
};

class CurvedMemberFiguresTest : public QuantityProjectTest {
protected:
    void SetUp() override {
        QuantityProjectTest::SetUp();
        globalExceptionInfo.SetMissCalFlag(false);
        ResetCalLog();
    }

    // A main beam of the size along the arc, placed so.
    AcDbObjectId CurvedMember(const PvSteelSec* size, const Arc& arc, const Placing& placing) {
        const AcDbObjectId id = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 0}, {1, 0, 0});
        PvProfiledBar* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, id, AcDb::kForWrite), Acad::eOk);
        if (bar == nullptr) return id;
        bar->SetSectionID(size->SectionID());
        auto* pos = new ObjXBLIPos();
        const AcDbArc path(AcGePoint3d(2000, 1000, 4200), arc.normal, arc.radius, arc.from, arc.to);
        pos->SetCurve(&path);
        bar->SetObjectPos(pos);
        bar->SetInsPtInfo(placing.point, placing.dx, placing.dy, placing.degrees);
        bar->close();
        return id;
    }

    // The size of the section: the catalogue's, or a welded one added.
    const PvSteelSec* SizeOf(const Section& section) {
        const PvSteelSec* size = nullptr;
        if (section.type != nullptr) {
            EXPECT_TRUE(PvSteelSecMgr::GetSectionIDFromName(section.type, section.size, size)) << section.name;
        } else if (section.plates.size() == 3) {
            size =
                AddSize(kSecWeldedH, "普通焊接H型钢甲", section.size, {{"H", 400}, {"B", 200}, {"Tw", 8}, {"Tf", 12}});
        } else {
            size = AddSize(kSecWeldedBox, "焊接箱形截面甲", section.size,
                           {{"B", 300}, {"H", 400}, {"T1", 12}, {"T2", 10}});
        }
        return size;
    }

    static void Erase(const AcDbObjectId& id) {
        AcDbEntity* member = nullptr;
        ASSERT_EQ(acdbOpenObject(member, id, AcDb::kForWrite), Acad::eOk);
        member->erase();
        member->close();
    }
};

// The centroid (or a plate's middle) of the section placed: the box's insertion point
// moved onto the path, then the offsets, all turned by the angle about the path.
Point Placed(const Section& section, const Placing& placing, const Point& p) {
    // From the box's lower left corner clockwise, then its centre (point 8).
    const double w = section.width, h = section.height;
    const Point corners[9] = {{0, 0},     {0, h / 2}, {0, h},     {w / 2, h},    {w, h},
                              {w, h / 2}, {w, 0},     {w / 2, 0}, {w / 2, h / 2}};
    const Point at = corners[placing.point];
    const double x = p.x + w / 2 - at.x + placing.dx, y = p.y + h / 2 - at.y + placing.dy;
    // A member's angle turns its section clockwise as one faces the member's start (the
    // placement keeps it negated).
    const double turn = -placing.degrees * kDegree;
    return {x * std::cos(turn) - y * std::sin(turn), x * std::sin(turn) + y * std::cos(turn)};
}

// The calculation log's lines after its heading.
std::string LogLines() {
    const std::string log = pv::codepage::GbkToUtf8(pv::test::ReadFile(CCalLog().Path().GetString()));
    return log.substr(log.find("\r\n") + 2);
}

// The arc of the curve a point of the section follows.
double ArcThrough(const Arc& arc, const Point& p) {
    return (arc.radius + p.x * arc.outside.x + p.y * arc.outside.y) * (arc.to - arc.from);
}

TEST_F(CurvedMemberFiguresTest, EverySectionOnEveryArcIsBilledAlongTheCurveItsCentroidFollows) {
    const Arc arcs[] = {
        {"small", 3000, 0.2, 0.2 + 10 * kDegree, AcGeVector3d::kZAxis, {-1, 0}},
        {"under 180 degrees", 3000, 0, 130 * kDegree, AcGeVector3d::kZAxis, {-1, 0}},
        {"over 180 degrees", 3000, 1, 1 + 270 * kDegree, AcGeVector3d::kZAxis, {-1, 0}},
        {"turning right", 4000, 0.5, 0.5 + 200 * kDegree, -AcGeVector3d::kZAxis, {1, 0}},
        {"upright", 5000, 30 * kDegree, 150 * kDegree, -AcGeVector3d::kYAxis, {0, 1}},
        {"upright the other way", 5000, 40 * kDegree, 140 * kDegree, AcGeVector3d::kYAxis, {0, 1}},
    };
    const Placing placings[] = {
        {"centred", 8, 0, 0, 0},
        {"sideways", 1, 0, 0, 0},
        {"set off", 8, 150, -80, 0},
        {"turned", 8, 0, 120, 30},
    };
    for (const Section& section : Sections()) {
        const PvSteelSec* size = SizeOf(section);
        ASSERT_NE(size, nullptr);
        double perMetre = 0, surfacePerMetre = 0;
        ASSERT_TRUE(size->GetWeightPerMeter(perMetre)) << section.name;
        ASSERT_TRUE(size->GetAreaPerMeter(surfacePerMetre)) << section.name;
        for (const Arc& arc : arcs) {
            for (const Placing& placing : placings) {
                for (const bool asPlates : {false, true}) {
                    if (asPlates && section.plates.empty()) continue;
                    SCOPED_TRACE(std::string(section.name) + ", " + arc.name + ", " + placing.name +
                                 (asPlates ? ", as plates" : ""));
                    SetBillOption("CAL_Option4", asPlates ? "是" : "否");
                    const AcDbObjectId id = CurvedMember(size, arc, placing);
                    SteelRowsCalculator calculator(id, CCalculator::kModeCheck);
                    AcDbObjectIdArray ids;
                    ASSERT_TRUE(calculator.Calculate(ids));
                    const double length = ArcThrough(arc, Placed(section, placing, section.centroid));
                    const auto& rows = calculator.Result().SteelRows();
                    const auto& items = calculator.Result().ItemRows();
                    ASSERT_GE(items.size(), 2u);
                    if (asPlates) {
                        ASSERT_EQ(rows.size(), section.plates.size());
                        double weight = 0;
                        for (std::size_t i = 0; i < rows.size(); ++i) {
                            const auto& [middle, crossSection] = section.plates[i];
                            const double plate = ArcThrough(arc, Placed(section, placing, middle));
                            EXPECT_NEAR(rows[i]->length, plate, 1e-3 * plate) << "plate " << i;
                            weight += crossSection * plate * kDensity;
                        }
                        // The plates' weights add up to the section's over its centroid's arc.
                        EXPECT_NEAR(weight, section.area * length * kDensity, 1e-9 * weight);
                        EXPECT_NEAR(items[0]->value, weight, 1e-3 * weight);
                    } else {
                        ASSERT_EQ(rows.size(), 1u);
                        EXPECT_NEAR(rows[0]->length, length, 1e-3 * length);
                        EXPECT_NEAR(items[0]->value, perMetre * length / 1000, 1e-3 * perMetre * length / 1000);
                        EXPECT_NEAR(items[1]->value, surfacePerMetre * length / 1000,
                                    1e-2 * surfacePerMetre * length / 1000);
                    }
                    EXPECT_EQ(LogLines(), "");
                    Erase(id);
                }
            }
        }
    }
}

// The coating (外露面积) is the outline's perimeter along the arc of its centroid, a round
// outline's too, past half a circle and set off the arc.
TEST_F(CurvedMemberFiguresTest, TheCoatingOfEverySectionFollowsItsArc) {
    const Arc arc{"270 degrees", 3000, 1, 1 + 270 * kDegree, AcGeVector3d::kZAxis, {-1, 0}};
    const Placing placing{"set off", 8, 150, -80, 0};
    for (const Section& section : Sections()) {
        SCOPED_TRACE(section.name);
        SetBillOption("CAL_Option4", "否");
        const AcDbObjectId id = CurvedMember(SizeOf(section), arc, placing);
        CMemberCalculator calculator(id, CCalculator::kModeCheck);
        AcDbObjectIdArray ids;
        ASSERT_TRUE(calculator.Calculate(ids));
        const auto& items = calculator.Result().ItemRows();
        ASSERT_EQ(items.size(), 3u);
        const double coating = section.perimeter * ArcThrough(arc, Placed(section, placing, section.centroid)) * 1e-6;
        EXPECT_NEAR(items[2]->value, coating, 1e-2 * coating);
        EXPECT_EQ(LogLines(), "");
        Erase(id);
    }
}

}  // namespace
