/*
 * Drives the leak tracker through the mode set on its factory and checks what it counts and writes
 * to the log. In mode 1 a single pass keeps the live addresses and reports them when asked. In
 * mode 2 a first pass finds which allocation numbers stay live, and a second run of the same
 * allocations writes the stacks of those numbers. Some tests feed made-up addresses straight to
 * the tracker, others let the calculation module allocate through the installed hooks. Mode, pass
 * flag, analyzers and numbering are static state, so the fixture sets up before a mode is chosen
 * and resets it all afterwards.
 */
#include <gtest/gtest.h>

#include "PVHeapWatch/memory_track.h"
#include "acdb/heap_operators.h"
#include "calc_module_fixture.h"
#include "temp_dir.h"
#include "win32/module.h"

namespace {

using pv::test::LoadCalcModule;
using pv::test::ReadGbkFile;

// The addresses point at no memory, so the tracker can use them as keys but must not read through
// them.
void* Fake(std::uintptr_t address) { return reinterpret_cast<void*>(address); }

// The search goes on one character after each hit, so overlapping hits count too: "aa" occurs
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

class LeakTracker : public testing::Test {
protected:
    // Log name and module list are in place, and the module is loaded, before a test body chooses
    // a mode.
    LeakTracker() {
        CMemoryTrackFactory::SetLogFileName(log);
        CMemoryTrackFactory::SetHookedModules({pv::test::kCalcModuleName});
        LoadCalcModule();
    }
    ~LeakTracker() override {
        // The mode goes back to 0 before the analyzers are released. ReleaseMap is reached through
        // Instance(), so it has to come before Release().
        CMemoryTrackFactory::SetTestLeakMode(0);
        CMemoryTrackFactory::SetIterFlag(0);
        MemoryAnalyzer::Release();
        TwiceRunMemoryAnalyzer::Instance()->ReleaseMap();
        TwiceRunMemoryAnalyzer::Release();
        PtrIndexPair::SetAllNumToZero();
        CMemoryTrackFactory::SetLogFileName("");
    }

