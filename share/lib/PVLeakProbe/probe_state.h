#pragma once
// What the probe module holds while it is loaded.

#include <mutex>
#include <vector>

#include "leak_table.h"
#include "module_records.h"

namespace pv::leakprobe {

struct ProbeState {
    std::mutex tableMutex;  // allocations may come from any thread
    LeakTable table;
    ReportNames reportNames;
    std::vector<ModuleRecord> records;
    bool spying = false;  // answered by IsStartedSpyMemLeak
    bool comSpy = false;  // the settings' COM choice; there is no COM allocator here
};

ProbeState& State();

// Empties the allocation table.
void ClearTable();

// Writes the leak report of the table; the file's path, or "" when it could not be written
// (the user is told).
std::string WriteLeakReport();

}  // namespace pv::leakprobe
