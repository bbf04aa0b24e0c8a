#pragma once
// A location in space.

#include "acge/point2d.h"
#include "acge/vector3d.h"

class AcGeMatrix3d;
class AcGePlane;

class AcGePoint3d {
public:
    AcGePoint3d() = default;
    constexpr AcGePoint3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    // The point of the plane's coordinates (u, v), expressed in space.
    AcGePoint3d(const AcGePlane& plane, const AcGePoint2d& pnt);

    static const AcGePoint3d kOrigin;

    AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    AcGePoint3d& operator+=(const AcGeVector3d& v);
    AcGePoint3d& operator-=(const AcGeVector3d& v);
    AcGePoint3d operator*(double s) const { return {x * s, y * s, z * s}; }
    double operator[](unsigned int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](unsigned int i) { return i == 0 ? x : (i == 1 ? y : z); }
    // Exact comparison; use isEqualTo for a tolerant one.
    bool operator==(const AcGePoint3d& p) const { return x == p.x && y == p.y && z == p.z; }

    AcGePoint3d& set(double xValue, double yValue, double zValue);
    AcGeVector3d asVector() const { return {x, y, z}; }

    double distanceTo(const AcGePoint3d& p) const;
    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGePoint3d& transformBy(const AcGeMatrix3d& m);
    AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& center = kOrigin);
    AcGePoint3d& mirror(const AcGePlane& plane);

    // The foot of the perpendicular from this point to the plane.
    AcGePoint3d orthoProject(const AcGePlane& plane) const;
    // Where the line through this point along projectDirection meets the plane; the point
    // itself when the direction is parallel to the plane (it never meets it).
    AcGePoint3d project(const AcGePlane& plane, const AcGeVector3d& projectDirection) const;
    // The plane coordinates (u, v) of the foot of the perpendicular.
    AcGePoint2d convert2d(const AcGePlane& plane) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
