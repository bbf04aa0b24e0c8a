// Offsetting a polyline: each segment moves sideways by the distance (an arc changes
// its radius about the same centre), and neighbouring segments are joined where their
// moved carriers meet, so the result keeps one vertex per joint.

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "acdbgeom/polyline.h"
#include "acge/circ_arc2d.h"
#include "acge/linear_ent2d.h"

namespace {

struct MovedSegment {
    bool isArc = false;
    AcGePoint2d start;
    AcGePoint2d end;
    AcGePoint2d center;  // arcs only
    double radius = 0.0;
    bool clockwise = false;
};

// The carriers of two moved segments meet nearest the first one's end; nothing when they
// do not meet at all.
std::optional<AcGePoint2d> joint(const MovedSegment& before, const MovedSegment& after) {
    if (before.end.isEqualTo(after.start)) return before.end;
    int count = 0;
    AcGePoint2d points[2];
    if (!before.isArc && !after.isArc) {
        const AcGeLine2d first(before.start, before.end);
        const AcGeLine2d second(after.start, after.end);
        if (first.isParallelTo(second)) return std::nullopt;
        count = first.intersectWith(second, points[0]) ? 1 : 0;
    } else if (before.isArc && after.isArc) {
        AcGeCircArc2d(before.center, before.radius)
            .intersectWith(AcGeCircArc2d(after.center, after.radius), count, points[0], points[1]);
    } else {
        const MovedSegment& arc = before.isArc ? before : after;
        const MovedSegment& line = before.isArc ? after : before;
        AcGeCircArc2d(arc.center, arc.radius)
            .intersectWith(AcGeLine2d(line.start, line.end), count, points[0], points[1]);
    }
    if (count <= 0) return std::nullopt;
    if (count == 2 && points[1].distanceTo(before.end) < points[0].distanceTo(before.end)) return points[1];
    return points[0];
}

// The bulge of the moved arc between two joints, in the arc's own sense.
double bulgeBetween(const MovedSegment& arc, const AcGePoint2d& from, const AcGePoint2d& to) {
    const double turn = 2.0 * std::numbers::pi;
    double sweep = (to - arc.center).angle() - (from - arc.center).angle();
    if (arc.clockwise) sweep = -sweep;
    sweep = std::fmod(sweep + turn, turn);
    const double bulge = std::tan(sweep / 4.0);
    return arc.clockwise ? -bulge : bulge;
}

}  // namespace

Acad::ErrorStatus AcDbPolyline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
    std::vector<MovedSegment> moved;
    for (unsigned int i = 0; i < numSegments(); ++i) {
        const SegType type = segType(i);
        const AcGePoint2d from = vertices_[i].point;
        const AcGePoint2d to = vertices_[nextIndex(i)].point;
        MovedSegment segment;
        if (type == kLine) {
            const AcGeVector2d direction = (to - from).normal();
            const AcGeVector2d right(direction.y, -direction.x);
            segment.start = from + right * offsetDist;
            segment.end = to + right * offsetDist;
        } else if (type == kArc) {
            const AcGeCircArc2d arc(from, to, vertices_[i].bulge);
            // Right of the direction of travel is outward for a counter-clockwise arc.
            const double radius = arc.radius() + (arc.isClockWise() ? -offsetDist : offsetDist);
            if (radius <= AcGeContext::gTol.equalPoint()) return Acad::eInvalidOffset;
            segment.isArc = true;
            segment.center = arc.center();
            segment.radius = radius;
            segment.clockwise = arc.isClockWise();
            segment.start = arc.center() + (from - arc.center()) * (radius / arc.radius());
            segment.end = arc.center() + (to - arc.center()) * (radius / arc.radius());
        } else {
            continue;
        }
        moved.push_back(segment);
    }
    if (moved.empty()) return Acad::eDegenerateGeometry;

    const std::size_t count = moved.size();
    std::vector<AcGePoint2d> joints;
    if (!closed_) joints.push_back(moved.front().start);
    for (std::size_t k = closed_ ? 0 : 1; k < count; ++k) {
        const auto meeting = joint(moved[(k + count - 1) % count], moved[k]);
        if (!meeting) return Acad::eNotApplicable;  // the moved neighbours part: a gap cannot be joined
        joints.push_back(*meeting);
    }
    if (!closed_) joints.push_back(moved.back().end);

    auto* result = new AcDbPolyline(static_cast<unsigned int>(joints.size()));
    for (std::size_t k = 0; k < joints.size(); ++k) {
        double bulge = 0.0;
        if (k < count && moved[k].isArc) bulge = bulgeBetween(moved[k], joints[k], joints[(k + 1) % joints.size()]);
        result->addVertexAt(static_cast<unsigned int>(k), joints[k], bulge);
    }
    result->setClosed(closed_);
    result->setNormal(normal_);
    result->setElevation(elevation_);
    result->setPropertiesFrom(this);
    offsetCurves.append(result);
    return Acad::eOk;
}
