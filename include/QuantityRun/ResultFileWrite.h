#pragma once
// Writing the component tree back to the project's result file, for the commands that
// change it (the calculation, the node rules, the tapered-web option).

#include "QuantityRun_export.h"

// Writes the tree to "result.gr"; when it cannot be written, a message names the file
// and the system's reason, followed by `consequence` (what the file and the bills
// still hold). False then.
QUANTITYRUN_EXPORT bool WriteResultFileOrSay(const char* consequence);
