// The path dialog played through the dialog driver: what it shows, what OK gives for a
// kept, typed or browsed path, the download link, and the about box of the system menu.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mfc/dialog_driver.h"
#include "path_dialog.h"
#include "resource.h"
#include "win32/open_document.h"

namespace {

using pv::ui::DialogDriver;
using pv::ui::QueuedDialogBackend;
using namespace pv::discrunner;

// Holds folders with Chinese names, so the tests also show that such a path passes through the
// dialog unchanged.
const std::string kInitial = "/media/cd1/多媒体/青麓课堂多媒体/setup.exe";

TEST(PathDialog, ShowsTheInitialPathAndTheDownloadLink) {
    QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend scope(backend);
    std::string dump;
    // Scripts are queued before the dialog is run, because the call that runs it returns only once
    // the dialog has ended.
    backend.Queue([&](DialogDriver& driver) { dump = driver.Dump(); });
    RunPathDialog(kInitial);
    // The comparison is exact, so it fixes the order of the controls, their ids and the button
    // that has the focus.
    EXPECT_EQ(dump,
              "dialog 102 \"DiscRunner\"\n"
              "  1 button \"确定\" focus\n"
              "  2 button \"取消\"\n"
              "  65535 static \"未找到配套多媒体安装程序,请重新选择路径!\"\n"
              "  1000 edit \"" +
                  kInitial +
                  "\"\n"
                  "  1001 button \"...\"\n"
                  "  1004 link \"网上下载\" url=https://www.parvexsoft.com/download/\n");
}

TEST(PathDialog, OkGivesTheFieldsTextCancelGivesNothing) {
    struct Case {
        const char* name;
        std::function<void(DialogDriver&)> play;
        // Each inner list answers one file dialog. An empty inner list is a cancelled one, while
        // an empty outer list means that no answer is queued.
        std::vector<std::vector<std::string>> browsed;  // answers of the file dialogs
        // An empty text and no value differ: OK on an emptied field gives "", while cancelling
        // gives nullopt.
        std::optional<std::string> chosen;
    };
    const Case cases[] = {
        {"kept", [](DialogDriver& d) { d.Ok(); }, {}, kInitial},
        {"typed with blanks",
         [](DialogDriver& d) {
             d.SetText("1000", "/home/me/my setup.exe");
             d.Ok();
         },
         {},
         "/home/me/my setup.exe"},
        {"browsed",
         [](DialogDriver& d) {
             d.Click("1001");
             d.Ok();
         },
         {{"/mnt/usb/setup.exe"}},
         "/mnt/usb/setup.exe"},
        {"browse cancelled",
         [](DialogDriver& d) {
             d.Click("1001");
             d.Ok();
         },
         {{}},
         kInitial},
        {"emptied",
         [](DialogDriver& d) {
             d.SetText("1000", "");
             d.Ok();
         },
         {},
         ""},
        {"cancelled", [](DialogDriver& d) { d.Cancel(); }, {}, std::nullopt},
        {"closed without an answer", nullptr, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueuedDialogBackend backend;
        // Declared after the backend, so the scope ends while the backend it refers to still
        // exists.
        pv::ui::ScopedDialogBackend scope(backend);
        // A case without a script leaves the dialog unanswered, which has to count as a cancel.
        if (c.play) backend.Queue(c.play);
        for (const auto& files : c.browsed) backend.QueueFiles(files);
        EXPECT_EQ(RunPathDialog(kInitial), c.chosen);
    }
}

TEST(PathDialog, TheLinkOpensTheDownloadPage) {
    pv::shell::RecordingDocumentSink sink;
    pv::shell::ScopedDocumentSink sinkScope(sink);
    QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend scope(backend);
    backend.Queue([](DialogDriver& d) { d.Click("1004"); });
    // Following the link is no answer to the dialog: with neither OK nor Cancel played, the result
    // stays empty.
    EXPECT_EQ(RunPathDialog(""), std::nullopt);
    EXPECT_EQ(sink.Opened(), std::vector<std::string>{kDownloadAddress});
}

// The "about" entry is command 16 whatever the system puts in its low four bits.
TEST(PathDialog, TheAboutEntryOpensTheAboutBox) {
    const struct {
        WPARAM command;
        // The about box runs inside the path dialog and so ends first, which puts it ahead in the
        // list.
        std::vector<UINT> dialogs;  // modal runs, in the order they ended
    } cases[] = {
        {0x10, {kAboutDialog, kPathDialog}},
        {0x13, {kAboutDialog, kPathDialog}},
        {0xF060 /* close */, {kPathDialog}},
    };
    // Clearing the low four bits turns 0x13 into 0x10, so both open the about box, while 0xF060
    // stays a different command.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        QueuedDialogBackend backend;
        pv::ui::ScopedDialogBackend scope(backend);
        std::string aboutDump;
        // SendMessage returns only after the command is handled, so the about box opens and takes
        // the second script while this one is still running.
        backend.Queue([&](DialogDriver& d) { d.Window().SendMessage(WM_SYSCOMMAND, c.command, 0); });
        backend.Queue([&](DialogDriver& d) {
            aboutDump = d.Dump();
            d.Ok();
        });
        RunPathDialog("");
        std::vector<UINT> dialogs;
        for (const auto& run : backend.Runs()) dialogs.push_back(run.first);
        EXPECT_EQ(dialogs, c.dialogs);
        // For the close command the second script is not used and the dump stays empty, so the
        // text is checked only when two dialogs ran.
        if (c.dialogs.size() == 2) {
            EXPECT_NE(aboutDump.find("static \"DiscRunner 1.0 版\""), std::string::npos) << aboutDump;
        }
    }
}

}  // namespace
