#pragma once
// Making solid pieces and gathering them into one solid.

#include "PvEntities/SolidGlobal.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/SolidTools.h"
#include "acdbgeom/curve.h"
#include "acsolid/region.h"
#include "acsolid/solid3d.h"

namespace pventities {

// The pieces united into result in one kernel step (result takes the first piece
// when there is none yet); the pieces are consumed and the list emptied. A union that
// fails leaves its status in status, when given.
inline void UniteAllInto(AcDb3dSolid*& result, AcArray<AcDb3dSolid*>& pieces, int* status) {
    while (pieces.remove(nullptr)) {}
    if (result == nullptr && !pieces.isEmpty()) {
        result = pieces.first();
        pieces.removeFirst();
    }
    if (pieces.isEmpty()) return;
    Acad::ErrorStatus united = Acad::eOk;
    SolidUniteAll(result, pieces, &united);
    if (status != nullptr && united != Acad::eOk) *status = static_cast<int>(united);
}

// Solids made ahead of the job that unites them, deleted with the list unless taken out.
struct OwnedSolids {
    AcArray<AcDb3dSolid*> items;
    OwnedSolids() = default;
    OwnedSolids(const OwnedSolids&) = delete;
    OwnedSolids& operator=(const OwnedSolids&) = delete;
    ~OwnedSolids() {
        for (AcDb3dSolid* solid : items) delete solid;
    }
};

// A new solid of the mode: the region swept along the path, which is released; null
// when the sweep fails.
inline AcDb3dSolid* SweptAlong(const AcDbRegion* region, AcDbCurve* path, SolidFactory::Mode mode) {
    AcDb3dSolid* solid = SolidFactory::NewSolid(mode);
    const bool made = solid != nullptr && CSolidGlobal::ExtrudeAlongCurve(region, path, solid) == Acad::eOk;
    CSolidGlobal::ReleaseExtrudePath(path);
    if (made) return solid;
    delete solid;
    return nullptr;
}

}  // namespace pventities
