#pragma once
// Loading the component tree from the project's result file and writing it back, for
// the commands that change it (the calculation, the node rules, the tapered-web option)
// and the report.

#include "QuantityRun_export.h"

// Writes the tree to "result.gr"; when it cannot be written, a message names the file
// and the system's reason, followed by `consequence` (what the file and the bills
// still hold). False then.
QUANTITYRUN_EXPORT bool WriteResultFileOrSay(const char* consequence);

// Loads the open project's tree (its floors refreshed); when it cannot be loaded, a
// message names the file and why (or that no project is open), followed by
// `consequence` (what does not happen). False then.
QUANTITYRUN_EXPORT bool LoadResultFileOrSay(const char* consequence);
