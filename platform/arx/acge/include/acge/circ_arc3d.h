#pragma once
// A circular arc in space. Angles are measured from refVec counter-clockwise about the
// normal; the arc runs from startAng to endAng (endAng > startAng, at most a full turn).
// The parameter of a point is its angle.

#include "acge/entity3d.h"

class AcGeLinearEnt3d;
class AcGePlane;

class AcGeCircArc3d : public AcGeCurve3d {
public:
    // The unit circle about the origin in the XY plane.
    AcGeCircArc3d();
    // A full circle; refVec is the arbitrary-axis X direction of the normal.
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
    // refVec need not be perpendicular to the normal: its in-plane part is used.
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec, double radius,
                  double startAngle, double endAngle);
    // The arc from startPoint through pnt to endPoint.
    AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& pnt, const AcGePoint3d& endPoint);

    // Degenerate input (zero normal or radius, collinear points) throws std::invalid_argument.
    AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
    AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec, double radius,
                       double startAngle, double endAngle);
    AcGeCircArc3d& set(const AcGePoint3d& startPoint, const AcGePoint3d& pnt, const AcGePoint3d& endPoint);
    AcGeCircArc3d& setRadius(double radius);
    AcGeCircArc3d& setAngles(double startAngle, double endAngle);

    AcGePoint3d center() const { return center_; }
    AcGeVector3d normal() const { return normal_; }
    AcGeVector3d refVec() const { return refVec_; }
    double radius() const { return radius_; }
    double startAng() const { return startAngle_; }
    double endAng() const { return endAngle_; }
    AcGePoint3d startPoint() const { return evalPoint(startAngle_); }
    AcGePoint3d endPoint() const { return evalPoint(endAngle_); }
    // A full turn.
    bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePlane getPlane() const;

    // Up to two points, in order along the other entity. Coplanar tangency counts once.
    bool intersectWith(const AcGeLinearEnt3d& line, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    // Coincident circles have no discrete intersection and give false.
    bool intersectWith(const AcGeCircArc3d& arc, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;

    AcGe::EntityId type() const override { return AcGe::kCircArc3d; }
    AcGeCircArc3d* copy() const override { return new AcGeCircArc3d(*this); }
    AcGeCircArc3d& transformBy(const AcGeMatrix3d& m) override;
    bool isOn(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGePoint3d closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;
    bool hasStartPoint(AcGePoint3d& pnt) const override;
    bool hasEndPoint(AcGePoint3d& pnt) const override;
    AcGePoint3d evalPoint(double angle) const override;
    double paramOf(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const override;

protected:
    bool derivesFrom(AcGe::EntityId kind) const override;

private:
    // The angle of an in-plane direction, brought into [startAng, startAng + 2pi).
    double angleOf(const AcGePoint3d& pnt) const;
    // Whether a point of the circle lies on the arc, its ends widened by tol.equalPoint().
    bool coversCirclePoint(const AcGePoint3d& pnt, const AcGeTol& tol) const;

    AcGePoint3d center_;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
    AcGeVector3d refVec_ = AcGeVector3d::kXAxis;
    double radius_ = 1.0;
    double startAngle_ = 0.0;
    double endAngle_;
};
