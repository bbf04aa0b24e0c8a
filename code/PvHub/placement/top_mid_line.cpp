#include "top_mid_line.h"

#include <memory>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SteelSecMgr.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acge/plane.h"
#include "acrx/acut.h"

namespace pvhub {

namespace {

// The section's first closed outline (the catalogue's coordinates); null, the command
// line told when the catalogue fails, without one.
const AcDbPolyline* FirstOutline(const PvProfiledBar& bar) {
    const PvPolylineArray* outlines = nullptr;
    if (!PvSteelSecMgr::GetClosedArea(bar.GetSectionID(), outlines, true)) {
        acutPrintf("获取截面封闭区域出错");
        return nullptr;
    }
    if (outlines == nullptr || outlines->empty()) return nullptr;
    return outlines->front();
}

AcDbLine* StraightTopMidLine(const PvProfiledBar& bar, const AcDbPolyline& outline) {
    // The first edge along the bar that starts higher than every one before it.
    AcDbLine highest;
    double highestZ = -1e10;
    bool found = false;
    const int count = static_cast<int>(outline.numVerts());
    for (int i = 0; i < count; ++i) {
        AcDbLine edge;
        if (!bar.GetProfiledLine(i, edge) || edge.startPoint().z <= highestZ) continue;
        highestZ = edge.startPoint().z;
        highest.setStartPoint(edge.startPoint());
        highest.setEndPoint(edge.endPoint());
        found = true;
    }
    if (!found) return nullptr;
    // Square to the edge in plan and level: turning the edge itself about +Z would keep
    // its rise and tilt the top plane sideways on a sloping beam.
    const AcGeVector3d along = highest.endPoint() - highest.startPoint();
    const AcGeVector3d across(-along.y, along.x, 0.0);
    if (across.isZeroLength()) return nullptr;
    const AcGePlane top(highest.endPoint(), highest.startPoint(), highest.startPoint() + across.normal() * 1000.0);

    std::unique_ptr<AcDbCurve> mid(bar.GetSecMidCurve());
    auto* midLine = AcDbLine::cast(mid.get());
    if (midLine == nullptr) return nullptr;
    AcDbCurve* projected = nullptr;
    if (midLine->getProjectedCurve(top, AcGeVector3d::kZAxis, projected) != Acad::eOk) return nullptr;
    if (auto* line = AcDbLine::cast(projected)) return line;
    delete projected;
    return nullptr;
}

// The normal of a curve's plane: an arc's or a polyline's; false for other curves.
bool PlaneNormal(const AcDbCurve& curve, AcGeVector3d& normal) {
    if (const auto* arc = AcDbArc::cast(&curve)) {
        normal = arc->normal().normal();
        return true;
    }
    if (const auto* pline = AcDbPolyline::cast(&curve)) {
        normal = pline->normal().normal();
        return true;
    }
    return false;
}

// The unit direction of travel of the curve `along` from its start.
bool DirectionAt(const AcDbCurve& curve, double along, AcGeVector3d& direction) {
    double param = 0;
    if (curve.getParamAtDist(along, param) != Acad::eOk || curve.getFirstDeriv(param, direction) != Acad::eOk ||
        direction.isZeroLength())
        return false;
    direction.normalize();
    return true;
}

// Along a curve in a plane the section keeps its place to the direction of travel and the
// plane's normal: `start`, a direction of the section where the path starts, is where
// `direction` brings it where the path runs along `there`.
AcGeVector3d Carried(const AcGeVector3d& start, const AcGeVector3d& normal, const AcGeVector3d& direction,
                     const AcGeVector3d& there) {
    return direction.dotProduct(start) * there + normal.dotProduct(start) * normal +
           normal.crossProduct(direction).dotProduct(start) * normal.crossProduct(there);
}

AcDbCurve* CurvedTopMidCurve(const PvProfiledBar& bar, const ObjProfilePos& pos, const AcDbPolyline& outline) {
    // The section's centre line in the world, for the plane and the directions of travel.
    const std::unique_ptr<AcDbCurve> centre(bar.GetCurveOfSectionPoint(AcGePoint3d::kOrigin));
    AcGeVector3d normal, first, middle;
    double end = 0, length = 0;
    if (!centre || !PlaneNormal(*centre, normal) || centre->getEndParam(end) != Acad::eOk ||
        centre->getDistAtParam(end, length) != Acad::eOk || !DirectionAt(*centre, 0, first) ||
        !DirectionAt(*centre, length / 2, middle))
        return nullptr;
    // The section's axes in the world where the bar starts, carried to its middle: the
    // top is the side the world's +Z leans to there, as a straight beam's is its highest.
    AcGeMatrix3d profile;
    if (!pos.GetProfileMatrix(profile)) return nullptr;
    AcGeVector3d startX = AcGeVector3d::kXAxis, startY = AcGeVector3d::kYAxis;
    startX.transformBy(profile);
    startY.transformBy(profile);
    const AcGeVector3d x = Carried(startX, normal, first, middle);
    const AcGeVector3d y = Carried(startY, normal, first, middle);
    AcGeVector3d up(AcGeVector3d::kZAxis.dotProduct(x), AcGeVector3d::kZAxis.dotProduct(y), 0);
    if (up.length() < 1e-9) return nullptr;
    up.normalize();
    // The top face's line over the section's centre, as far up as the highest corner.
    double top = 0;
    for (unsigned i = 0; i < outline.numVerts(); ++i) {
        AcGePoint2d corner;
        outline.getPointAt(i, corner);
        const double height = corner.x * up.x + corner.y * up.y;
        if (i == 0 || height > top) top = height;
    }
    return bar.GetCurveOfSectionPoint(AcGePoint3d::kOrigin + up * top);
}

}  // namespace

AcDbLine* GetTopMidLine(const PvProfiledBar& bar) {
    std::unique_ptr<AcDbCurve> top(GetTopMidCurve(bar));
    if (AcDbLine::cast(top.get()) == nullptr) return nullptr;
    return static_cast<AcDbLine*>(top.release());
}

AcDbCurve* GetTopMidCurve(const PvProfiledBar& bar) {
    const ObjectPos* placement = bar.GetObjectPos();
    const ObjProfilePos* pos = placement != nullptr ? placement->AsProfilePos() : nullptr;
    if (pos == nullptr || pos->GetCurve() == nullptr) return nullptr;
    const AcDbPolyline* outline = FirstOutline(bar);
    if (outline == nullptr) return nullptr;
    if (AcDbLine::cast(pos->GetCurve()) != nullptr) return StraightTopMidLine(bar, *outline);
    return CurvedTopMidCurve(bar, *pos, *outline);
}

}  // namespace pvhub
