#pragma once
// The grid position of a member with an end free of the grid's axes (a cantilever, a
// member into a cell, a member inside one), straight or along an arc: named by the axes it
// lies on and between, as a member spanning from axis to axis is.

#include <optional>
#include <vector>

#include "axis_grid.h"
#include "axis_reading.h"
#include "mfc/cstring.h"

namespace pventities::axes {

// The member from its start (an end some axis holds) to its end (one none holds), in
// plan. Leaving along an axis holding its start (its direction, and the direction it
// leaves in, within the on-axis angle): read along that axis ("C/1外"). Else each axis
// holding its start (two crossing at a node, else one) gives a family: the axis and the
// one of its kind (an axis not crossing it) met at or beyond the member's reach from it,
// its free end or an arc's farthest point ("C-E"); the axis alone where the member stays
// on it ("C"), with "外" where the member lies past it and none lies beyond ("1外"). A
// straight axis's kind is met across it through the free end, an arc's along the node's
// other axis where there is one (else across it, along its radius through the free end).
// An end on one axis alone gets the axes either side along that axis for the other
// family. The family whose axis runs nearer the member's direction comes first
// ("1-2/C-E"). None when no axis holds the start.
std::optional<CString> FreeEndPosition(const std::vector<Axis>& axes, const MemberCourse& member, double reach);
// A member neither end of which an axis holds, read by the axis nearest its middle: the
// axes either side of it along that axis, and those of that axis's kind (itself among
// them) either side of it across the axis through its middle ("1-2/B-C" inside a cell).
// None without axes.
std::optional<CString> UnheldPosition(const std::vector<Axis>& axes, const MemberCourse& member, double reach);

}  // namespace pventities::axes
