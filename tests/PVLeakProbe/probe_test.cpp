#include <gtest/gtest.h>

#include "PVHeapWatch/exception_info.h"
#include "ShareFacts/ComData.h"
#include "acdb/heap_operators.h"
#include "acrx/acut.h"
#include "leak_table.h"
#include "mfc/dialog.h"
#include "mfc/dialog_driver.h"
#include "module_records.h"
#include "probe_state.h"
#include "settings_dialog.h"
#include "temp_dir.h"
#include "win32/codepage.h"
#include "win32/message_sink.h"
#include "win32/module.h"

namespace {

using namespace pv::leakprobe;

constexpr const char* kTested = "LeakProbeTestModule.arx";
constexpr const char* kWithoutSwitches = "pvcalctest.arx";

class Probe : public testing::Test {
protected:
    Probe() {
        CComData::SetComParUserDir(folder.path().c_str());
        tested = LoadLibraryA(kTested);
        EXPECT_NE(tested, nullptr) << pv::module::LastLoadError();
        State().records.clear();
        State().table.Clear();
        State().comSpy = false;
    }
    ~Probe() override {
        for (ModuleRecord& record : State().records)
            if (record.hooked) UnhookModuleHeap(GetModuleHandleA(record.name.c_str()));
        State().records.clear();
        State().table.Clear();
        CComData::SetComParUserDir("");
        FreeLibrary(tested);
    }

    // In code page 936, as the profile functions write it.
    void WriteModuleList(const std::vector<std::string>& names) {
        std::string text = "[module_num]\r\nnum=" + std::to_string(names.size()) + "\r\n[module_name]\r\n";
        for (std::size_t i = 0; i < names.size(); ++i)
            text += "module" + std::to_string(i + 1) + "=" + names[i] + "\r\n";
        folder.Write("Modulelist.ini", pv::codepage::Utf8ToGbk(text));
    }

    bool Redirected(const char* module) {
        return pv::acdb::ModuleHeapEntryPoints(GetModuleHandleA(module)) != pv::acdb::RealHeapEntryPoints();
    }

    template <typename Function>
    Function Export(const char* name) {
        return reinterpret_cast<Function>(GetProcAddress(tested, name));
    }

    pv::test::TempDir folder;
    HMODULE tested = nullptr;
};

TEST_F(Probe, TheModuleListIsReadFromTheLastKeyDown) {
    WriteModuleList({"A.arx", "B.arx", "AVeryLongModuleNameIndeed.arx"});
    const std::vector<ModuleRecord> records = ReadModuleList(ModuleListFile());
    ASSERT_EQ(records.size(), 3u);
    // Long names stay whole: a cut name would name no module.
    EXPECT_EQ(records[0].name, "AVeryLongModuleNameIndeed.arx");
    EXPECT_EQ(records[1].name, "B.arx");
    EXPECT_EQ(records[2].name, "A.arx");
    EXPECT_FALSE(records[0].hooked);
    EXPECT_TRUE(ReadModuleList(folder.File("missing.ini")).empty());
}

// "num" is a count from a file anyone can edit: the list holds no more records than the
// file has entries (a huge count once made start-up read the file two billion times),
// and a gap among the keys still gives its empty record.
TEST_F(Probe, TheModuleListCountsNoFurtherThanTheFileHolds) {
    struct Case {
        const char* num;
        const char* entries;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"2000000000", "module1=A.arx\r\nmodule2=B.arx\r\n", {"B.arx", "A.arx"}},
        {"3", "module1=A.arx\r\nmodule3=C.arx\r\nmodule4=D.arx\r\n", {"C.arx", "", "A.arx"}},
        {"-5", "module1=A.arx\r\n", {}},
    };
    for (const Case& c : cases) {
        folder.Write("Modulelist.ini",
                     std::string("[module_num]\r\nnum=") + c.num + "\r\n[module_name]\r\n" + c.entries);
        std::vector<std::string> names;
        for (const ModuleRecord& record : ReadModuleList(ModuleListFile())) names.push_back(record.name);
        EXPECT_EQ(names, c.names) << "num=" << c.num;
    }
}

// A module path is held to what a path may be, MAX_PATH - 1 bytes of the file's code page
// (a character of Chinese takes two there, three in memory): a longer one is refused with
// a message, never cut to another file's name. Found by fuzzing, where the harness's
// reading cut such a value and the reader's kept it whole.
TEST_F(Probe, TheModuleListRefusesAPathLongerThanAPathMayBe) {
    std::string chinese;
    for (int i = 0; i < 129; ++i) chinese += "模";
    struct Case {
        std::string path;
        bool kept;
        std::size_t fileBytes;
    };
    const Case cases[] = {
        {std::string(MAX_PATH - 1, 'a'), true, 259},
        {std::string(MAX_PATH, 'a'), false, 260},
        {"/opt/" + std::string(291, 'm') + ".arx", false, 300},
        {chinese + "x", true, 259},
        {chinese + "模", false, 260},
    };
    for (const Case& c : cases) {
        WriteModuleList({c.path, "B.arx"});
        pv::ui::RecordingMessageSink sink;
        pv::ui::ScopedMessageSink scope(sink);
        const std::vector<ModuleRecord> records = ReadModuleList(ModuleListFile());
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].name, "B.arx");
        EXPECT_EQ(records[1].name, c.kept ? c.path : std::string()) << c.fileBytes;
        if (c.kept) {
            EXPECT_TRUE(sink.Texts().empty()) << c.fileBytes;
        } else {
            ASSERT_EQ(sink.Texts().size(), 1u) << c.fileBytes;
            EXPECT_EQ(sink.Texts()[0], "模块列表" + ModuleListFile() + "中module1的模块路径长" +
                                           std::to_string(c.fileBytes) + "字节，超过259字节，该项不作为模块读入");
        }
    }
}

