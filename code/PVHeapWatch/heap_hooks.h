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

// The modules the trackers hook (CMemoryTrackFactory::SetHookedModules).
const std::vector<std::string>& HookedModuleNames();
// What a report says after its count while no module is hooked (none of the listed ones
// was loaded): its count then says nothing of the modules' leaks. Empty once one is.
std::string NoModuleWatchedNote();

}  // namespace pv::heapwatch
