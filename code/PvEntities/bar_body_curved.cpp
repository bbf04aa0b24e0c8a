// A bar swept along an arc or a polyline is as long as the stretch of that curve its
// solid spans: its length, and the weight and areas booked by it, follow the curve. A
// plate of a welded section on such a bar is measured along the curve its own middle
// follows.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "PvEntities/BarBody.h"
#include "PvEntities/ObjectPos.h"
#include "PvProfiles/SteelSec.h"
#include "PvToolbox/SolidTools.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/curve.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acsolid/solid3d.h"
#include "outline_centroid.h"
#include "path_alongside.h"

namespace {

// The span along the curve of the vertices: each taken at the point of the curve itself
// nearest it (the solid lies along the curve from its start to its end, cuts only take
// from it, so its extension would tell nothing), from the first such point to the last.
bool SpanAlong(const AcDbCurve& curve, const AcGePoint3dArray& vertices, double& length) {
    length = 0;
    if (vertices.isEmpty()) return false;
    double low = 0, high = 0;
    for (int i = 0; i < vertices.length(); ++i) {
        AcGePoint3d nearest;
        double along = 0;
        if (curve.getClosestPointTo(vertices[i], nearest) != Acad::eOk ||
            curve.getDistAtPoint(nearest, along) != Acad::eOk)
            return false;
        low = i == 0 ? along : std::min(low, along);
        high = i == 0 ? along : std::max(high, along);
    }
    length = high - low;
    return true;
}

// Twice the signed area of the outline's corners: positive when they run
// counter-clockwise (a bulge changes the area, never the sense of a section's outline).
double TwiceSignedArea(const AcDbPolyline& outline) {
    double twice = 0;
    const unsigned count = outline.numVerts();
    for (unsigned i = 0; i < count; ++i) {
        AcGePoint2d a, b;
        outline.getPointAt(i, a);
        outline.getPointAt((i + 1) % count, b);
        twice += a.x * b.y - b.x * a.y;
    }
    return twice;
}

// The normal of the plane an arc or a polyline lies in; none for a line.
std::optional<AcGeVector3d> PlaneNormalOf(const AcDbCurve& path) {
    if (const auto* arc = AcDbArc::cast(&path)) return arc->normal();
    if (const auto* polyline = AcDbPolyline::cast(&path)) return polyline->normal();
    return std::nullopt;
}

}  // namespace

bool PvBarBody::StationNear(const AcGePoint3d& point, PathStation& station) const {
    const ObjProfilePos* pos = Placement();
    const AcDbCurve* path = pos != nullptr ? pos->GetCurve() : nullptr;
    if (path == nullptr) return false;
    // Worked out in the path's own coordinates, where the sweep runs, and carried into
    // the world as the swept solid is.
    AcGeMatrix3d toWorld;
    pos->GetOutMatrix(toWorld);
    const AcGeMatrix3d toPath = toWorld.inverse();
    AcGePoint3d start, nearest;
    double startParam = 0, nearestParam = 0;
    if (path->getStartPoint(start) != Acad::eOk || path->getStartParam(startParam) != Acad::eOk ||
        path->getClosestPointTo(AcGePoint3d(point).transformBy(toPath), nearest) != Acad::eOk ||
        path->getParamAtPoint(nearest, nearestParam) != Acad::eOk ||
        path->getDistAtParam(nearestParam, station.along) != Acad::eOk)
        return false;
    station.length = CurveLength(path);
    station.motion = AcGeMatrix3d::kIdentity;
    const std::optional<AcGeVector3d> normal = PlaneNormalOf(*path);
    AcGeVector3d from, to;
    if (!normal || path->getFirstDeriv(startParam, from) != Acad::eOk ||
        path->getFirstDeriv(nearestParam, to) != Acad::eOk || from.isZeroLength() || to.isZeroLength())
        return true;
    from.normalize();
    to.normalize();
    const double turn = std::atan2(from.crossProduct(to).dotProduct(*normal), from.dotProduct(to));
    const AcGeMatrix3d inPath =
        AcGeMatrix3d::translation(nearest - start) * AcGeMatrix3d::rotation(turn, *normal, start);
    station.motion = toWorld * inPath * toPath;
    return true;
}

