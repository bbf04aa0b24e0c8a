#pragma once
// The gallery's pop-up menus (215 tree, 228 list, 231 layout, 232 and 233 slide views),
// registered as this module's menu resources. Each is used through its first submenu,
// opened at the cursor and owned by a dialog, which updates its items when it opens
// and gets the chosen command as an ordinary command.
#include <functional>
#include <optional>

#include "mfc/menu.h"

namespace gallery {

// Registers the menus under this module's resource handle (once).
void RegisterGalleryMenus();

// Opens the menu's first submenu at the cursor, owned by the window.
void OpenGalleryPopup(UINT menuId, CWnd& owner);

// Updates an opening menu's items by a rule: enabled, grayed, or left as the menu
// resource has it when the rule says nothing.
void UpdatePopupItems(CMenu& menu, const std::function<std::optional<bool>(UINT)>& rule);

}  // namespace gallery
