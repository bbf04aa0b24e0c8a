// A link bar laid against two planes of a node and centred on a third.
#include <cmath>
#include <utility>

#include "PvEntities/Body.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "acdbgeom/line.h"
#include "acge/linear_ent3d.h"
#include "value_checks.h"

namespace {

constexpr double kTurnTolerance = 0.0872664625997164739;  // 5 degrees
constexpr double kRadToDeg = 57.29577951308232;

// The section frame across the bar's axis a: X and Y, both unit.
void CrossFrame(const AcGeVector3d& a, AcGeVector3d& x, AcGeVector3d& y) {
    if (a.isParallelTo(AcGeVector3d::kZAxis)) {
        x = a.z < 0 ? -AcGeVector3d::kXAxis : AcGeVector3d::kXAxis;
        y = AcGeVector3d::kYAxis;
        return;
    }
    x = AcGeVector3d::kZAxis.crossProduct(a).normal();
    y = a.crossProduct(x).normal();
}

}  // namespace

bool PvProfiledBar::SetAttachToThreePlane(int sideA, int sideB, const AcGePlane& p1, const AcGePlane& p2,
                                          const AcGePlane& p3, double length, const AcGeTol& tol) {
    if (!pventities::IsSoundPlane(p1) || !pventities::IsSoundPlane(p2) || !pventities::IsSoundPlane(p3) ||
        !acdbIsFinite(length))
        return false;
    assertWriteEnabled();
    AcGeLine3d edge;
    AcGePoint3d centre;
    if (!p1.intersectWith(p2, edge, tol) || !edge.intersectWith(p3, centre, tol)) return false;

    const AcGeVector3d d = edge.direction().normal();
    AcGePoint3d start = centre + d * (length / 2), end = centre - d * (length / 2);
    auto* pos = new ObjXBLIPos();
    const AcDbLine path(start, end);
    pos->SetCurve(&path);
    SetObjectPos(pos);
    SetInsPtInfo(8, 0, 0, 0);
    Update();

    AcGePlane planeA, planeB;
    if (!GetPlaneOfSecSide(sideA, 0, planeA) || !GetPlaneOfSecSide(sideB, 0, planeB)) return false;
    AcGeVector3d axis = (end - start).normal(), frameX, frameY;
    CrossFrame(axis, frameX, frameY);

    // The section's corner must open the way the two planes do; otherwise run the bar
    // the other way, which turns the section over.
    const double sectionTurn = planeA.normal().angleTo(planeB.normal(), axis);
    const double planeTurn = (-p1.normal()).angleTo(-p2.normal(), axis);
    if (std::abs(sectionTurn - planeTurn) > kTurnTolerance) {
        std::swap(start, end);
        const AcDbLine reversed(start, end);
        pos->SetCurve(&reversed);
        axis = (end - start).normal();
        CrossFrame(axis, frameX, frameY);
        Update();
        if (!GetPlaneOfSecSide(sideA, 0, planeA) || !GetPlaneOfSecSide(sideB, 0, planeB)) return false;
    }

    AcGeLine3d corner;
    if (!planeA.intersectWith(planeB, corner, tol)) return false;
    const AcGeVector3d shift = centre - corner.closestPointTo(centre);
    const double angle = planeA.normal().angleTo(-p1.normal(), axis) * -kRadToDeg;
    SetInsPtInfo(8, shift.dotProduct(frameX), shift.dotProduct(frameY), angle);
    Update();
    MarkSolidChanged();
    return true;
}
