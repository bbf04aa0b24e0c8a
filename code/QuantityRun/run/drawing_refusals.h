#pragma once
// What a command that writes the project's results asks of the drawing it reads: that
// it is the project's own drawing, as the project opened it. Another drawing (one the
// host opened or started after the project's, or the new drawing that stands in for a
// project drawing that could not be read) would put its figures into the project's
// results, and a save before the run would write it into some other file.

#include "mfc/cstring.h"

namespace quantityrun {

// The message that refuses the command, naming the project, the drawing open and the
// way back, ended by `consequence` ("，计算没有进行，结果文件保持原样!"); empty when the
// drawing open is the project's own.
CString OtherDrawingRefusal(const char* consequence);

// Saves the project's drawing as the project's drawing file (a new project's drawing
// gets its file here); the message that refuses the run when it cannot be written,
// empty when it was.
CString SaveProjectDrawingOrRefuse(const char* consequence);

}  // namespace quantityrun
