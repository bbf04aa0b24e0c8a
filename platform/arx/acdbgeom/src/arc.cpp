/*
 * Keeps a circular arc as a centre, a radius, a unit normal and two angles measured about that
 * normal from the X axis that ecsXAxis gives. Geometry work goes through geArc(), which turns the
 * fields into an AcGeCircArc3d; buildPath() hands that arc on as the curve's path, and
 * transformBy() moves it and reads the fields back. Projection and offset build a new arc from the
 * same fields and copy the entity properties over. The stored angles lie within one turn, so
 * totalAngle() is what tells how far the arc runs from its start.
 */
#include "acdbgeom/arc.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "acdb/dwg_filer.h"
#include "acdb/filed_checks.h"
#include "acge/circ_arc3d.h"
#include "curve_path.h"
#include "ecs.h"

using acdbgeom_detail::ecsAngleOf;
using acdbgeom_detail::ecsXAxis;

ACRX_HOST_DEFINE_MEMBERS(AcDbArc, AcDbCurve, "ARC")

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Brings an angle into one turn. fmod keeps the sign of its input, so a negative remainder gets a
// full turn added: -pi/2 becomes 3pi/2, while 5pi/2 becomes pi/2.
double normalizedAngle(double angle) {
    const double turned = std::fmod(angle, kTwoPi);
    return turned < 0.0 ? turned + kTwoPi : turned;
}

}  // namespace

AcDbArc::AcDbArc() = default;

AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : AcDbArc(center, AcGeVector3d::kZAxis, radius, startAngle, endAngle) {}

// The radius and centre are taken as they come, without the checks of the setters, so the caller
// must pass a positive finite radius. The angles are normalized and the normal is brought to unit
// length.
AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : center_(center),
      radius_(radius),
      startAngle_(normalizedAngle(startAngle)),
      endAngle_(normalizedAngle(endAngle)),
      normal_(normal.normal()) {}

AcGePoint3d AcDbArc::center() const {
    assertReadEnabled();
    return center_;
}

// The value is checked before write access is asked for, so a refused call leaves the arc
// untouched. The other setters here keep the same order.
Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& center) {
    if (!acdbIsFinite(center)) return Acad::eInvalidInput;
    assertWriteEnabled();
    center_ = center;
    return Acad::eOk;
}

double AcDbArc::radius() const {
    assertReadEnabled();
    return radius_;
}

Acad::ErrorStatus AcDbArc::setRadius(double radius) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(radius > 0.0) || !acdbIsFinite(radius)) return Acad::eInvalidInput;
    assertWriteEnabled();
    radius_ = radius;
    return Acad::eOk;
}

double AcDbArc::startAngle() const {
    assertReadEnabled();
    return startAngle_;
}

Acad::ErrorStatus AcDbArc::setStartAngle(double angle) {
    if (!acdbIsFinite(angle)) return Acad::eInvalidInput;
    assertWriteEnabled();
    startAngle_ = normalizedAngle(angle);
    return Acad::eOk;
}

double AcDbArc::endAngle() const {
    assertReadEnabled();
    return endAngle_;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double angle) {
    if (!acdbIsFinite(angle)) return Acad::eInvalidInput;
    assertWriteEnabled();
    endAngle_ = normalizedAngle(angle);
    return Acad::eOk;
}

AcGeVector3d AcDbArc::normal() const {
    assertReadEnabled();
    return normal_;
}

// The angles keep their numbers, but they are measured from the X axis belonging to the normal, so
// a new normal can also swing the end points round the centre.
Acad::ErrorStatus AcDbArc::setNormal(const AcGeVector3d& normal) {
    const std::optional<AcGeVector3d> unit = acdbUnitNormalOf(normal);
    if (!unit) return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = *unit;
    return Acad::eOk;
}

// The counter-clockwise sweep, above zero and at most a full turn. From 3pi/2 to pi/2 the
// difference is -pi, and adding a turn gives pi.
double AcDbArc::totalAngle() const {
    assertReadEnabled();
    // Equal angles make a full turn: an arc of no extent is no arc.
    const double total = endAngle_ - startAngle_;
    return total > 0.0 ? total : total + kTwoPi;
}

AcGeCircArc3d AcDbArc::geArc() const {
    assertReadEnabled();
    // The end is given as start plus sweep, not as endAngle_, so that it lies above the start even
    // when the arc passes angle zero.
    return AcGeCircArc3d(center_, normal_, ecsXAxis(normal_), radius_, startAngle_, startAngle_ + totalAngle());
}

// The path's parameter is the angle itself, running from startAngle_ to startAngle_ plus the
// sweep; extend() reads its newParam on the same scale.
bool AcDbArc::buildPath(acdbgeom_detail::CurvePath& path) const {
    path.addArc(geArc(), startAngle_, startAngle_ + totalAngle());
    return true;
}

