#include "acge/plane.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "acge/linear_ent3d.h"
#include "acge/matrix3d.h"

const AcGePlane AcGePlane::kXYPlane(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
const AcGePlane AcGePlane::kYZPlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
const AcGePlane AcGePlane::kZXPlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));

AcGePlane::AcGePlane() = default;

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) { set(origin, normal); }

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis) {
    set(origin, uAxis, vAxis);
}

AcGePlane::AcGePlane(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV) { set(pntU, org, pntV); }

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& normal) {
    if (normal.isZeroLength()) throw std::invalid_argument("AcGePlane: zero normal");
    origin_ = origin;
    // A normal already of unit length (to a few units in the last place) is kept as given:
    // normalising it again can move its last bit, so a plane filed by its normal and read
    // back would differ from the one written, and drift at every save.
    const double length = normal.length();
    normal_ = std::fabs(length - 1.0) <= 4 * std::numeric_limits<double>::epsilon() ? normal : normal.normal();
    uAxis_ = normal_.perpVector();
    vAxis_ = normal_.crossProduct(uAxis_);
    return *this;
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis) {
    const AcGeVector3d normal = uAxis.crossProduct(vAxis);
    if (uAxis.isZeroLength() || vAxis.isZeroLength() || normal.isZeroLength())
        throw std::invalid_argument("AcGePlane: the axes do not span a plane");
    origin_ = origin;
    normal_ = normal.normal();
    uAxis_ = uAxis.normal();
    vAxis_ = normal_.crossProduct(uAxis_);
    return *this;
}

AcGePlane& AcGePlane::set(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV) {
    return set(org, pntU - org, pntV - org);
}

void AcGePlane::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& uAxis, AcGeVector3d& vAxis) const {
    origin = origin_;
    uAxis = uAxis_;
    vAxis = vAxis_;
}

double AcGePlane::signedDistanceTo(const AcGePoint3d& pnt) const { return (pnt - origin_).dotProduct(normal_); }

double AcGePlane::distanceTo(const AcGePoint3d& pnt) const { return std::fabs(signedDistanceTo(pnt)); }

AcGePoint3d AcGePlane::closestPointTo(const AcGePoint3d& pnt) const { return pnt - normal_ * signedDistanceTo(pnt); }

bool AcGePlane::isOn(const AcGePoint3d& pnt, const AcGeTol& tol) const { return distanceTo(pnt) <= tol.equalPoint(); }

bool AcGePlane::intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point, const AcGeTol& tol) const {
    return line.intersectWith(*this, point, tol);
}

bool AcGePlane::intersectWith(const AcGePlane& plane, AcGeLine3d& line, const AcGeTol& tol) const {
    if (isParallelTo(plane, tol)) return false;
    const AcGeVector3d direction = normal_.crossProduct(plane.normal_);
    // The point of both planes nearest the world origin lies in the span of the normals.
    const double d1 = normal_.dotProduct(origin_.asVector());
    const double d2 = plane.normal_.dotProduct(plane.origin_.asVector());
    const double n12 = normal_.dotProduct(plane.normal_);
    const double denominator = 1.0 - n12 * n12;
    const double a = (d1 - d2 * n12) / denominator;
    const double b = (d2 - d1 * n12) / denominator;
    line.set(AcGePoint3d::kOrigin + normal_ * a + plane.normal_ * b, direction);
    return true;
}

bool AcGePlane::isParallelTo(const AcGePlane& plane, const AcGeTol& tol) const {
    return normal_.isParallelTo(plane.normal_, tol);
}

bool AcGePlane::isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
    return normal_.isPerpendicularTo(line.direction(), tol);
}

bool AcGePlane::isPerpendicularTo(const AcGePlane& plane, const AcGeTol& tol) const {
    return normal_.isPerpendicularTo(plane.normal_, tol);
}

bool AcGePlane::isPerpendicularTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
    return normal_.isParallelTo(line.direction(), tol);
}

bool AcGePlane::isCoplanarTo(const AcGePlane& plane, const AcGeTol& tol) const {
    return isParallelTo(plane, tol) && isOn(plane.origin_, tol);
}

AcGePlane& AcGePlane::transformBy(const AcGeMatrix3d& m) {
    // The normal maps by the inverse transpose, so the side it points to is carried along
    // (a mirrored plane faces the mirrored half-space); the u axis follows the plane.
    const AcGeMatrix3d normalMap = m.inverse().transpose();
    AcGePoint3d origin = origin_;
    AcGeVector3d normal = normal_;
    AcGeVector3d uAxis = uAxis_;
    origin.transformBy(m);
    normal.transformBy(normalMap).normalize();
    uAxis = uAxis.transformBy(m).orthoProject(normal);
    return set(origin, uAxis, normal.crossProduct(uAxis));
}

AcGePlane& AcGePlane::reverseNormal() {
    normal_.negate();
    vAxis_.negate();
    return *this;
}
