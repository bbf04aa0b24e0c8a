#pragma once
// The drawing the host works on. The host keeps one drawing open: a new or opened
// drawing replaces the current one (whose modules hear kUnloadDwgMsg), becomes the
// working database and is shown whole.

#include "acrx/error_status.h"

namespace aced {

// A new default drawing in place of the current one.
Acad::ErrorStatus newDrawing();
// Opens a drawing file in place of the current one, drawing all its entities and
// telling editor reactors (beginDwgOpen, endDwgOpen). On failure the current drawing
// stays and the message says why.
Acad::ErrorStatus openDrawing(const char* fileName);
// Saves the working drawing under the name (beginSave, saveComplete); a failure is
// said on the command line (by the save guard when it refused the file: kAcDbSaveRefused).
Acad::ErrorStatus saveDrawing(const char* fileName);
// Closes every drawing (at the end of a session).
void closeAllDrawings();

}  // namespace aced
