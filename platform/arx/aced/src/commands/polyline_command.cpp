// PLINE: straight and arc segments. An arc segment leaves its start in the direction
// the polyline was going (along X at the start) and ends at the point given.
#include <cmath>
#include <string>
#include <vector>

#include "acdbgeom/polyline.h"
#include "aced/editor_input.h"
#include "command_list.h"
#include "command_support.h"

namespace aced::commands {

namespace {

AcGeVector3d chordOf(const AcGePoint3d& from, const AcGePoint3d& to) {
    return AcGeVector3d(to.x - from.x, to.y - from.y, 0);
}

// The direction at the end of a segment: the chord turned by half the arc's angle.
AcGeVector3d endDirection(const AcGePoint3d& from, const AcGePoint3d& to, double bulge) {
    AcGeVector3d chord = chordOf(from, to);
    return chord.rotateBy(2.0 * std::atan(bulge), AcGeVector3d::kZAxis).normal();
}

// The bulge of the arc that leaves from in the given direction and ends at to: the
// included angle is twice the turn from the direction to the chord.
double bulgeFrom(const AcGeVector3d& direction, const AcGePoint3d& from, const AcGePoint3d& to) {
    const AcGeVector3d chord = chordOf(from, to);
    const double turn =
        std::atan2(direction.x * chord.y - direction.y * chord.x, direction.x * chord.x + direction.y * chord.y);
    return std::tan(turn / 2.0);
}

}  // namespace

void plineCommand() {
    const std::optional<AcGePoint3d> first = askPoint("Specify start point: ");
    if (!first) return;
    std::vector<AcGePoint3d> points = {*first};
    std::vector<double> bulges = {0.0};  // of the segment that starts at each vertex
    bool arcs = false;
    bool closed = false;
    auto direction = [&] {
        const std::size_t n = points.size();
        return n < 2 ? AcGeVector3d::kXAxis : endDirection(points[n - 2], points[n - 1], bulges[n - 2]);
    };
    for (;;) {
        const bool canClose = points.size() >= 3;
        const char* prompt =
            arcs ? (canClose ? "Specify end point of arc or [Line/Close/Undo]: "
                             : "Specify end point of arc or [Line/Undo]: ")
                 : (canClose ? "Specify next point or [Arc/Close/Undo]: " : "Specify next point or [Arc/Undo]: ");
        const char* keywords =
            arcs ? (canClose ? "Line Close Undo" : "Line Undo") : (canClose ? "Arc Close Undo" : "Arc Undo");
        AcGePoint3d next;
        std::string keyword;
        if (!askPointOrKeyword(prompt, keywords, next, keyword)) {
            // Enter or Esc ends the polyline; a fault of the script drops it.
            if (AcEdInputQueue::instance().fault()) return;
            break;
        }
        if (keyword == "Arc" || keyword == "Line") {
            arcs = keyword == "Arc";
        } else if (keyword == "Undo") {
            if (points.size() > 1) {
                points.pop_back();
                bulges.pop_back();
                bulges.back() = 0.0;
            }
        } else if (keyword == "Close") {
            closed = true;
            break;
        } else {
            if (arcs) bulges.back() = bulgeFrom(direction(), points.back(), next);
            points.push_back(next);
            bulges.push_back(0.0);
        }
    }
    if (points.size() < 2) return;
    auto* polyline = new AcDbPolyline(static_cast<unsigned int>(points.size()));
    for (unsigned int i = 0; i < points.size(); ++i)
        polyline->addVertexAt(i, AcGePoint2d(points[i].x, points[i].y), bulges[i]);
    polyline->setElevation(points.front().z);
    polyline->setClosed(closed);
    appendDrawn(polyline);
}

}  // namespace aced::commands
