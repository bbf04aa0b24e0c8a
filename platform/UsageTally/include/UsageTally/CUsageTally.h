#pragma once
// The tally's report, for the modules that ask for it by this name.

#include <string>

class CUsageTally {
public:
    // Writes the summary (UsageTally::WriteSummary) to the file, whole or not at all:
    // false, the file at the path left as it was, when it cannot be written.
    static bool OutPutResult(const std::string& path);
};