    // Declared before the log name, whose initialiser calls it; members are initialised in the
    // order of declaration.
    pv::test::TempDir folder;
    std::string log = folder.File("Leaks.log");
};

TEST_F(LeakTracker, SinglePassFindsTheModulesLeakWithItsStack) {
    CMemoryTrackFactory::SetTestLeakMode(1);
    EXPECT_TRUE(CMemoryTrackFactory::HooksInstalled());
    void* leaked = LoadCalcModule().leakOneBlock(64);
    // LiveCount belongs to the derived class; the unchecked cast relies on mode 1 having made a
    // MemoryAnalyzer. The count is read before the report, because the report leaves m_ImpPtr
    // null.
    ASSERT_EQ(static_cast<MemoryAnalyzer*>(CMemoryTrackFactory::GetInstance())->LiveCount(), 1u);

    EXPECT_EQ(CMemoryTrackFactory::GetInstance()->OutputResult(log), 1);
    EXPECT_EQ(MemoryAnalyzer::m_ImpPtr, nullptr);
    const std::string text = ReadGbkFile(log);
    // A reverse search from position 0 can match at the very start and nowhere else, so this tests
    // the beginning of the log. The address is written as a decimal number.
    EXPECT_EQ(text.rfind("\r\n共发现内存泄露的对象数量：1\r\n\n\r\n对象地址：" +
                             std::to_string(reinterpret_cast<std::intptr_t>(leaked)) + "\r\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("(pvcalctest.arx):"), std::string::npos) << text;
    EXPECT_NE(text.find("LeakOneBlock"), std::string::npos) << text;
    // Reporting a block does not free it, so the test gives it back itself.
    LoadCalcModule().releaseBlock(leaked);
}

TEST_F(LeakTracker, SinglePassListsLiveAddressesInOrder) {
    CMemoryTrackFactory::SetTestLeakMode(1);
    CMemoryTrack* tracker = CMemoryTrackFactory::GetInstance();
    // 0x30 comes twice but is held once. After 0x20 is released, 0x10 and 0x30 remain, and the
    // report shows them in decimal as 16 and 48.
    for (const std::uintptr_t address : {0x30, 0x10, 0x20, 0x30})
        EXPECT_TRUE(tracker->DoAnalyzeNew(Fake(address), 3, log));
    EXPECT_TRUE(tracker->DoAnalyzeDelete(Fake(0x20)));
    // Releasing an unknown address still returns true and leaves the count alone.
    EXPECT_TRUE(tracker->DoAnalyzeDelete(Fake(0x99)));  // never recorded
    EXPECT_EQ(tracker->OutputResult(log), 2);
    const std::string text = ReadGbkFile(log);
    const std::size_t first = text.find("\r\n对象地址：16\r\n");
    const std::size_t second = text.find("\r\n对象地址：48\r\n");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_LT(first, second);
    EXPECT_EQ(Count(text, "对象地址："), 2u);
}

TEST_F(LeakTracker, TwoPassesWriteTheStacksOfTheLeakedNumbersOnly) {
    CMemoryTrackFactory::SetTestLeakMode(2);
    CMemoryTrack* tracker = CMemoryTrackFactory::GetInstance();
    // First pass: five allocations, numbers 1 and 3 stay live.
    for (const std::uintptr_t address : {0x10, 0x20, 0x30, 0x40, 0x50}) tracker->DoAnalyzeNew(Fake(address), 4, log);
    // Numbers start at 0, so 0x20 and 0x40, which are not released here, are numbers 1 and 3.
    for (const std::uintptr_t address : {0x10, 0x30, 0x50}) tracker->DoAnalyzeDelete(Fake(address));
    // Switching to the second pass closes the first one: it returns the number of leaks and writes
    // the count line to the log.
    EXPECT_EQ(CMemoryTrackFactory::SetIterFlag(1), 2);
    EXPECT_EQ(TwiceRunMemoryAnalyzer::LeakedNumbers(), (std::vector<int>{3, 1}));
    EXPECT_EQ(ReadGbkFile(log), "\r\n共发现内存泄露的对象数量：2\n");

    // Second pass, cut short after four allocations; releases change nothing.
    for (const std::uintptr_t address : {0x11, 0x21, 0x31}) tracker->DoAnalyzeNew(Fake(address), 4, log);
    tracker->DoAnalyzeDelete(Fake(0x21));
    // The three allocations take numbers 0, 1 and 2. Number 1 is matched by its place in the
    // sequence, not by its address, and leaves the list; number 3 is not reached.
    EXPECT_EQ(TwiceRunMemoryAnalyzer::LeakedNumbers(), (std::vector<int>{3}));
    EXPECT_EQ(Count(ReadGbkFile(log), "\r\n\n"), 1u);  // one stack, then its end line
    // Asked again, the second pass says how many it did not meet and numbers afresh.
    EXPECT_EQ(CMemoryTrackFactory::SetIterFlag(1), 1);
    EXPECT_TRUE(TwiceRunMemoryAnalyzer::LeakedNumbers().empty());
    // A new pair takes the next number, and 0 shows that the count has started again.
    EXPECT_EQ(PtrIndexPair(nullptr, false).GetIndex(), 0);
}

TEST_F(LeakTracker, TwoPassesFindTheModulesLeakWithItsStack) {
    CMemoryTrackFactory::SetTestLeakMode(2);
    void* first = LoadCalcModule().leakOneBlock(32);
    EXPECT_EQ(CMemoryTrackFactory::SetIterFlag(1), 1);
    // The same call is made in both passes, so the allocation meets the number recorded by the
    // first pass and its stack is written at once, without a call to OutputResult.
    void* second = LoadCalcModule().leakOneBlock(32);
    const std::string text = ReadGbkFile(log);
    EXPECT_NE(text.find("LeakOneBlock"), std::string::npos) << text;
    EXPECT_NE(text.find("calc_module.cpp ("), std::string::npos) << text;

    CMemoryTrackFactory::ClearLastTime();
    EXPECT_EQ(CMemoryTrackFactory::GetIterFlag(), 0);
    EXPECT_EQ(ReadGbkFile(log), text);  // the reset writes nothing
    LoadCalcModule().releaseBlock(first);
    LoadCalcModule().releaseBlock(second);
}

TEST_F(LeakTracker, OtherModesRecordNothing) {
    CMemoryTrackFactory::SetTestLeakMode(3);
    EXPECT_TRUE(CMemoryTrackFactory::HooksInstalled());
    // Mode 3 installs the hooks, yet the tracker turns the allocation down and returns false.
    EXPECT_FALSE(CMemoryTrackFactory::GetInstance()->DoAnalyzeNew(Fake(0x10), 4, log));
    CMemoryTrackFactory::SetTestLeakMode(1);
    // Even when called directly, the two-pass analyzer refuses to record while the mode is 1.
    EXPECT_FALSE(TwiceRunMemoryAnalyzer::Instance()->DoAnalyzeNew(Fake(0x10), 4, log));
}

TEST_F(LeakTracker, ProcessDeleteForgetsANullAllocation) {
    CMemoryTrackFactory::SetTestLeakMode(1);
    auto* tracker = static_cast<MemoryAnalyzer*>(CMemoryTrackFactory::GetInstance());
    tracker->DoAnalyzeNew(nullptr, 2, log);
    tracker->DoAnalyzeNew(Fake(0x10), 2, log);
    // ProcessDelete takes no address: it drops the record of the null allocation, and the one of
    // 0x10 stays.
    ProcessDelete();
    EXPECT_EQ(tracker->LiveCount(), 1u);
}

TEST_F(LeakTracker, HookingTwiceKeepsTheRealEntriesBehindTheReplacements) {
    CMemoryTrackFactory::SetTestLeakMode(1);
    CMemoryTrackFactory::SetTestLeakMode(2);
    CMemoryTrackFactory::SetTestLeakMode(1);
    // A hook over a hook would call itself for ever; the allocation must come back.
    void* block = LoadCalcModule().leakOneBlock(8);
    ASSERT_NE(block, nullptr);
    LoadCalcModule().releaseBlock(block);
    EXPECT_EQ(static_cast<MemoryAnalyzer*>(CMemoryTrackFactory::GetInstance())->LiveCount(), 0u);
}

TEST_F(LeakTracker, ALogThatCannotBeWrittenIsReportedAsFailed) {
    std::string text = "x";
    EXPECT_FALSE(CMemoryTrack::LmgWriteToFileEnd(text, folder.File("no-such-folder/Leaks.log")));
    EXPECT_FALSE(CMemoryTrack::LmgWriteToFileEnd(text, ""));
    // The function changes its argument: it puts a line break in front of the text. Passing the
    // same string again therefore adds a second break, as the file shows.
    std::string line = "对象";
    EXPECT_TRUE(CMemoryTrack::LmgWriteToFileEnd(line, log));
    EXPECT_EQ(line, "\r\n对象");
    EXPECT_TRUE(CMemoryTrack::LmgWriteToFileEnd(line, log));
    EXPECT_EQ(ReadGbkFile(log), "\r\n对象\r\n\r\n对象");
}

}  // namespace
