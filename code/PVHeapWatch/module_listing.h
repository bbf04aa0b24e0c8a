#pragma once
// Lists the modules the process has loaded now.

#include "PVHeapWatch/call_stack.h"

namespace pv::heapwatch {

void ListLoadedModules(CModuleList& list);

}  // namespace pv::heapwatch
