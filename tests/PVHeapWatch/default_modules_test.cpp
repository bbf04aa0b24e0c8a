// The leak trackers' own module list, in a program of its own: every other test sets a
// list of its own. The list names the modules the Windows way, in lower case; they are
// found as they are named on disk.
#include <gtest/gtest.h>

#include "PVHeapWatch/memory_track.h"
#include "acdb/heap_operators.h"
#include "calc_module_fixture.h"
#include "temp_dir.h"
#include "win32/ascii_fold.h"
#include "win32/module.h"

namespace {

constexpr const char* kNoModuleNote = "没有监视任何模块：所列模块均未装载（quantityrun.arx、pvbasetools.arx、";

TEST(DefaultLeakModules, HookTheSystemsModulesAsNamedOnDisk) {
    pv::test::TempDir folder;
    const std::string log = folder.File("Leaks.log");
    CMemoryTrackFactory::SetLogFileName(log);

    // Nothing of the list is loaded yet: the report's count of 0 says so.
    CMemoryTrackFactory::SetTestLeakMode(1);
    EXPECT_FALSE(CMemoryTrackFactory::HooksInstalled());
    EXPECT_EQ(CMemoryTrackFactory::GetInstance()->OutputResult(log), 0);
    std::string text = pv::test::ReadGbkFile(log);
    EXPECT_EQ(text.rfind(std::string("\r\n共发现内存泄露的对象数量：0\r\n\n\r\n") + kNoModuleNote, 0), 0u) << text;

    for (const char* file : {"QuantityRun.arx", "PvBaseTools.arx"}) {
        SCOPED_TRACE(file);
        HMODULE module = LoadLibraryA(file);
        ASSERT_NE(module, nullptr) << pv::module::LastLoadError();
        EXPECT_EQ(GetModuleHandleA(pv::win32::LowerAscii(file).c_str()), module);
    }
    CMemoryTrackFactory::SetTestLeakMode(1);
    ASSERT_TRUE(CMemoryTrackFactory::HooksInstalled());
    const pv::acdb::HeapEntryPoints quantityRun = pv::acdb::ModuleHeapEntryPoints(GetModuleHandleA("quantityrun.arx"));
    ASSERT_NE(quantityRun, pv::acdb::RealHeapEntryPoints());
    EXPECT_EQ(pv::acdb::ModuleHeapEntryPoints(GetModuleHandleA("pvbasetools.arx")), quantityRun);

    // A block the module takes and keeps is the report's one leak, and no note follows.
    void* kept = quantityRun.alloc(48);
    EXPECT_EQ(CMemoryTrackFactory::GetInstance()->OutputResult(log), 1);
    text = pv::test::ReadGbkFile(log);
    const std::size_t second = text.rfind("\r\n共发现内存泄露的对象数量：");
    ASSERT_NE(second, std::string::npos) << text;
    const std::string expected = "\r\n共发现内存泄露的对象数量：1\r\n\n\r\n对象地址：" +
                                 std::to_string(reinterpret_cast<std::intptr_t>(kept)) + "\r\n";
    EXPECT_EQ(text.substr(second, expected.size()), expected) << text;
    quantityRun.release(kept);
    CMemoryTrackFactory::SetTestLeakMode(0);
    CMemoryTrackFactory::SetLogFileName("");
}

}  // namespace
