#include <initializer_list>
#include <memory>

#include "PvSolids/SolidFactory.h"
#include "PvToolbox/CalMethod.h"
#include "PvToolbox/FindPoly.h"
#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acsolid/region.h"
#include "bulge_area.h"

namespace {

// A new empty region of the kind of the solid mode (the given one or the current one).
AcDbRegion* newRegion(const SolidFactory::Mode* mode) {
    switch (mode != nullptr ? *mode : SolidFactory::GetMode()) {
        case SolidFactory::kFacetBody: return new AsdkRegion();
        case SolidFactory::kLightBody: return new PVRegion();
        case SolidFactory::kHostSolid: break;
    }
    return new AcDbRegion();
}

// The first region made from the curves, carried into a region of the mode's kind.
AcDbRegion* regionFrom(const AcDbVoidPtrArray& curves, const SolidFactory::Mode* mode) {
    AcDbVoidPtrArray made;
    if (AcDbRegion::createFromCurves(curves, made) != Acad::eOk || made.isEmpty()) {
        for (int i = 0; i < made.length(); ++i) delete static_cast<AcDbRegion*>(made[i]);
        return nullptr;
    }
    std::unique_ptr<AcDbRegion> first(static_cast<AcDbRegion*>(made[0]));
    for (int i = 1; i < made.length(); ++i) delete static_cast<AcDbRegion*>(made[i]);
    std::unique_ptr<AcDbRegion> region(newRegion(mode));
    if (region->booleanOper(AcDb::kBoolUnite, first.get()) != Acad::eOk) return nullptr;
    return region.release();
}

// The outline's area, positive when it runs counter-clockwise. Arc segments add or take
// away their circular segment, so an outline of half-circles (a tube's) has its area too.
double signedArea(const AcDbPolyline* outline) {
    double twice = 0;
    double arcs = 0;
    const unsigned int n = outline->numVerts();
    for (unsigned int i = 0; i < n; ++i) {
        AcGePoint2d a, b;
        outline->getPointAt(i, a);
        outline->getPointAt((i + 1) % n, b);
        twice += a.x * b.y - b.x * a.y;
        double bulge = 0;
        if (outline->getBulgeAt(i, bulge) == Acad::eOk) arcs += pvtoolbox::bulgeSegmentArea(a, b, bulge);
    }
    return twice / 2 + arcs;
}

}  // namespace

AcDbRegion* PVToolKit::FormRegionFromCurve(const AcDbVoidPtrArray& curves, const SolidFactory::Mode* mode) {
    return regionFrom(curves, mode);
}

AcDbRegion* PVToolKit::FormRegionFromPoly(const AcDbPolyline* outline, const SolidFactory::Mode* mode) {
    if (outline == nullptr) return nullptr;
    AcDbVoidPtrArray curves;
    curves.append(const_cast<AcDbPolyline*>(outline));
    return regionFrom(curves, mode);
}

AcDbRegion* PVToolKit::FormRegionFromPoly(const AcDbPolyline* outline, bool closedOnly, int& status) {
    if (outline == nullptr || (closedOnly && !outline->isClosed())) {
        status = 1;
        return nullptr;
    }
    // An open outline is taken as closed from its last vertex to its first.
    std::unique_ptr<AcDbPolyline> closed;
    if (!outline->isClosed()) {
        closed.reset(AcDbPolyline::cast(outline->clone()));
        if (closed) closed->setClosed(true);
    }
    std::unique_ptr<AcDbRegion> region(FormRegionFromPoly(closed ? closed.get() : outline));
    // An outline folded onto itself encloses nothing worth a region.
    double area = 0;
    if (!region || region->getArea(area) != Acad::eOk || area <= 0) {
        status = 2;
        return nullptr;
    }
    status = 0;
    return region.release();
}

