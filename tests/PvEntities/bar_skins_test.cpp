// The skins of a bar (face strips, coating strips) are swept once from their strips
// united in the section's plane: they must be the solids that sweeping and cutting
// each strip on its own and uniting the solids one by one makes, for every family of
// sections, straight or cut.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PvEntities/BarBody.h"
#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/polyline.h"
#include "acsolid/boolean_count.h"
#include "bar_fixture.h"

namespace {

constexpr double kStripWidth = 0.02;

struct Measure {
    double volume = 0, area = 0;
};

Measure MeasureOf(const AcDb3dSolid& solid) {
    Measure m;
    AcGePoint3d centroid;
    EXPECT_EQ(solid.getMassProp(m.volume, centroid), Acad::eOk);
    EXPECT_EQ(solid.getArea(m.area), Acad::eOk);
    return m;
}

// The pieces united one at a time, as skins were first built; null without pieces.
std::unique_ptr<AcDb3dSolid> UnitedOneByOne(std::vector<std::unique_ptr<AcDb3dSolid>> pieces) {
    std::unique_ptr<AcDb3dSolid> united;
    for (auto& piece : pieces) {
        if (!united) {
            united = std::move(piece);
            continue;
        }
        EXPECT_EQ(united->booleanOper(AcDb::kBoolUnite, piece.get()), Acad::eOk);
    }
    return united;
}

class BarSkinTest : public BarFixture {
protected:
    struct Family {
        const char* name;
        PvSectionID section;
    };

    void SetUp() override {
        BarFixture::SetUp();
        families_ = {
            {"H", section_},
            {"T", AddSection(kSecRolledTWide, "热轧T型钢（宽翼缘）", "TW100*200",
                             {{"H", 100}, {"B", 200}, {"Tw", 8}, {"Tf", 12}})},
            {"channel",
             AddSection(kSecRolledChannel, "热轧普通槽钢", "[20a", {{"H", 200}, {"B", 73}, {"Tw", 7}, {"Tf", 11}})},
            {"angle", AddSection(kSecEqualAngle, "热轧等边角钢", "L100*10", {{"B", 100}, {"T", 10}})},
            {"lipped Z", AddSection(kSecLippedZ, "薄壁卷边Z型钢", "Z160*60*20*2.5",
                                    {{"H", 160}, {"B", 60}, {"A", 20}, {"T", 2.5}})},
            {"rectangular tube",
             AddSection(kSecRectTube, "薄壁矩形钢管", "200*100*6", {{"H", 200}, {"B", 100}, {"T", 6}})},
            {"welded box", AddSection(kSecWeldedBox, "焊接箱形截面", "400*300*20*16",
                                      {{"B", 300}, {"H", 400}, {"T1", 20}, {"T2", 16}})},
            {"round tube", AddSection(kSecSeamlessTube, "热轧无缝钢管", "D159*6", {{"D", 159}, {"T", 6}})},
            {"tapered H", AddTaperedSection(kSecTaperedHSymmetric, "(400~600)*200*8*10")},
        };
        for (const Family& family : families_) ASSERT_TRUE(family.section.IsValidId()) << family.name;
    }

    // A bar of the section along X, or oblique and cut at its end by a tilted plane.
    std::unique_ptr<PvProfiledBar> BarOf(const PvSectionID& section, bool cut) const {
        const AcGePoint3d end = cut ? AcGePoint3d(3000, 1000, 800) : AcGePoint3d(3000, 0, 0);
        auto bar = NewBar(AcGePoint3d(0, 0, 0), end);
        bar->SetSectionID(section);
        if (cut) {
            const AcGeVector3d along = end.asVector().normal();
            const AcGeVector3d tilted = (-along + along.perpVector() * 0.4).normal();
            bar->AddCut(AcArray<AcGePlane>{AcGePlane(end - along * 200, tilted)});
        }
        return bar;
    }

