#pragma once
// The database library's heap entry points, through which database objects get their
// memory, and the per-module redirection that diagnostic modules put in front of them.
//
// On the host this library stands in for, a module reaches the two entry points
// through its own import slots, and a diagnostic module redirects one module's calls
// by rewriting that module's slots. Here the two entry points are compiled into each
// calling module and pass the module's own mark (its `__dso_handle`, which every shared
// object and program has for itself); the library goes through that module's entry pair,
// which is the real pair until someone replaces it.

#include <cstddef>

#include "win32/types.h"

extern "C" {
extern void* __dso_handle __attribute__((__visibility__("hidden")));
}

namespace pv::acdb {

// The entry points behind AcHeapOperators, for the module marked by `moduleMark`.
void* AllocRawMemFor(const void* moduleMark, std::size_t size);
void FreeRawMemFor(const void* moduleMark, void* block);

}  // namespace pv::acdb

class AcHeapOperators {
public:
    static void* allocRawMem(std::size_t size) { return pv::acdb::AllocRawMemFor(&__dso_handle, size); }
    static void freeRawMem(void* block) { pv::acdb::FreeRawMemFor(&__dso_handle, block); }
};

namespace pv::acdb {

struct HeapEntryPoints {
    void* (*alloc)(std::size_t size) = nullptr;
    void (*release)(void* block) = nullptr;

    bool operator==(const HeapEntryPoints&) const = default;
};

// The pair that serves a module no one redirected (the process heap underneath).
HeapEntryPoints RealHeapEntryPoints();

// The pair that calls from code inside `module` go through.
HeapEntryPoints ModuleHeapEntryPoints(HMODULE module);

// Replaces the pair for calls from code inside `module`; giving the real pair back
// removes the redirection. False (nothing changed) when `module` is null, is not a
// loaded module, or one of the two entries is null.
bool SetModuleHeapEntryPoints(HMODULE module, const HeapEntryPoints& entries);

}  // namespace pv::acdb
