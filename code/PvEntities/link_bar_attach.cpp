// A link bar laid against two planes of a node and centred on a third.
#include <cmath>
#include <utility>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "acdbgeom/line.h"
#include "acge/linear_ent3d.h"

namespace {

// Sides that turn the other way round the axis than the planes they rest on:
// the bar runs the other way.
constexpr double kTurnedOver = 0.0872664625997164739;  // 5 degrees
constexpr double kDegreesPerRadian = 57.29577951308232;

// The section frame across the axis: world X and Y for a vertical bar (X turned
// for one pointing down), otherwise Z x axis and axis x X.
void CrossFrame(const AcGeVector3d& axis, AcGeVector3d& x, AcGeVector3d& y) {
    if (axis.isParallelTo(AcGeVector3d::kZAxis)) {
        x = axis.z < 0 ? -AcGeVector3d::kXAxis : AcGeVector3d::kXAxis;
        y = AcGeVector3d::kYAxis;
        return;
    }
    x = AcGeVector3d::kZAxis.crossProduct(axis).normal();
    y = axis.crossProduct(x).normal();
}

}  // namespace

void PvProfiledBar::PlaceAlongLine(const AcGePoint3d& start, const AcGePoint3d& end) {
    auto* pos = new ObjXBLIPos();
    const AcDbLine path(start, end);
    pos->SetCurve(&path);
    SetObjectPos(pos);
    SetInsPtInfo(8, 0, 0, 0);
    Update();
}

bool PvProfiledBar::SetAttachToThreePlane(int sideA, int sideB, const AcGePlane& p1, const AcGePlane& p2,
                                          const AcGePlane& p3, double length, const AcGeTol& tol) {
    assertWriteEnabled();
    AcGeLine3d meet;
    AcGePoint3d centre;
    if (!p1.intersectWith(p2, meet, tol) || !p3.intersectWith(meet, centre, tol)) return false;
    const AcGeVector3d along = meet.direction().normal();
    AcGePoint3d start = centre + along * (length / 2), end = centre - along * (length / 2);
    PlaceAlongLine(start, end);
    AcGePlane a, b;
    if (!GetPlaneOfSecSide(sideA, 0, a) || !GetPlaneOfSecSide(sideB, 0, b)) return false;
    AcGeVector3d axis = (end - start).normal();
    const double sidesTurn = a.normal().angleTo(b.normal(), axis);
    const double planesTurn = (-p1.normal()).angleTo(-p2.normal(), axis);
    if (std::fabs(sidesTurn - planesTurn) > kTurnedOver) {
        std::swap(start, end);
        PlaceAlongLine(start, end);
        axis = (end - start).normal();
        if (!GetPlaneOfSecSide(sideA, 0, a) || !GetPlaneOfSecSide(sideB, 0, b)) return false;
    }
    AcGeLine3d edge;
    if (!a.intersectWith(b, edge, tol)) return false;
    AcGeVector3d x, y;
    CrossFrame(axis, x, y);
    const AcGeVector3d shift = centre - edge.closestPointTo(centre);
    const double angle = a.normal().angleTo(-p1.normal(), axis) * -kDegreesPerRadian;
    SetInsPtInfo(8, shift.dotProduct(x), shift.dotProduct(y), angle);
    Update();
    MarkSolidChanged();
    return true;
}
