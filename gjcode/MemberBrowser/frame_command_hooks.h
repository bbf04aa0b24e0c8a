#pragma once
// Commands of the window whose work lives in a part built above the window's core (the
// bills, the lookups): the part registers its handler when the window's library loads,
// and the frame runs it for the command's id.

#include "win32/types.h"

namespace memberbrowser {

using FrameCommandHandler = void (*)();

// Returns true so a part can register from a static initialiser.
bool RegisterFrameCommand(UINT id, FrameCommandHandler handler);
// False when no handler is registered for the id.
bool RunFrameCommand(UINT id);

// Told each time the frame closes (it is hidden until shown again): a part closes the
// windows it opened over the frame, which must not stay over the CAD window.
bool RegisterFrameCloseHandler(FrameCommandHandler handler);
void RunFrameCloseHandlers();

}  // namespace memberbrowser
