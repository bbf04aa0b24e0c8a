// A body builds its solid once per change and per mode: later asks in any mode reuse
// it until a change marks it stale, and the solids handed out share its shape.
#include <functional>
#include <memory>
#include <string>

#include "PvEntities/BarBody.h"
#include "PvEntities/SolidBody.h"
#include "acdb/memory_filer.h"
#include "bar_fixture.h"

namespace {

using BodyCacheTest = BarFixture;

constexpr double kCachedBarLength = 3000;

// Solids the bodies built while the step ran.
unsigned long long BuildsDuring(const std::function<void()>& step) {
    const unsigned long long before = PvSolidBody::SolidsBuilt();
    step();
    return PvSolidBody::SolidsBuilt() - before;
}

double VolumeOf(const AcDb3dSolid* solid) {
    double volume = -1;
    AcGePoint3d centroid;
    if (solid == nullptr || solid->getMassProp(volume, centroid) != Acad::eOk) return -1;
    return volume;
}

// The bar's solid in the mode as a fresh build gives it.
double FreshVolume(const PvProfiledBar& bar, SolidFactory::Mode mode) {
    AcDb3dSolid* built = nullptr;
    static_cast<const PvSolidBody*>(bar.GetBody())->BuildSolid(mode, built);
    std::unique_ptr<AcDb3dSolid> owned(built);
    return VolumeOf(owned.get());
}

TEST_F(BodyCacheTest, LengthAndSolidsInEveryModeBuildOncePerChange) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(kCachedBarLength, 0, 0));
    const SolidFactory::Mode own = *bar->GetSolidMode();
    const SolidFactory::Mode other = SolidFactory::kAllModes[(own + 2) % 3];
    double length = 0;
    EXPECT_EQ(BuildsDuring([&] {
                  for (int i = 0; i < 2; ++i) ASSERT_TRUE(bar->CalLength(length, other));
              }),
              1u);
    EXPECT_NEAR(length, kCachedBarLength, 1e-6);
    EXPECT_EQ(BuildsDuring([&] {
                  for (SolidFactory::Mode mode : {own, own, other}) {
                      std::unique_ptr<AcDb3dSolid> solid(bar->GetSolid(&mode));
                      ASSERT_NE(solid, nullptr);
                      EXPECT_EQ(PvSolidBody::ClassifyMode(solid.get()), mode);
                  }
              }),
              1u);

    // Every kind of change marks both solids stale: the body's own is built again once,
    // the other mode's then shares its shape (built nothing), and each is the solid a
    // fresh build of the changed bar gives.
    const struct {
        const char* name;
        std::function<void(PvProfiledBar&)> change;
    } changes[] = {
        {"cut added", [](PvProfiledBar& b) { b.AddCut({AcGePlane(AcGePoint3d(1000, 0, 0), AcGeVector3d(-1, 0, 0))}); }},
        {"cut removed", [](PvProfiledBar& b) { b.RemoveCut(0); }},
        {"moved", [](PvProfiledBar& b) { b.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 50, 0))); }},
        {"scaled", [](PvProfiledBar& b) { b.transformBy(AcGeMatrix3d::scaling(0.5)); }},
        {"new path",
         [](PvProfiledBar& b) {
             auto* pos = new ObjXBLIPos();
             AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 2000, 0));
             pos->SetCurve(&path);
             b.SetObjectPos(pos);
         }},
        {"insertion point", [](PvProfiledBar& b) { b.SetInsPtInfo(8, 0, 100, 0); }},
        {"section",
         [this](PvProfiledBar& b) {
             b.SetSectionID(AddSection(kSecEqualAngle, "热轧等边角钢", "L100*10", {{"B", 100}, {"T", 10}}));
         }},
    };
    for (const auto& c : changes) {
        c.change(*bar);
        for (SolidFactory::Mode mode : {own, other}) {
            std::unique_ptr<AcDb3dSolid> solid;
            EXPECT_EQ(BuildsDuring([&] { solid.reset(bar->GetSolid(&mode)); }), mode == own ? 1u : 0u)
                << c.name << ", mode " << mode;
            EXPECT_EQ(PvSolidBody::ClassifyMode(solid.get()), mode) << c.name;
            EXPECT_EQ(BuildsDuring([&] { solid.reset(bar->GetSolid(&mode)); }), 0u) << c.name << ", mode " << mode;
            const double fresh = FreshVolume(*bar, mode);
            EXPECT_NEAR(VolumeOf(solid.get()), fresh, 1e-9 * fresh) << c.name << ", mode " << mode;
            // The kept length is the changed bar's too.
            double kept = -1, measured = -2;
            ASSERT_TRUE(bar->CalLength(kept, mode)) << c.name;
            dynamic_cast<const PvBarBody*>(bar->GetBody())->SolidLength(solid.get(), measured);
            EXPECT_EQ(kept, measured) << c.name << ", mode " << mode;
        }
    }
}

