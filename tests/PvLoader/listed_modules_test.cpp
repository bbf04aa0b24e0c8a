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

std::vector<std::string> gInitialised;

template <int N>
AcRx::AppRetCode RecordingModule(AcRx::AppMsgCode msg, void* appId) {
    static const char* const names[] = {"A.arx", "B.arx", "50%d.arx", "钢构.arx"};
    if (msg == AcRx::kInitAppMsg) {
        gInitialised.push_back(names[N]);
        acrxDynamicLinker->unlockApplication(appId);
    }
    return AcRx::kRetOK;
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
        {"empty lines and CR LF pairs skipped", "\r\n\nB.arx\r\n\r\n\r\nA.arx\r\n\n",
         {"B.arx", "A.arx"}, "B.arx\nA.arx\n加载完毕\n"},
        {"last line without a break", "A.arx\r\nB.arx", {"A.arx", "B.arx"}, "A.arx\nB.arx\n加载完毕\n"},
        {"a module that does not load is echoed, the next still loads", "NoSuch.arx\nA.arx\n", {"A.arx"},
         "NoSuch.arx\n未能加载 NoSuch.arx\nA.arx\n加载完毕\n"},
        {"a line of blanks is a name", " \nA.arx\n", {"A.arx"}, " \n未能加载  \nA.arx\n加载完毕\n"},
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
        if (c.list) folder.Write("acad.rx", *c.list);
        if (c.unreadable) std::filesystem::create_directory(list);  // opens, but does not read
        gInitialised.clear();
        AcCommandLineTranscript::instance().clear();

        pvloader::LoadListedModules(list);

        EXPECT_EQ(gInitialised, c.loaded);
        std::string transcript = AcCommandLineTranscript::instance().take();
        if (const auto at = transcript.find(list); at != std::string::npos) transcript.replace(at, list.size(), "<list>");
        EXPECT_EQ(transcript, c.transcript);
        acrxDynamicLinker->unloadAll();
    }
}

}  // namespace
