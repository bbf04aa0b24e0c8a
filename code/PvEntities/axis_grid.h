#pragma once
// The grid axes of a drawing and the geometry the axis-position queries ask of them.

#include <memory>
#include <vector>

#include "acdb/object_id.h"
#include "acdbgeom/curve.h"
#include "mfc/cstring.h"

class AcDbEntity;

namespace pventities::axes {

struct Axis {
    AcDbObjectId id;
    CString name;  // backslashes turned into "/"
    std::shared_ptr<AcDbCurve> curve;  // a copy of the axis line or arc
    double length = 0;  // the curve's length, measured when the set is read
};
using AxisList = std::vector<const Axis*>;

using AxisSet = std::shared_ptr<const std::vector<Axis>>;

// Axes shorter than this take no part in a member's position.
constexpr double kShortestAxis = 10.0;
// How far two axes are extended at both ends to count as crossing.
constexpr double kCrossExtension = 100.0;
// How far a member may turn from an axis it runs along (radians).
constexpr double kOnAxisAngle = 0.0873;
// How near a member of the width lies to an axis it stands on.
inline double OnAxisReach(double width) { return width / 2 + 10.0; }

// The named lines and arcs of the axis layer, in selection order (never null). They
// are read once for each state of the drawing; the set stays whole while held.
AxisSet CollectAxes();
// The same, and the set's revision: a number that changes only when the axes read
// differ from the set before (in drawing, layer, ids, names or geometry), so that an
// answer worked out from the axes of one revision holds for every later read of it.
// 0 is the empty set of a drawing without an axis layer.
AxisSet CollectAxes(unsigned long long& revision);

// Whether the entity meets the curve: curves directly and, when they do not meet, both
// extended at both ends by extension (unless one is shorter than 0.01); block
// references curve by curve; other entities by the host's plain intersection.
bool Meets(const AcDbEntity* entity, const AcDbCurve* curve, double extension);
// Shorter than the host's shortest curve (0.01): such an axis is not extended nor met by a ray.
bool IsShort(const Axis& axis);
// The point of the axis nearest to the point (on the axis itself); false when none.
bool NearestPoint(const Axis& axis, const AcGePoint3d& point, AcGePoint3d& nearest);
// Distance of the point to the axis; arcs without radius are infinitely far.
double DistanceTo(const Axis& axis, const AcGePoint3d& point);
// The axis's unit direction at its point nearest to the point.
AcGeVector3d DirectionNear(const Axis& axis, const AcGePoint3d& point);
// The angle between two directions folded into [0, pi/2].
double FoldedAngle(const AcGeVector3d& a, const AcGeVector3d& b);
// Lines parallel in plan, or arcs about one centre.
bool Parallel(const Axis& a, const Axis& b);
bool Contains(const AxisList& list, const Axis* axis);
// The candidates sorted by distance from the point, ascending or descending.
AxisList SortedByDistance(const AxisList& candidates, const AcGePoint3d& point, bool ascending);
// The first candidate (in order; from excluded, short axes and axes nearer than the
// ray distance to the ray's start skipped) that a ray of length 1e7 from start in the
// direction meets; null when none.
const Axis* RayPartner(const Axis* from, const AcGePoint3d& start, const AcGeVector3d& direction,
                       const AxisList& candidates, double rayDistance);
// The partner of the axis across the point: the ray runs from the axis's point nearest
// to the point towards (and past) the point.
const Axis* PerpendicularPartner(const Axis* axis, const AcGePoint3d& point, const AxisList& candidates,
                                 double rayDistance);

// One name marked as the label rules say.
struct MarkedAxis {
    const Axis* axis = nullptr;
    bool outside = false;  // "外" follows the name
};
// The label of a family from its first two axes (the first twice when it has one).
// A one-name label gets "外" when its axis is not in the reference list.
CString FamilyLabel(const MarkedAxis& first, const MarkedAxis& second, const AxisList& reference);
// Two labels joined by "/", the smaller first; one alone when the other is empty.
CString JoinOrdered(const CString& a, const CString& b);

}  // namespace pventities::axes
