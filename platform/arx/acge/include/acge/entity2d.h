#pragma once
// The root of the planar geometric entities, and the curves among them.

#include "acge/point2d.h"

class AcGeMatrix2d;

class AcGeEntity2d {
public:
    virtual ~AcGeEntity2d() = default;

    virtual AcGe::EntityId type() const = 0;
    bool isKindOf(AcGe::EntityId kind) const;
    // A new copy of the same kind; the caller owns it.
    virtual AcGeEntity2d* copy() const = 0;
    virtual AcGeEntity2d& transformBy(const AcGeMatrix2d& m) = 0;
    virtual bool isOn(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const = 0;

protected:
    virtual bool derivesFrom(AcGe::EntityId kind) const;
};

class AcGeCurve2d : public AcGeEntity2d {
public:
    virtual AcGePoint2d closestPointTo(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const = 0;
    double distanceTo(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const;
    // False for an unbounded or closed curve, which has no such point.
    virtual bool hasStartPoint(AcGePoint2d& pnt) const = 0;
    virtual bool hasEndPoint(AcGePoint2d& pnt) const = 0;
    virtual AcGePoint2d evalPoint(double param) const = 0;
    virtual double paramOf(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const = 0;

protected:
    bool derivesFrom(AcGe::EntityId kind) const override;
};
