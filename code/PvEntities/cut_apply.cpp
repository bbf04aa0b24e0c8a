#include <algorithm>
#include <cmath>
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
#include "solid_pieces.h"

namespace {
// Longest prism that takes away the negative side of a plane.
constexpr double kCutDepth = 100000.0;
// Below this, two unit normals count as square or parallel to each other.
constexpr double kAlignment = 1e-12;

// The part of a convex polygon on the negative side of a plane square to it.
AcGePoint3dArray ClipToNegativeSide(const AcGePoint3dArray& polygon, const AcGePlane& plane) {
    AcGePoint3dArray kept;
    const int count = polygon.length();
    for (int k = 0; k < count; ++k) {
        const AcGePoint3d& a = polygon[k];
        const AcGePoint3d& b = polygon[(k + 1) % count];
        const double da = plane.signedDistanceTo(a), db = plane.signedDistanceTo(b);
        if (da <= 0.0) kept.append(a);
        if ((da < 0.0 && db > 0.0) || (da > 0.0 && db < 0.0)) kept.append(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

// What a cut of several planes takes away, seen from its base plane: the base outline
// swept against the base's normal from `start` to `end`, then sliced by the planes in
// `oblique`. Planes square to the base only trim the outline and planes parallel to it
// only trim the sweep, so they cost no slice of the prism.
struct CutPrism {
    AcGePoint3dArray outline;
    double start = 0.0;
    double end = 0.0;
    std::vector<int> oblique;
};

CutPrism PrismFor(const AcArray<AcGePlane>& planes, int base, const AcGePoint3dArray& rect, double depth) {
    const AcGeVector3d n = planes[base].normal().normal();
    CutPrism prism{rect, 0.0, depth, {}};
    for (int j = 0; j < planes.length(); ++j) {
        if (j == base) continue;
        const AcGeVector3d m = planes[j].normal().normal();
        if (std::abs(n.dotProduct(m)) < kAlignment) {
            prism.outline = ClipToNegativeSide(prism.outline, planes[j]);
        } else if (n.crossProduct(m).length() < kAlignment) {
            // Depth t along -n lies on plane j's negative side when it is beyond s
            // (same normal) or before it (opposite normal).
            const double s = (planes[base].pointOnPlane() - planes[j].pointOnPlane()).dotProduct(n);
            if (n.dotProduct(m) > 0.0)
                prism.start = std::max(prism.start, s);
            else
                prism.end = std::min(prism.end, s);
        } else {
            prism.oblique.push_back(j);
        }
    }
    return prism;
}

// The prism as a solid of the mode; null when it cannot be extruded.
AcDb3dSolid* ExtrudePrism(const CutPrism& prism, const AcGeVector3d& normal, SolidFactory::Mode mode) {
    const AcGeVector3d shift = normal.normal() * -prism.start;
    AcDbVoidPtrArray edges;
    std::vector<std::unique_ptr<AcDbLine>> lines;
    const int count = prism.outline.length();
    for (int k = 0; k < count; ++k) {
        lines.push_back(std::make_unique<AcDbLine>(prism.outline[k] + shift, prism.outline[(k + 1) % count] + shift));
        edges.append(lines.back().get());
    }
    std::unique_ptr<AcDbRegion> region(PVToolKit::FormRegionFromCurve(edges, &mode));
    if (!region) return nullptr;
    const AcGePoint3d from = prism.outline[0] + shift;
    return pventities::SweptAlong(region.get(), new AcDbLine(from, from - normal.normal() * (prism.end - prism.start)),
                                  mode);
}
}  // namespace

bool PvSolidBody::ApplyCutList(AcDb3dSolid*& solid, const CutList& cuts, SolidFactory::Mode mode) {
    if (solid == nullptr) return false;
    AcDbExtents box;
    bool haveBox = false;
    // The prisms of cuts in a row are taken away together; a slice reads what they
    // leave, so the pending ones go first.
    AcArray<AcDb3dSolid*> prisms;
    for (const CGeCut* cut : cuts) {
        const AcArray<AcGePlane>& planes = cut->GetPlanes();
        if (planes.length() == 1) {
            if (!prisms.isEmpty()) SolidSubtractAll(solid, prisms);
            AcDb3dSolid* negative = nullptr;
            solid->getSlice(planes[0], false, negative);
            delete negative;
            continue;
        }
        // Cuts only take material away: the box of the solid before them covers it after.
        if (!haveBox && solid->getGeomExtents(box) != Acad::eOk) continue;
        haveBox = true;
        // No point of the box lies farther than its diagonal from a plane through it.
        const double depth = std::min(kCutDepth, (box.maxPoint() - box.minPoint()).length() + 1.0);
        for (int i = 0; i < planes.length(); ++i) {
            AcGePoint3dArray rect;
            CSolidGlobal::BoxPlaneInter(box.minPoint(), box.maxPoint(), planes[i], rect);
            if (rect.length() < 3) continue;
            const CutPrism shape = PrismFor(planes, i, rect, depth);
            // The other planes leave nothing of this prism: the cut removes nothing.
            if (shape.outline.length() < 3 || shape.end <= shape.start) break;
            AcDb3dSolid* prism = ExtrudePrism(shape, planes[i].normal(), mode);
            if (prism == nullptr) continue;
            for (int j : shape.oblique) {
                AcGePlane reversed = planes[j];
                reversed.reverseNormal();
                AcDb3dSolid* other = nullptr;
                prism->getSlice(reversed, false, other);
                delete other;
            }
            prisms.append(prism);
            break;
        }
    }
    if (!prisms.isEmpty()) SolidSubtractAll(solid, prisms);
    return true;
}
