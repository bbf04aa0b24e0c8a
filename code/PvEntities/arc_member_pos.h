#pragma once
// The grid position of a member along an arc: the axis it runs along and the axes at its
// two ends, measured along that axis (a line, or an arc of the grid), as a detailer
// reads a curved beam from axis 1 to axis 4 over axis C: "C/1-4".

#include <optional>

#include "mfc/cstring.h"

class AcDbArc;

namespace pventities::axes {

// The position of a member of the width along the arc (laid on the plan). Its own axis
// is the one it runs along (its ends and middle on it) or else one it leaves and
// rejoins (both its ends on it); then, along that axis, the crossing axis at or beyond
// each end, or the first one inside the member marked "外" where none lies beyond.
// None when no axis holds both its ends: the straight search answers then.
std::optional<CString> ArcMemberPosition(double width, const AcDbArc& member);

}  // namespace pventities::axes
