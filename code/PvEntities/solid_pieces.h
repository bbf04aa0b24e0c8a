#pragma once
// Making solid pieces and gathering them into one solid.

#include "PvEntities/SolidGlobal.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/SolidTools.h"
#include "acdbgeom/curve.h"
#include "acsolid/region.h"
#include "acsolid/solid3d.h"

namespace pventities {

// The piece becomes the result when there is none yet, else is united into it (and
// deleted). A union that fails leaves its status in status, when given.
inline void UniteInto(AcDb3dSolid*& result, AcDb3dSolid* piece, int* status) {
    if (piece == nullptr) return;
    if (result == nullptr) {
        result = piece;
        return;
    }
    Acad::ErrorStatus united = Acad::eOk;
    SolidUnite(result, piece, &united);
    if (status != nullptr && united != Acad::eOk) *status = static_cast<int>(united);
}

// A new solid of the mode: the region swept along the path, which is released; null
// when the sweep fails.
inline AcDb3dSolid* SweptAlong(const AcDbRegion* region, AcDbCurve* path, int mode) {
    AcDb3dSolid* solid = SolidFactory::NewSolid(mode);
    const bool made = solid != nullptr && CSolidGlobal::ExtrudeAlongCurve(region, path, solid) == Acad::eOk;
    CSolidGlobal::ReleaseExtrudePath(path);
    if (made) return solid;
    delete solid;
    return nullptr;
}

}  // namespace pventities
