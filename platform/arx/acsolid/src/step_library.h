#pragma once
// The STEP exchange library (step_exchange.h) as this library loads it on first use:
// its entry points, or why it could not be loaded.

#include <string>

#include "step_exchange.h"

namespace acsolid_detail {

struct StepLibrary {
    decltype(&acsolid_step_write) write = nullptr;
    decltype(&acsolid_step_count_solids) countSolids = nullptr;
    // Empty when both entry points were found.
    std::string failure;
};

// Loads the library from the folder libacsolid.so was loaded from, once per process
// (thread-safe); it then stays loaded.
const StepLibrary& stepLibrary();

}  // namespace acsolid_detail
