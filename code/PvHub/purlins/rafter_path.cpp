/*
 * Reads a rafter's top by the length along it, as lines and arcs held end to end. Add keeps the
 * list of pieces and the total length in step, and Of builds a polyline's pieces through the two
 * public constructors. PointAt, DirectionAt and OutwardAt ask PieceAt for a piece and the length
 * left on it, so they need at least one piece; CrossingsWith goes through the pieces in order
 * instead.
 */
#include "rafter_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acge/linear_ent3d.h"
#include "helpers/row_stations.h"

namespace pvhub {

namespace {

// Length over radius is the angle swept: 5 along an arc of radius 10 lies 0.5 radians past its
// start angle.
AcGePoint3d ArcPointAt(const AcGeCircArc3d& arc, double along) {
    return arc.evalPoint(arc.startAng() + along / arc.radius());
}

// Where the arc's circle meets the plane and that lies on the arc: up to two points.
void ArcCrossings(const AcGeCircArc3d& arc, const AcGePlane& plane, const AcGeTol& tol, std::vector<AcGePoint3d>& out) {
    // A point of the circle at angle a is c + r (cos a u + sin a v); its distance from the
    // plane is k + A cos a + B sin a = k + M cos(a - a0).
    const AcGeVector3d n = plane.normal().normal();
    // u is where the arc's angles start and v lies a quarter turn on from it, so the angles found
    // below can go straight to evalPoint.
    const AcGeVector3d u = arc.refVec().normal();
    const AcGeVector3d v = arc.normal().normal().crossProduct(u);
    const double k = plane.signedDistanceTo(arc.center());
    const double a = arc.radius() * n.dotProduct(u);
    const double b = arc.radius() * n.dotProduct(v);
    const double m = std::hypot(a, b);
    if (m <= tol.equalPoint() * 1e-6) return;  // the plane parallel to the arc's
    // A plane that passes the circle within the tolerance touches it.
    if (std::fabs(k) > m + tol.equalPoint()) return;
    // The distance is zero where cos(a - a0) = -k / m: k = -3 and m = 5 give points about 53.13
    // degrees either side of a0. The clamp keeps acos defined when the plane misses the circle by
    // less than the tolerance.
    const double spread = std::acos(std::clamp(-k / m, -1.0, 1.0));
    const double a0 = std::atan2(b, a);
    const double turn = 2 * std::numbers::pi;
    const double slack = tol.equalPoint() / arc.radius();
    for (const double angle : {a0 - spread, a0 + spread}) {
        // fmod keeps the sign of its dividend, so a negative remainder is lifted by one turn to
        // count from the arc's start.
        double from = std::fmod(angle - arc.startAng(), turn);
        if (from < 0) from += turn;
        // An angle just before the start comes out just under a full turn, so the slack is needed
        // at that end of the range too.
        if (from > arc.endAng() - arc.startAng() + slack && from < turn - slack) continue;
        const AcGePoint3d point = arc.evalPoint(arc.startAng() + from);
        if (std::none_of(out.begin(), out.end(), [&](const AcGePoint3d& p) { return p.isEqualTo(point, tol); }))
            out.push_back(point);
        // With k = -m both angles are equal; with k = m they lie a full turn apart and the test
        // above drops the second.
        if (spread == 0) break;
    }
}

}  // namespace

RafterPath::RafterPath(const SegmentLine& line) {
    Piece piece;
    piece.start = line.start;
    piece.end = line.end;
    piece.length = line.start.distanceTo(line.end);
    Add(piece);
}

RafterPath::RafterPath(const AcGeCircArc3d& arc) {
    Piece piece;
    piece.start = arc.startPoint();
    piece.end = arc.endPoint();
    piece.arc = true;
    piece.circle = arc;
    piece.length = arc.radius() * (arc.endAng() - arc.startAng());
    Add(piece);
}

void RafterPath::Add(const Piece& piece) {
    pieces_.push_back(piece);
    length_ += piece.length;
}

std::optional<RafterPath> RafterPath::Of(const AcDbCurve& curve) {
    std::optional<RafterPath> path;
    if (const auto* line = AcDbLine::cast(&curve)) {
        path.emplace(SegmentLine{line->startPoint(), line->endPoint()});
    } else if (const auto* arc = AcDbArc::cast(&curve)) {
        path.emplace(arc->geArc());
    } else if (const auto* pline = AcDbPolyline::cast(&curve)) {
        RafterPath pieces;
        // A closed polyline has one more segment, from the last vertex back to the first. Without
        // vertices the open count wraps round to a huge number, which the vertex test in the loop
        // stops.
        const unsigned count = pline->isClosed() ? pline->numVerts() : pline->numVerts() - 1;
        for (unsigned i = 0; pline->numVerts() > 1 && i < count; ++i) {
            if (pline->segType(i) == AcDbPolyline::kArc) {
                AcGeCircArc3d arc;
                if (pline->getArcSegAt(i, arc) != Acad::eOk) return std::nullopt;
                pieces.Add(RafterPath(arc).pieces_.front());
            } else {
                AcGeLineSeg3d seg;
                if (pline->getLineSegAt(i, seg) != Acad::eOk) return std::nullopt;
                pieces.Add(RafterPath(SegmentLine{seg.startPoint(), seg.endPoint()}).pieces_.front());
            }
        }
        if (!pieces.pieces_.empty()) path = pieces;
    }
    // The negated test also refuses a length that is not a number.
    if (path && !(path->Length() > 0)) return std::nullopt;
    return path;
}

// With pieces of length 3 and 4, along = 5 gives the second piece and within = 2. A joint belongs
// to the piece before it: along = 3 gives the end of the first.
const RafterPath::Piece& RafterPath::PieceAt(double along, double& within) const {
    within = std::clamp(along, 0.0, length_);
    for (size_t i = 0; i + 1 < pieces_.size(); ++i) {
        if (within <= pieces_[i].length) return pieces_[i];
        within -= pieces_[i].length;
    }
    within = std::min(within, pieces_.back().length);
    return pieces_.back();
}

AcGePoint3d RafterPath::PointAt(double along) const {
    double within = 0;
    const Piece& piece = PieceAt(along, within);
    if (piece.arc) return ArcPointAt(piece.circle, within);
    return piece.start + (piece.end - piece.start).normal() * within;
}

AcGeVector3d RafterPath::DirectionAt(double along) const {
    double within = 0;
    const Piece& piece = PieceAt(along, within);
    if (!piece.arc) return (piece.end - piece.start).normal();
    const AcGePoint3d point = ArcPointAt(piece.circle, within);
    // The normal crossed with the radius points counter-clockwise, the way the length along the
    // arc grows.
    return piece.circle.normal().crossProduct(point - piece.circle.center()).normal();
}

AcGeVector3d RafterPath::OutwardAt(double along) const {
    double within = 0;
    const Piece& piece = PieceAt(along, within);
    if (!piece.arc) return AcGeVector3d(0, 0, 0);
    return (ArcPointAt(piece.circle, within) - piece.circle.center()).normal();
}

std::vector<AcGePoint3d> RafterPath::CrossingsWith(const AcGePlane& plane, const AcGeTol& tol) const {
    std::vector<AcGePoint3d> crossings;
    for (const Piece& piece : pieces_) {
        std::vector<AcGePoint3d> found;
        if (piece.arc) {
            ArcCrossings(piece.circle, plane, tol, found);
        } else {
            AcGePoint3d point;
            if (plane.intersectWith(AcGeLine3d(piece.start, piece.end), point, tol) &&
                LiesOnSegment(point, piece.start, piece.end, tol.equalPoint()))
                found.push_back(point);
        }
        // A crossing at a joint of two pieces is one crossing.
        for (const AcGePoint3d& point : found)
            if (std::none_of(crossings.begin(), crossings.end(),
                             [&](const AcGePoint3d& p) { return p.isEqualTo(point, tol); }))
                crossings.push_back(point);
    }
    return crossings;
}

}  // namespace pvhub
