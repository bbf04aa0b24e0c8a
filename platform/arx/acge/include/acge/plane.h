#pragma once
// An unbounded plane with its own orthonormal coordinate system (origin, u axis, v axis);
// the normal is u x v.

#include "acge/point3d.h"

class AcGeLinearEnt3d;
class AcGeLine3d;

class AcGePlane {
public:
    // The XY plane of the world.
    AcGePlane();
    // The plane through origin normal to normal; its axes follow the arbitrary-axis rule.
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal);
    // The plane through origin spanned by uAxis and vAxis (vAxis need not be perpendicular).
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);
    // The plane through three points: origin org, u axis toward pntU, v axis toward pntV.
    AcGePlane(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV);

    static const AcGePlane kXYPlane;
    static const AcGePlane kYZPlane;
    static const AcGePlane kZXPlane;

    // Degenerate input (a zero normal, parallel axes, collinear points) throws
    // std::invalid_argument: a plane without a normal has no meaning downstream.
    AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& normal);
    AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);
    AcGePlane& set(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV);

    AcGeVector3d normal() const { return normal_; }
    AcGePoint3d pointOnPlane() const { return origin_; }
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& uAxis, AcGeVector3d& vAxis) const;

    // Positive on the side the normal points to.
    double signedDistanceTo(const AcGePoint3d& pnt) const;
    double distanceTo(const AcGePoint3d& pnt) const;
    AcGePoint3d closestPointTo(const AcGePoint3d& pnt) const;
    bool isOn(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const;

    // False when the entity is parallel to the plane or, bounded, ends before reaching it.
    bool intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
    // False for parallel planes.
    bool intersectWith(const AcGePlane& plane, AcGeLine3d& line, const AcGeTol& tol = AcGeContext::gTol) const;

    bool isParallelTo(const AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCoplanarTo(const AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGePlane& transformBy(const AcGeMatrix3d& m);
    // Turns the plane over: the v axis and the normal change sign.
    AcGePlane& reverseNormal();

private:
    AcGePoint3d origin_;
    AcGeVector3d uAxis_ = AcGeVector3d::kXAxis;
    AcGeVector3d vAxis_ = AcGeVector3d::kYAxis;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};
