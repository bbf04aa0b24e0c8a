/*
 * Keeps locations and displacements as separate types: subtracting two points gives a vector,
 * while adding or subtracting a vector gives a point, so two points can't be added directly.
 */
#pragma once
// A location in the plane.

#include "acge/vector2d.h"

// Declared, not included, because the matrix and line headers themselves include this one;
// references need no full type.
class AcGeMatrix2d;
class AcGeLinearEnt2d;

class AcGePoint2d {
public:
    AcGePoint2d() = default;
    constexpr AcGePoint2d(double xValue, double yValue) : x(xValue), y(yValue) {}

    static const AcGePoint2d kOrigin;

    AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    // The displacement from p to this point: (5, 2) - (3, 1) gives (2, 1).
    AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
    AcGePoint2d& operator+=(const AcGeVector2d& v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    AcGePoint2d& operator-=(const AcGeVector2d& v) {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    // Scales about the world origin, so the location itself moves unless it is (0, 0).
    AcGePoint2d operator*(double s) const { return {x * s, y * s}; }
    // No range check: index 0 gives x and every other index gives y.
    double operator[](unsigned int i) const { return i == 0 ? x : y; }
    double& operator[](unsigned int i) { return i == 0 ? x : y; }
    // Exact comparison; use isEqualTo for a tolerant one.
    bool operator==(const AcGePoint2d& p) const { return x == p.x && y == p.y; }

    AcGePoint2d& set(double xValue, double yValue) {
        x = xValue;
        y = yValue;
        return *this;
    }
    AcGeVector2d asVector() const { return {x, y}; }

    double distanceTo(const AcGePoint2d& p) const;
    bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGePoint2d& transformBy(const AcGeMatrix2d& m);
    AcGePoint2d& rotateBy(double angle, const AcGePoint2d& center = kOrigin);
    AcGePoint2d& mirror(const AcGeLinearEnt2d& line);

    double x = 0.0;
    double y = 0.0;
};
