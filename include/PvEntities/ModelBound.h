#pragma once
// How far the steel model reaches. A member farther from the origin than the bound (mm),
// in plan or in height, lies beyond any building: a drawing could keep it, but the
// bills would weigh it with a position text of hundreds of digits, or a length lost to
// rounding. The bound holds for the member's path and for where its section stands, the
// path and the placement's offsets together: every edit that places, moves, copies,
// offsets, stretches or mirrors a member refuses a result beyond it, or one that is no
// number, in the same words.

#include <optional>

#include "PvEntities/SteelData.h"
#include "acge/matrix3d.h"
#include "acge/point3d.h"

namespace pventities {

constexpr double kModelBound = 1e6;
// The words of every message that refuses such a place.
inline constexpr const char* kBeyondModelBound = "超出±1000000mm";

// Whether every coordinate of the point is a number within kModelBound.
PVENTITIES_EXPORT bool PointWithinModelBound(const AcGePoint3d& point);
// Whether a distance from a member's path (the placement's X or Y offset) is a number
// within kModelBound: a section set off farther lies beyond any building too, wherever
// its path runs. Within it, the section's place is held to the bound as well (below).
PVENTITIES_EXPORT bool OffsetWithinModelBound(double offset);

// The first point of the member's place (in world coordinates, carried by the transform)
// with a coordinate that is no number or lies beyond the bound: its path's start, end and
// middle, then those of the line or curve its section's origin follows along the path
// (insertion point and offsets, turned and mirrored as the body is built); none when all
// lie within, or the member has no path.
PVENTITIES_EXPORT std::optional<AcGePoint3d> PlacePointBeyondBound(const PvSteelData& member,
                                                                   const AcGeMatrix3d& xform = AcGeMatrix3d::kIdentity);

// A point as those messages show it ("1e+20,0,3000").
PVENTITIES_EXPORT CString BoundPointText(const AcGePoint3d& point);

// The command line's refusal of an edit that would carry the member there, a line of
// its own ("修改后梁坐标"1e+20,0,3000"超出±1000000mm，不能修改"); the member stays as it was.
PVENTITIES_EXPORT void TellEditBeyondBound(const PvSteelData& member, const AcGePoint3d& point);
// The command line's refusal of an edit that would leave the member as `why` says, a line
// of its own ("修改后梁" + why + "，不能修改"); it stays as it was.
PVENTITIES_EXPORT void TellEditRefused(const PvSteelData& member, const char* why);
// The command line's refusal of an edit that would land the member on an equal one, which
// the bills would count twice ("修改后梁与图中已有的构件相同，不能修改"); it stays as it was.
PVENTITIES_EXPORT void TellEditOnEqualMember(const PvSteelData& member);

}  // namespace pventities
