#pragma once
// "@window" script lines: the "@dialog" actions on a modeless window (a bar, a
// modeless dialog), taken between commands and while a prompt waits, which then asks
// again (docs/cadhost.md); "@frame" lines act on the frame shown in place of the CAD
// window in the same way.

#include <string>

namespace aced {

bool isWindowDirective(const std::string& line);
// Applies the line; a line the window cannot take records the input fault and
// answers false.
bool applyWindowDirective(const std::string& line);

// Before the host acts on a point, an option or a command, it takes the keyboard focus
// back to its main window from wherever the user left it (a box of a bar, a modeless
// dialog), as a click in the drawing or typing at the command line does: the box is
// told it lost the focus and takes over the value typed into it.
void takeFocusBack();

}  // namespace aced
