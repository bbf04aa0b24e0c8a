#include "heap_hooks.h"

#include <mutex>

#include "PVHeapWatch/memory_track.h"
#include "acdb/heap_operators.h"
#include "win32/module.h"

namespace pv::heapwatch {
namespace {

// The entries in force before the hooks; every hooked module had the real ones.
pv::acdb::HeapEntryPoints saved = pv::acdb::RealHeapEntryPoints();
bool anyHooked = false;
// Allocations may come from any thread; the trackers are not made for that.
std::recursive_mutex trackerMutex;

void* AllocationReplacement(std::size_t size) {
    void* block = saved.alloc(size);
    std::lock_guard lock(trackerMutex);
    CMemoryTrackFactory::GetInstance()->DoAnalyzeNew(block, CMemoryTrackFactory::kAllocationFrames,
                                                     CMemoryTrackFactory::GetLogFileName());
    return block;
}

void ReleaseReplacement(void* block) {
    saved.release(block);
    std::lock_guard lock(trackerMutex);
    CMemoryTrackFactory::GetInstance()->DoAnalyzeDelete(block);
}

}  // namespace

int HookModules(const std::vector<std::string>& names) {
    const pv::acdb::HeapEntryPoints replacements{AllocationReplacement, ReleaseReplacement};
    int hooked = 0;
    for (const std::string& name : names) {
        HMODULE module = GetModuleHandleA(name.c_str());
        if (!module) continue;
        // A module already going through the replacements keeps them: saving them as the
        // entries in force would make them call themselves.
        const pv::acdb::HeapEntryPoints current = pv::acdb::ModuleHeapEntryPoints(module);
        if (current == replacements) continue;
        saved = current;
        if (pv::acdb::SetModuleHeapEntryPoints(module, replacements)) ++hooked;
    }
    anyHooked = anyHooked || hooked > 0;
    return hooked;
}

bool AnyModuleHooked() { return anyHooked; }

std::string NoModuleWatchedNote() {
    if (anyHooked) return {};
    std::string names;
    for (const std::string& name : HookedModuleNames()) names += (names.empty() ? "" : "、") + name;
    return "没有监视任何模块：所列模块均未装载（" + names + "）";
}

}  // namespace pv::heapwatch
