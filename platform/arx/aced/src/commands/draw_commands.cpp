// LINE, ARC and CIRCLE.
#include "command_list.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "acdbgeom/arc.h"
#include "acdbgeom/circle.h"
#include "acdbgeom/line.h"
#include "acdb/open_object.h"
#include "aced/editor_input.h"
#include "acge/circ_arc3d.h"
#include "acge/matrix3d.h"
#include "acrx/acut.h"
#include "command_support.h"

namespace aced::commands {

namespace {

// An entity that cannot be opened for write is left as it is, without a message.
void eraseEntity(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk) return;
    entity->erase();
    entity->close();
}

}  // namespace

// Draws each segment as soon as its end point is known, so ending the prompt keeps what is already
// drawn. The points always number one more than the segments: after three points there are two
// segments, and Undo erases the second and goes on from point two.
void lineCommand() {
    const std::optional<AcGePoint3d> first = askPoint("Specify first point: ");
    if (!first) return;
    std::vector<AcGePoint3d> points = {*first};
    std::vector<AcDbObjectId> segments;
    for (;;) {
        // Three points are needed because closing two would only draw the one segment again
        // backwards.
        const bool canClose = points.size() >= 3;
        AcGePoint3d next;
        std::string keyword;
        if (!askPointOrKeyword(canClose ? "Specify next point or [Close/Undo]: " : "Specify next point or [Undo]: ",
                               canClose ? "Close Undo" : "Undo", next, keyword))
            return;
        if (keyword == "Undo") {
            // The first point cannot be undone; the prompt simply comes again.
            if (segments.empty()) continue;
            eraseEntity(segments.back());
            segments.pop_back();
            points.pop_back();
        } else if (keyword == "Close") {
            // Closing runs from the last point to the first and ends the command, so this segment
            // is not recorded for Undo.
            appendDrawn(new AcDbLine(points.back(), points.front()));
            return;
        } else {
            const AcDbObjectId id = appendDrawn(new AcDbLine(points.back(), next));
            // appendDrawn has already printed the reason and deleted the line; the segments before
            // it stay.
            if (id.isNull()) return;
            segments.push_back(id);
            points.push_back(next);
        }
    }
}

void circleCommand() {
    const std::optional<AcGePoint3d> center = askPoint("Specify center point for circle: ");
    if (!center) return;
    // With a base point, the radius may be given as a second point, measured from the center.
    const ads_point base = {center->x, center->y, center->z};
    ads_real radius = 0.0;
    // Enter, zero and negative values are refused at the prompt, so the radius used below is
    // positive.
    acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
    if (acedGetDist(base, "Specify radius of circle: ", &radius) != RTNORM) return;
    appendDrawn(new AcDbCircle(*center, AcGeVector3d::kZAxis, radius));
}

void arcCommand() {
    const std::optional<AcGePoint3d> start = askPoint("Specify start point of arc: ");
    if (!start) return;
    const std::optional<AcGePoint3d> second = askPoint("Specify second point of arc: ");
    if (!second) return;
    const std::optional<AcGePoint3d> end = askPoint("Specify end point of arc: ");
    if (!end) return;
    AcGeCircArc3d through;
    // Three points on one line have no common circle, and the constructor reports that by
    // throwing.
    try {
        through = AcGeCircArc3d(*start, *second, *end);
    } catch (const std::invalid_argument&) {
        acutPrintf("The points are on one line: no arc passes through them.\n");
        return;
    }
    // The arc runs counter-clockwise about its normal, from the start point to the end point.
    const AcGeVector3d normal = through.normal();
    // Arc angles are measured in the plane's own axes, so world vectors must be turned into that
    // plane before atan2. For (1,0), (0,1), (-1,0) the center is (0,0), the radius 1, and the
    // angles run from 0 to pi.
    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(normal);
    auto angleOf = [&](const AcGePoint3d& p) {
        AcGeVector3d v = p - through.center();
        v.transformBy(toPlane);
        return std::atan2(v.y, v.x);
    };
    appendDrawn(new AcDbArc(through.center(), normal, through.radius(), angleOf(*start), angleOf(*end)));
}

}  // namespace aced::commands
