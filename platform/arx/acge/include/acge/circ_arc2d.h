#pragma once
// A circular arc in the plane. Angles are measured from refVec in the arc's own sense:
// counter-clockwise, or clockwise when isClockWise(). The arc runs from startAng to endAng
// (endAng > startAng, at most a full turn); the parameter of a point is its angle.

#include "acge/entity2d.h"

class AcGeLinearEnt2d;

class AcGeCircArc2d : public AcGeCurve2d {
public:
    // The unit circle about the origin.
    AcGeCircArc2d();
    AcGeCircArc2d(const AcGePoint2d& center, double radius);
    AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                  const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
    // The arc from startPoint through pnt to endPoint.
    AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& pnt, const AcGePoint2d& endPoint);
    // The arc of a polyline segment: bulge is the tangent of a quarter of the included
    // angle, negative for a clockwise arc. refVec points at startPoint and startAng is 0.
    AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge);

    // Degenerate input (zero radius, collinear points, zero bulge or coincident ends)
    // throws std::invalid_argument.
    AcGeCircArc2d& set(const AcGePoint2d& center, double radius);
    AcGeCircArc2d& set(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                       const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
    AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& pnt, const AcGePoint2d& endPoint);
    AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge);
    AcGeCircArc2d& setRadius(double radius);
    AcGeCircArc2d& setAngles(double startAngle, double endAngle);

    AcGePoint2d center() const { return center_; }
    double radius() const { return radius_; }
    double startAng() const { return startAngle_; }
    double endAng() const { return endAngle_; }
    bool isClockWise() const { return clockwise_; }
    AcGeVector2d refVec() const { return refVec_; }
    AcGePoint2d startPoint() const { return evalPoint(startAngle_); }
    AcGePoint2d endPoint() const { return evalPoint(endAngle_); }
    bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const;
    // Length of the arc: radius times its included angle.
    double length() const { return radius_ * (endAngle_ - startAngle_); }

    bool intersectWith(const AcGeLinearEnt2d& line, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    // Coincident circles have no discrete intersection and give false.
    bool intersectWith(const AcGeCircArc2d& arc, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;

    AcGe::EntityId type() const override { return AcGe::kCircArc2d; }
    AcGeCircArc2d* copy() const override { return new AcGeCircArc2d(*this); }
    AcGeCircArc2d& transformBy(const AcGeMatrix2d& m) override;
    bool isOn(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGePoint2d closestPointTo(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
    bool hasStartPoint(AcGePoint2d& pnt) const override;
    bool hasEndPoint(AcGePoint2d& pnt) const override;
    AcGePoint2d evalPoint(double angle) const override;
    double paramOf(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;

    // Whether a point of the circle lies on the arc, its ends widened by tol.equalPoint().
    bool coversCirclePoint(const AcGePoint2d& pnt, const AcGeTol& tol) const;

protected:
    bool derivesFrom(AcGe::EntityId kind) const override;

private:
    // The unit vector at angle 0 turned a quarter in the arc's sense.
    AcGeVector2d sideVec() const;
    double angleOf(const AcGePoint2d& pnt) const;

    AcGePoint2d center_;
    double radius_ = 1.0;
    double startAngle_ = 0.0;
    double endAngle_;
    AcGeVector2d refVec_ = AcGeVector2d::kXAxis;
    bool clockwise_ = false;
};
