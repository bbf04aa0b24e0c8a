#pragma once
// The grid position of a member along an arc, or of a straight one between two points of
// an arc axis: the axis it runs along and the axes at its two ends, measured along that
// axis (a line, or an arc of the grid), as a detailer reads a curved beam from axis 1 to
// axis 4 over axis C, or the straight beams from column to column along it: "C/1-4", "C/2-3".

#include <optional>

#include "mfc/cstring.h"

class AcDbArc;
class AcDbLine;

namespace pventities::axes {

// The position of a member of the width along the arc (laid on the plan). Its own axis
// is the one it runs along (its ends and middle on it) or else one it leaves and
// rejoins (both its ends on it); then, along that axis, the crossing axis at or beyond
// each end (or a straight axis drawn short of it whose line holds that end), or the
// first one inside the member marked "外" where none lies beyond.
// None when no axis holds both its ends: the straight search answers then.
std::optional<CString> ArcMemberPosition(double width, const AcDbArc& member);
// The position of a straight member of the width (laid on the plan) whose ends both lie on
// an arc axis (a chord of a curved grid line), read along that arc as a member along it is.
// None when no arc axis holds both its ends, or when it runs along a straight axis.
std::optional<CString> ChordMemberPosition(double width, const AcDbLine& member);

}  // namespace pventities::axes
