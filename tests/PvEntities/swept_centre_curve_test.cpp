// The curve a bar along an arc is filed, placed on the grid and measured by runs through
// its section's centroid: it follows every change of what the centroid stands for (the
// bar's size, its insertion point, the catalogue's numbers of its size), whichever came
// last, while bars of one section share the centroid worked out once.
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "PvEntities/BarBody.h"
#include "acdbgeom/arc.h"
#include "bar_fixture.h"

namespace {

constexpr double kHalfCircle = 3.14159265358979323846;  // radians
constexpr short kHungByTop = 3, kStoodOnBottom = 7;

class SweptCentreCurveTest : public BarFixture {
protected:
    // A bar of the fixture's HN400*200 along a half circle of radius 3000 from (0,0,0)
    // over (3000,0,3000) to (6000,0,0): upright, the section's top outwards.
    std::unique_ptr<PvProfiledBar> ArchBar() const {
        auto bar = NewBar({0, 0, 0}, {1, 0, 0});
        const AcDbArc arc(AcGePoint3d(3000, 0, 0), AcGeVector3d(0, -1, 0), 3000, 0, kHalfCircle);
        auto* pos = new ObjXBLIPos();
        EXPECT_TRUE(pos->SetCurve(&arc));
        bar->SetObjectPos(pos);
        return bar;
    }
    // The radius of the bar's swept centre curve; -1 when it has none or it is no arc.
    static double CentreRadius(const PvProfiledBar& bar) {
        const std::unique_ptr<AcDbCurve> curve(bar.GetSweptCentreCurve());
        const AcDbArc* arc = curve ? AcDbArc::cast(curve.get()) : nullptr;
        return arc != nullptr ? arc->radius() : -1;
    }
    PvSteelSec* FixtureSize() const {
        PvSteelSec* size = nullptr;
        EXPECT_TRUE(type_->GetSecSize(section_.GetSecSizeID(), size));
        return size;
    }
};

TEST_F(SweptCentreCurveTest, TheCentreCurveFollowsEveryChangeOfWhatTheCentroidStandsFor) {
    const auto bar = ArchBar();
    const auto twin = ArchBar();
    const PvSectionID narrow = AddSection(kSecRolledHNarrow, "窄翼缘另一类", "HN300*150",
                                          {{"H", 300.0}, {"B", 150.0}, {"Tw", 6.5}, {"Tf", 9.0}});
    ASSERT_TRUE(narrow.IsValidId());
    // Each step changes one thing and leaves the rest as the step before left it; hung by
    // its top the centroid runs inside the arc, stood on its bottom outside it.
    const struct {
        const char* change;
        std::function<void()> apply;
        double radius;
    } steps[] = {
        {"hung by its top", [&] { bar->SetInsPtInfo(kHungByTop, 0, 0, 0); }, 2800},
        {"stood on its bottom", [&] { bar->SetInsPtInfo(kStoodOnBottom, 0, 0, 0); }, 3200},
        // Its stored centre with it, as the catalogue keeps a size's centre once found.
        {"its size made 500 high in the catalogue",
         [&] {
             for (const auto& [key, value] : {std::pair{"H", 500.0}, {"X0", 100.0}, {"Y0", 250.0}})
                 FixtureSize()->SetParamValue(key, value);
         },
         3250},
        {"hung by its top again", [&] { bar->SetInsPtInfo(kHungByTop, 0, 0, 0); }, 2750},
        {"another size", [&] { bar->SetSectionID(narrow); }, 2850},
        {"its own size again", [&] { bar->SetSectionID(section_); }, 2750},
        // Another catalogue: the size's slot holds a size of other numbers under the same id.
        {"the catalogue's size replaced by one 600 high",
         [&] {
             ASSERT_TRUE(type_->RemoveSecSize(section_.GetSecSizeID()));
             PvSteelSec* size = nullptr;
             PvSteelSecType::NewSteelSec(size);
             size->SetSizeName("HN600*200");
             for (const auto& [key, value] : {std::pair{"H", 600.0}, {"B", 200.0}, {"Tw", 11.0}, {"Tf", 17.0}})
                 size->SetParamValue(key, value);
             ASSERT_TRUE(type_->InsertSecSize(size));
             ASSERT_EQ(size->SectionID().GetSecSizeID(), section_.GetSecSizeID());
         },
         2700},
    };
    twin->SetInsPtInfo(kHungByTop, 0, 0, 0);
    for (const auto& step : steps) {
        step.apply();
        EXPECT_NEAR(CentreRadius(*bar), step.radius, 1e-6) << step.change;
        // Asked again, the same curve to the bit.
        EXPECT_EQ(CentreRadius(*bar), CentreRadius(*bar)) << step.change;
    }
    // A bar of the same section and insertion point has the same curve to the bit.
    EXPECT_EQ(CentreRadius(*twin), CentreRadius(*bar));
}

}  // namespace

namespace {

// The lowest point of the line the bar's steel is set along (its foot); NaN without one.
double FootOf(const PvProfiledBar& bar) {
    const auto* body = dynamic_cast<const PvBarBody*>(bar.GetBody());
    std::unique_ptr<AcDbCurve> line;
    AcDbExtents box;
    if (body == nullptr || !body->InsertionCurveInWorld(line) || line->getGeomExtents(box) != Acad::eOk)
        return std::nan("");
    return box.minPoint().z;
}

}  // namespace

// A bar's foot, where it stands when no one floor holds its centre line, is the lowest point
// of the line its section's insertion point follows: the drawn path where nothing sets the
// steel off it (an arch hung by its top keeps its feet on their level, its centroid dipping
// under them), else the path moved by the offsets, turned and mirrored with the section.
TEST_F(SweptCentreCurveTest, TheFootIsTheLowestPointOfTheLineTheSteelIsSetAlong) {
    const auto arch = ArchBar();
    arch->SetInsPtInfo(kHungByTop, 0, 0, 0);
    EXPECT_NEAR(FootOf(*arch), 0, 1e-6);
    arch->SetInsPtInfo(kHungByTop, 0, -1000, 0);  // across the arch at its feet: radius 4000 or 2000
    EXPECT_NEAR(FootOf(*arch), 0, 1e-6);

    // A level beam along x at 3600, hung by its top: the section's y up, its x across.
    const struct {
        const char* setting;
        double x, y, angle;
        Adesk::UInt16 mirror;
        double foot;
    } cases[] = {
        {"on its path", 0, 0, 0, 0, 3600},
        {"set 1000 down", 0, -1000, 0, 0, 2600},
        {"set 1000 aside", 1000, 0, 0, 0, 3600},
        {"set 1000 down, turned 180 degrees", 0, -1000, 180, 0, 4600},
        {"set 1000 down, turned 90 degrees", 0, -1000, 90, 0, 3600},
        {"set 1000 down, mirrored up and down", 0, -1000, 0, kXMirror, 4600},
        {"set 1000 down, mirrored left and right", 0, -1000, 0, kYMirror, 2600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        const auto beam = NewBar({0, 0, 3600}, {6000, 0, 3600});
        ASSERT_EQ(beam->SetInsPtInfo(kHungByTop, c.x, c.y, c.angle), 1);
        if (c.mirror != 0) {
            ProfilePosState state = static_cast<ProfilePosState>(c.mirror);
            ASSERT_TRUE(beam->AdjustEntityPos(state));
        }
        EXPECT_NEAR(FootOf(*beam), c.foot, 1e-6);
    }
}
