/*
 * Works out where wall girts run between two columns, as plain geometry without touching the
 * drawing. A face is chosen for a column, the chosen faces give a base line and a wall normal, and
 * the spacing list is then stacked up from that line into one path per height. The functions share
 * no state: each result is handed on by the caller, and degenerate input ends in 0, false, none or
 * an empty layout.
 */
#include "wall_girt_layout.h"

#include <cmath>

#include "acge/linear_ent3d.h"
#include "helpers/degrees.h"
#include "helpers/point_plane_helpers.h"
#include "helpers/row_stations.h"

namespace pvhub {

namespace {

constexpr double kMostAngleToWall = M_PI / 6;  // 30 degrees either way along the wall

}  // namespace

int ChooseWallFace(const std::vector<std::optional<AcGePlane>>& faces, const AcGePlane& horizontal,
                   const AcGePoint3d& foot, const AcGeVector3d& wall, const AcGeVector3d& side, const AcGeTol& tol) {
    double best = -1e10;
    int chosen = 0;
    for (size_t k = 0; k < faces.size(); ++k) {
        if (!faces[k]) continue;
        AcGeLine3d trace;
        if (!horizontal.intersectWith(*faces[k], trace, tol)) continue;
        const double angle = wall.angleTo(trace.direction());
        // A trace's direction may point either way along the wall, so angles near 0 and near 180
        // degrees both pass: 10 and 170 are kept, 90 is skipped.
        if (angle >= kMostAngleToWall && angle <= M_PI - kMostAngleToWall) continue;
        AcGePoint3d onFace;
        if (!faces[k]->intersectWith(AcGeLine3d(foot, side), onFace, tol)) continue;
        const AcGeVector3d toFace = onFace - foot;
        // The hit lies on the line through the foot along `side`, so the dot product only supplies
        // the sign: a face 150 behind the foot counts as -150 and loses to one 150 ahead.
        const double distance = toFace.dotProduct(side) < 0 ? -toFace.length() : toFace.length();
        if (distance > best) {
            best = distance;
            chosen = static_cast<int>(k) + 1;
        }
    }
    return chosen;
}

bool StandsInFaceLine(const AcGePlane& firstFace, const AcGePoint3d& firstFoot, const AcGePoint3d& secondFoot,
                      double tol) {
    const AcGeVector3d normal = firstFace.normal();
    const AcGeVector3d across(normal.x, normal.y, 0);  // square to the face's line in plan
    // A level face has no line in plan to stand in.
    if (across.isZeroLength()) return false;
    const AcGeVector3d between(secondFoot.x - firstFoot.x, secondFoot.y - firstFoot.y, 0);
    return std::abs(between.dotProduct(across.normal())) <= tol;
}

std::optional<WallGirtBase> GirtBaseBetweenFaces(const AcGePlane& firstFace, const AcGePoint3d& firstFoot,
                                                 const AcGePlane& secondFace, const AcGePoint3d& secondFoot) {
    const SegmentLine line{firstFace.closestPointTo(firstFoot), secondFace.closestPointTo(secondFoot)};
    if ((line.end - line.start).isZeroLength()) return std::nullopt;
    const AcGeVector3d along = (line.end - line.start).normal();
    const AcGeVector3d faceNormal = firstFace.normal();
    // Takes out the part of the normal that runs along the line: with along (1,0,0), a normal
    // (0.6,0.8,0) becomes (0,0.8,0) and is then scaled to (0,1,0).
    const AcGeVector3d normal = faceNormal - along * faceNormal.dotProduct(along);
    if (normal.isZeroLength()) return std::nullopt;
    return WallGirtBase{line, normal.normal()};
}

WallGirtLines LayWallGirtLines(const SegmentLine& base, const AcGeVector3d& up, const AcGeVector3d& faceNormal,
                               const PurlinBarSettings& settings, double reach, double tol) {
    WallGirtLines girts;
    if ((base.end - base.start).isZeroLength()) return girts;
    const AcGeVector3d dir = (base.end - base.start).normal();
    const AcGeVector3d n = faceNormal.normal();
    girts.rotationDegrees = -AcGeVector3d::kZAxis.angleTo(n) * kDegreesPerRadian;
    // With dir along X and n along Y the cross product points up and the path is turned round,
    // which keeps the face on the same hand whichever column came first.
    girts.reversed = dir.crossProduct(n).dotProduct(AcGeVector3d::kZAxis) > 0;

    std::vector<double> spacings;
    ParseSpacingList(settings.spacing, spacings);  // what reads before a fault is used
    std::vector<double> heights;
    double sum = 0;
    // Spacings are steps, heights are totals: 300, 1200, 1200 become 300, 1500, 2700.
    for (double spacing : spacings) heights.push_back(sum += spacing);
    girts.leftOut = KeepStationsOnSupport(heights, reach, tol);
    for (double height : heights) {
        const AcGePoint3d s = base.start + up * height + dir * settings.setBackStart;
        const AcGePoint3d e = base.end + up * height - dir * settings.setBackEnd;
        // The set-backs are already applied, so turning the path leaves each one at its own
        // column.
        girts.paths.push_back(girts.reversed ? SegmentLine{e, s} : SegmentLine{s, e});
    }
    return girts;
}

}  // namespace pvhub
