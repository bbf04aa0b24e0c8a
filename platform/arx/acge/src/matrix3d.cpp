/*
 * Builds, combines, inverts and classifies 4x4 matrices for affine maps of space, with axis images
 * in the first three columns and the translation in the fourth. Rotations, scalings and mirrorings
 * each work out a 3x3 linear part and pass it to setLinearAbout, which adds the translation that
 * holds one point fixed. Frame changes go through setCoordSystem, and the world-to-plane direction
 * is the inverse of plane-to-world. The static makers run the matching setTo function on a
 * temporary.
 */
#include "acge/matrix3d.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "acge/linear_ent3d.h"
#include "acge/plane.h"
#include "square_matrix.h"

const AcGeMatrix3d AcGeMatrix3d::kIdentity;

namespace {

// Sets the linear part of m to `linear` and its translation so that `fixed` stays put.
void setLinearAbout(AcGeMatrix3d& m, const double (&linear)[3][3], const AcGePoint3d& fixed) {
    // Supplies the bottom row 0, 0, 0, 1, since the loop below writes only the top three rows.
    m.setToIdentity();
    for (int r = 0; r < 3; ++r) {
        double moved = 0.0;
        for (int c = 0; c < 3; ++c) {
            m.entry[r][c] = linear[r][c];
            moved += linear[r][c] * fixed[c];
        }
        // Solves linear * fixed + translation = fixed. Scaling by 2 about (1, 0, 0) moves x to 2,
        // so the translation is -1 and 2 * 1 - 1 = 1.
        m.entry[r][3] = fixed[r] - moved;
    }
}

AcGeVector3d column(const AcGeMatrix3d& m, int c) { return {m.entry[0][c], m.entry[1][c], m.entry[2][c]}; }

}  // namespace

AcGeMatrix3d::AcGeMatrix3d() { setToIdentity(); }

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
    AcGeMatrix3d result;
    return result.setToProduct(*this, m);
}

AcGeMatrix3d& AcGeMatrix3d::operator*=(const AcGeMatrix3d& m) { return postMultBy(m); }