namespace {

// The strip of an arc edge: the ring sector between the arc and the arc `width` nearer
// its centre (the left of a counter-clockwise arc), or farther out when the arc is
// narrower than the strip.
AcDbRegion* arcStrip(const AcDbArc& arc, double width, const SolidFactory::Mode* mode) {
    const double radius = arc.radius();
    const double other = radius > width ? radius - width : radius + width;
    AcDbArc outer(arc.center(), arc.normal(), radius, arc.startAngle(), arc.endAngle());
    AcDbArc inner(arc.center(), arc.normal(), other, arc.startAngle(), arc.endAngle());
    AcGePoint3d outerStart, outerEnd, innerStart, innerEnd;
    outer.getStartPoint(outerStart);
    outer.getEndPoint(outerEnd);
    inner.getStartPoint(innerStart);
    inner.getEndPoint(innerEnd);
    AcDbLine startSide(outerStart, innerStart), endSide(outerEnd, innerEnd);
    AcDbVoidPtrArray curves;
    for (AcDbCurve* curve : std::initializer_list<AcDbCurve*>{&outer, &endSide, &inner, &startSide})
        curves.append(curve);
    return regionFrom(curves, mode);
}

}  // namespace

AcDbRegion* PVToolKit::GetRegionByCurveOffset(const AcDbCurve* edge, double width, const AcGeVector3d& normal,
                                              const SolidFactory::Mode* mode) {
    if (width <= 0) return nullptr;
    // Round sections and rounded corners have arc edges; their coats are strips too.
    if (const AcDbArc* arc = AcDbArc::cast(edge)) return arcStrip(*arc, width, mode);
    const AcDbLine* line = AcDbLine::cast(edge);
    if (line == nullptr) return nullptr;
    const AcGeVector3d along = line->endPoint() - line->startPoint();
    const AcGeVector3d side = normal.crossProduct(along);
    if (side.isZeroLength()) return nullptr;
    const AcGeVector3d inward = side.normal() * width;
    const AcGePoint3d corners[4] = {line->startPoint(), line->endPoint(), line->endPoint() + inward,
                                    line->startPoint() + inward};
    AcDbLine sides[4];
    AcDbVoidPtrArray curves;
    for (int i = 0; i < 4; ++i) {
        sides[i].setStartPoint(corners[i]);
        sides[i].setEndPoint(corners[(i + 1) % 4]);
        curves.append(&sides[i]);
    }
    return regionFrom(curves, mode);
}

AcDbPolyline* PVToolKit::GetPolyOffset(const AcDbPolyline* outline, double distance) {
    // A closed outline of two arcs (a circle) is the least that encloses anything.
    if (outline == nullptr || outline->numVerts() < 2) return nullptr;
    // Offsets go to the right of the direction of travel, which is outward for a
    // counter-clockwise outline.
    const double outward = signedArea(outline) >= 0 ? distance : -distance;
    AcDbCurve* grown = GetOffsetCurve(outline, outward);
    auto* result = AcDbPolyline::cast(grown);
    if (result == nullptr || result->numVerts() != outline->numVerts()) {
        delete grown;
        return nullptr;
    }
    return result;
}

double PVToolKit::GetRegionPerimeter(const AcDbRegion* region) {
    AcDbVoidPtrArray curves;
    if (region == nullptr || region->explode(curves) != Acad::eOk) return 0;
    double perimeter = 0;
    for (int i = 0; i < curves.length(); ++i)
        perimeter += CalMethod::getLengthOfCurve(static_cast<AcDbCurve*>(curves[i]));
    FindPoly::DeleteNewDbCurves(curves);
    return perimeter;
}

AcDbRegion* PVToolKit::GetPolyOffsetRegion(const AcDbPolyline* outline, double width, const SolidFactory::Mode* mode) {
    std::unique_ptr<AcDbPolyline> grown(GetPolyOffset(outline, width));
    if (!grown) return nullptr;
    std::unique_ptr<AcDbRegion> outer(FormRegionFromPoly(grown.get(), mode));
    std::unique_ptr<AcDbRegion> inner(FormRegionFromPoly(outline, mode));
    if (!outer || !inner || outer->booleanOper(AcDb::kBoolSubtract, inner.get()) != Acad::eOk) return nullptr;
    return outer.release();
}
