/*
 * Checks how faults in the calculation module are recorded in a stack file and later turned into a
 * readable report. A fault is caught by a guarded call, its stack is held in CExceptionInfo and
 * written as raw module offsets, and a message line follows. The report takes the stacks still
 * held and those read back from the file, puts function and line to the addresses and appends the
 * result to the same file. Further tests cover the rebasing of stored offsets, the lookup of a
 * module by address, the choice of file and the messages on failed writes. The project and user
 * folders are static settings that decide where the file lies.
 */
#include <gtest/gtest.h>

#include "PVHeapWatch/exception_info.h"
#include "PVHeapWatch/guard.h"
#include "ShareFacts/ComData.h"
#include "calc_module_fixture.h"
#include "mfc/dialog.h"
#include "temp_dir.h"
#include "win32/codepage.h"
#include "win32/message_sink.h"
#include "win32/module.h"
#include "win32/paths.h"

namespace {

using pv::test::LoadCalcModule;
using pv::test::ReadGbkFile;

// A project folder of its own for each test.
class StackFile : public testing::Test {
protected:
    // Must run before a test creates its CExceptionInfo, as the name of the stack file follows
    // from the project folder.
    StackFile() { CComData::SetComParPrjDir(folder.path().c_str()); }
    ~StackFile() override {
        // Both settings outlive the test and would otherwise name a folder that is about to be
        // deleted.
        CComData::SetComParPrjDir("");
        CComData::SetComParUserDir("");
    }

    // Records one fault of the given kind the way the calculation does.
    void RecordFault(CExceptionInfo& info, int kind, const char* object) {
        ExceptionRecord record;
        ExceptionContext context;
        // GuardedCall returns false when the call faulted, and record and context then describe
        // the fault. A failed assertion leaves just this helper; the calling test runs on.
        ASSERT_FALSE(pv::heapwatch::GuardedCall([&] { LoadCalcModule().calculate(kind); }, record, context));
        info.SetExceptionInfo(record, context, record.code);
        // The stack has been added by now, so the count is one more than its index: the first
        // fault is written as stack0.
        info.LogExceptionInfo(std::string(object) + "计算时异常，堆栈如上：exceptcode " + std::to_string(record.code) +
                              ", stack" + std::to_string(info.GetCallStackNum() - 1));
    }

    // How often `piece` occurs in `text`.
    static std::size_t Count(const std::string& text, const std::string& piece) {
        std::size_t count = 0;
        for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
        return count;
    }

