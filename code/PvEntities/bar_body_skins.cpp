// The skins of a bar: thin strips along the section's sides swept with the bar and
// cut like it, united into one solid (the face skin and the coating skin).
#include <memory>

#include "PvEntities/BarBody.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acsolid/solid3d.h"
#include "solid_pieces.h"
#include "sweep_job.h"
#include "strip_union_cache.h"

using pventities::StripEdge;

namespace {
// Width of the strips that stand for a face.
constexpr double kStripWidth = 0.02;
}  // namespace

std::vector<std::unique_ptr<AcDbCurve>> PvBarBody::SideCurves(const PvSteelSec* sec, int sides, AcDbPolyline* outline) {
    std::vector<std::unique_ptr<AcDbCurve>> curves;
    // The section's own outline is made once here rather than once for each side; its
    // edges are only read from it.
    const AcDbPolyline* own = nullptr;
    if (outline == nullptr && sec != nullptr && sec->GetSingleArea(own)) outline = const_cast<AcDbPolyline*>(own);
    for (int side = 1; sec != nullptr && outline != nullptr && side <= sides; ++side) {
        AcDbCurve* edge = nullptr;
        const bool found = sec->GetSecEdge(side - 1, edge, outline);
        std::unique_ptr<AcDbCurve> owned(edge);
        if (found && owned) curves.push_back(std::move(owned));
    }
    return curves;
}

pventities::SolidJob PvBarBody::PrepareSidesSkin(const std::vector<std::unique_ptr<AcDbCurve>>& sides,
                                                 SolidFactory::Mode mode) const {
    std::vector<StripEdge> edges;
    for (const std::unique_ptr<AcDbCurve>& side : sides) {
        const AcDbLine* line = AcDbLine::cast(side.get());
        if (line == nullptr) {
            edges.clear();
            break;
        }
        edges.push_back({line->startPoint(), line->endPoint()});
    }
    // Sweeping and cutting both distribute over a union, so the strips united in
    // their plane and swept once give the solid of the strips swept one by one.
    if (!edges.empty()) {
        if (const std::shared_ptr<const AcDbRegion> united = pventities::UnitedStrips(edges, kStripWidth, mode)) {
            auto job = std::make_shared<pventities::SweepJob>();
            if (!PrepareSweep({united.get()}, mode, true, *job)) return [](int&) -> AcDb3dSolid* { return nullptr; };
            return [job](int&) { return job->Run(); };
        }
    }
    auto jobs = std::make_shared<std::vector<pventities::SweepJob>>();
    for (const std::unique_ptr<AcDbCurve>& side : sides) {
        std::unique_ptr<AcDbRegion> strip(
            PVToolKit::GetRegionByCurveOffset(side.get(), kStripWidth, AcGeVector3d::kZAxis, &mode));
        pventities::SweepJob one;
        if (strip && PrepareSweep({strip.get()}, mode, true, one)) jobs->push_back(std::move(one));
    }
    return [jobs](int& status) {
        AcArray<AcDb3dSolid*> pieces;
        for (const pventities::SweepJob& one : *jobs)
            if (AcDb3dSolid* piece = one.Run()) pieces.append(piece);
        AcDb3dSolid* skin = nullptr;
        pventities::UniteAllInto(skin, pieces, &status);
        return skin;
    };
}

pventities::SolidJob PvBarBody::PrepareFaceSkin(const PvSteelSec* sec, int sides, SolidFactory::Mode mode) const {
    // Each side's solid is made now; the job unites them.
    auto faces = std::make_shared<pventities::OwnedSolids>();
    for (int side = 1; side <= sides; ++side) {
        AcDb3dSolid* face = nullptr;
        if (GetSolidOfSecSide(sec, side, face, &mode)) faces->items.append(face);
    }
    return [faces](int& status) {
        AcDb3dSolid* skin = nullptr;
        pventities::UniteAllInto(skin, faces->items, &status);
        return skin;
    };
}

AcDb3dSolid* PvBarBody::GetOffsetSolid(double offset, SolidFactory::Mode mode, int* status) const {
    return pventities::RunSolidJob(PrepareOffsetSkin(offset, mode), status);
}

pventities::SolidJob PvUniformBarBody::PrepareFaceSkin(const PvSteelSec* sec, int sides,
                                                       SolidFactory::Mode mode) const {
    return PrepareSidesSkin(SideCurves(sec, sides), mode);
}

pventities::SolidJob PvUniformBarBody::PrepareOffsetSkin(double offset, SolidFactory::Mode mode) const {
    const AcDbPolyline* outline = FirstOutline();
    const PvProfiledBar* bar = Bar();
    const PvSteelSec* sec = nullptr;
    if (outline == nullptr || bar == nullptr || !PvSteelSecMgr::GetSection(bar->GetSectionID(), sec)) return {};
    std::unique_ptr<AcDbPolyline> grown(GrownOutline(outline, offset, "外扩涂层厚度出错\n"));
    if (!grown) return {};
    return PrepareSidesSkin(SideCurves(sec, static_cast<int>(grown->numVerts()), grown.get()), mode);
}
