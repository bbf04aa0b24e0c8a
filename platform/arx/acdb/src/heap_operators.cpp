/*
 * Routes raw memory requests to an allocator pair chosen per loaded module, with malloc and free
 * for a module that has none set. A module is known by the dynamic linker's link_map, found from
 * its handle or from an address inside it. Blocks carry no note of their allocator, so entries
 * changed between an allocation and its release must still accept the older block.
 */
#include "acdb/heap_operators.h"

#include <dlfcn.h>
#include <link.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <shared_mutex>

namespace pv::acdb {
namespace {

void* RealAlloc(std::size_t size) { return std::malloc(size); }
void RealRelease(void* block) { std::free(block); }

// Redirections by the dynamic linker's record of the module.
struct Redirections {
    std::shared_mutex mutex;
    std::map<const link_map*, HeapEntryPoints> byModule;
    std::atomic<std::size_t> count{0};  // lets unredirected calls skip the lookup
};

Redirections& redirections() {
    static Redirections table;
    return table;
}

const link_map* ModuleRecord(HMODULE module) {
    if (!module) return nullptr;
    link_map* record = nullptr;
    if (dlinfo(module, RTLD_DI_LINKMAP, &record) != 0) return nullptr;
    return record;
}

const link_map* ModuleRecordOf(const void* address) {
    Dl_info info{};
    link_map* record = nullptr;
    // dladdr1 returns zero on failure, the reverse of dlinfo above.
    if (!dladdr1(address, &info, reinterpret_cast<void**>(&record), RTLD_DL_LINKMAP)) return nullptr;
    return record;
}

HeapEntryPoints EntriesFor(const link_map* record) {
    Redirections& table = redirections();
    if (record) {
        std::shared_lock lock(table.mutex);
        const auto found = table.byModule.find(record);
        // Returned by value, so the lock is gone before the caller runs the entry.
        if (found != table.byModule.end()) return found->second;
    }
    return RealHeapEntryPoints();
}

HeapEntryPoints EntriesForModule(const void* moduleMark) {
    // Pairs with the release store in SetModuleHeapEntryPoints. At zero neither the linker nor the
    // mutex is asked.
    if (redirections().count.load(std::memory_order_acquire) == 0) return RealHeapEntryPoints();
    return EntriesFor(ModuleRecordOf(moduleMark));
}

}  // namespace

HeapEntryPoints RealHeapEntryPoints() { return {RealAlloc, RealRelease}; }

HeapEntryPoints ModuleHeapEntryPoints(HMODULE module) { return EntriesFor(ModuleRecord(module)); }

bool SetModuleHeapEntryPoints(HMODULE module, const HeapEntryPoints& entries) {
    const link_map* record = ModuleRecord(module);
    if (!record || !entries.alloc || !entries.release) return false;
    Redirections& table = redirections();
    std::unique_lock lock(table.mutex);
    // Setting the real pair removes the record instead of storing it, so the count falls back to
    // zero with the last redirection.
    if (entries == RealHeapEntryPoints())
        table.byModule.erase(record);
    else
        table.byModule[record] = entries;
    table.count.store(table.byModule.size(), std::memory_order_release);
    return true;
}

void* AllocRawMemFor(const void* moduleMark, std::size_t size) { return EntriesForModule(moduleMark).alloc(size); }

void FreeRawMemFor(const void* moduleMark, void* block) { EntriesForModule(moduleMark).release(block); }

}  // namespace pv::acdb
