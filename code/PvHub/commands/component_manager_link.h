#pragma once
// The links to the component manager window: the command that shows it in place of
// the CAD window, the callback through which it asks the host for things, and the
// unload step that takes it away again.

namespace pvhub {

// "gjfa".
void ShowComponentManager();
// The host side of the window's requests: 0 shows the CAD window again, 1 saves the
// project, 2 opens the report.
int ComponentManagerRequest(int code);
// At unload: destroys the window, shows the CAD window again when the window had
// hidden it, and frees the library.
void UnloadComponentManager();

}  // namespace pvhub
