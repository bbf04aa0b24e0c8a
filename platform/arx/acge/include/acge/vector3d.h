#pragma once
// A displacement in space.

#include "acge/ge_types.h"
#include "acge/tolerance.h"
#include "acge/vector2d.h"

class AcGeMatrix3d;
class AcGePlane;

class AcGeVector3d {
public:
    AcGeVector3d() = default;
    constexpr AcGeVector3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    // The vector of the plane's coordinates (u, v), expressed in space.
    AcGeVector3d(const AcGePlane& plane, const AcGeVector2d& v);

    static const AcGeVector3d kIdentity;  // the zero vector
    static const AcGeVector3d kXAxis;
    static const AcGeVector3d kYAxis;
    static const AcGeVector3d kZAxis;

    AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator-() const { return {-x, -y, -z}; }
    AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    AcGeVector3d& operator+=(const AcGeVector3d& v);
    AcGeVector3d& operator-=(const AcGeVector3d& v);
    AcGeVector3d& operator*=(double s);
    AcGeVector3d& operator/=(double s);
    double operator[](unsigned int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](unsigned int i) { return i == 0 ? x : (i == 1 ? y : z); }
    // Exact comparison; use isEqualTo for a tolerant one.
    bool operator==(const AcGeVector3d& v) const { return x == v.x && y == v.y && z == v.z; }

    AcGeVector3d& set(double xValue, double yValue, double zValue);

    double length() const;
    double lengthSqrd() const { return x * x + y * y + z * z; }
    double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    AcGeVector3d crossProduct(const AcGeVector3d& v) const;

    // Unsigned angle between the two vectors, in [0, pi].
    double angleTo(const AcGeVector3d& v) const;
    // Angle from this vector to v, counter-clockwise seen from the tip of refVec, in [0, 2pi).
    double angleTo(const AcGeVector3d& v, const AcGeVector3d& refVec) const;

    // A zero-length vector has no direction: normal() returns it unchanged.
    AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
    AcGeVector3d& normalize(const AcGeTol& tol, AcGe::ErrorCondition& flag);
    AcGeVector3d& negate();
    // Turns the vector by angle about axis, by the right-hand rule.
    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
    // Mirrors the vector in the plane through the origin normal to normalToPlane.
    AcGeVector3d& mirror(const AcGeVector3d& normalToPlane);
    // Applies the linear part of m; translations do not move vectors.
    AcGeVector3d& transformBy(const AcGeMatrix3d& m);
    // A unit vector perpendicular to this one, chosen by the arbitrary-axis rule so that
    // the same vector always gives the same answer.
    AcGeVector3d perpVector() const;
    // The component of the vector lying in the plane through the origin normal to planeNormal.
    AcGeVector3d orthoProject(const AcGeVector3d& planeNormal) const;
    // The (u, v) components of the vector in the plane's axes.
    AcGeVector2d convert2d(const AcGePlane& plane) const;

    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    // Zero-length vectors are neither parallel nor perpendicular to anything.
    bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }
