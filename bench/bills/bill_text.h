#pragma once
// The four bills of the project's result file, every field of every record, as text:
// the check that a change to the calculation keeps the bills of a building to the byte.

#include <string>

#include "mfc/cstring.h"

namespace pv::bench {

// Opens the bills of the project folder (ISheetFacts::Open), writes them to `file`, one
// record a line, fields separated by tabs, each bill under a line naming it, and closes
// them again. False, with a message on standard error, when the file cannot be written.
bool WriteBillText(const CString& projectFolder, const std::string& file);

}  // namespace pv::bench
