/*
 * Builds, combines and inverts 3x3 matrices for affine maps of the plane. Points are columns: the
 * first two matrix columns hold the images of the axes, the last the translation, and in a product
 * the right factor acts first. The setTo functions overwrite the whole matrix and return it, which
 * lets the static makers chain them on a temporary.
 */
#include "acge/matrix2d.h"

#include <cmath>
#include <stdexcept>

#include "acge/linear_ent2d.h"
#include "square_matrix.h"

const AcGeMatrix2d AcGeMatrix2d::kIdentity;

AcGeMatrix2d::AcGeMatrix2d() { setToIdentity(); }

AcGeMatrix2d AcGeMatrix2d::operator*(const AcGeMatrix2d& m) const {
    AcGeMatrix2d result;
    return result.setToProduct(*this, m);
}

AcGeMatrix2d& AcGeMatrix2d::operator*=(const AcGeMatrix2d& m) { return postMultBy(m); }

// Exact comparison; isEqualTo is the one with a tolerance.
bool AcGeMatrix2d::operator==(const AcGeMatrix2d& m) const {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (entry[r][c] != m.entry[r][c]) return false;
    return true;
}

AcGeMatrix2d& AcGeMatrix2d::setToIdentity() {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) entry[r][c] = (r == c) ? 1.0 : 0.0;
    return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToProduct(const AcGeMatrix2d& left, const AcGeMatrix2d& right) {
    acge_detail::multiply(left.entry, right.entry, entry);
    return *this;
}

// entry is operand and target at once here, so acge_detail::multiply must cope with its output
// overlapping an input.
AcGeMatrix2d& AcGeMatrix2d::preMultBy(const AcGeMatrix2d& left) { return setToProduct(left, *this); }
AcGeMatrix2d& AcGeMatrix2d::postMultBy(const AcGeMatrix2d& right) { return setToProduct(*this, right); }

AcGeMatrix2d& AcGeMatrix2d::setToTranslation(const AcGeVector2d& v) {
    setToIdentity();
    entry[0][2] = v.x;
    entry[1][2] = v.y;
    return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToRotation(double angle, const AcGePoint2d& center) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    setToIdentity();
    entry[0][0] = c;
    entry[0][1] = -s;
    entry[1][0] = s;
    entry[1][1] = c;
    // The translation is center - R * center, which keeps the center in place: a quarter turn
    // about (1, 0) gives (1, -1), and (1, 0) maps to (0 + 1, 1 - 1).
    entry[0][2] = center.x - (c * center.x - s * center.y);
    entry[1][2] = center.y - (s * center.x + c * center.y);
    return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToScaling(double factor, const AcGePoint2d& center) {
    setToIdentity();
    entry[0][0] = factor;
    entry[1][1] = factor;
    // Factor 3 about x = 2 gives -4, and 3 * 2 - 4 = 2 again.
    entry[0][2] = center.x * (1.0 - factor);
    entry[1][2] = center.y * (1.0 - factor);
    return *this;
}

// In the plane a point mirroring is a half-turn with determinant +1, so orientation is kept.
AcGeMatrix2d& AcGeMatrix2d::setToMirroring(const AcGePoint2d& center) { return setToScaling(-1.0, center); }

AcGeMatrix2d& AcGeMatrix2d::setToMirroring(const AcGeLinearEnt2d& line) {
    // Reflection in the line: 2 d d^T - I about a point of the line.
    const AcGeVector2d d = line.direction();
    const AcGePoint2d p = line.pointOnLine();
    setToIdentity();
    // d must have unit length for this, as direction() provides. For the line y = 1 the matrix
    // sends y to 2 - y, so 3 goes to -1.
    entry[0][0] = 2.0 * d.x * d.x - 1.0;
    entry[0][1] = 2.0 * d.x * d.y;
    entry[1][0] = 2.0 * d.x * d.y;
    entry[1][1] = 2.0 * d.y * d.y - 1.0;
    entry[0][2] = p.x - (entry[0][0] * p.x + entry[0][1] * p.y);
    entry[1][2] = p.y - (entry[1][0] * p.x + entry[1][1] * p.y);
    return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setCoordSystem(const AcGePoint2d& origin, const AcGeVector2d& xAxis,
                                           const AcGeVector2d& yAxis) {
    setToIdentity();
    // Axes go in as columns, so (1, 0) maps to origin + xAxis. They need be neither unit nor
    // perpendicular, but parallel axes make a matrix that inverse() refuses.
    entry[0][0] = xAxis.x;
    entry[1][0] = xAxis.y;
    entry[0][1] = yAxis.x;
    entry[1][1] = yAxis.y;
    entry[0][2] = origin.x;
    entry[1][2] = origin.y;
    return *this;
}

void AcGeMatrix2d::getCoordSystem(AcGePoint2d& origin, AcGeVector2d& xAxis, AcGeVector2d& yAxis) const {
    origin.set(entry[0][2], entry[1][2]);
    xAxis.set(entry[0][0], entry[1][0]);
    yAxis.set(entry[0][1], entry[1][1]);
}

AcGeMatrix2d AcGeMatrix2d::translation(const AcGeVector2d& v) { return AcGeMatrix2d().setToTranslation(v); }

AcGeMatrix2d AcGeMatrix2d::rotation(double angle, const AcGePoint2d& center) {
    return AcGeMatrix2d().setToRotation(angle, center);
}

AcGeMatrix2d AcGeMatrix2d::scaling(double factor, const AcGePoint2d& center) {
    return AcGeMatrix2d().setToScaling(factor, center);
}

AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGePoint2d& center) { return AcGeMatrix2d().setToMirroring(center); }

AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGeLinearEnt2d& line) { return AcGeMatrix2d().setToMirroring(line); }

double AcGeMatrix2d::det() const { return acge_detail::determinant(entry); }

bool AcGeMatrix2d::isSingular(const AcGeTol& tol) const { return std::fabs(det()) <= tol.equalVector(); }

AcGeMatrix2d AcGeMatrix2d::inverse() const {
    AcGeMatrix2d result;
    // The determinant test stops nearly singular matrices before the elimination, whose own
    // failure ends in the same throw.
    if (isSingular() || !acge_detail::invert(entry, result.entry))
        throw std::domain_error("AcGeMatrix2d::inverse: the matrix is singular");
    return result;
}

// The assignment happens only after inverse() succeeds, so a throw leaves this matrix unchanged.
AcGeMatrix2d& AcGeMatrix2d::invert() { return *this = inverse(); }

AcGeMatrix2d AcGeMatrix2d::transpose() const {
    AcGeMatrix2d result;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) result.entry[r][c] = entry[c][r];
    return result;
}

bool AcGeMatrix2d::isEqualTo(const AcGeMatrix2d& m, const AcGeTol& tol) const {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (std::fabs(entry[r][c] - m.entry[r][c]) > tol.equalVector()) return false;
    return true;
}
