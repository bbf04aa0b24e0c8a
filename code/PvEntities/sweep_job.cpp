#include "sweep_job.h"

#include "PvEntities/SolidBody.h"
#include "PvEntities/SolidGlobal.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/SolidTools.h"
#include "acsolid/solid3d.h"

namespace pventities {

AcDb3dSolid* SweepJob::Run() const {
    AcDb3dSolid* out = nullptr;
    AcArray<AcDb3dSolid*> hollows;
    for (const std::unique_ptr<AcDbRegion>& region : regions) {
        AcDb3dSolid* piece = SolidFactory::NewSolid(mode);
        if (piece == nullptr || CSolidGlobal::ExtrudeAlongCurve(region.get(), path.get(), piece) != Acad::eOk) {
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
