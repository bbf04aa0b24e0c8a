/*
 * Moves, compares and projects points in space. Rotation and mirroring build a matrix and apply it
 * in place through transformBy, while the projections return a new point. Conversion to and from
 * plane coordinates measures offsets from the plane's pointOnPlane.
 */
#include "acge/point3d.h"

#include <cmath>

#include "acge/matrix3d.h"
#include "acge/plane.h"

const AcGePoint3d AcGePoint3d::kOrigin(0.0, 0.0, 0.0);

AcGePoint3d::AcGePoint3d(const AcGePlane& plane, const AcGePoint2d& pnt) {
    *this = plane.pointOnPlane() + AcGeVector3d(plane, pnt.asVector());
}

AcGePoint3d& AcGePoint3d::operator+=(const AcGeVector3d& v) { return set(x + v.x, y + v.y, z + v.z); }
AcGePoint3d& AcGePoint3d::operator-=(const AcGeVector3d& v) { return set(x - v.x, y - v.y, z - v.z); }

AcGePoint3d& AcGePoint3d::set(double xValue, double yValue, double zValue) {
    x = xValue;
    y = yValue;
    z = zValue;
    return *this;
}

double AcGePoint3d::distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }

bool AcGePoint3d::isEqualTo(const AcGePoint3d& p, const AcGeTol& tol) const {
    return distanceTo(p) <= tol.equalPoint();
}

// The fourth column shifts the point; the bottom row is not read, so there is no perspective
// divide.
AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) {
    const auto& e = m.entry;
    return set(e[0][0] * x + e[0][1] * y + e[0][2] * z + e[0][3], e[1][0] * x + e[1][1] * y + e[1][2] * z + e[1][3],
               e[2][0] * x + e[2][1] * y + e[2][2] * z + e[2][3]);
}

AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
    return transformBy(AcGeMatrix3d::rotation(angle, axis, center));
}

AcGePoint3d& AcGePoint3d::mirror(const AcGePlane& plane) { return transformBy(AcGeMatrix3d::mirroring(plane)); }

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane& plane) const { return plane.closestPointTo(*this); }

AcGePoint3d AcGePoint3d::project(const AcGePlane& plane, const AcGeVector3d& projectDirection) const {
    const double along = projectDirection.dotProduct(plane.normal());
    // A direction parallel to the plane never meets it, so the point comes back as it is. Scaling
    // the bound by the direction's length makes the test depend on the angle alone.
    if (std::fabs(along) <= AcGeContext::gTol.equalVector() * projectDirection.length()) return *this;
    // For normal (0, 0, 1) through the origin, point (0, 0, 5) and direction (0, 0, -2), the
    // factor is 5 / -2 = -2.5 and the result is the origin.
    return *this - projectDirection * (plane.signedDistanceTo(*this) / along);
}

AcGePoint2d AcGePoint3d::convert2d(const AcGePlane& plane) const {
    const AcGeVector2d uv = (*this - plane.pointOnPlane()).convert2d(plane);
    return {uv.x, uv.y};
}
