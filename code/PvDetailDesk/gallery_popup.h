#pragma once
// The gallery manager's pop-up menus, as data: each menu's items with their command
// ids. Opening one updates its items through the dialog's rules and asks the pop-up
// chooser which command the user picks; the command then reaches the dialog as an
// ordinary command.
#include <functional>
#include <vector>

#include "PvDetailDesk_export.h"
#include "mfc/cstring.h"
#include "win32/types.h"

namespace gallery {

struct PopupItem {
    UINT command = 0;  // 0: a separator
    CString text;
    bool enabled = true;
};

// The items of a menu of the gallery (215, 228, 231, 232, 233); empty for another id.
PVDETAILDESK_EXPORT std::vector<PopupItem> PopupMenuItems(UINT menuId);

// Picks a command of an open pop-up (0: closed without a choice). A test or a script
// host installs one; without it every pop-up closes without a choice.
using PopupChooser = std::function<UINT(UINT menuId, const std::vector<PopupItem>& items)>;
PVDETAILDESK_EXPORT PopupChooser SetPopupChooser(PopupChooser chooser);
PVDETAILDESK_EXPORT const PopupChooser& CurrentPopupChooser();

}  // namespace gallery
