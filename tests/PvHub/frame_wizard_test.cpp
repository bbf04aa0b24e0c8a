// The frame wizard keeps every change in the project's userdef.dat at once, and deleting
// a span numbers the spans after it down.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "CustomDefs/CustomDefs.h"
#include "PvProjectStore/Project.h"
#include "frames/frame_wizard_dlg.h"
#include "hub_fixture.h"
#include "mfc/file.h"
#include "win32/message_sink.h"
#include "win32/paths.h"

namespace {

using pv::ui::DialogDriver;

// The frame store and the current frame id are shared by the whole process, not held by a project,
// so both are reset before and after each test; otherwise one test's frames would show up in the
// next one's lists.
class FrameWizard : public pv::test::HubProjectTest {
protected:
    void SetUp() override {
        HubProjectTest::SetUp();
        CFaceUserDef::Clear();
        pvhub::CurrentFrameId() = -1;
    }
    void TearDown() override {
        // The base fixture closes the project last, so the store is emptied while the project is
        // still open.
        CFaceUserDef::Clear();
        pvhub::CurrentFrameId() = -1;
        HubProjectTest::TearDown();
    }
    // Whether the project's file holds exactly what the store holds now.
    static bool FileHoldsTheStore() {
        // Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an
        // empty string, which matches only a store that serializes to nothing.
        std::ifstream in(pv::path::ToNative((CIProject::GetPrjDir() + "\\userdef.dat").view()), std::ios::binary);
        std::stringstream file;
        file << in.rdbuf();
        CMemFile memory;
        CArchive archive(&memory, CArchive::store, 4096);
        CFaceUserDef::Serialize(archive);
        // Closing flushes the archive's 4096-byte buffer into the memory file, so the bytes must
        // not be read before it.
        archive.Close();
        return file.str() == std::string(memory.Bytes().begin(), memory.Bytes().end());
    }
    static std::vector<std::string> Items(DialogDriver& user, const char* list) {
        // The cast is unchecked: the id passed in must belong to a list box.
        auto& box = static_cast<CListBox&>(user.Control(list));
        std::vector<std::string> items;
        for (int i = 0; i < box.GetCount(); ++i) {
            CString text;
            box.GetText(i, text);
            items.push_back(text.str());
        }
        return items;
    }
    // Declared before the scope that refers to it, since members are built in this order and
    // destroyed in reverse.
    pv::ui::RecordingMessageSink boxes_;
    pv::ui::ScopedMessageSink boxScope_{boxes_};
};

TEST_F(FrameWizard, EveryChangeIsInTheProjectsFileAtOnce) {
    pv::ui::QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend scope(backend);
    backend.Queue([&](DialogDriver& user) {
        const std::pair<const char*, const char*> steps[] = {
            {"add a frame", "219"}, {"add a span", "221"}, {"add another", "221"}, {"add a fourth", "221"}};
        for (const auto& [what, button] : steps) {
            user.Click(button);
            EXPECT_TRUE(FileHoldsTheStore()) << what;
        }
        // Three clicks on 221 end in four spans, so adding the frame brought its first span with
        // it.
        EXPECT_EQ(Items(user, "213"), (std::vector<std::string>{"GJ1-1", "GJ1-2", "GJ1-3", "GJ1-4"}));
        user.Select("213", "GJ1-2");
        user.Click("220");
        // The old GJ1-3 and GJ1-4 are now GJ1-2 and GJ1-3, so no gap is left in the numbers.
        EXPECT_EQ(Items(user, "213"), (std::vector<std::string>{"GJ1-1", "GJ1-2", "GJ1-3"}));
        EXPECT_TRUE(FileHoldsTheStore()) << "delete a span";
        // No mezzanine is a choice of the mezzanine dialog too.
        user.Click("217");
        EXPECT_TRUE(FileHoldsTheStore()) << "mezzanine";
        user.Click("218");
        EXPECT_TRUE(FileHoldsTheStore()) << "delete the frame";
        EXPECT_TRUE(Items(user, "212").empty());
        user.Cancel();
    });
    // Answers are taken in the order the dialogs open. The wizard takes the first, and the dialog
    // its button 217 opens takes this one while the first is still running.
    backend.Queue([](DialogDriver& mezzanine) { mezzanine.Click("234"); });
    CFrameMngDlg wizard;
    wizard.DoModal();
    // The expectations inside a queued answer run only if its dialog was shown, so an answer left
    // over would mean skipped checks.
    EXPECT_EQ(backend.PendingAnswers(), 0u);
    EXPECT_TRUE(boxes_.Texts().empty());
}

// A span's outline holding anything but finite numbers never reaches the store.
TEST_F(FrameWizard, AnOutlineThatIsNotAllFiniteNumbersIsRefused) {
    pv::ui::QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend scope(backend);
    backend.Queue([&](DialogDriver& user) {
        user.Click("219");
        user.Click("221");
        user.SetText("1002", "0,0 0,-6000 9000,-6600");
        // One bad number among good ones is enough to refuse the whole outline; 1e999 is well
        // formed but too large for a double.
        for (const char* typed : {"0,0 nan,-6000", "0,0 inf,1", "0,0 1e999,1", "0,0 abc,1"}) {
            EXPECT_THROW(user.SetText("1002", typed), pv::ui::DriverError) << typed;
            CString kept;
            user.Control("1002").GetWindowText(kept);
            EXPECT_EQ(kept, "0\t0\t0\t-6000\t9000\t-6600") << typed;
        }
        user.Cancel();
    });
    CFrameMngDlg wizard;
    wizard.DoModal();
    EXPECT_EQ(backend.PendingAnswers(), 0u);
}

}  // namespace
