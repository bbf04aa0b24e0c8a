/*
 * Works out secondary beam paths between the top lines of two main beams by geometry alone. Checks
 * name the pairs that cannot carry a row, and helpers move a pick onto a line and turn the line to
 * start near a point. Stations are stepped off along the first line and carried square across to
 * the second, so the order of the two lines matters.
 */
#include "secondary_beam_layout.h"

#include <cmath>

#include "acge/linear_ent3d.h"
#include "acge/plane.h"
#include "acge/tolerance.h"
#include "equal_members.h"
#include "helpers/degrees.h"
#include "helpers/row_stations.h"

namespace pvhub {

namespace {

// The beam tests' tolerance: points 0.1, vectors 0.001.
AcGeTol BeamTol() {
    AcGeTol tol;
    tol.setEqualPoint(0.1);
    tol.setEqualVector(0.001);
    return tol;
}

constexpr double kOneLineTol = 1e-4;

AcGeVector3d DirectionOf(const TopLine& line) { return line.end - line.start; }

bool OnOneLine(const TopLine& first, const TopLine& second) {
    const AcGeVector3d a = DirectionOf(first);
    const AcGeVector3d b = DirectionOf(second);
    if (a.isZeroLength() || b.isZeroLength()) return false;
    // Parallel within the sine of the angle, and the second's ends on the first's carrier.
    if (a.normal().crossProduct(b.normal()).length() > kOneLineTol) return false;
    const AcGeLine3d carrier(first.start, first.end);
    return carrier.closestPointTo(second.start).distanceTo(second.start) < kOneLineTol &&
           carrier.closestPointTo(second.end).distanceTo(second.end) < kOneLineTol;
}

}  // namespace

BeamPairFault CheckBeamPair(const TopLine& first, const TopLine& second, bool sameBeam) {
    // A second line perpendicular to the first runs parallel to the planes SecondaryBeamPaths cuts
    // it with, so no beam could reach it.
    if (DirectionOf(first).isPerpendicularTo(DirectionOf(second), BeamTol())) return BeamPairFault::kPerpendicular;
    if (sameBeam) return BeamPairFault::kSameBeam;
    if (OnOneLine(first, second)) return BeamPairFault::kOneLine;
    return BeamPairFault::kNone;
}

const char* BeamPairMessage(BeamPairFault fault) {
    switch (fault) {
        case BeamPairFault::kPerpendicular: return "\n不能选择两根相互垂直的梁!";
        case BeamPairFault::kSameBeam: return "\n不能选择同一根梁!";
        case BeamPairFault::kOneLine: return "\n不能选择同线梁!";
        case BeamPairFault::kNone: break;
    }
    return "";
}

AcGePoint3d PickOnLine(const TopLine& line, const AcGePoint3d& pick, const AcGeVector3d& viewDir) {
    if (viewDir.isZeroLength() || DirectionOf(line).isZeroLength()) return pick;
    const AcGeVector3d u = viewDir.normal();
    AcGeVector3d w = u;
    // Tilting u along Z makes the cross product horizontal, so the plane through the pick is
    // vertical and holds the line of sight: u = (0, 1, 0) gives w = (0, 1, 0.1) and normal (0.1,
    // 0, 0). A view straight down or up gives no normal, and the pick is returned as it came.
    w.z += u.z >= 0.8 ? -0.1 : 0.1;
    const AcGeVector3d normal = u.crossProduct(w);
    if (normal.length() < 1e-9) return pick;
    AcGePoint3d onLine;
    if (!AcGeLine3d(line.start, line.end).intersectWith(AcGePlane(pick, normal.normal()), onLine)) return pick;
    return onLine;
}

TopLine OrientFrom(const TopLine& line, const AcGePoint3d& near) {
    if (line.end.distanceTo(near) < line.start.distanceTo(near)) return {line.end, line.start};
    return line;
}

SecondaryBeamRow SecondaryBeamPaths(const TopLine& from, const TopLine& second, const std::vector<double>& spacings) {
    SecondaryBeamRow row;
    const AcGeVector3d along = DirectionOf(from);
    if (along.isZeroLength() || DirectionOf(second).isZeroLength()) return row;
    const AcGeVector3d unit = along.normal();
    // A beam beyond a main beam's end would stand in the air: the stations are those of
    // a row of purlins on its rafters, with the same tolerance.
    std::vector<double> stations;
    double sum = 0.0;
    for (const double spacing : spacings) stations.push_back(sum += spacing);
    row.leftOut = KeepStationsOnSupport(stations, along.length(), kSamePlaceTol);
    // The carrier has no ends, so a crossing may lie beyond the beam and is tested against the
    // segment below. Spacings hold on the first line only: with 60 degrees between the lines,
    // stations 1000 apart cross the second 2000 apart.
    const AcGeLine3d target(second.start, second.end);
    for (const double distance : stations) {
        const AcGePoint3d station = from.start + unit * distance;
        AcGePoint3d across;
        if (!target.intersectWith(AcGePlane(station, unit), across, BeamTol())) continue;
        if (LiesOnSegment(across, second.start, second.end, kSamePlaceTol))
            row.paths.push_back({station, across});
        else
            ++row.leftOut;
    }
    return row;
}

bool LiesAlongBeam(const BeamPath& path, const TopLine& beam) {
    const AcGeLineSeg3d segment(beam.start, beam.end);
    // Testing the two ends is enough: between them a straight path is no farther from the segment
    // than its farther end.
    return segment.closestPointTo(path.start).distanceTo(path.start) < kSamePlaceTol &&
           segment.closestPointTo(path.end).distanceTo(path.end) < kSamePlaceTol;
}

double SlopeAngleDegrees(const TopLine& first, const TopLine& second) {
    const AcGeVector3d v = DirectionOf(first);
    const AcGeVector3d plan(v.x, v.y, 0.0);
    double slope = v.isZeroLength() || plan.isZeroLength() ? 0.0 : v.angleTo(plan);
    // A first line from (0, 0, 0) to (1000, 0, 1000) gives 45 with the second starting at y = 500
    // and -45 at y = -500. Swapping the first line's ends flips both this sign and the one below,
    // so the result stays the same.
    if (first.start.z > first.end.z) slope = -slope;
    const AcGeVector3d h(second.start.x - first.start.x, second.start.y - first.start.y, 0.0);
    // The angle from v to h about +Z exceeds half a turn exactly when h lies clockwise of v in plan.
    if (v.x * h.y - v.y * h.x < 0.0) slope = -slope;
    return slope * kDegreesPerRadian;
}

}  // namespace pvhub
