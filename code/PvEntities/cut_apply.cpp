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
// The prism that takes away what a cut of several planes removes from a solid within the
// box; null when the cut removes nothing there.
AcDb3dSolid* CutPrismIn(const AcArray<AcGePlane>& planes, const AcDbExtents& box, SolidFactory::Mode mode) {
    // No point of the box lies farther than its diagonal from a plane through it.
    const double depth = std::min(kCutDepth, (box.maxPoint() - box.minPoint()).length() + 1.0);
    for (int i = 0; i < planes.length(); ++i) {
        AcGePoint3dArray rect;
        CSolidGlobal::BoxPlaneInter(box.minPoint(), box.maxPoint(), planes[i], rect);
        if (rect.length() < 3) continue;
        const CutPrism shape = PrismFor(planes, i, rect, depth);
        // The other planes leave nothing of this prism: the cut removes nothing.
        if (shape.outline.length() < 3 || shape.end <= shape.start) return nullptr;
        AcDb3dSolid* prism = ExtrudePrism(shape, planes[i].normal(), mode);
        if (prism == nullptr) continue;
        for (int j : shape.oblique) {
            AcGePlane reversed = planes[j];
            reversed.reverseNormal();
            AcDb3dSolid* other = nullptr;
            prism->getSlice(reversed, false, other);
            delete other;
        }
        return prism;
    }
    return nullptr;
}

// Whether the piece is the end of the bar there: it begins within the section's reach
// of the end, measured along the path (each vertex taken at the path's point nearest
// it). Steel that lies near the end only in space, where the curve comes back beside
// it, is reached along the path from the other end.
bool IsEndPiece(const AcDb3dSolid& piece, const PvSolidBody::CurveEnds& ends, int end) {
    const AcDbCurve& path = *ends.path;
    double endParam = 0, length = 0;
    AcGePoint3dArray vertices;
    if (path.getEndParam(endParam) != Acad::eOk || path.getDistAtParam(endParam, length) != Acad::eOk ||
        !CPvBrep::GetSolidVertices(&piece, vertices))
        return false;
    return std::any_of(vertices.begin(), vertices.end(), [&](const AcGePoint3d& vertex) {
        AcGePoint3d nearest;
        double along = 0;
        if (path.getClosestPointTo(AcGePoint3d(vertex).transformBy(ends.toPath), nearest) != Acad::eOk ||
            path.getDistAtPoint(nearest, along) != Acad::eOk)
            return false;
        return (end == 0 ? along : length - along) <= ends.reach;
    });
}

// What a cut would take, split into its pieces: those that are the end (`atEnd`) and
// the others. `taken` is consumed.
void SplitAtEnd(AcDb3dSolid* taken, const PvSolidBody::CurveEnds& ends, int end, AcArray<AcDb3dSolid*>& atEnd,
                AcArray<AcDb3dSolid*>& elsewhere) {
    if (taken == nullptr) return;
    AcArray<AcDb3dSolid*> pieces{taken};
    AcArray<AcDb3dSolid*> others;
    if (taken->separateBody(others) == Acad::eOk) pieces.append(others);
    for (AcDb3dSolid* piece : pieces) (IsEndPiece(*piece, ends, end) ? atEnd : elsewhere).append(piece);
}

// A one-plane cut that trims one end of a bar along a curve: the slice's negative side
// goes but for its pieces away from the end, which are put back.
void SliceAtEnd(AcDb3dSolid*& solid, const AcGePlane& plane, const PvSolidBody::CurveEnds& ends, int end) {
    AcDb3dSolid* negative = nullptr;
    solid->getSlice(plane, true, negative);
    AcArray<AcDb3dSolid*> atEnd, elsewhere;
    SplitAtEnd(negative, ends, end, atEnd, elsewhere);
    for (AcDb3dSolid* piece : atEnd) delete piece;
    if (!elsewhere.isEmpty()) SolidUniteAll(solid, elsewhere);
}

// A prism of a cut that trims one end of a bar along a curve: taken away whole when all
// it takes is the end (the solid keeps the same faces as a straight bar's cut gives),
// else only the pieces of it that are the end. `prism` is consumed.
void PrismAtEnd(AcDb3dSolid*& solid, AcDb3dSolid* prism, const PvSolidBody::CurveEnds& ends, int end) {
    AcDb3dSolid* copy = solid->sharedCopy();
    int errors = 0;
    AcArray<AcDb3dSolid*> atEnd, elsewhere;
    SplitAtEnd(SolidIntersect(copy, prism, errors), ends, end, atEnd, elsewhere);
    AcArray<AcDb3dSolid*> taken;
    // A common part the kernel cannot make leaves the cut as a straight bar's.
    if (errors > 0 || (elsewhere.isEmpty() && !atEnd.isEmpty())) {
        taken.append(prism);
        for (AcDb3dSolid* piece : atEnd) delete piece;
    } else {
        delete prism;
        taken = atEnd;
    }
    for (AcDb3dSolid* piece : elsewhere) delete piece;
    if (!taken.isEmpty()) SolidSubtractAll(solid, taken);
}

}  // namespace

bool PvSolidBody::ApplyCutList(AcDb3dSolid*& solid, const CutList& cuts, SolidFactory::Mode mode,
                               const CurveEnds* curveEnds) {
    if (solid == nullptr) return false;
    AcDbExtents box;
    bool haveBox = false;
    // The prisms of cuts in a row are taken away together; a slice reads what they
    // leave, so the pending ones go first.
    AcArray<AcDb3dSolid*> prisms;
    for (size_t k = 0; k < cuts.size(); ++k) {
        const AcArray<AcGePlane>& planes = cuts[k]->GetPlanes();
        const int end = curveEnds != nullptr && k < curveEnds->ends.size() ? curveEnds->ends[k] : -1;
        const bool atEnd = (end == 0 || end == 1) && curveEnds->path != nullptr;
        if (planes.length() == 1) {
            if (!prisms.isEmpty()) SolidSubtractAll(solid, prisms);
            if (atEnd) {
                SliceAtEnd(solid, planes[0], *curveEnds, end);
                continue;
            }
            AcDb3dSolid* negative = nullptr;
            solid->getSlice(planes[0], false, negative);
            delete negative;
            continue;
        }
        // Cuts only take material away: the box of the solid before them covers it after.
        if (!haveBox && solid->getGeomExtents(box) != Acad::eOk) continue;
        haveBox = true;
        AcDb3dSolid* prism = CutPrismIn(planes, box, mode);
        if (prism == nullptr) continue;
        if (!atEnd) {
            prisms.append(prism);
            continue;
        }
        if (!prisms.isEmpty()) SolidSubtractAll(solid, prisms);
        PrismAtEnd(solid, prism, *curveEnds, end);
    }
    if (!prisms.isEmpty()) SolidSubtractAll(solid, prisms);
    return true;
}
