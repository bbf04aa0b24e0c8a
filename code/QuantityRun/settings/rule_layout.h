#pragma once
// How the controls of the rule list dialogs follow a change of the client size: the
// group box and the list's frame grow, the restore button moves right, OK, Cancel and
// the size grip move with the lower right corner.
#include "mfc/geometry_types.h"
#include "win32/types.h"

namespace quantityrun {

namespace rule_ids {
constexpr UINT kGroupBox = 209;
constexpr UINT kRestoreButton = 210;
constexpr UINT kListFrame = 211;
constexpr UINT kSpareFrame = 212;  // no control of the templates; treated as the frame
constexpr UINT kSizeGrip = 213;
}  // namespace rule_ids

// The control's rectangle (in its parent's client coordinates) after the client grew
// by dx and dy. A control that grows must already be away from the top left edge or
// larger than 20 pixels in that direction; otherwise it moves instead.
CRect FollowClientResize(UINT id, const CRect& rect, int dx, int dy);

}  // namespace quantityrun