bool PvBarBody::CurveOfSectionPoint(const AcGePoint3d& point, std::unique_ptr<AcDbCurve>& curve) const {
    const ObjProfilePos* pos = Placement();
    const AcDbCurve* path = pos != nullptr ? pos->GetCurve() : nullptr;
    if (path == nullptr || AcDbLine::cast(path) != nullptr) return false;
    // Placed at the path's start as the build places the section: the point is swept
    // along the path at its offset there (see SweepJob).
    AcGePoint3d placed = point;
    std::vector<AcGeMatrix3d> steps;
    pos->GetAdjustSteps(steps);
    for (const AcGeMatrix3d& step : steps) placed.transformBy(step);
    curve = pventities::PathAlongsideThrough(*path, placed);
    AcGeMatrix3d toWorld;
    pos->GetOutMatrix(toWorld);
    return curve && curve->transformBy(toWorld) == Acad::eOk;
}

bool PvBarBody::InsertionCurveInWorld(std::unique_ptr<AcDbCurve>& curve) const {
    const ObjProfilePos* pos = Placement();
    const AcDbCurve* path = pos != nullptr ? pos->GetCurve() : nullptr;
    if (path == nullptr) return false;
    // The catalogue moves the section so that its insertion point lies on the path; the
    // placement's offsets move it on, turned and mirrored with the section.
    const AcGeVector3d insert = pos->CatalogueInsertVector();
    const AcGePoint3d point(-insert.x, -insert.y, 0);
    if (AcDbLine::cast(path) == nullptr) return CurveOfSectionPoint(point, curve);
    AcGeMatrix3d profile;
    pos->GetProfileMatrix(profile);
    auto line = std::make_unique<AcDbLine>(point, point + AcGeVector3d(0, 0, CurveLength(path)));
    if (line->transformBy(profile) != Acad::eOk) return false;
    curve = std::move(line);
    return true;
}

bool PvBarBody::SweptCurveInWorld(std::unique_ptr<AcDbCurve>& curve) const {
    const ObjProfilePos* pos = Placement();
    const AcDbPolyline* outline = FirstOutline();
    if (pos == nullptr || pos->GetCurve() == nullptr || AcDbLine::cast(pos->GetCurve()) != nullptr ||
        outline == nullptr)
        return false;
    // The centroid is the outline's, kept for every bar of its section (a later run asks
    // it of every curved bar); where the bar places the section is read anew.
    AcGePoint3d centroid;
    return pventities::OutlineCentroid(*outline, GetSolidMode(), centroid) && CurveOfSectionPoint(centroid, curve);
}

bool PvBarBody::LengthAlongSweptCurve(const AcGePoint3dArray& vertices, double& length) const {
    length = 0;
    std::unique_ptr<AcDbCurve> curve;
    return !vertices.isEmpty() && SweptCurveInWorld(curve) && SpanAlong(*curve, vertices, length);
}

bool PvBarBody::CurvedSidePlate(const PvSteelSec* sec, int side, double thickness, SolidFactory::Mode mode,
                                double& length, double& width) const {
    length = width = 0;
    const ObjProfilePos* pos = Placement();
    const AcDbPolyline* outline = nullptr;
    if (sec == nullptr || pos == nullptr || pos->GetCurve() == nullptr || AcDbLine::cast(pos->GetCurve()) != nullptr ||
        !sec->GetSingleArea(outline) || outline == nullptr)
        return false;
    AcDbCurve* edge = nullptr;
    const bool found = sec->GetSecEdge(side - 1, edge, const_cast<AcDbPolyline*>(outline));
    const std::unique_ptr<AcDbCurve> owned(edge);
    AcGePoint3d from, to;
    if (!found || !owned || owned->getStartPoint(from) != Acad::eOk || owned->getEndPoint(to) != Acad::eOk)
        return false;
    const AcGeVector3d across = to - from;
    if (!(across.length() > 1e-9)) return false;
    // The plate lies inside the outline from its face: left of the face for an outline
    // running counter-clockwise. Its middle is half its thickness in from the middle of
    // the face, and follows its own curve: a flange of an arch is longer outside.
    AcGeVector3d inward = AcGeVector3d::kZAxis.crossProduct(across).normal();
    if (TwiceSignedArea(*outline) < 0) inward.negate();
    const AcGePoint3d middle = from + across / 2 + inward * (thickness / 2);
    std::unique_ptr<AcDbCurve> curve;
    AcDb3dSolid* strip = nullptr;
    if (!CurveOfSectionPoint(AcGePoint3d(middle.x, middle.y, 0), curve) || !GetSolidOfSecSide(sec, side, strip, &mode))
        return false;
    const std::unique_ptr<AcDb3dSolid> stripOwned(strip);
    AcGePoint3dArray vertices;
    if (!CPvBrep::GetSolidVertices(strip, vertices) || !SpanAlong(*curve, vertices, length)) return false;
    width = across.length();
    return true;
}