    pv::test::TempDir folder;
    std::string stackFile = folder.File("stack.yxl");
};

TEST_F(StackFile, FaultsWriteRawBlocksThatTheReportSymbolisesToTheFunctionAndLine) {
    CExceptionInfo info;
    info.LogExceptionInfo("开始计算： 20261212200000\n");
    RecordFault(info, 1, "GL-1");
    RecordFault(info, 2, "GL-2");

    const std::string raw = ReadGbkFile(stackFile);
    EXPECT_EQ(raw.rfind("开始计算： 20261212200000\n\nstack0 start\nREip=", 0), 0u) << raw;
    EXPECT_NE(raw.find(",module=pvcalctest.arx\n"), std::string::npos) << raw;
    EXPECT_EQ(raw.find("REip=0,"), std::string::npos) << raw;  // the end of the stack is no frame
    // 3221225477 is 0xC0000005, the Windows code for an access violation; 3221225620 in the second
    // block is 0xC0000094, an integer division by zero.
    EXPECT_NE(raw.find("stack0 end\nGL-1计算时异常，堆栈如上：exceptcode 3221225477, stack0\nstack1 start\n"),
              std::string::npos)
        << raw;
    EXPECT_NE(raw.find("stack1 end\nGL-2计算时异常，堆栈如上：exceptcode 3221225620, stack1"), std::string::npos);
    // The code page of the file is 936.
    EXPECT_NE(pv::test::TempDir::Read(stackFile).find(pv::codepage::Utf8ToGbk("计算时异常")), std::string::npos);

    // The report lists the two stacks still held, then the two read back from the file.
    info.OutErrorReportFile(stackFile);
    // Writing the report empties the list of held stacks, so a further report would not list them
    // again from memory.
    EXPECT_EQ(info.GetCallStackNum(), 0);
    EXPECT_EQ(info.GetFileName(), stackFile);
    // The report is appended, so cutting off the length of the raw text leaves the report alone.
    const std::string report = ReadGbkFile(stackFile).substr(raw.size());
    EXPECT_EQ(report.rfind("\n\nstack0 start\n\n", 0), 0u) << report;
    EXPECT_NE(report.find("\nstack3 over\n\n\n\n"), std::string::npos) << report;
    const std::string faultLine = "(pvcalctest.arx):";
    const std::string where = "calc_module.cpp (" + std::to_string(LoadCalcModule().nullDereferenceLine()) + "): ";
    // The null dereference was recorded once but is listed twice: as a held stack and as one read
    // back from the file.
    EXPECT_EQ(Count(report, where), 2u) << report;
    EXPECT_NE(report.find(faultLine), std::string::npos);
    EXPECT_NE(report.find("ReadThroughNull"), std::string::npos);
}

TEST_F(StackFile, ReportingAFileTwiceReadsOnlyItsRawBlocks) {
    CExceptionInfo info;
    RecordFault(info, 1, "A");
    RecordFault(info, 3, "B");
    CExceptionInfo fresh;  // a later session: nothing held
    // With nothing held, both stacks of this report come from the raw blocks in the file.
    fresh.OutErrorReportFile(stackFile);
    const std::string afterFirst = ReadGbkFile(stackFile);
    fresh.OutErrorReportFile(stackFile);
    const std::string second = ReadGbkFile(stackFile).substr(afterFirst.size());

    // Symbolised lines (even those holding "start" or "end") open no stacks: the second
    // report is the first one again.
    const std::size_t firstBlock = afterFirst.find("\n\nstack0 start\n\n");
    ASSERT_NE(firstBlock, std::string::npos);
    EXPECT_EQ(second, afterFirst.substr(firstBlock));
    // Had the second reading taken the blocks of the first report for raw ones, there would be
    // more than two here.
    EXPECT_EQ(Count(second, " start\n"), 2u) << second;
}

TEST_F(StackFile, TheReportWorksOnTheFileTheUserChooses) {
    CExceptionInfo info;
    RecordFault(info, 1, "A");
    const std::string before = ReadGbkFile(stackFile);
    pv::ui::QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend scope(backend);
    // One queued answer serves one call of OutErrorReportFile without a name. An empty list stands
    // for Cancel, after which the file is unchanged and the stack is still held.
    backend.QueueFiles({});  // Cancel
    info.OutErrorReportFile();
    EXPECT_EQ(ReadGbkFile(stackFile), before);
    EXPECT_EQ(info.GetCallStackNum(), 1);

    // The chosen file is empty, so the stack0 in its report can come from nowhere but the held
    // stack.
    const std::string chosen = folder.Write("chosen.yxl", "");
    backend.QueueFiles({chosen});
    info.OutErrorReportFile();
    EXPECT_EQ(info.GetFileName(), chosen);
    EXPECT_NE(ReadGbkFile(chosen).find("\nstack0 over\n"), std::string::npos);
    EXPECT_EQ(info.GetCallStackNum(), 0);
}

TEST_F(StackFile, RecordsAreRebasedOnTheModulesLoadedNow) {
    LoadCalcModule();
    CallStack modules;
    // The list shows the modules loaded at this moment, so the calculation module has to be loaded
    // first.
    StackWalker().GetSortedModuleList(modules);
    CModule calc;
    // The upper-case name finds a module recorded in lower case elsewhere: the lookup ignores
    // case.
    ASSERT_TRUE(modules.GetModuleList().GetModuleByName("PVCALCTEST.ARX", calc));

    // Four blocks: one with modules that are not loaded, an empty one, one with CRLF line ends,
    // and a symbolised one from an earlier report, which must not be read as a stack.
    const std::string file =
        folder.Write("old.yxl",
                     "\nstack0 start\nREip=16,module=nosuch.so\nREip=-5,module=unKnown\nstack0 end\n"
                     "\nstack1 start\nstack1 end\n"
                     "\nstack2 start\r\nREip=4096,module=pvcalctest.arx\r\nstack2 end\r\n"
                     "\n\nstack0 start\n\n0000 (x): Append end: start\n\n\nstack0 over\n\n\n\n");
    CallStack stack;
    stack.ReadREipToEipStack(file);
    // The empty block counts as a stack and the symbolised one does not, which gives three. The
    // assertions stop the test before an index below could go out of range.
    ASSERT_EQ(stack.GetStackNum(), 3);
    ASSERT_EQ(stack.GetAddressListNum(), 3);
    // Without a loaded module there is no base to add, so the stored numbers come back unchanged,
    // the negative one converted to the unsigned address type.
    EXPECT_EQ(stack.GetEipStackOfIndex(0), (std::vector<StackAddress>{16, static_cast<StackAddress>(-5)}));
    EXPECT_TRUE(stack.GetEipStackOfIndex(1).empty());
    // A stored offset is added to the base the module has now, which may differ from its base when
    // the stack was recorded.
    EXPECT_EQ(stack.GetEipStackOfIndex(2), (std::vector<StackAddress>{calc.GetModule() + 4096}));

    CallStack none;
    none.ReadREipToEipStack(folder.File("missing.yxl"));
    EXPECT_EQ(none.GetStackNum(), 0);
}

TEST_F(StackFile, ModuleOfAnAddressNeedsTheAddressInsideItsImage) {
    // The modules are added with the higher address first, so the lookup must not depend on the
    // order of adding.
    CModuleList list;
    list.AddModuleToList(CModule("b.so", 0x5000, 0x1000));
    list.AddModuleToList(CModule("a.so", 0x1000, 0x800));
    list.AddModuleToList(CModule("again.so", 0x1000, 0x10));  // same address: not added
    const struct {
        StackAddress address;
        const char* module;
    } cases[] = {{0x0FFF, nullptr}, {0x1000, "a.so"}, {0x17FF, "a.so"},
                 {0x1800, nullptr}, {0x5FFF, "b.so"}, {0x6000, nullptr}};
    // An image covers its base up to, but not including, base plus size: a.so spans 0x1000 to
    // 0x17FF, and 0x1800 already belongs to no module.
    for (const auto& c : cases) {
        CModule found;
        EXPECT_EQ(list.GetModuleOfEip(c.address, found), c.module != nullptr) << c.address;
        if (c.module) {
            EXPECT_EQ(found.GetModuleName(), c.module);
        }
    }
    EXPECT_EQ(list.Modules().size(), 2u);
}

TEST_F(StackFile, WithoutAProjectTheFileGoesToTheUserFolder) {
    // The fixture has set a project folder, which takes precedence, so it is cleared to reach the
    // user folder. The file name differs there as well.
    CComData::SetComParPrjDir("");
    CComData::SetComParUserDir(folder.path().c_str());
    EXPECT_EQ(pv::heapwatch::StackFileName(), pv::path::Join(folder.path().string(), "异常.yxl"));
    CExceptionInfo info;
    EXPECT_EQ(info.GetFileName(), pv::heapwatch::StackFileName());
}

TEST_F(StackFile, AFileThatCannotBeWrittenIsReported) {
    CComData::SetComParPrjDir(folder.File("no-such-folder").c_str());
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    CExceptionInfo info;
    RecordFault(info, 1, "A");
    info.LogCallStack(folder.File("no-such-folder/report.yxl").c_str());
    // Three writes fail in turn: the raw stack and the message line within RecordFault, then the
    // report, which has a text of its own.
    EXPECT_EQ(sink.Texts(), (std::vector<std::string>{"写调试出错", "写调试出错", "写堆栈出错"}));
}

}  // namespace
