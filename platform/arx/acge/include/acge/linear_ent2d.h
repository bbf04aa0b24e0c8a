#pragma once
// Straight curves in the plane: the unbounded line and the segment, parametrised as
// origin + t * span; a segment runs over t in [0, 1] from its start to its end point.

#include "acge/entity2d.h"

class AcGeLinearEnt2d : public AcGeCurve2d {
public:
    AcGePoint2d pointOnLine() const { return origin_; }
    // The unit direction.
    AcGeVector2d direction() const;

    // False when parallel or when the meeting point lies off a bounded one.
    bool intersectWith(const AcGeLinearEnt2d& line, AcGePoint2d& intPt, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeLinearEnt2d& line, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeLinearEnt2d& line, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isColinearTo(const AcGeLinearEnt2d& line, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGePoint2d closestPointTo(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
    bool isOn(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGePoint2d evalPoint(double param) const override { return origin_ + span_ * param; }
    double paramOf(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGeLinearEnt2d& transformBy(const AcGeMatrix2d& m) override;

    virtual double lowerParam() const = 0;
    virtual double upperParam() const = 0;
    // Whether a carrier parameter lies on the entity, widened by tol.equalPoint() at bounded ends.
    bool containsParam(double param, const AcGeTol& tol) const;

protected:
    AcGeLinearEnt2d(const AcGePoint2d& origin, const AcGeVector2d& span) : origin_(origin), span_(span) {}
    bool derivesFrom(AcGe::EntityId kind) const override;
    double unboundedParamOf(const AcGePoint2d& pnt) const;

    AcGePoint2d origin_;
    AcGeVector2d span_;
};

class AcGeLine2d : public AcGeLinearEnt2d {
public:
    // The X axis.
    AcGeLine2d();
    // Throws std::invalid_argument for a zero direction or coincident points.
    AcGeLine2d(const AcGePoint2d& pnt, const AcGeVector2d& direction);
    AcGeLine2d(const AcGePoint2d& pnt1, const AcGePoint2d& pnt2);

    static const AcGeLine2d kXAxis;
    static const AcGeLine2d kYAxis;

    AcGeLine2d& set(const AcGePoint2d& pnt, const AcGeVector2d& direction);
    AcGeLine2d& set(const AcGePoint2d& pnt1, const AcGePoint2d& pnt2);

    AcGe::EntityId type() const override { return AcGe::kLine2d; }
    AcGeLine2d* copy() const override { return new AcGeLine2d(*this); }
    bool hasStartPoint(AcGePoint2d&) const override { return false; }
    bool hasEndPoint(AcGePoint2d&) const override { return false; }
    double lowerParam() const override;
    double upperParam() const override;
};

class AcGeLineSeg2d : public AcGeLinearEnt2d {
public:
    // From the origin to (1, 0).
    AcGeLineSeg2d();
    AcGeLineSeg2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint);

    AcGeLineSeg2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint);

    AcGePoint2d startPoint() const { return origin_; }
    AcGePoint2d endPoint() const { return origin_ + span_; }
    AcGePoint2d midPoint() const { return origin_ + span_ * 0.5; }
    double length() const { return span_.length(); }

    AcGe::EntityId type() const override { return AcGe::kLineSeg2d; }
    AcGeLineSeg2d* copy() const override { return new AcGeLineSeg2d(*this); }
    bool hasStartPoint(AcGePoint2d& pnt) const override;
    bool hasEndPoint(AcGePoint2d& pnt) const override;
    double lowerParam() const override { return 0.0; }
    double upperParam() const override { return 1.0; }
};
