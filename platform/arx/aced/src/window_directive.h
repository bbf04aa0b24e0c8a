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

}  // namespace aced