TEST_F(Probe, TheDialogMovesModulesAndOkHooksEachOnce) {
    WriteModuleList({kWithoutSwitches, kTested});
    pv::ui::QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend scope(backend);
    AcCommandLineTranscript::instance().clear();
    std::string listed;
    backend.Queue([&](pv::ui::DialogDriver& dialog) {
        listed = dialog.Dump();
        dialog.Select("IDC_UNTESTED", kTested);
        dialog.Click("IDC_TO_TESTED");
        dialog.Check("IDC_TEST_COM");
        dialog.Ok();
    });
    CSettingDLG first;
    EXPECT_EQ(first.DoModal(), IDOK);
    EXPECT_NE(listed.find(kTested), std::string::npos) << listed;
    EXPECT_TRUE(Redirected(kTested));
    EXPECT_FALSE(Redirected(kWithoutSwitches));
    EXPECT_TRUE(State().comSpy);
    EXPECT_EQ(AcCommandLineTranscript::instance().take(), "SetHookNew 1\n");

    // The tested module's heap calls now reach the table.
    Export<void (*)()>("LeakOne")();
    EXPECT_EQ(State().table.Count(), 1u);
    const std::string xml = LeakReportXml(State().table, "12/12/26", "20:00:00");
    EXPECT_NE(xml.find("<LEAK requestID=\""), std::string::npos);
    EXPECT_NE(xml.find("size=\"48\" >\n<STACKENTRY decl=\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("LeakOneCommand"), std::string::npos) << xml;
    Export<void (*)()>("FreeAll")();
    EXPECT_EQ(State().table.Count(), 0u);

    // OK again with the same choice hooks nothing twice; moving it back unhooks it.
    AcCommandLineTranscript::instance().clear();
    backend.Queue([](pv::ui::DialogDriver& dialog) { dialog.Ok(); });
    backend.Queue([](pv::ui::DialogDriver& dialog) {
        dialog.Select("IDC_TESTED", kTested);
        dialog.Click("IDC_TO_UNTESTED");
        dialog.Check("IDC_NO_COM");
        dialog.Ok();
    });
    CSettingDLG second, third;
    EXPECT_EQ(second.DoModal(), IDOK);
    EXPECT_TRUE(Redirected(kTested));
    EXPECT_EQ(third.DoModal(), IDOK);
    EXPECT_FALSE(Redirected(kTested));
    EXPECT_FALSE(State().comSpy);
    EXPECT_EQ(AcCommandLineTranscript::instance().take(), "SetHookNew 0\n");
}

TEST_F(Probe, AModuleWithoutSwitchesKeepsTheDialogOpen) {
    WriteModuleList({kWithoutSwitches});
    ASSERT_NE(LoadLibraryA(kWithoutSwitches), nullptr);
    pv::ui::QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend dialogs(backend);
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink messages(sink);
    bool stillOpen = false;
    backend.Queue([&](pv::ui::DialogDriver& dialog) {
        dialog.Select("IDC_UNTESTED", kWithoutSwitches);
        dialog.Click("IDC_TO_TESTED");
        dialog.Ok();
        stillOpen = dialog.IsOpen();
    });
    CSettingDLG dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{MissingSwitchesMessage(kWithoutSwitches)});
}

TEST_F(Probe, ReportsAreNamedWithSuccessiveLetters) {
    ReportNames names;
    EXPECT_EQ(names.Next("/tmp", "cadhost"), "/tmp/cadhost.memA.xml-leaks");
    EXPECT_EQ(names.Next("/tmp", "cadhost"), "/tmp/cadhost.memB.xml-leaks");
}

TEST_F(Probe, TheTableKeepsOneChainPerBucketAndTheReportEscapesNothingItNeedNot) {
    LeakTable table;
    table.Insert(0x400, 8, {});
    table.Insert(0x401, 16, {});
    table.Insert(0x800, 24, {});  // same bucket as 0x400, after it
    table.Insert(0x800, 32, {});
    table.Remove(0x800);  // every record of the address
    EXPECT_EQ(LeakReportXml(table, "12/12/26", "20:00:00"),
              "<MEMREPORT date=\"12/12/26\" time=\"20:00:00\" >\n"
              "<LEAK requestID=\"1024\" size=\"8\" >\n</LEAK>\n"
              "<LEAK requestID=\"1025\" size=\"16\" >\n</LEAK>\n"
              "</MEMREPORT>\n");
}

}  // namespace