// Reading the bar's record back (an undo) brings back other data than its solids
// were built of: none of them is handed out again.
TEST_F(BodyCacheTest, ReadingTheRecordBackDropsEverySolid) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(kCachedBarLength, 0, 0));
    SolidFactory::Mode other = SolidFactory::kAllModes[(*bar->GetSolidMode() + 1) % 3];
    const double whole = FreshVolume(*bar, other);
    AcDbMemoryFiler uncut;
    ASSERT_EQ(bar->dwgOutFields(&uncut), Acad::eOk);
    bar->AddCut({AcGePlane(AcGePoint3d(1000, 0, 0), AcGeVector3d(-1, 0, 0))});
    std::unique_ptr<AcDb3dSolid> cut(bar->GetSolid(&other));
    EXPECT_NEAR(VolumeOf(cut.get()), whole / 3, 1e-6 * whole);
    double length = 0;
    ASSERT_TRUE(bar->CalLength(length, other));
    EXPECT_NEAR(length, kCachedBarLength / 3, 1e-6);

    uncut.rewind();
    ASSERT_EQ(bar->dwgInFields(&uncut), Acad::eOk);
    std::unique_ptr<AcDb3dSolid> again(bar->GetSolid(&other));
    EXPECT_NEAR(VolumeOf(again.get()), whole, 1e-9 * whole);
    ASSERT_TRUE(bar->CalLength(length, other));
    EXPECT_NEAR(length, kCachedBarLength, 1e-6);
}

// The mode filed with a body's solid is read as a mode: 0 to 2 give a solid of that mode,
// any other number refuses the record as damaged and leaves the body as it was.
TEST_F(BodyCacheTest, TheFiledModeOfASolidIsAModeOrTheRecordIsRefused) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(kCachedBarLength, 0, 0));
    PvBody* body = bar->GetBody();
    ASSERT_NE(body->AsSolidBody()->CachedSolid(), nullptr);
    AcDbMemoryFiler filer;
    ASSERT_EQ(body->dwgOutFields(&filer), Acad::eOk);
    // Tagged values: UInt16 the version, Int8 1 (a solid follows), Int8 the mode.
    constexpr std::size_t kModeByte = 6;
    const std::string sound = filer.buffer();
    ASSERT_EQ(sound[kModeByte], static_cast<char>(body->GetSolidMode()));
    const auto withMode = [&sound](char number) {
        std::string record = sound;
        record[kModeByte] = number;
        return record;
    };
    for (const SolidFactory::Mode mode : SolidFactory::kAllModes) {
        AcDbMemoryFiler read;
        read.setBuffer(withMode(static_cast<char>(mode)));
        ASSERT_EQ(body->dwgInFields(&read), Acad::eOk) << mode;
        EXPECT_EQ(body->GetSolidMode(), mode);
        EXPECT_EQ(PvSolidBody::ClassifyMode(body->AsSolidBody()->CachedSolid()), mode);
    }
    for (const char number : {3, -1}) {
        AcDbMemoryFiler read;
        read.setBuffer(withMode(number));
        EXPECT_EQ(body->dwgInFields(&read), Acad::eDwgObjectImproperlyRead) << int{number};
        EXPECT_EQ(body->GetSolidMode(), SolidFactory::kLightBody);
        EXPECT_EQ(PvSolidBody::ClassifyMode(body->AsSolidBody()->CachedSolid()), SolidFactory::kLightBody);
    }
}

// A solid handed out is the caller's: what the caller does to it never reaches the
// body's solid or the next solid handed out.
TEST_F(BodyCacheTest, SolidsHandedOutAreTheCallers) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(kCachedBarLength, 0, 0));
    const double whole = FreshVolume(*bar, *bar->GetSolidMode());
    const SolidFactory::Mode own = *bar->GetSolidMode();
    for (SolidFactory::Mode mode : {own, SolidFactory::kAllModes[(own + 1) % 3]}) {
        std::unique_ptr<AcDb3dSolid> first(bar->GetSolid(&mode));
        ASSERT_NE(first, nullptr);
        AcDb3dSolid* rest = nullptr;
        ASSERT_EQ(first->getSlice(AcGePlane(AcGePoint3d(1000, 0, 0), AcGeVector3d(-1, 0, 0)), false, rest), Acad::eOk);
        ASSERT_EQ(first->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 500))), Acad::eOk);
        std::unique_ptr<AcDb3dSolid> second(bar->GetSolid(&mode));
        EXPECT_NEAR(VolumeOf(second.get()), whole, 1e-9 * whole) << mode;
        AcDbExtents box;
        ASSERT_EQ(second->getGeomExtents(box), Acad::eOk);
        EXPECT_NEAR(box.maxPoint().z, kH / 2, 1e-6) << mode;
    }
    AcDbExtents box;
    ASSERT_EQ(bar->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.maxPoint().x, kCachedBarLength, 1e-6);
}

}  // namespace
