#pragma once
// The frame's menus as data (main menu 128, the tree's context menus 129 and 132) and
// the commands the frame runs itself until the command objects take them over.

#include "mfc/cstring.h"
#include "win32/types.h"

namespace memberbrowser {

inline constexpr UINT kMainMenu = 128;
inline constexpr UINT kTreeMenu = 129;
inline constexpr UINT kTreeMultiMenu = 132;

struct FrameCommand {
    UINT id;
    const char* name;
    const char* caption;
};

// The frame's own commands: save, back to the drawing, open the report.
const FrameCommand* FindFrameCommand(const CString& idOrName);
// The caption of a command id; empty when the frame does not know it.
CString CommandCaption(UINT id);

// Registers the three menus under this module's resource handle (once).
void RegisterFrameMenus();

}  // namespace memberbrowser
