#pragma once
// The geometry of a row of secondary beams between two beams: which pairs of beams can
// carry one, where the row starts, the path of each beam of the row, and the slope the
// new beams are turned by. Each beam is given by its top-centre line.

#include <vector>

#include "acge/ge_arrays.h"
#include "acge/point3d.h"
#include "acge/vector3d.h"

namespace pvhub {

struct TopLine {
    AcGePoint3d start;
    AcGePoint3d end;
};

enum class BeamPairFault { kNone, kPerpendicular, kSameBeam, kOneLine };

// The refusal of a pair, tested in this order: lines square to each other (0.001),
// the same beam picked twice, two beams on one straight line.
BeamPairFault CheckBeamPair(const TopLine& first, const TopLine& second, bool sameBeam);
// The command line's text of a refusal.
const char* BeamPairMessage(BeamPairFault fault);

// Where on the first line the user pointed: the plane through the pick point that
// holds the view direction (and a direction tilted from it) meets the line there. In a
// plan view that plane is degenerate and the pick point itself is taken.
AcGePoint3d PickOnLine(const TopLine& line, const AcGePoint3d& pick, const AcGeVector3d& viewDir);

// The first line from its end nearer to the point (its start on a tie) to the other.
TopLine OrientFrom(const TopLine& line, const AcGePoint3d& near);

// The paths of the row: for each spacing, in order, the station moves on along the
// first line and the path runs square across to the second line. A station beyond
// either end of the first line, one that repeats a station before, and one whose path
// meets the second line beyond its ends (all within the module's point tolerance) give
// no beam and are counted; one whose square plane misses the second line's carrier gives
// none without a count.
struct BeamPath {
    AcGePoint3d start;
    AcGePoint3d end;
};
struct SecondaryBeamRow {
    std::vector<BeamPath> paths;
    int leftOut = 0;
};
SecondaryBeamRow SecondaryBeamPaths(const TopLine& from, const TopLine& second, const std::vector<double>& spacings);

// Whether the path lies along the top line of a beam already there: both its ends within
// the module's point tolerance of that line's segment. Such a beam would be billed on top
// of the beam whose line it is.
bool LiesAlongBeam(const BeamPath& path, const TopLine& beam);

// The slope of the first line in degrees: the angle of its rise, negative when it falls
// from start to end, and reversed again when the second line's start lies clockwise of
// the first line in plan.
double SlopeAngleDegrees(const TopLine& first, const TopLine& second);

}  // namespace pvhub
