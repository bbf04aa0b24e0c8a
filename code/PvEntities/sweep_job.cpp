#include "sweep_job.h"

#include "PvEntities/SolidBody.h"
#include "PvEntities/SolidGlobal.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/PVToolKit.h"
#include "PvToolbox/SolidTools.h"
#include "acsolid/solid3d.h"

namespace pventities {

AcDb3dSolid* SweepJob::Run() const {
    std::vector<std::unique_ptr<AcDbRegion>> made;
    for (const std::unique_ptr<AcDbPolyline>& outline : outlines) {
        std::unique_ptr<AcDbRegion> region(PVToolKit::FormRegionFromPoly(outline.get(), &mode));
        if (!region) continue;
        for (const AcGeMatrix3d& step : place) region->transformBy(step);
        made.push_back(std::move(region));
    }
    AcDb3dSolid* out = nullptr;
    AcArray<AcDb3dSolid*> hollows;
    std::vector<const AcDbRegion*> all;
    for (const auto& region : regions) all.push_back(region.get());
    for (const auto& region : made) all.push_back(region.get());
    for (const AcDbRegion* region : all) {
        AcDb3dSolid* piece = SolidFactory::NewSolid(mode);
        if (piece == nullptr || CSolidGlobal::ExtrudeAlongCurve(region, path.get(), piece) != Acad::eOk) {
            delete piece;
            continue;
        }
        if (out == nullptr)
            out = piece;
        else
            hollows.append(piece);
    }
    if (out == nullptr) return nullptr;
    // The hollows are taken out together.
    if (!hollows.isEmpty()) SolidSubtractAll(out, hollows);
    out->transformBy(toWorld);
    CutList list;
    for (const CGeCut& cut : cuts) list.push_back(&cut);
    PvSolidBody::ApplyCutList(out, list, mode);
    return out;
}

}  // namespace pventities
