#pragma once
// A displacement in the plane.

#include "acge/ge_types.h"
#include "acge/tolerance.h"

class AcGeMatrix2d;

class AcGeVector2d {
public:
    AcGeVector2d() = default;
    constexpr AcGeVector2d(double xValue, double yValue) : x(xValue), y(yValue) {}

    static const AcGeVector2d kIdentity;  // the zero vector
    static const AcGeVector2d kXAxis;
    static const AcGeVector2d kYAxis;

    AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    AcGeVector2d operator-() const { return {-x, -y}; }
    AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
    AcGeVector2d operator/(double s) const { return {x / s, y / s}; }
    AcGeVector2d& operator+=(const AcGeVector2d& v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    AcGeVector2d& operator-=(const AcGeVector2d& v) {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    AcGeVector2d& operator*=(double s) {
        x *= s;
        y *= s;
        return *this;
    }
    AcGeVector2d& operator/=(double s) {
        x /= s;
        y /= s;
        return *this;
    }
    double operator[](unsigned int i) const { return i == 0 ? x : y; }
    double& operator[](unsigned int i) { return i == 0 ? x : y; }
    // Exact comparison; use isEqualTo for a tolerant one.
    bool operator==(const AcGeVector2d& v) const { return x == v.x && y == v.y; }

    AcGeVector2d& set(double xValue, double yValue) {
        x = xValue;
        y = yValue;
        return *this;
    }

    double length() const;
    double lengthSqrd() const { return x * x + y * y; }
    double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
    // The z component of the cross product of the two vectors taken in the XY plane.
    double crossProduct(const AcGeVector2d& v) const { return x * v.y - y * v.x; }

    // Angle from the X axis, counter-clockwise, in [0, 2pi).
    double angle() const;
    // Unsigned angle between the two vectors, in [0, pi].
    double angleTo(const AcGeVector2d& v) const;

    // A zero-length vector has no direction: normal() returns it unchanged.
    AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol);
    AcGeVector2d& normalize(const AcGeTol& tol, AcGe::ErrorCondition& flag);
    AcGeVector2d& negate() {
        x = -x;
        y = -y;
        return *this;
    }
    AcGeVector2d& rotateBy(double angle);
    AcGeVector2d& transformBy(const AcGeMatrix2d& m);
    // The vector turned a quarter turn counter-clockwise.
    AcGeVector2d perpVector() const { return {-y, x}; }

    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;

    double x = 0.0;
    double y = 0.0;
};

inline AcGeVector2d operator*(double s, const AcGeVector2d& v) { return v * s; }
