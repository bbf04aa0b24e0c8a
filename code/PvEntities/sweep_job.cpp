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
    // The cuts are made before the solid is put in the world, their planes brought
    // into the sweep's frame: there the kernel works on a solid without a placement of
    // its own and on faces square to the axes, which makes a slice about an eighth
    // cheaper. A matrix that does not keep shapes (never a bar's) cuts in the world.
    const bool rigid = toWorld.isUniScaledOrtho();
    if (!rigid) out->transformBy(toWorld);
    const AcGeMatrix3d toSweep = rigid ? toWorld.inverse() : AcGeMatrix3d::kIdentity;
    std::vector<CGeCut> placed;
    placed.reserve(cuts.size());
    for (const CGeCut& cut : cuts) {
        AcArray<AcGePlane> planes = cut.GetPlanes();
        for (int i = 0; i < planes.length(); ++i) planes[i].transformBy(toSweep);
        placed.emplace_back(planes);
    }
    CutList list;
    for (const CGeCut& cut : placed) list.push_back(&cut);
    PvSolidBody::ApplyCutList(out, list, mode);
    if (rigid && out != nullptr) out->transformBy(toWorld);
    return out;
}

}  // namespace pventities
