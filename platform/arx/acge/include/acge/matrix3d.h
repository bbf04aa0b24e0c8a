#pragma once
// An affine transformation of space: a 4x4 matrix acting on column vectors (x, y, z, 1).
// Products compose right to left: (a * b) applies b first.

#include "acge/point3d.h"

class AcGePlane;
class AcGeLine3d;

class AcGeMatrix3d {
public:
    AcGeMatrix3d();

    static const AcGeMatrix3d kIdentity;

    AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
    AcGeMatrix3d& operator*=(const AcGeMatrix3d& m);
    double operator()(unsigned int row, unsigned int column) const { return entry[row][column]; }
    double& operator()(unsigned int row, unsigned int column) { return entry[row][column]; }
    // Exact comparison; use isEqualTo for a tolerant one.
    bool operator==(const AcGeMatrix3d& m) const;

    AcGeMatrix3d& setToIdentity();
    AcGeMatrix3d& setToProduct(const AcGeMatrix3d& left, const AcGeMatrix3d& right);
    // this = left * this
    AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left);
    // this = this * right
    AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right);

    AcGeMatrix3d& setToTranslation(const AcGeVector3d& v);
    AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis,
                                const AcGePoint3d& center = AcGePoint3d::kOrigin);
    AcGeMatrix3d& setToScaling(double factor, const AcGePoint3d& center = AcGePoint3d::kOrigin);
    AcGeMatrix3d& setToMirroring(const AcGePlane& plane);
    AcGeMatrix3d& setToMirroring(const AcGePoint3d& center);
    AcGeMatrix3d& setToMirroring(const AcGeLine3d& line);
    // Maps the local coordinates of the system (origin, xAxis, yAxis, zAxis) to world
    // coordinates: the axes become the first three columns, the origin the fourth.
    AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                                 const AcGeVector3d& zAxis);
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis, AcGeVector3d& zAxis) const;
    // Maps the "from" system onto the "to" system.
    AcGeMatrix3d& setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                     const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                     const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                     const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis);
    // World to the plane's own system (origin, u axis, v axis, normal), and back. The
    // normal forms use the plane through the origin with the arbitrary-axis axes.
    AcGeMatrix3d& setToWorldToPlane(const AcGePlane& plane);
    AcGeMatrix3d& setToWorldToPlane(const AcGeVector3d& normal);
    AcGeMatrix3d& setToPlaneToWorld(const AcGePlane& plane);
    AcGeMatrix3d& setToPlaneToWorld(const AcGeVector3d& normal);

    static AcGeMatrix3d translation(const AcGeVector3d& v);
    static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                                 const AcGePoint3d& center = AcGePoint3d::kOrigin);
    static AcGeMatrix3d scaling(double factor, const AcGePoint3d& center = AcGePoint3d::kOrigin);
    static AcGeMatrix3d mirroring(const AcGePlane& plane);
    static AcGeMatrix3d mirroring(const AcGePoint3d& center);
    static AcGeMatrix3d mirroring(const AcGeLine3d& line);
    static AcGeMatrix3d alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                      const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                      const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                      const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis);
    static AcGeMatrix3d worldToPlane(const AcGePlane& plane);
    static AcGeMatrix3d worldToPlane(const AcGeVector3d& normal);
    static AcGeMatrix3d planeToWorld(const AcGePlane& plane);
    static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);
    AcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }

    double det() const;
    bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
    // Throws std::domain_error for a singular matrix.
    AcGeMatrix3d inverse() const;
    // False, leaving result untouched, when the determinant is within tol of zero.
    bool inverse(AcGeMatrix3d& result, double tol) const;
    AcGeMatrix3d& invert();
    AcGeMatrix3d transpose() const;
    bool isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol = AcGeContext::gTol) const;
    // True when the linear part keeps angles and scales all directions alike.
    bool isUniScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
    // The largest factor by which the linear part stretches a coordinate axis.
    double scale() const;

    // Row-major; the last row is (0, 0, 0, 1) for every affine map.
    double entry[4][4];
};
