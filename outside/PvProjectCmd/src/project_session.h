#pragma once
// The project life cycle as the user drives it: each operation works on the project
// library's open project and the host's drawing together, and reports on the command
// line what it did or why it could not. Names are echoed as the user typed them.

#include <string>

namespace pvprojectcmd {

// A new project from the system folder's template. The name is the project file
// (".pvs" is added when missing); missing folders are created. The open project is
// saved first; an existing file is never overwritten.
bool CreateProject(const std::string& typedName);
// Opens a project file and its drawing; the open project is saved first.
bool OpenProject(const std::string& typedName);
// Saves the open project and its drawing.
bool SaveProject();
// Saves the open project and its drawing, then closes both.
bool CloseProject();

}  // namespace pvprojectcmd
