#pragma once
// The grid position of a member along an arc, or of a straight one ending on an arc axis
// or in a curved grid: the axis it runs along and the axes at its two ends, measured
// along that axis (a line, or an arc of the grid), as a detailer reads a curved beam from
// axis 1 to axis 4 over axis C, or the straight beams from column to column along it:
// "C/1-4", "C/2-3".

#include <optional>

#include "mfc/cstring.h"

class AcDbArc;
class AcDbLine;

namespace pventities::axes {

// The position of a member of the width along the arc (laid on the plan). Its own axis
// is the one it runs along (its ends and middle on it) or else one it leaves and
// rejoins (both its ends on it); then, along that axis, the crossing axis at or beyond
// each end (straight axes along their whole lines, however short of it they are drawn),
// or the first one inside the member marked "外" where none lies beyond.
// Without such an axis, in a grid with an arc axis, an arc with an end free of every axis
// is named by the axes it lies on and between, as a straight one is (free_end_pos.h).
// None otherwise: the straight search answers then.
std::optional<CString> ArcMemberPosition(double width, const AcDbArc& member);
// The position of a straight member of the width (laid on the plan) with an end on an arc
// axis, each end named by the axis that holds it (a straight axis by its line, however
// far past its drawn ends): along a straight axis's line, that axis and the axes at its
// ends ("2/B-C"); a chord of an arc axis, read along that arc ("C/2-3"); else the pairs
// of axes its ends lie on, the one running nearer its direction first ("C-D/1-2"), or
// one pair and the axes either side of it ("2-3/B-C"). In a grid with an arc axis, a
// member with an end free of every axis is named by the axes it lies on and between
// (free_end_pos.h).
// None when no end lies on an arc axis and none is free in a grid with an arc axis, or
// its ends make no pair: the straight search answers then.
std::optional<CString> StraightMemberPosition(double width, const AcDbLine& member);

}  // namespace pventities::axes
