/*
 * Computes new paths for a member and leaves the source curve as it was, so a caller can drop a
 * result without undoing anything. A failure yields no curve: one function gives null, the other a
 * refusal text.
 */
#include "path_edits.h"

#include <cmath>

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acge/matrix3d.h"
#include "placement/equal_members.h"

namespace pvhub {

namespace {

constexpr double kTurn = 2 * 3.14159265358979323846;

}  // namespace

std::unique_ptr<AcDbCurve> PathWithEndAt(const AcDbCurve& path, bool atStart, double z) {
    if (const auto* line = AcDbLine::cast(&path)) {
        AcGePoint3d start = line->startPoint();
        AcGePoint3d end = line->endPoint();
        (atStart ? start : end).z = z;
        return std::make_unique<AcDbLine>(start, end);
    }
    AcGePoint3d end;
    if ((atStart ? path.getStartPoint(end) : path.getEndPoint(end)) != Acad::eOk) return nullptr;
    std::unique_ptr<AcDbCurve> moved(AcDbCurve::cast(path.clone()));
    if (!moved || moved->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, z - end.z))) != Acad::eOk)
        return nullptr;
    return moved;
}

ArcStretch StretchedArc(const AcDbArc& arc, double atStart, double atEnd) {
    const double radius = arc.radius();
    // A length along the arc becomes an angle when divided by the radius: 500 at radius 1000 adds
    // 0.5 rad.
    const double sweep = arc.totalAngle() + (atStart + atEnd) / radius;
    const double length = sweep * radius;
    if (std::abs(length) < kSamePlaceTol) return {nullptr, "修改后构件长度为0，不能修改"};
    if (length < 0) return {nullptr, "修改后构件方向反转，不能修改"};
    // Ends nearer than the shared tolerance, or overlapping, make a ring or more.
    if ((kTurn - sweep) * radius < kSamePlaceTol) return {nullptr, "修改后弧形构件超过整圆，不能修改"};
    // The start angle moves back by its own share; the end follows from the sweep and so moves on
    // by atEnd / radius.
    const double start = arc.startAngle() - atStart / radius;
    return {std::make_unique<AcDbArc>(arc.center(), arc.normal(), radius, start, start + sweep), nullptr};
}

}  // namespace pvhub
