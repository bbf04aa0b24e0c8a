// A straight bar no cut reaches has its box from its section's outlines and placement,
// without building its solid: the box its solid gives, arcs included. A cut bar, or one
// of another body, leaves the box to its solid.
#include <functional>
#include <memory>

#include "PvEntities/BarBody.h"
#include "bar_fixture.h"

namespace {

using BarExtentsTest = BarFixture;

void ExpectSameBox(const AcDbExtents& a, const AcDbExtents& b, const char* name) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(a.minPoint()[axis], b.minPoint()[axis], 1e-9) << name << ", axis " << axis;
        EXPECT_NEAR(a.maxPoint()[axis], b.maxPoint()[axis], 1e-9) << name << ", axis " << axis;
    }
}

TEST_F(BarExtentsTest, ABarsBoxIsTheBoxOfItsSolid) {
    const PvSectionID tube = AddSection(kSecSeamlessTube, "热轧无缝钢管", "D159*6", {{"D", 159}, {"T", 6}});
    const PvSectionID channel =
        AddSection(kSecRolledChannel, "热轧普通槽钢", "[20a", {{"H", 200}, {"B", 73}, {"Tw", 7}, {"Tf", 11}});
    const PvSectionID zed =
        AddSection(kSecLippedZ, "薄壁卷边Z型钢", "Z160*60*20*2.5", {{"H", 160}, {"B", 60}, {"A", 20}, {"T", 2.5}});
    const PvSectionID tapered = AddTaperedSection(kSecTaperedHSymmetric, "H400~600");
    const auto sectionOf = [](PvSectionID id) { return [id](PvProfiledBar& b) { b.SetSectionID(id); }; };
    const struct {
        const char* name;
        AcGePoint3d from, to;
        std::function<void(PvProfiledBar&)> change;
        bool fromData;
    } cases[] = {
        {"an H column", {1200, 3400, 0}, {1200, 3400, 3600}, {}, true},
        {"an H column turned in its section", {1200, 3400, 0}, {1200, 3400, 3600},
         [](PvProfiledBar& b) { b.SetInsPtInfo(8, 30, -37, 17); }, true},
        {"a tube column", {-500.5, 20.25, 100}, {-500.5, 20.25, 4200}, sectionOf(tube), true},
        {"a tube sloped in space", {100.25, 200.5, 300}, {4123.7, -2211.3, 3600.05}, sectionOf(tube), true},
        {"a channel column turned", {0, 0, 0}, {0, 0, 3000},
         [channel](PvProfiledBar& b) {
             b.SetSectionID(channel);
             b.SetInsPtInfo(2, 0, 25, 0);
         },
         true},
        {"a lipped Z rafter, sloped", {0, 0, 3000}, {6000, 800, 3900}, sectionOf(zed), true},
        {"a tube, moved, turned and scaled", {0, 0, 0}, {3000, 1000, 0},
         [tube](PvProfiledBar& b) {
             b.SetSectionID(tube);
             b.transformBy(AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 3).normal(), AcGePoint3d(10, 20, 30)) *
                           AcGeMatrix3d::scaling(0.5));
         },
         true},
        {"a tapered bar", {0, 0, 3600}, {6000, 0, 3600}, sectionOf(tapered), false},
        {"a cut column", {0, 0, 0}, {0, 0, 3000},
         [](PvProfiledBar& b) { b.AddCut({AcGePlane(AcGePoint3d(0, 0, 2500), AcGeVector3d(0.3, 0, -1).normal())}); },
         false},
    };
    for (const auto& c : cases) {
        auto bar = NewBar(c.from, c.to);
        if (c.change) c.change(*bar);
        const unsigned long long built = PvSolidBody::SolidsBuilt();
        AcDbExtents fromBody;
        ASSERT_EQ(bar->getGeomExtents(fromBody), Acad::eOk) << c.name;
        // Others may have built their solid already: only the box's agreement tells.
        if (c.fromData) {
            EXPECT_EQ(PvSolidBody::SolidsBuilt(), built) << c.name;
        }
        int mode = bar->GetSolidMode();
        const std::unique_ptr<AcDb3dSolid> solid(bar->GetSolid(&mode));
        ASSERT_NE(solid, nullptr) << c.name;
        AcDbExtents fromSolid;
        ASSERT_EQ(solid->getGeomExtents(fromSolid), Acad::eOk) << c.name;
        ExpectSameBox(fromBody, fromSolid, c.name);
    }
}

}  // namespace
