#pragma once
// An affine transformation of the plane: a 3x3 matrix acting on column vectors (x, y, 1).

#include "acge/point2d.h"

class AcGeLinearEnt2d;

class AcGeMatrix2d {
public:
    AcGeMatrix2d();

    static const AcGeMatrix2d kIdentity;

    AcGeMatrix2d operator*(const AcGeMatrix2d& m) const;
    AcGeMatrix2d& operator*=(const AcGeMatrix2d& m);
    double operator()(unsigned int row, unsigned int column) const { return entry[row][column]; }
    double& operator()(unsigned int row, unsigned int column) { return entry[row][column]; }
    // Exact comparison; use isEqualTo for a tolerant one.
    bool operator==(const AcGeMatrix2d& m) const;

    AcGeMatrix2d& setToIdentity();
    AcGeMatrix2d& setToProduct(const AcGeMatrix2d& left, const AcGeMatrix2d& right);
    AcGeMatrix2d& preMultBy(const AcGeMatrix2d& left);
    AcGeMatrix2d& postMultBy(const AcGeMatrix2d& right);

    AcGeMatrix2d& setToTranslation(const AcGeVector2d& v);
    AcGeMatrix2d& setToRotation(double angle, const AcGePoint2d& center = AcGePoint2d::kOrigin);
    AcGeMatrix2d& setToScaling(double factor, const AcGePoint2d& center = AcGePoint2d::kOrigin);
    AcGeMatrix2d& setToMirroring(const AcGePoint2d& center);
    AcGeMatrix2d& setToMirroring(const AcGeLinearEnt2d& line);
    // Maps local coordinates of the system (origin, xAxis, yAxis) to the plane.
    AcGeMatrix2d& setCoordSystem(const AcGePoint2d& origin, const AcGeVector2d& xAxis, const AcGeVector2d& yAxis);
    void getCoordSystem(AcGePoint2d& origin, AcGeVector2d& xAxis, AcGeVector2d& yAxis) const;

    static AcGeMatrix2d translation(const AcGeVector2d& v);
    static AcGeMatrix2d rotation(double angle, const AcGePoint2d& center = AcGePoint2d::kOrigin);
    static AcGeMatrix2d scaling(double factor, const AcGePoint2d& center = AcGePoint2d::kOrigin);
    static AcGeMatrix2d mirroring(const AcGePoint2d& center);
    static AcGeMatrix2d mirroring(const AcGeLinearEnt2d& line);
    AcGeVector2d translation() const { return {entry[0][2], entry[1][2]}; }

    double det() const;
    bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
    // Throws std::domain_error for a singular matrix.
    AcGeMatrix2d inverse() const;
    AcGeMatrix2d& invert();
    AcGeMatrix2d transpose() const;
    bool isEqualTo(const AcGeMatrix2d& m, const AcGeTol& tol = AcGeContext::gTol) const;

    // Row-major; the last row is (0, 0, 1) for every affine map.
    double entry[3][3];
};