bool AcGeMatrix3d::operator==(const AcGeMatrix3d& m) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (entry[r][c] != m.entry[r][c]) return false;
    return true;
}

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() {
    // Copied whole: every matrix made starts as one, and the entries set one by one with
    // a test each were about 5 % of a first calculation.
    static constexpr double kIdentity[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    // The local table hides the class constant of the same name, which is itself constructed
    // through this function and so cannot be its source. sizeof entry covers all 16 values only
    // while entry is an array member, not a pointer.
    std::memcpy(entry, kIdentity, sizeof entry);
    return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToProduct(const AcGeMatrix3d& left, const AcGeMatrix3d& right) {
    acge_detail::multiply(left.entry, right.entry, entry);
    return *this;
}

// In both calls this matrix is an input and the output, so acge_detail::multiply must not read
// entries it has already overwritten.
AcGeMatrix3d& AcGeMatrix3d::preMultBy(const AcGeMatrix3d& left) { return setToProduct(left, *this); }
AcGeMatrix3d& AcGeMatrix3d::postMultBy(const AcGeMatrix3d& right) { return setToProduct(*this, right); }

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& v) {
    setToIdentity();
    entry[0][3] = v.x;
    entry[1][3] = v.y;
    entry[2][3] = v.z;
    return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
    // Without a direction there is nothing to normalise; the throw comes before any entry is
    // written. Any other axis length gives the same rotation.
    if (axis.isZeroLength()) throw std::invalid_argument("AcGeMatrix3d::setToRotation: zero rotation axis");
    // Rodrigues: R = cos I + sin [k]x + (1 - cos) k k^T.
    const AcGeVector3d k = axis.normal();
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    // The angle is in radians, right-handed about k. A quarter turn about z has c = 0, s = 1, t =
    // 1 and rows (0, -1, 0), (1, 0, 0), (0, 0, 1), taking the x axis to the y axis.
    const double linear[3][3] = {
        {c + t * k.x * k.x, t * k.x * k.y - s * k.z, t * k.x * k.z + s * k.y},
        {t * k.x * k.y + s * k.z, c + t * k.y * k.y, t * k.y * k.z - s * k.x},
        {t * k.x * k.z - s * k.y, t * k.y * k.z + s * k.x, c + t * k.z * k.z},
    };
    setLinearAbout(*this, linear, center);
    return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(double factor, const AcGePoint3d& center) {
    const double linear[3][3] = {{factor, 0.0, 0.0}, {0.0, factor, 0.0}, {0.0, 0.0, factor}};
    setLinearAbout(*this, linear, center);
    return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePlane& plane) {
    // Reflection in the plane: I - 2 n n^T about a point of the plane.
    const AcGeVector3d n = plane.normal();
    double linear[3][3];
    // Relies on n having unit length, as AcGePlane::set leaves it. n enters twice, so both facings
    // of a plane give the same matrix; the plane z = 0 gives the diagonal 1, 1, -1.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) linear[r][c] = (r == c ? 1.0 : 0.0) - 2.0 * n[r] * n[c];
    setLinearAbout(*this, linear, plane.pointOnPlane());
    return *this;
}

// In space the factor -1 gives determinant -1, so unlike the 2D case this turns a right-handed
// frame into a left-handed one.
AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& center) { return setToScaling(-1.0, center); }

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGeLine3d& line) {
    // Half-turn about the line: 2 d d^T - I about a point of the line.
    const AcGeVector3d d = line.direction();
    double linear[3][3];
    // For the z axis this gives the diagonal -1, -1, 1. The determinant is +1, so handedness is
    // kept, unlike mirroring in a plane or a point.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) linear[r][c] = 2.0 * d[r] * d[c] - (r == c ? 1.0 : 0.0);
    setLinearAbout(*this, linear, line.pointOnLine());
    return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis) {
    setToIdentity();
    for (int r = 0; r < 3; ++r) {
        // Columns are the images of the unit axes: (1, 0, 0) maps to origin + xAxis. Nothing
        // checks length or perpendicularity, so scaled or skewed frames pass through as given.
        entry[r][0] = xAxis[r];
        entry[r][1] = yAxis[r];
        entry[r][2] = zAxis[r];
        entry[r][3] = origin[r];
    }
    return *this;
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                                  AcGeVector3d& zAxis) const {
    // Reads back what setCoordSystem stores; the axes are not normalised, so any scale in the
    // matrix shows in their lengths.
    xAxis = column(*this, 0);
    yAxis = column(*this, 1);
    zAxis = column(*this, 2);
    origin.set(entry[0][3], entry[1][3], entry[2][3]);
}

AcGeMatrix3d& AcGeMatrix3d::setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                               const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                               const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                               const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
    AcGeMatrix3d from;
    from.setCoordSystem(fromOrigin, fromXAxis, fromYAxis, fromZAxis);
    setCoordSystem(toOrigin, toXAxis, toYAxis, toZAxis);
    // The inverse acts first, turning a world point into coordinates of the from frame, which the
    // to frame then places. With equal axes and origins (1, 0, 0) and (5, 0, 0), the point (3, 0,
    // 0) becomes (2, 0, 0), then (7, 0, 0). The from axes must be independent, or inverse()
    // throws.
    return postMultBy(from.inverse());
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGePlane& plane) {
    AcGePoint3d origin;
    AcGeVector3d uAxis, vAxis;
    plane.getCoordSystem(origin, uAxis, vAxis);
    // With the normal as z axis, plane coordinates (u, v, 0) land on the plane and the third one
    // measures height along the normal.
    return setCoordSystem(origin, uAxis, vAxis, plane.normal());
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGeVector3d& normal) {
    // The plane passes through the world origin, and its u axis is the one AcGePlane::set derives
    // from the normal. A zero normal throws there.
    return setToPlaneToWorld(AcGePlane(AcGePoint3d::kOrigin, normal));
}