// Works on a geometric copy first, so a matrix that would stretch the arc is refused before any
// field changes.
Acad::ErrorStatus AcDbArc::transformBy(const AcGeMatrix3d& xform) {
    AcGeCircArc3d arc = geArc();
    try {
        arc.transformBy(xform);
    } catch (const std::invalid_argument&) {
        return Acad::eNotApplicable;  // an arc does not stretch into an elliptical arc
    }
    assertWriteEnabled();
    // A mirroring turns the normal over; the angles are measured afresh about the new one.
    center_ = arc.center();
    // The centre and normal must be set before the angles, which are measured from them.
    normal_ = arc.normal();
    radius_ = arc.radius();
    startAngle_ = ecsAngleOf(normal_, arc.startPoint() - center_);
    endAngle_ = ecsAngleOf(normal_, arc.endPoint() - center_);
    return Acad::eOk;
}

// Transforms a copy by the projection matrix, so the limit of transformBy() holds here too: a
// projection that would stretch the circle gives eNotApplicable. projectedCurve is set on success
// alone, and the new arc then belongs to the caller.
Acad::ErrorStatus AcDbArc::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projectionDirection,
                                             AcDbCurve*& projectedCurve) const {
    const auto projection = acdbgeom_detail::projectionOnto(plane, projectionDirection);
    if (!projection) return Acad::eInvalidInput;
    auto* arc = new AcDbArc(center_, normal_, radius_, startAngle_, endAngle_);
    if (arc->transformBy(*projection) != Acad::eOk) {
        delete arc;
        return Acad::eNotApplicable;
    }
    arc->setPropertiesFrom(this);
    projectedCurve = arc;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projectedCurve) const {
    return getProjectedCurve(plane, plane.normal(), projectedCurve);
}

// A positive distance moves outward and a negative one inward, with centre and angles kept. Radius
// 5 with offset -2 gives radius 3; offset -5 would leave no radius and is eInvalidOffset.
Acad::ErrorStatus AcDbArc::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
    if (radius_ + offsetDist <= 0.0) return Acad::eInvalidOffset;
    auto* arc = new AcDbArc(center_, normal_, radius_ + offsetDist, startAngle_, endAngle_);
    arc->setPropertiesFrom(this);
    offsetCurves.append(arc);
    return Acad::eOk;
}

// Moves the start back or the end forward to a parameter outside the present range. With start 0
// and end pi/2, newParam -pi/2 makes a sweep of pi and is stored as start 3pi/2, from which
// totalAngle() finds pi again.
Acad::ErrorStatus AcDbArc::extend(double newParam) {
    const double start = startAngle_;
    const double end = startAngle_ + totalAngle();
    if (newParam >= start && newParam <= end) return Acad::eInvalidInput;
    // The new sweep is measured from the end that stays. With start 0 and end 1, newParam 7 would
    // sweep 7, more than the 6.28 of a full turn.
    if ((newParam < start && end - newParam > kTwoPi) || (newParam > end && newParam - start > kTwoPi))
        return Acad::eInvalidInput;  // past a full turn
    assertWriteEnabled();
    (newParam < start ? startAngle_ : endAngle_) = normalizedAngle(newParam);
    return Acad::eOk;
}

// The point must lie on the arc's whole circle; its angle about the normal then replaces the
// chosen end.
Acad::ErrorStatus AcDbArc::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
    const AcGeCircArc3d circle(center_, normal_, radius_);
    if (!circle.isOn(toPoint)) return Acad::eInvalidInput;
    assertWriteEnabled();
    (extendStart ? startAngle_ : endAngle_) = ecsAngleOf(normal_, toPoint - center_);
    return Acad::eOk;
}

// The order of the values is the filed format and must match dwgInFields().
Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer); status != Acad::eOk) return status;
    filer->writePoint3d(center_);
    filer->writeDouble(radius_);
    filer->writeDouble(startAngle_);
    filer->writeDouble(endAngle_);
    filer->writeVector3d(normal_);
    return filer->filerStatus();
}

// Reads into locals and assigns once the check has passed, so a failed check leaves this class's
// fields as they were.
Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer); status != Acad::eOk) return status;
    AcGePoint3d center;
    double radius = 0.0, startAngle = 0.0, endAngle = 0.0;
    AcGeVector3d normal;
    filer->readPoint3d(&center);
    filer->readDouble(&radius);
    filer->readDouble(&startAngle);
    filer->readDouble(&endAngle);
    filer->readVector3d(&normal);
    // Two pi itself is allowed because adding a turn to a tiny negative angle can round to exactly
    // that. NaN fails both comparisons.
    auto isAngle = [](double angle) { return angle >= 0.0 && angle <= kTwoPi; };  // as normalizedAngle leaves it
    const bool sound = acdbIsFinite(center) && acdbIsFinite(radius) && radius > 0.0 && isAngle(startAngle) &&
                       isAngle(endAngle) && acdbIsUnitNormal(normal);
    if (const Acad::ErrorStatus status = acdbCheckedRead(filer, sound); status != Acad::eOk) return status;
    center_ = center;
    radius_ = radius;
    startAngle_ = startAngle;
    endAngle_ = endAngle;
    normal_ = normal;
    return Acad::eOk;
}
