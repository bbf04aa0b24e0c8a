// Cuts square to a straight bar shorten its sweep instead of slicing the swept solid:
// the bar's body must be the one the kernel's slices make of the uncut sweep, and the
// cuts that are not square, or that would keep nothing, must still be sliced.
#include <memory>
#include <vector>

#include "PvEntities/BarBody.h"
#include "PvEntities/SolidBody.h"
#include "acsolid/boolean_count.h"
#include "bar_fixture.h"
#include "solid_measure.h"

namespace {

using SquareCutsTest = BarFixture;

AcGePlane At(double x, const AcGeVector3d& normal) { return AcGePlane(AcGePoint3d(x, 0, 0), normal.normal()); }

// A square hole of side 40 along Y, centred at x (the normals point away from it,
// toward what stays).
AcArray<AcGePlane> Hole(double x) {
    return {At(x - 20, {-1, 0, 0}), At(x + 20, {1, 0, 0}), AcGePlane(AcGePoint3d(0, 0, -20), -AcGeVector3d::kZAxis),
            AcGePlane(AcGePoint3d(0, 0, 20), AcGeVector3d::kZAxis)};
}

// Bars along X from 0 to 3000 whose cuts all lie inside them (none lengthens the sweep):
// each body is compared with the uncut bar's body sliced by the same cuts, and counts
// the booleans its build ran.
TEST_F(SquareCutsTest, ABarCutSquareIsTheUncutBarSlicedByItsCuts) {
    const AcGeVector3d x = AcGeVector3d::kXAxis;
    const AcGeVector3d leaning = (-x + AcGeVector3d::kYAxis * 0.3).normal();
    const struct {
        const char* name;
        std::vector<AcArray<AcGePlane>> cuts;
        int booleans;  // the build's own, apart from the slices it is compared with
    } cases[] = {
        {"at the start", {{At(500, x)}}, 0},
        {"at the end", {{At(2500, -x)}}, 0},
        {"both ends, the later cut inside the first", {{At(400, x)}, {At(2600, -x)}, {At(700, x)}}, 0},
        // A plane on an end face takes nothing.
        {"on the end face", {{At(3000, -x)}}, 0},
        // Leaning by far more than the sliver a square cut may ignore: sliced.
        {"leaning by a thousandth",
         {{AcGePlane(AcGePoint3d(2500, 0, 0), (-x + AcGeVector3d::kZAxis * 1e-3).normal())}},
         1},
        {"leaning", {{AcGePlane(AcGePoint3d(2500, 0, 0), leaning)}}, 1},
        // A hole (one boolean) and a leaning end (one slice) beside two square ends.
        {"square ends around a hole and a leaning end",
         {{At(300, x)}, Hole(1500), {AcGePlane(AcGePoint3d(2500, 0, 0), leaning)}, {At(2800, -x)}},
         2},
    };
    for (const SolidFactory::Mode mode : {SolidFactory::kHostSolid, SolidFactory::kLightBody}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", mode " << mode);
            auto uncut = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0));
            AcDb3dSolid* sliced = nullptr;
            const auto* uncutBody = static_cast<const PvSolidBody*>(uncut->GetBody());
            uncutBody->BuildSolid(mode, sliced);
            ASSERT_NE(sliced, nullptr);
            std::vector<CGeCut> cuts;
            for (const AcArray<AcGePlane>& planes : c.cuts) cuts.emplace_back(planes);
            CutList list;
            for (const CGeCut& cut : cuts) list.push_back(&cut);
            ASSERT_TRUE(PvSolidBody::ApplyCutList(sliced, list, mode));
            const std::unique_ptr<AcDb3dSolid> want(sliced);

            auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0));
            for (const AcArray<AcGePlane>& planes : c.cuts) bar->AddCut(planes);
            AcDb3dSolid* built = nullptr;
            const std::uint64_t before = acsolid::booleansRun();
            static_cast<const PvSolidBody*>(bar->GetBody())->BuildSolid(mode, built);
            EXPECT_EQ(acsolid::booleansRun() - before, static_cast<std::uint64_t>(c.booleans));
            const std::unique_ptr<AcDb3dSolid> got(built);
            const SolidMeasure w = MeasureOf(want.get()), g = MeasureOf(got.get());
            ASSERT_GT(w.volume, 0);
            EXPECT_NEAR(g.volume, w.volume, 1e-9 * w.volume);
            EXPECT_NEAR(g.area, w.area, 1e-9 * w.area);
        }
    }
}

// The face skin of a bar cut back square at both ends is the skin of the shorter bar,
// built without a slice; a square cut that would leave nothing of the bar is still
// given to the kernel, which leaves nothing.
TEST_F(SquareCutsTest, SquareCutsShortenTheSkinAndOneBeyondTheEndStillTakesAll) {
    const AcGeVector3d x = AcGeVector3d::kXAxis;
    auto shorter = NewBar(AcGePoint3d(500, 0, 0), AcGePoint3d(2500, 0, 0));
    auto cutBack = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0));
    cutBack->AddCut({At(500, x)});
    cutBack->AddCut({At(2500, -x)});
    for (const SolidFactory::Mode mode : {SolidFactory::kHostSolid, SolidFactory::kLightBody}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        const std::unique_ptr<AcDb3dSolid> want(shorter->GetFaceSolidUnite(mode, nullptr));
        const std::uint64_t before = acsolid::booleansRun();
        const std::unique_ptr<AcDb3dSolid> got(cutBack->GetFaceSolidUnite(mode, nullptr));
        EXPECT_EQ(acsolid::booleansRun() - before, 0u);
        const SolidMeasure w = MeasureOf(want.get()), g = MeasureOf(got.get());
        ASSERT_GT(w.volume, 0);
        EXPECT_NEAR(g.volume, w.volume, 1e-9 * w.volume);
        EXPECT_NEAR(g.area, w.area, 1e-9 * w.area);
    }

    auto gone = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0));
    gone->AddCut({At(3500, x)});
    AcDb3dSolid* built = nullptr;
    const std::uint64_t before = acsolid::booleansRun();
    static_cast<const PvSolidBody*>(gone->GetBody())->BuildSolid(SolidFactory::kLightBody, built);
    EXPECT_EQ(acsolid::booleansRun() - before, 1u);
    const std::unique_ptr<AcDb3dSolid> left(built);
    EXPECT_LE(MeasureOf(left.get()).volume, 0);
}

}  // namespace
