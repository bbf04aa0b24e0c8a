/*
 * Checks the log and the stack file left behind when a calculation fails. Each test points the
 * global project directory at a temporary folder, runs the log or the guards, and reads the files
 * back. The guards turn an exception or a fault into a false return and a record, so the caller
 * can go on with the next object. The log is written in GBK, so expected text is converted before
 * comparing.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

#include "PVHeapWatch/exception_info.h"
#include "QuantityRun/CalGuard.h"
#include "QuantityRun/CalLog.h"
#include "ShareFacts/ComData.h"
#include "temp_dir.h"
#include "win32/codepage.h"

namespace {

using pv::test::TempDir;

class CalLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory and the flag are global, so each test sets them afresh and does not
        // inherit a failure from an earlier one.
        CComData::SetComParPrjDir(project_.path().c_str());
        globalExceptionInfo.SetMissCalFlag(false);
    }
    void TearDown() override { CComData::SetComParPrjDir(""); }

    std::string Log() const { return TempDir::Read(project_.File("计算日志.txt")); }
    std::string StackFile() const { return pv::codepage::GbkToUtf8(TempDir::Read(project_.File("stack.yxl"))); }
    static std::string Gbk(const std::string& utf8) { return pv::codepage::Utf8ToGbk(utf8); }

    TempDir project_;
};

TEST_F(CalLogTest, ARunWithoutFailuresLeavesTheHeaderOnly) {
    // The older lines must be gone after the reset, as a log describes one run only.
    project_.Write("计算日志.txt", "an older run's lines\r\n");
    ResetCalLog();
    // Comparing raw bytes fixes the encoding and the CR LF ending without relying on the
    // conversion helper.
    EXPECT_EQ(pv::test::Hex(Log()),
              "B9 B9 BC FE C3 FB B3 C6 2C CE BB D6 C3 2C B9 B9 BC FE C0 E0 D0 CD 2C 68 61 6E 64 6C 65 2C "
              "B3 F6 B4 ED D0 C5 CF A2 0D 0A");
    EXPECT_FALSE(globalExceptionInfo.GetMissCalFlag());
}

TEST_F(CalLogTest, EveryRecordKeepsItsFiveColumns) {
    ResetCalLog();
    CCalLog log;
    log.LogFailedHandle("2A7");
    log.LogFailedKind("钢结构\\梁\\主梁");
    // The last part of the path repeats the object's name and is cut off in the type column. A
    // path without a backslash, such as GL3, stays whole, and so does one whose only backslash
    // comes first, such as \GL4.
    log.LogFailed("GL1", "A/1-2", "钢结构\\梁\\主梁\\GL1", "1F");
    log.LogObject("GL2", "B/3", "钢结构\\梁\\主梁\\GL2", "20", "计算型钢涂层厚度实体出错");
    log.LogObject("", "", "GL3", "21", "");
    // A field with a comma or a quote is put in quotes and its inner quotes are doubled, so the
    // row still splits into five columns.
    log.LogObject("G,L\"4", "C,1", "\\GL4", "22", "计算失败");
    log.LogFailedRun();
    EXPECT_TRUE(globalExceptionInfo.GetMissCalFlag());
    EXPECT_EQ(Log(), Gbk("构件名称,位置,构件类型,handle,出错信息\r\n"
                         ",,,2A7, 计算失败\r\n"
                         " , ,钢结构\\梁\\主梁, ,计算失败\r\n"
                         "GL1,A/1-2,钢结构\\梁\\主梁,1F,计算失败\r\n"
                         "GL2,B/3,钢结构\\梁\\主梁,20,计算型钢涂层厚度实体出错\r\n"
                         ",,GL3,21,\r\n"
                         "\"G,L\"\"4\",\"C,1\",\\GL4,22,计算失败\r\n"
                         "整体计算失败\r\n"));
}

TEST_F(CalLogTest, AFileThatCannotBeWrittenDropsTheLineAndStillSetsTheFlag) {
    // The folder does not exist and is not created, so the log file cannot be opened.
    CComData::SetComParPrjDir((project_.path() / "missing folder").c_str());
    CCalLog log;
    EXPECT_FALSE(log.WriteLine("x"));
    log.LogFailedHandle("1");
    EXPECT_TRUE(globalExceptionInfo.GetMissCalFlag());
}

TEST_F(CalLogTest, AFaultInOneObjectIsRecordedAndTheNextObjectIsCalculated) {
    ResetCalLog();
    CCalObjectInfo info;
    info.m_strDispName = "GL1";
    info.m_strPosition = "A/1";
    info.m_strAttName = "钢结构\\梁\\主梁\\GL1";
    info.m_strHandle = "1F";

    // The raised signal stands in for a memory fault inside one object's calculation.
    EXPECT_FALSE(GuardObject("1F", info, [] { std::raise(SIGSEGV); }));
    // The counter already gives the number of the next block, so the one just written is one less.
    // It is not fixed, because the counter is global and other tests may have raised it.
    const int block = globalExceptionInfo.GetCallStackNum() - 1;
    bool nextCalculated = false;
    EXPECT_TRUE(GuardObject("20", info, [&] { nextCalculated = true; }));
    EXPECT_TRUE(nextCalculated);

    const std::string stack = StackFile();
    const std::string blockStart = "\nstack" + std::to_string(block) + " start\n";
    const std::string blockEnd = "stack" + std::to_string(block) + " end\n";
    // -1073741819 is 0xC0000005 as a signed number, the Windows code for an access violation.
    const std::string handlerText = "1F计算时异常，堆栈如上：exceptcode -1073741819, stack" + std::to_string(block);
    const auto start = stack.find(blockStart);
    ASSERT_NE(start, std::string::npos) << stack;
    const auto end = stack.find(blockEnd, start);
    ASSERT_NE(end, std::string::npos) << stack;
    // The handler's text must follow directly on the end line of its own block.
    EXPECT_EQ(stack.substr(end + blockEnd.size(), handlerText.size()), handlerText);
    EXPECT_EQ(Log(), Gbk("构件名称,位置,构件类型,handle,出错信息\r\nGL1,A/1,钢结构\\梁\\主梁,1F,计算失败\r\n"));
}

TEST_F(CalLogTest, KindAndRunGuardsWriteTheirOwnRecords) {
    ResetCalLog();
    EXPECT_FALSE(GuardKind("钢结构\\梁\\主梁", [] { throw std::runtime_error("broken"); }));
    EXPECT_FALSE(GuardRun([] { throw std::runtime_error("broken"); }));
    EXPECT_TRUE(GuardRun([] {}));
    const std::string stack = StackFile();
    // -529697949 is 0xE06D7363 as a signed number, the code under which Visual C++ raises C++
    // exceptions.
    EXPECT_NE(stack.find("钢结构\\梁\\主梁计算时异常，堆栈如上：exceptcode -529697949, stack"), std::string::npos);
    EXPECT_NE(stack.find("整体计算时异常，堆栈如上：exceptcode -529697949, stack"), std::string::npos);
    // Two records for three guarded calls: the run that succeeds adds none.
    EXPECT_EQ(Log(), Gbk("构件名称,位置,构件类型,handle,出错信息\r\n"
                         " , ,钢结构\\梁\\主梁, ,计算失败\r\n"
                         "整体计算失败\r\n"));
}

}  // namespace