// After this map z is the signed distance to the plane: for a plane at z = 5 facing up, a world
// point at z = 7 gets z = 2.
AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGePlane& plane) { return setToPlaneToWorld(plane).invert(); }

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGeVector3d& normal) { return setToPlaneToWorld(normal).invert(); }

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) { return AcGeMatrix3d().setToTranslation(v); }

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
    return AcGeMatrix3d().setToRotation(angle, axis, center);
}

AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d& center) {
    return AcGeMatrix3d().setToScaling(factor, center);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane& plane) { return AcGeMatrix3d().setToMirroring(plane); }
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& center) { return AcGeMatrix3d().setToMirroring(center); }
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGeLine3d& line) { return AcGeMatrix3d().setToMirroring(line); }

AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                         const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                         const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                         const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
    return AcGeMatrix3d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin, toXAxis, toYAxis,
                                             toZAxis);
}

AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGePlane& plane) { return AcGeMatrix3d().setToWorldToPlane(plane); }
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal) { return AcGeMatrix3d().setToWorldToPlane(normal); }
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGePlane& plane) { return AcGeMatrix3d().setToPlaneToWorld(plane); }
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) { return AcGeMatrix3d().setToPlaneToWorld(normal); }

double AcGeMatrix3d::det() const { return acge_detail::determinant(entry); }

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const { return std::fabs(det()) <= tol.equalVector(); }

AcGeMatrix3d AcGeMatrix3d::inverse() const {
    AcGeMatrix3d result;
    if (!inverse(result, AcGeContext::gTol.equalVector()))
        throw std::domain_error("AcGeMatrix3d::inverse: the matrix is singular");
    return result;
}

// Reports failure by returning false, where the overload without arguments throws, and leaves
// result untouched in that case.
bool AcGeMatrix3d::inverse(AcGeMatrix3d& result, double tol) const {
    // The identity (its determinant 1) is its own inverse, as the elimination finds it to
    // the bit: most placements are one.
    if (*this == kIdentity) {
        // Keeps the shortcut in step with the determinant test below: a tolerance of 1 or more
        // refuses the identity as well.
        if (1.0 <= tol) return false;
        result = kIdentity;
        return true;
    }
    if (std::fabs(det()) <= tol) return false;
    // Inverting into a local lets result be this very matrix and keeps a failed elimination from
    // leaving half-written entries in it.
    AcGeMatrix3d inverted;
    if (!acge_detail::invert(entry, inverted.entry)) return false;
    result = inverted;
    return true;
}

AcGeMatrix3d& AcGeMatrix3d::invert() { return *this = inverse(); }

AcGeMatrix3d AcGeMatrix3d::transpose() const {
    AcGeMatrix3d result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) result.entry[r][c] = entry[c][r];
    return result;
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(entry[r][c] - m.entry[r][c]) > tol.equalVector()) return false;
    return true;
}

// Tests whether the linear part is a rotation with one scale for all axes. Handedness is not
// looked at, so a mirrored frame passes too.
bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const {
    const AcGeVector3d axes[3] = {column(*this, 0), column(*this, 1), column(*this, 2)};
    const double scale = axes[0].length();
    // Rejects a collapsed matrix, whose zero columns would otherwise pass the length and
    // perpendicularity tests.
    if (scale <= tol.equalVector()) return false;
    for (int i = 0; i < 3; ++i) {
        // Tolerances grow with the matrix: at scale 100 column lengths may differ by 100 times the
        // vector tolerance, and the dot products below, being products of two lengths, by 10000
        // times.
        if (std::fabs(axes[i].length() - scale) > tol.equalVector() * scale) return false;
        // The modulo pairs the columns 0-1, 1-2 and 2-0, which covers all three pairs.
        if (std::fabs(axes[i].dotProduct(axes[(i + 1) % 3])) > tol.equalVector() * scale * scale) return false;
    }
    return true;
}

double AcGeMatrix3d::scale() const {
    // The longest axis image decides: a diagonal of 1, 2, 3 gives 3. Lengths carry no sign, so
    // mirroring in a point gives 1, not -1.
    return std::max({column(*this, 0).length(), column(*this, 1).length(), column(*this, 2).length()});
}
