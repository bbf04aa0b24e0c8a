#pragma once
// The leak trackers' hold on the database library's heap: the heap calls of a hooked
// module go through replacement routines that report to the current tracker.

#include <string>
#include <vector>

namespace pv::heapwatch {

// Hooks each named module that is loaded and not hooked yet; a module loaded later is
// hooked by the next call. Returns how many modules were hooked now.
int HookModules(const std::vector<std::string>& names);
bool AnyModuleHooked();

}  // namespace pv::heapwatch
