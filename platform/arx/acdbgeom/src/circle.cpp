/*
 * Keeps a circle as a centre, a radius and a unit normal, and answers the general curve queries by
 * describing itself in buildPath as one arc over a full turn. The setters and transformBy check
 * their input before they ask for write access, so a rejected change leaves the circle as it was.
 * Projection and offset build new circles and hand them to the caller. Filing puts the base class
 * fields first, and reading must follow the order of writing exactly.
 */
#include "acdbgeom/circle.h"

#include <numbers>
#include <stdexcept>

#include "acdb/dwg_filer.h"
#include "acdb/filed_checks.h"
#include "acge/circ_arc3d.h"
#include "curve_path.h"
#include "ecs.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, "CIRCLE")

AcDbCircle::AcDbCircle() = default;

AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : center_(center), radius_(radius), normal_(normal.normal()) {}

AcGePoint3d AcDbCircle::center() const {
    assertReadEnabled();
    return center_;
}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center) {
    if (!acdbIsFinite(center)) return Acad::eInvalidInput;
    assertWriteEnabled();
    center_ = center;
    return Acad::eOk;
}

double AcDbCircle::radius() const {
    assertReadEnabled();
    return radius_;
}

Acad::ErrorStatus AcDbCircle::setRadius(double radius) {
    // Written as a negated comparison so that NaN fails too; infinity is caught by the second
    // test.
    if (!(radius > 0.0) || !acdbIsFinite(radius)) return Acad::eInvalidInput;
    assertWriteEnabled();
    radius_ = radius;
    return Acad::eOk;
}

AcGeVector3d AcDbCircle::normal() const {
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& normal) {
    const std::optional<AcGeVector3d> unit = acdbUnitNormalOf(normal);
    if (!unit) return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = *unit;
    return Acad::eOk;
}

bool AcDbCircle::buildPath(acdbgeom_detail::CurvePath& path) const {
    const double fullTurn = 2.0 * std::numbers::pi;
    // The parameter equals the angle in radians, from 0 to a full turn, measured from the axis
    // ecsXAxis derives from the normal. With radius 2, parameter pi therefore lies 2 pi along the
    // curve.
    path.addArc(AcGeCircArc3d(center_, normal_, acdbgeom_detail::ecsXAxis(normal_), radius_, 0.0, fullTurn), 0.0,
                fullTurn);
    path.setClosed(true);
    return true;
}

Acad::ErrorStatus AcDbCircle::transformBy(const AcGeMatrix3d& xform) {
    // The transform runs on a geometry copy, and the members change only once it has succeeded.
    AcGeCircArc3d circle(center_, normal_, radius_);
    try {
        circle.transformBy(xform);
    } catch (const std::invalid_argument&) {
        return Acad::eNotApplicable;  // a circle does not stretch into an ellipse
    }
    assertWriteEnabled();
    center_ = circle.center();
    normal_ = circle.normal();
    radius_ = circle.radius();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projectionDirection,
                                                AcDbCurve*& projectedCurve) const {
    const auto projection = acdbgeom_detail::projectionOnto(plane, projectionDirection);
    if (!projection) return Acad::eInvalidInput;
    // The copy belongs to this method until it is stored in projectedCurve, so the failure branch
    // must delete it and leaves the caller's pointer untouched.
    auto* circle = new AcDbCircle(center_, normal_, radius_);
    if (circle->transformBy(*projection) != Acad::eOk) {
        delete circle;
        return Acad::eNotApplicable;
    }
    circle->setPropertiesFrom(this);
    projectedCurve = circle;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projectedCurve) const {
    return getProjectedCurve(plane, plane.normal(), projectedCurve);
}

Acad::ErrorStatus AcDbCircle::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
    // A positive distance grows the circle: radius 5 with offset -2 gives 3, while -5 or less
    // leaves no circle.
    if (radius_ + offsetDist <= 0.0) return Acad::eInvalidOffset;
    auto* circle = new AcDbCircle(center_, normal_, radius_ + offsetDist);
    circle->setPropertiesFrom(this);
    offsetCurves.append(circle);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer); status != Acad::eOk) return status;
    filer->writePoint3d(center_);
    filer->writeDouble(radius_);
    filer->writeVector3d(normal_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer); status != Acad::eOk) return status;
    // Values go into locals first, so a failed or unsound read does not touch the circle's own
    // members.
    AcGePoint3d center;
    double radius = 0.0;
    AcGeVector3d normal;
    filer->readPoint3d(&center);
    filer->readDouble(&radius);
    filer->readVector3d(&normal);
    // The stored normal must already have unit length; unlike setNormal, reading does not rescale
    // it.
    const bool sound = acdbIsFinite(center) && acdbIsFinite(radius) && radius > 0.0 && acdbIsUnitNormal(normal);
    if (const Acad::ErrorStatus status = acdbCheckedRead(filer, sound); status != Acad::eOk) return status;
    center_ = center;
    radius_ = radius;
    normal_ = normal;
    return Acad::eOk;
}
