/*
 * Checks that raw heap calls can be redirected for one calling module at a time, with wrappers
 * round malloc and free that count their calls. The pair set for a module serves the calls made
 * from it until the real pair is set again. The counters are shared and not reset, so the expected
 * numbers depend on the order of the steps.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "acdb/heap_operators.h"
#include "win32/module.h"

namespace {

using pv::acdb::HeapEntryPoints;

int allocations = 0;
int releases = 0;

void* CountingAlloc(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}

void CountingRelease(void* block) {
    ++releases;
    std::free(block);
}

TEST(HeapOperators, ARedirectionServesTheCallsOfItsModuleOnly) {
    HMODULE program = GetModuleHandleA(nullptr);
    HMODULE database = GetModuleHandleA("acdb");
    ASSERT_NE(database, nullptr);
    const HeapEntryPoints counting{CountingAlloc, CountingRelease};

    ASSERT_TRUE(pv::acdb::SetModuleHeapEntryPoints(database, counting));
    AcHeapOperators::freeRawMem(AcHeapOperators::allocRawMem(16));  // the program's calls
    // The redirection in force belongs to the database's module, and the call came from the
    // program.
    EXPECT_EQ(allocations, 0);

    ASSERT_TRUE(pv::acdb::SetModuleHeapEntryPoints(program, counting));
    EXPECT_EQ(pv::acdb::ModuleHeapEntryPoints(program), counting);
    AcHeapOperators::freeRawMem(AcHeapOperators::allocRawMem(16));
    EXPECT_EQ(allocations, 1);
    EXPECT_EQ(releases, 1);

    // The real pair back removes the redirection.
    ASSERT_TRUE(pv::acdb::SetModuleHeapEntryPoints(program, pv::acdb::RealHeapEntryPoints()));
    ASSERT_TRUE(pv::acdb::SetModuleHeapEntryPoints(database, pv::acdb::RealHeapEntryPoints()));
    AcHeapOperators::freeRawMem(AcHeapOperators::allocRawMem(16));
    EXPECT_EQ(allocations, 1);
}

TEST(HeapOperators, RedirectionsNeedAModuleAndBothEntries) {
    EXPECT_FALSE(pv::acdb::SetModuleHeapEntryPoints(nullptr, {CountingAlloc, CountingRelease}));
    // Half a pair is refused, as blocks would be allocated and released by functions that do not
    // match.
    EXPECT_FALSE(pv::acdb::SetModuleHeapEntryPoints(GetModuleHandleA(nullptr), {CountingAlloc, nullptr}));
    EXPECT_EQ(pv::acdb::ModuleHeapEntryPoints(GetModuleHandleA(nullptr)), pv::acdb::RealHeapEntryPoints());
}

}  // namespace
