#pragma once
// What keeps a calculation run from starting: each of these would have it write other
// bills over the project's good results. Checked before the run reads or writes the
// result file; the drawing is saved last, so that the results never name objects the
// saved drawing lacks.

#include "mfc/cstring.h"

namespace quantityrun {

// The message that refuses the run, naming the file and the way out; empty when the
// run may go on, its members first brought to their components' sections (said on the
// command line) and the project's drawing then saved as its file (drawing_refusals.h).
CString RefuseRunOrSaveDrawing();

// Why the project's calculation rules cannot be used, and how to get them back.
CString UnreadRulesMessage(const char* consequence);

}  // namespace quantityrun