    std::vector<Family> families_;
};

// The face skin as the sides' solids united one by one.
std::unique_ptr<AcDb3dSolid> FaceSkinOneByOne(const PvProfiledBar& bar, SolidFactory::Mode mode) {
    const AcDbPolyline* outline = nullptr;
    if (!bar.GetSteelSec()->GetSingleArea(outline) || outline == nullptr) return nullptr;
    std::vector<std::unique_ptr<AcDb3dSolid>> pieces;
    for (int side = 1; side <= static_cast<int>(outline->numVerts()); ++side) {
        AcDb3dSolid* strip = nullptr;
        if (bar.GetSolidOfSecSide(side, 0, strip, &mode) && strip != nullptr) pieces.emplace_back(strip);
    }
    return UnitedOneByOne(std::move(pieces));
}

// The coating skin as the grown outline's strips swept one by one and united.
std::unique_ptr<AcDb3dSolid> CoatingSkinOneByOne(const PvProfiledBar& bar, double offset, SolidFactory::Mode mode) {
    const auto* body = dynamic_cast<const PvBarBody*>(bar.GetBody());
    const PvPolylineArray* outlines = nullptr;
    if (body == nullptr || !PvSteelSecMgr::GetClosedArea(bar.GetSectionID(), outlines, true) || outlines == nullptr ||
        outlines->empty())
        return nullptr;
    std::unique_ptr<AcDbPolyline> grown(PVToolKit::GetPolyOffset(outlines->front(), offset));
    PvSteelSecMgr::DeletePLineArray(outlines);
    if (!grown) return nullptr;
    std::vector<std::unique_ptr<AcDb3dSolid>> pieces;
    for (int side = 1; side <= static_cast<int>(grown->numVerts()); ++side) {
        AcDbCurve* edge = nullptr;
        if (!bar.GetSteelSec()->GetSecEdge(side - 1, edge, grown.get()) || edge == nullptr) continue;
        std::unique_ptr<AcDbRegion> strip(
            PVToolKit::GetRegionByCurveOffset(edge, kStripWidth, AcGeVector3d::kZAxis, &mode));
        delete edge;
        AcDb3dSolid* piece = nullptr;
        if (strip && body->SweepRegions({strip.get()}, mode, true, piece)) pieces.emplace_back(piece);
    }
    return UnitedOneByOne(std::move(pieces));
}

void ExpectSameSolid(const AcDb3dSolid* got, const AcDb3dSolid* want, const std::string& what) {
    ASSERT_EQ(got == nullptr, want == nullptr) << what;
    if (got == nullptr) return;
    const Measure g = MeasureOf(*got), w = MeasureOf(*want);
    EXPECT_NEAR(g.volume, w.volume, 1e-9 * w.volume) << what;
    EXPECT_NEAR(g.area, w.area, 1e-9 * w.area) << what;
}

TEST_F(BarSkinTest, SkinsOfEveryFamilyAreTheStripsSweptAndUnitedOneByOne) {
    constexpr double kCoating = 3;
    for (const Family& family : families_) {
        for (bool cut : {false, true}) {
            const std::string what = std::string(family.name) + (cut ? ", cut" : ", straight");
            auto bar = BarOf(family.section, cut);
            const SolidFactory::Mode mode = *bar->GetSolidMode();
            std::unique_ptr<AcDb3dSolid> face(bar->GetFaceSolidUnite(mode, nullptr));
            ExpectSameSolid(face.get(), FaceSkinOneByOne(*bar, mode).get(), what + ", face skin");
            // The tapered coating skin sweeps each flange along its own edge: without a
            // coating it is the face skin, strip by strip.
            if (family.section == families_.back().section) {
                std::unique_ptr<AcDb3dSolid> bare(bar->GetOffsetSolid(0, mode, nullptr));
                ExpectSameSolid(bare.get(), FaceSkinOneByOne(*bar, mode).get(), what + ", coating of 0");
                continue;
            }
            std::unique_ptr<AcDb3dSolid> coating(bar->GetOffsetSolid(kCoating, mode, nullptr));
            ExpectSameSolid(coating.get(), CoatingSkinOneByOne(*bar, kCoating, mode).get(), what + ", coating");
        }
    }
}

// A tapered bar's skin pieces are united before the bar is placed and cut, and bars with
// the same pieces share that union: a bar of the same length elsewhere needs no union of
// its own, while bars of another length or with a cut still get the strips united one
// by one (coating 0: the face skin's strips).
TEST_F(BarSkinTest, TaperedBarsWithTheSamePiecesShareTheirSkinsUnion) {
    const PvSectionID tapered = families_.back().section;
    auto bar = [&tapered, this](const AcGePoint3d& from, const AcGePoint3d& to) {
        auto made = NewBar(from, to);
        made->SetSectionID(tapered);
        return made;
    };
    auto first = bar({0, 0, 0}, {3000, 0, 0});
    auto elsewhere = bar({500, 200, 100}, {500, 3200, 100});
    auto longer = bar({0, 0, 0}, {5000, 0, 0});
    auto cut = BarOf(tapered, true);
    const SolidFactory::Mode mode = *first->GetSolidMode();
    const struct {
        const char* name;
        const PvProfiledBar* bar;
    } cases[] = {{"first", first.get()},
                 {"same length elsewhere", elsewhere.get()},
                 {"longer", longer.get()},
                 {"cut", cut.get()},
                 {"first again", first.get()}};
    for (const auto& c : cases) {
        const std::uint64_t unions = acsolid::booleanCounts().unions;
        std::unique_ptr<AcDb3dSolid> skin(c.bar->GetOffsetSolid(0, mode, nullptr));
        const std::uint64_t made = acsolid::booleanCounts().unions - unions;
        ExpectSameSolid(skin.get(), FaceSkinOneByOne(*c.bar, mode).get(), c.name);
        // The first bar's union is kept: asked again, or by the bar elsewhere, it is not made.
        const bool kept = c.bar == elsewhere.get() || std::string(c.name) == "first again";
        if (kept) {
            EXPECT_EQ(made, 0u) << c.name;
        }
    }
}

// A plain bar's skin costs one union in the section's plane and no solid boolean.
TEST_F(BarSkinTest, APlainSkinIsOneSweepOfItsStripsUnitedInThePlane) {
    auto bar = BarOf(section_, false);
    const std::uint64_t before = acsolid::booleansRun();
    std::unique_ptr<AcDb3dSolid> skin(bar->GetOffsetSolid(2, *bar->GetSolidMode(), nullptr));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(acsolid::booleansRun() - before, 1u);
}

}  // namespace
