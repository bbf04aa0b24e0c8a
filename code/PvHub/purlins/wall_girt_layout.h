#pragma once
// The geometry of wall girts, apart from the drawing: which face of each column the
// girts meet, the line they run along from the first column to the second, and where the
// girts of one column pair go on it.

#include <optional>
#include <vector>

#include "acge/plane.h"
#include "acge/tolerance.h"
#include "acge/vector3d.h"
#include "purlin_bar_settings.h"
#include "segment_line.h"

namespace pvhub {

// The side number (from 1) of the face of a column the girts meet: of the faces whose
// line in the horizontal plane runs within 30 degrees of the wall, the one lying
// farthest from the column's foot toward the picked side; the lower number wins a tie.
// `faces` holds the column's side planes in side order (none where a side gives no
// plane). 0 when no face qualifies.
int ChooseWallFace(const std::vector<std::optional<AcGePlane>>& faces, const AcGePlane& horizontal,
                   const AcGePoint3d& foot, const AcGeVector3d& wall, const AcGeVector3d& side, const AcGeTol& tol);

// Whether the second column stands in the line of the first column's face: its foot
// within tol, in plan, of the line through the first column's foot along that face.
// Such a column takes the girts on that face's plane whatever its own section or turn.
bool StandsInFaceLine(const AcGePlane& firstFace, const AcGePoint3d& firstFoot, const AcGePoint3d& secondFoot,
                      double tol);

// Where the backs of the girts run at the level of the first column's foot: from the
// first column's face to the second column's face, each met where the line through
// that column's foot square to its face meets it (the girts end on the columns' centre
// lines), and the normal of the wall they lie on: the first face's normal made square
// to that line, so the first face's own where the second face lies in its plane, as
// for columns in one line. None when both points are one.
struct WallGirtBase {
    SegmentLine line;
    AcGeVector3d normal;
};
std::optional<WallGirtBase> GirtBaseBetweenFaces(const AcGePlane& firstFace, const AcGePoint3d& firstFoot,
                                                 const AcGePlane& secondFace, const AcGePoint3d& secondFoot);

struct WallGirtLines {
    std::vector<SegmentLine> paths;  // bottom-up
    double rotationDegrees = 0;  // the section turned to lie on the face
    bool reversed = false;  // laid from the second column to the first
    int leftOut = 0;  // heights above the columns or repeating one before
};

// The girts on a face of that normal: one per spacing value, stacked up from the base
// line (the first one a spacing above it; none on the base line itself), each set back
// from the first column by "L" and from the second by "R". A height above `reach` (how
// far up the columns go from the base line) or one that repeats a height before (both
// within tol) is left out and counted.
WallGirtLines LayWallGirtLines(const SegmentLine& base, const AcGeVector3d& up, const AcGeVector3d& faceNormal,
                               const PurlinBarSettings& settings, double reach, double tol);

}  // namespace pvhub
