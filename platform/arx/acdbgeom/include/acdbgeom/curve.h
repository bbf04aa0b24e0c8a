#pragma once
// The protocol of curve entities: parameters, points, distances, derivatives,
// closest points, projections, offsets and extension.
//
// Each curve has its own parametrisation: a line runs from 0 to its length, an arc
// over its angles, a polyline from 0 at the first vertex by one per segment. Queries
// outside the curve's parameter or distance range report eInvalidInput.

#include "acdb/entity.h"
#include "acge/entity3d.h"
#include "acge/ge_arrays.h"
#include "acge/plane.h"

namespace acdbgeom_detail {
class CurvePath;
}

class AcDbCurve : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbCurve);

    ~AcDbCurve() override;

    virtual Adesk::Boolean isClosed() const;
    virtual Adesk::Boolean isPeriodic() const;

    virtual Acad::ErrorStatus getStartParam(double& param) const;
    virtual Acad::ErrorStatus getEndParam(double& param) const;
    virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
    virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;

    virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const;
    // The parameter of a point on the curve; eInvalidInput when the point is off it.
    virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
    virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
    virtual Acad::ErrorStatus getParamAtDist(double dist, double& param) const;
    virtual Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const;
    virtual Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const;

    // Derivatives of the point with respect to the curve's own parameter.
    virtual Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const;
    virtual Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const;
    virtual Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secondDeriv) const;
    virtual Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secondDeriv) const;

    // With extend, open curves continue past their ends: lines along their carrier,
    // arcs round their whole circle.
    virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                Adesk::Boolean extend = false) const;

    // New curves (the caller owns them). Projections keep the curve's kind where the
    // image is of the same kind; an image that would be an ellipse is eNotApplicable.
    virtual Acad::ErrorStatus getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projectedCurve) const;
    virtual Acad::ErrorStatus getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projectionDirection,
                                                AcDbCurve*& projectedCurve) const;
    // Positive distances offset to the right of the direction of travel seen from the
    // curve's normal: outward for arcs, circles and counter-clockwise closed polylines.
    virtual Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const;

    // Moves the start (param below the start parameter) or the end (param past the end)
    // out to param. eInvalidInput for a parameter inside the curve or a closed curve.
    virtual Acad::ErrorStatus extend(double newParam);
    // Moves the start or end to toPoint, which must lie on the extended curve.
    virtual Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint);

    // A new geometric curve of the same shape (a segment or circular arc); the caller
    // deletes it. eNotApplicable for curves of several pieces.
    virtual Acad::ErrorStatus getAcGeCurve(AcGeCurve3d*& curve) const;

    // The area enclosed by the curve taken as closed (start joined to end).
    virtual Acad::ErrorStatus getArea(double& area) const;

    // The box of the true geometry, arcs included.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // Straight runs as polylines, circular pieces as arcs or circles.
    Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;

    // Curve-curve intersections on the true geometry, in the order the pieces of this
    // curve meet the pieces of the other; other entities use the host's plain rule.
    Acad::ErrorStatus intersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                    Adesk::IntPtr thisGsMarker = 0, Adesk::IntPtr otherGsMarker = 0) const override;

protected:
    AcDbCurve();

    // How a curve describes its geometry to the shared queries above: straight and
    // circular pieces with their parameter ranges. False when the curve has none.
    virtual bool buildPath(acdbgeom_detail::CurvePath& path) const;
};
