#pragma once
// The grid position of a straight member with an end free of the grid's axes (a
// cantilever, a member into a cell, a member inside one): named by the axes it lies on
// and between, as a member spanning from axis to axis is.

#include <optional>
#include <vector>

#include "axis_grid.h"
#include "mfc/cstring.h"

namespace pventities::axes {

// The member from `held` (an end some axis holds) to `free` (an end none holds), in plan.
// Leaving along an axis holding its end (within the on-axis angle): read along that axis
// ("C/1外"). Else each axis holding its end (two crossing at a node, else one) gives a
// family: the axis and the one of its kind (an axis not crossing it) met at or beyond the
// free end ("C-E"); the axis alone where the free end falls on it ("C"), with "外" where
// the member lies past it and none lies beyond ("1外"). A straight axis's kind is met
// across it through the free end, an arc's along the node's other axis where there is one
// (else across it, along its radius through the free end). An end on one axis alone gets
// the axes either side along that axis for the other family. The family whose axis runs
// nearer the member's direction comes first ("1-2/C-E"). None when no axis holds `held`.
std::optional<CString> FreeEndPosition(const std::vector<Axis>& axes, const AcGePoint3d& held, const AcGePoint3d& free,
                                       double reach);
// A member neither end of which an axis holds, read by the axis nearest its middle: the
// axes either side of it along that axis, and those of that axis's kind (itself among
// them) either side of it across the axis through its middle ("1-2/B-C" inside a cell).
// None without axes.
std::optional<CString> UnheldPosition(const std::vector<Axis>& axes, const AcGePoint3d& start, const AcGePoint3d& end,
                                      double reach);

}  // namespace pventities::axes
