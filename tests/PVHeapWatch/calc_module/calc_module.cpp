// A calculation module for the diagnostics tests: objects that calculate, fault or throw,
// and a heap allocation that is never released.

#include <csignal>
#include <cstddef>
#include <stdexcept>

#include "acdb/heap_operators.h"

namespace {

int nullDereferenceLine = 0;

__attribute__((noinline)) int ReadThroughNull() {
    volatile int* nothing = nullptr;
    nullDereferenceLine = __LINE__ + 1;
    return *nothing;
}

__attribute__((noinline)) int DivideByZero() {
    volatile int zero = 0;
    return 7 / zero;
}

void* leaked = nullptr;

}  // namespace

// What an object does when calculated, by its kind: 0 calculates, 1 dereferences null,
// 2 divides by zero, 3 throws, 4 aborts.
extern "C" __attribute__((visibility("default"))) int CalculateObject(int kind) {
    switch (kind) {
        case 1: return ReadThroughNull();
        case 2: return DivideByZero();
        case 3: throw std::runtime_error("no section");
        case 4: std::abort();
        default: return kind;
    }
}

extern "C" __attribute__((visibility("default"))) int NullDereferenceLine() { return nullDereferenceLine; }

// Allocates one block through the database heap and keeps it; a second block is released.
extern "C" __attribute__((visibility("default"))) __attribute__((noinline)) void* LeakOneBlock(std::size_t size) {
    void* kept = AcHeapOperators::allocRawMem(size);
    AcHeapOperators::freeRawMem(AcHeapOperators::allocRawMem(size + 1));
    leaked = kept;
    return kept;
}

extern "C" __attribute__((visibility("default"))) void ReleaseBlock(void* block) { AcHeapOperators::freeRawMem(block); }
