#pragma once
// The root of the spatial geometric entities, and the curves among them.

#include "acge/point3d.h"

class AcGeEntity3d {
public:
    virtual ~AcGeEntity3d() = default;

    virtual AcGe::EntityId type() const = 0;
    bool isKindOf(AcGe::EntityId kind) const;
    // A new copy of the same kind; the caller owns it.
    virtual AcGeEntity3d* copy() const = 0;
    virtual AcGeEntity3d& transformBy(const AcGeMatrix3d& m) = 0;
    virtual bool isOn(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const = 0;

protected:
    // Whether the class derives from that kind; each class adds its own kind and asks its base.
    virtual bool derivesFrom(AcGe::EntityId kind) const;
};

class AcGeCurve3d : public AcGeEntity3d {
public:
    virtual AcGePoint3d closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const = 0;
    double distanceTo(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const;
    // False for an unbounded or closed curve, which has no such point.
    virtual bool hasStartPoint(AcGePoint3d& pnt) const = 0;
    virtual bool hasEndPoint(AcGePoint3d& pnt) const = 0;
    virtual AcGePoint3d evalPoint(double param) const = 0;
    // The parameter of the curve point closest to pnt.
    virtual double paramOf(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const = 0;

protected:
    bool derivesFrom(AcGe::EntityId kind) const override;
};
