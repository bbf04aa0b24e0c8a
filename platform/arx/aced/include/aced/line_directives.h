#pragma once
// Directive lines the command line itself answers while no command runs:
//
//   @dblclick <handle> [x,y[,z]]   double-clicks the entity with that handle in the
//                                  working drawing (at the point, else the origin)
//   @break <n>                     the break key: of the acedUsrBrk polls to come, n
//                                  answer "no break" and the next one "break"
//
// The line is echoed ("Double-click: 2A", "Break after 3 polls"). An unknown handle,
// a bad point or a count that is not a whole number is a fault of the script.

#include <string>

namespace aced {

// Runs a directive line typed where a command name is expected; false when no such
// directive exists (the caller treats the line as stray).
bool runLineDirective(const std::string& line);

}  // namespace aced
