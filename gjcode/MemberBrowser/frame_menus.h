#pragma once
// The frame's menus as data (main menu 128, the tree's context menus 129 and 132).

#include "mfc/cstring.h"
#include "win32/types.h"

namespace memberbrowser {

inline constexpr UINT kMainMenu = 128;
inline constexpr UINT kTreeMenu = 129;
inline constexpr UINT kTreeMultiMenu = 132;

// Registers the three menus under this module's resource handle (once).
void RegisterFrameMenus();

}  // namespace memberbrowser
