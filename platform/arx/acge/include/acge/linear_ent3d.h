#pragma once
// Straight curves in space: the unbounded line and the segment. Both are parametrised as
// origin + t * span; a segment runs over t in [0, 1] from its start to its end point.

#include "acge/entity3d.h"

class AcGePlane;

class AcGeLinearEnt3d : public AcGeCurve3d {
public:
    AcGePoint3d pointOnLine() const { return origin_; }
    // The unit direction.
    AcGeVector3d direction() const;

    // False when the entities are parallel, do not meet within tol.equalPoint(), or the
    // meeting point lies off a bounded one.
    bool intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& intPt, const AcGeTol& tol = AcGeContext::gTol) const;
    bool intersectWith(const AcGePlane& plane, AcGePoint3d& intPt, const AcGeTol& tol = AcGeContext::gTol) const;

    bool isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
    // Both lie on one unbounded line.
    bool isColinearTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGePoint3d closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
    bool isOn(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGePoint3d evalPoint(double param) const override { return origin_ + span_ * param; }
    double paramOf(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGeLinearEnt3d& transformBy(const AcGeMatrix3d& m) override;

    // The parameter range; unbounded ends are infinite.
    virtual double lowerParam() const = 0;
    virtual double upperParam() const = 0;
    // Whether a carrier parameter lies on the entity, widened by tol.equalPoint() at bounded ends.
    bool containsParam(double param, const AcGeTol& tol) const;

protected:
    AcGeLinearEnt3d(const AcGePoint3d& origin, const AcGeVector3d& span) : origin_(origin), span_(span) {}
    bool derivesFrom(AcGe::EntityId kind) const override;
    // The nearest parameter of the unbounded carrier line.
    double unboundedParamOf(const AcGePoint3d& pnt) const;

    AcGePoint3d origin_;
    AcGeVector3d span_;
};

class AcGeLine3d : public AcGeLinearEnt3d {
public:
    // The X axis.
    AcGeLine3d();
    // Throws std::invalid_argument for a zero direction or coincident points.
    AcGeLine3d(const AcGePoint3d& pnt, const AcGeVector3d& direction);
    AcGeLine3d(const AcGePoint3d& pnt1, const AcGePoint3d& pnt2);

    static const AcGeLine3d kXAxis;
    static const AcGeLine3d kYAxis;
    static const AcGeLine3d kZAxis;

    AcGeLine3d& set(const AcGePoint3d& pnt, const AcGeVector3d& direction);
    AcGeLine3d& set(const AcGePoint3d& pnt1, const AcGePoint3d& pnt2);

    AcGe::EntityId type() const override { return AcGe::kLine3d; }
    AcGeLine3d* copy() const override { return new AcGeLine3d(*this); }
    bool hasStartPoint(AcGePoint3d&) const override { return false; }
    bool hasEndPoint(AcGePoint3d&) const override { return false; }
    double lowerParam() const override;
    double upperParam() const override;
};

class AcGeLineSeg3d : public AcGeLinearEnt3d {
public:
    // From the origin to (1, 0, 0).
    AcGeLineSeg3d();
    // A segment of zero length is allowed: it is a point and has no direction.
    AcGeLineSeg3d(const AcGePoint3d& startPoint, const AcGePoint3d& endPoint);

    AcGeLineSeg3d& set(const AcGePoint3d& startPoint, const AcGePoint3d& endPoint);

    AcGePoint3d startPoint() const { return origin_; }
    AcGePoint3d endPoint() const { return origin_ + span_; }
    AcGePoint3d midPoint() const { return origin_ + span_ * 0.5; }
    double length() const { return span_.length(); }

    AcGe::EntityId type() const override { return AcGe::kLineSeg3d; }
    AcGeLineSeg3d* copy() const override { return new AcGeLineSeg3d(*this); }
    bool hasStartPoint(AcGePoint3d& pnt) const override;
    bool hasEndPoint(AcGePoint3d& pnt) const override;
    double lowerParam() const override { return 0.0; }
    double upperParam() const override { return 1.0; }
};
