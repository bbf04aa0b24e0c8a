#include <memory>
#include <vector>

#include "PvEntities/GeCut.h"
#include "PvEntities/SolidBody.h"
#include "PvEntities/SolidGlobal.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/PVToolKit.h"
#include "PvToolbox/SolidTools.h"
#include "acdbgeom/line.h"
#include "acsolid/solid3d.h"

namespace {
// Length of the prism that takes away the negative side of a plane.
constexpr double kCutDepth = 100000.0;
}  // namespace

bool PvSolidBody::ApplyCutList(AcDb3dSolid*& solid, const CutList& cuts, int mode) {
    if (solid == nullptr) return false;
    AcDbExtents box;
    bool haveBox = false;
    for (const CGeCut* cut : cuts) {
        const AcArray<AcGePlane>& planes = cut->GetPlanes();
        if (planes.length() == 1) {
            AcDb3dSolid* negative = nullptr;
            solid->getSlice(planes[0], false, negative);
            delete negative;
            continue;
        }
        // Cuts only take material away: the box of the solid before them covers it after.
        if (!haveBox && solid->getGeomExtents(box) != Acad::eOk) continue;
        haveBox = true;
        for (int i = 0; i < planes.length(); ++i) {
            AcGePoint3dArray rect;
            CSolidGlobal::BoxPlaneInter(box.minPoint(), box.maxPoint(), planes[i], rect);
            AcDbVoidPtrArray edges;
            std::vector<std::unique_ptr<AcDbLine>> lines;
            for (int k = 0; k < rect.length(); ++k) {
                lines.push_back(std::make_unique<AcDbLine>(rect[k], rect[(k + 1) % rect.length()]));
                edges.append(lines.back().get());
            }
            std::unique_ptr<AcDbRegion> region(PVToolKit::FormRegionFromCurve(edges, &mode));
            if (!region || rect.isEmpty()) continue;
            AcDbCurve* path = new AcDbLine(rect[0], rect[0] - planes[i].normal() * kCutDepth);
            AcDb3dSolid* prism = SolidFactory::NewSolid(mode);
            const bool made = prism != nullptr && CSolidGlobal::ExtrudeAlongCurve(region.get(), path, prism) == Acad::eOk;
            CSolidGlobal::ReleaseExtrudePath(path);
            if (!made) {
                delete prism;
                continue;
            }
            for (int j = 0; j < planes.length(); ++j) {
                if (j == i) continue;
                AcGePlane reversed = planes[j];
                reversed.reverseNormal();
                AcDb3dSolid* other = nullptr;
                prism->getSlice(reversed, false, other);
                delete other;
            }
            SolidSubtract1(solid, prism);
            break;
        }
    }
    return true;
}

