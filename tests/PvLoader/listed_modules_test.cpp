// The start-up loader over module lists of every shape, with modules registered in
// the process: what loads, in which order, and what the command line shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PvLoader/ListedModules.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "temp_dir.h"
#include "win32/codepage.h"

namespace {

// Names of the modules that got the init message, in order of arrival. It outlives a single case,
// so it is cleared before each load.
std::vector<std::string> gInitialised;

// The entry point is a plain function that is not told its module's name, so each N gives a
// function of its own. N must pick the same name here as in SetUp's registration.
template <int N>
AcRx::AppRetCode RecordingModule(AcRx::AppMsgCode msg, void* appId) {
    static const char* const names[] = {"A.arx", "B.arx", "50%d.arx", "钢构.arx"};
    if (msg == AcRx::kInitAppMsg) {
        gInitialised.push_back(names[N]);
        // ObjectARX keeps an application locked in memory until it is unlocked; without this,
        // unloadAll could not take it out between cases.
        acrxDynamicLinker->unlockApplication(appId);
    }
    return AcRx::kRetOK;
}

// The transcript with each reason a module did not load (after "：") written "<why>";
// the reasons themselves are tested below.
std::string WithoutReasons(std::string transcript) {
    // The full-width colon takes several bytes in UTF-8, so the code steps over it by mark.size(),
    // not by one.
    const std::string mark = "：";
    for (std::size_t at = transcript.find(mark); at != std::string::npos; at = transcript.find(mark, at + 1)) {
        // A reason runs to the end of its line. The line break stays, so "NoSuch.arx：some
        // reason\n" becomes "NoSuch.arx：<why>\n".
        const std::size_t end = transcript.find('\n', at);
        transcript.replace(at + mark.size(), end - at - mark.size(), "<why>");
    }
    return transcript;
}

// Fails on the init message alone, which is the answer that makes the linker report a refusal.
AcRx::AppRetCode RefusingModule(AcRx::AppMsgCode msg, void*) {
    return msg == AcRx::kInitAppMsg ? AcRx::kRetError : AcRx::kRetOK;
}

class ListedModules : public ::testing::Test {
protected:
    void SetUp() override {
        acrxDynamicLinker->registerModule("A.arx", RecordingModule<0>);
        acrxDynamicLinker->registerModule("B.arx", RecordingModule<1>);
        acrxDynamicLinker->registerModule("50%d.arx", RecordingModule<2>);
        acrxDynamicLinker->registerModule("钢构.arx", RecordingModule<3>);
    }
};

TEST_F(ListedModules, EachListedModuleLoadsInLineOrderAndIsEchoed) {
    // The literals here are UTF-8, but the list file holds code page 936. The row using this name
    // expects UTF-8 in both the module name and the transcript, so the loader has to convert.
    const std::string gbkName = pv::codepage::Utf8ToGbk("钢构.arx");
    const struct {
        const char* what;
        std::optional<std::string> list;  // none: the file is missing (or a folder, when unreadable)
        std::vector<std::string> loaded;
        std::string transcript;
        bool unreadable = false;
    } cases[] = {
        {"empty list", "", {}, "加载完毕\n"},
        {"LF lines", "A.arx\nB.arx\n", {"A.arx", "B.arx"}, "A.arx\nB.arx\n加载完毕\n"},
        {"empty lines and CR LF pairs skipped",
         "\r\n\nB.arx\r\n\r\n\r\nA.arx\r\n\n",
         {"B.arx", "A.arx"},
         "B.arx\nA.arx\n加载完毕\n"},
        {"last line without a break", "A.arx\r\nB.arx", {"A.arx", "B.arx"}, "A.arx\nB.arx\n加载完毕\n"},
        {"a module that does not load is echoed, the next still loads",
         "NoSuch.arx\nA.arx\n",
         {"A.arx"},
         "NoSuch.arx\n未能加载 NoSuch.arx：<why>\nA.arx\n加载完毕\n"},
        {"a line of blanks is a name", " \nA.arx\n", {"A.arx"}, " \n未能加载  ：<why>\nA.arx\n加载完毕\n"},
        {"a percent sign is echoed as it stands", "50%d.arx\n", {"50%d.arx"}, "50%d.arx\n加载完毕\n"},
        {"names in code page 936", gbkName + "\r\n", {"钢构.arx"}, "钢构.arx\n加载完毕\n"},
        {"a listed module loaded already", "A.arx\nA.arx\n", {"A.arx"}, "A.arx\nA.arx\n加载完毕\n"},
        {"missing list", std::nullopt, {}, "无法读取模块列表 <list>，未加载模块\n"},
        {"unreadable list", std::nullopt, {}, "无法读取模块列表 <list>，未加载模块\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const pv::test::TempDir folder;
        const std::string list = folder.File("acad.rx");
        // A row without a list writes no file. That differs from the empty list, whose file exists
        // and which still ends in the closing message.
        if (c.list) folder.Write("acad.rx", *c.list);
        if (c.unreadable) std::filesystem::create_directory(list);  // opens, but does not read
        // Both records belong to the process and would otherwise still hold what the previous row
        // left.
        gInitialised.clear();
        AcCommandLineTranscript::instance().clear();

        pvloader::LoadListedModules(list);

        EXPECT_EQ(gInitialised, c.loaded);
        std::string transcript = AcCommandLineTranscript::instance().take();
        // The folder differs from case to case, so its path is swapped for a fixed word that the
        // table can hold.
        if (const auto at = transcript.find(list); at != std::string::npos)
            transcript.replace(at, list.size(), "<list>");
        EXPECT_EQ(WithoutReasons(transcript), c.transcript);
        // A module still loaded is not initialised again, as the row naming A.arx twice shows.
        // Without this call the next row's list of loaded modules would come out short.
        acrxDynamicLinker->unloadAll();
    }
}

// Each module that does not load is named with the dynamic linker's reason; paths are
// sought below the list's folder, whichever folder the host stands in.
TEST_F(ListedModules, AFailedModuleIsNamedWithItsReason) {
    // Registered by name but with no function behind it, so it is found and then fails for want of
    // an entry point.
    acrxDynamicLinker->registerModule("NoEntry.arx", nullptr);
    acrxDynamicLinker->registerModule("Refuses.arx", RefusingModule);
    const pv::test::TempDir folder;
    std::filesystem::create_directories(folder.path() / "sub");
    // This file exists but is no library. The reason then comes from the system, so the check
    // below stops after the path and colon.
    folder.Write("sub/Bad.arx", "not a module\n");
    const std::string list = folder.Write("acad.rx", "sub/None.arx\nsub/Bad.arx\nNoEntry.arx\nRefuses.arx\n");
    const std::string dir = folder.path().string();
    AcCommandLineTranscript::instance().clear();

    pvloader::LoadListedModules(list);

    const std::string transcript = AcCommandLineTranscript::instance().take();
    EXPECT_NE(transcript.find("未能加载 sub/None.arx：module " + dir + "/sub/None.arx not found"), std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("未能加载 sub/Bad.arx：" + dir + "/sub/Bad.arx: "), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("未能加载 NoEntry.arx：no entry point acrxEntryPoint\n"), std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("未能加载 Refuses.arx：the module refused to initialise\n"), std::string::npos)
        << transcript;
    acrxDynamicLinker->unloadAll();
}

TEST_F(ListedModules, RelativeNamesAreSoughtFromTheListsFolder) {
    const pv::test::TempDir folder;
    std::filesystem::create_directories(folder.path() / "sub");
    std::filesystem::copy_file(PV_LOADER_PROBE, folder.path() / "sub" / "Deep.arx");
    std::filesystem::copy_file(PV_LOADER_PROBE, folder.path() / "Beside.arx");
    // The backslash must work as a folder separator when the file is sought, yet the echo expected
    // below keeps the name as listed.
    const std::string list = folder.Write("acad.rx", "sub\\Deep.arx\nBeside.arx\n");
    // The host stands in another folder, which holds neither module.
    const pv::test::TempDir elsewhere;
    const std::filesystem::path before = std::filesystem::current_path();
    // The current folder belongs to the whole process. It is put back straight after the load,
    // before the checks and before the temporary folder goes away.
    std::filesystem::current_path(elsewhere.path());
    AcCommandLineTranscript::instance().clear();

    pvloader::LoadListedModules(list);

    std::filesystem::current_path(before);
    EXPECT_EQ(AcCommandLineTranscript::instance().take(), "sub\\Deep.arx\nBeside.arx\n加载完毕\n");
    // The linker knows a loaded module by its file name alone, without the folder it was listed
    // with.
    EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded("Deep.arx"));
    EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded("Beside.arx"));
    acrxDynamicLinker->unloadAll();
}

}  // namespace
