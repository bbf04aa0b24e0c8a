/*
 * Measures, turns, projects and compares vectors in space, and converts them to and from a plane's
 * two axes. Rotation goes through a matrix and transformBy, while mirroring and projection work
 * directly with a unit normal. The direction tests share UnitPair, which refuses vectors that are
 * too short and gives the others unit length.
 */
#include "acge/vector3d.h"

#include <cmath>

#include "acge/matrix3d.h"
#include "acge/plane.h"
#include "angles.h"

const AcGeVector3d AcGeVector3d::kIdentity(0.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kXAxis(1.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kYAxis(0.0, 1.0, 0.0);
const AcGeVector3d AcGeVector3d::kZAxis(0.0, 0.0, 1.0);

AcGeVector3d::AcGeVector3d(const AcGePlane& plane, const AcGeVector2d& v) {
    AcGePoint3d origin;
    AcGeVector3d uAxis, vAxis;
    // The origin is fetched only because the call returns it; a vector has no position.
    plane.getCoordSystem(origin, uAxis, vAxis);
    *this = uAxis * v.x + vAxis * v.y;
}

AcGeVector3d& AcGeVector3d::operator+=(const AcGeVector3d& v) { return set(x + v.x, y + v.y, z + v.z); }
AcGeVector3d& AcGeVector3d::operator-=(const AcGeVector3d& v) { return set(x - v.x, y - v.y, z - v.z); }
AcGeVector3d& AcGeVector3d::operator*=(double s) { return set(x * s, y * s, z * s); }
AcGeVector3d& AcGeVector3d::operator/=(double s) { return set(x / s, y / s, z / s); }

AcGeVector3d& AcGeVector3d::set(double xValue, double yValue, double zValue) {
    x = xValue;
    y = yValue;
    z = zValue;
    return *this;
}

double AcGeVector3d::length() const { return std::sqrt(lengthSqrd()); }

AcGeVector3d AcGeVector3d::crossProduct(const AcGeVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
    // The lengths of both vectors cancel in atan2, so none has to be divided out, and the result
    // stays accurate near 0 and pi, where an arc cosine loses digits.
    return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& refVec) const {
    const double angle = angleTo(v);
    // The reference vector decides which way the angle is counted. From X to Y the cross product
    // is +Z: seen with Z the angle is pi / 2, with -Z it is 3 pi / 2. Parallel vectors have no
    // cross product and keep the plain angle.
    if (crossProduct(v).dotProduct(refVec) < 0.0) return acge_detail::kTwoPi - angle;
    return angle;
}

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
    AcGeVector3d result(*this);
    return result.normalize(tol);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) {
    AcGe::ErrorCondition ignored;
    return normalize(tol, ignored);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol, AcGe::ErrorCondition& flag) {
    // The length worked out once for the test and the division.
    const double size = length();
    // This test must come before the division, which would otherwise give infinities or NaN for a
    // zero vector.
    if (size <= tol.equalVector()) {
        flag = AcGe::k0This;
        return *this;
    }
    flag = AcGe::kOk;
    return *this /= size;
}

AcGeVector3d& AcGeVector3d::negate() { return set(-x, -y, -z); }

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
    return transformBy(AcGeMatrix3d::rotation(angle, axis));
}

AcGeVector3d& AcGeVector3d::mirror(const AcGeVector3d& normalToPlane) {
    const AcGeVector3d n = normalToPlane.normal();
    // Taking the part along the normal away once lands in the plane, twice on its other side: (1,
    // 2, 3) with normal (0, 0, 1) becomes (1, 2, -3).
    return *this -= n * (2.0 * dotProduct(n));
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) {
    // The fourth column is skipped, so a translation leaves the vector alone.
    const auto& e = m.entry;
    return set(e[0][0] * x + e[0][1] * y + e[0][2] * z, e[1][0] * x + e[1][1] * y + e[1][2] * z,
               e[2][0] * x + e[2][1] * y + e[2][2] * z);
}

AcGeVector3d AcGeVector3d::perpVector() const {
    // The arbitrary-axis rule: near the Z axis use the world Y axis, else the world Z axis.
    constexpr double kNearAxis = 1.0 / 64.0;
    const AcGeVector3d n = normal();
    // The helper must not run nearly along n, or the cross product would almost vanish. For n =
    // (0, 0, 1) Y is taken and the result is X; for n = (1, 0, 0) Z is taken and the result is Y.
    const AcGeVector3d helper = (std::fabs(n.x) < kNearAxis && std::fabs(n.y) < kNearAxis) ? kYAxis : kZAxis;
    return helper.crossProduct(n).normal();
}

AcGeVector3d AcGeVector3d::orthoProject(const AcGeVector3d& planeNormal) const {
    const AcGeVector3d n = planeNormal.normal();
    return *this - n * dotProduct(n);
}

AcGeVector2d AcGeVector3d::convert2d(const AcGePlane& plane) const {
    AcGePoint3d origin;
    AcGeVector3d uAxis, vAxis;
    plane.getCoordSystem(origin, uAxis, vAxis);
    // This reverses the constructor from a plane and a 2D vector as long as the axes are
    // perpendicular unit vectors; any part along the plane's normal is lost.
    return {dotProduct(uAxis), dotProduct(vAxis)};
}

bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    return (*this - v).length() <= tol.equalVector();
}

namespace {
// a and b made unit vectors, each length worked out once; false when either has none.
bool UnitPair(const AcGeVector3d& a, const AcGeVector3d& b, const AcGeTol& tol, AcGeVector3d& unitA,
              AcGeVector3d& unitB) {
    const double lengthA = a.length(), lengthB = b.length();
    if (lengthA <= tol.equalVector() || lengthB <= tol.equalVector()) return false;
    // The division writes into its operand, so it works on copies and the caller's vectors stay as
    // they are.
    unitA = AcGeVector3d(a) /= lengthA;
    unitB = AcGeVector3d(b) /= lengthB;
    return true;
}
}  // namespace

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    AcGeVector3d a, b;
    // UnitPair fills a and b only on success, so it has to stand first in the condition. The cross
    // product of unit vectors has the sine of their angle as its length, which is why opposite
    // vectors count as parallel.
    return UnitPair(*this, v, tol, a, b) && a.crossProduct(b).length() <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    AcGeVector3d a, b;
    return UnitPair(*this, v, tol, a, b) && a.isEqualTo(b, tol);
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    AcGeVector3d a, b;
    // The dot product of unit vectors is the cosine of their angle, near 0 at a right angle.
    return UnitPair(*this, v, tol, a, b) && std::fabs(a.dotProduct(b)) <= tol.equalVector();
}
