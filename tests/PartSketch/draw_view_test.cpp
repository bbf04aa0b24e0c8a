/*
 * Drives a drawing window that sits as a child in a dialog: pictures are read through an archive
 * or straight from a file, stored back, and have their named values edited. A loaded text ends up
 * either as the picture in the window's document or as an error text, and the tests look at
 * GetPicture and GetLastError for the outcome. The fixture builds the dialog before the child that
 * needs it as parent, and the windows are destroyed after each test.
 */
#include <gtest/gtest.h>

#include "PartSketch/DrawWnd.h"
#include "mfc/archive.h"
#include "mfc/file.h"
#include "mfc/window_system.h"
#include "temp_dir.h"

namespace {

using pv::sketch::WriteGjd;

class DrawWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog_.Create("Dialog", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 600, 300), nullptr, 0));
        // The rectangle makes a view 347 pixels wide and 188 high; the 11 is the style that the
        // first test reads back as three DVS flags.
        ASSERT_TRUE(window_.Create("DrawWndCtrl", nullptr, 11, CRect(3, 2, 350, 190), &dialog_, 1102));
    }
    // Runs before the fixture's members are destructed, so the window objects still exist while
    // their windows are torn down.
    void TearDown() override { pv::ui::DestroyAllWindows(); }

    // The way a caller reads a picture in: a loading archive with a 4096-byte buffer
    // over the opened file.
    bool LoadThroughArchive(const std::string& path) {
        // Cleared first, so a picture left from an earlier load can't pass for the new one.
        window_.ClearDoc();
        CFile file;
        // False means the file did not open. A text that fails to parse still returns true, so
        // callers must check GetPicture as well.
        if (!file.Open(path.c_str(), CFile::modeRead)) return false;
        CArchive archive(&file, CArchive::load, 4096);
        window_.GetDocument()->Serialize(archive);
        archive.Close();
        return true;
    }

    CWnd dialog_;
    CDrawWnd window_;
    pv::test::TempDir folder_;
};

TEST_F(DrawWndTest, Style11MakesAHiddenChildThatFitsEachPictureReadIn) {
    EXPECT_EQ(window_.GetParent(), &dialog_);
    EXPECT_EQ(window_.GetStyle() & WS_CHILD, WS_CHILD);
    EXPECT_FALSE(window_.IsWindowVisible());
    EXPECT_EQ(window_.GetViewStyle(), DVS_BORDER | DVS_FITONLOAD | DVS_BOXEDTEXT);
    window_.ShowWindow(SW_SHOW);
    EXPECT_TRUE(window_.IsWindowVisible());

    // 100 by 50 units leave room to enlarge both ways: 347 / 100 and 188 / 50 are each above 3
    // before any margin.
    ASSERT_TRUE(LoadThroughArchive(folder_.Write("plate.GJD", "GJD 1\nLINE 0 0 100 0\nLINE 0 0 0 50\n")));
    ASSERT_TRUE(window_.GetPicture()) << window_.GetLastError();
    EXPECT_GT(window_.GetFit().scale, 1.0);  // fitted to 347 pixels, not left at one unit a pixel
}

TEST_F(DrawWndTest, ArchiveReadsWhatTheFileReaderReadsAcrossBufferBlocks) {
    // Several archive blocks long, with a value at the very end.
    std::string text = "GJD 1\n";
    // Each line carries its own number, so text lost or repeated where two 4096-byte blocks meet
    // would change the result.
    for (int i = 0; text.size() < 3 * 4096; ++i)
        text += "LINE " + std::to_string(i) + " 0 " + std::to_string(i) + " 12.5\n";
    // No newline ends the text, so the last value also shows that an unterminated line is read.
    text += "ARC 0 0 5 0 90\nVALUE Tw 10 -20";
    const std::string path = folder_.Write("long.GJD", text);

    ASSERT_TRUE(window_.OpenGjd(path));
    const std::string fromFile = WriteGjd(*window_.GetPicture());
    ASSERT_TRUE(LoadThroughArchive(path));
    ASSERT_TRUE(window_.GetPicture()) << window_.GetLastError();
    EXPECT_EQ(WriteGjd(*window_.GetPicture()), fromFile);
    ASSERT_EQ(window_.GetPicture()->values.size(), 1u);

    // Stored into an archive, the picture reads back the same.
    CMemFile memory;
    {
        CArchive store(&memory, CArchive::store, 4096);
        window_.GetDocument()->Serialize(store);
        store.Close();
    }
    window_.ClearDoc();
    // Storing leaves the position at the end of the memory file; without the rewind the load would
    // find nothing.
    memory.SeekToBegin();
    CArchive load(&memory, CArchive::load, 4096);
    window_.GetDocument()->Serialize(load);
    ASSERT_TRUE(window_.GetPicture()) << window_.GetLastError();
    EXPECT_EQ(WriteGjd(*window_.GetPicture()), fromFile);
}

TEST_F(DrawWndTest, ATextThatDoesNotReadLeavesThePictureEmptyWithTheReason) {
    ASSERT_TRUE(window_.OpenGjd(folder_.Write("good.GJD", "GJD 1\nLINE 0 0 1 1\n")));
    // The valid LINE before the bad element is dropped too: one refused line refuses the whole
    // picture.
    ASSERT_TRUE(LoadThroughArchive(folder_.Write("bad.GJD", "GJD 1\nLINE 0 0 1 1\nCIRCLE 0 0 5\n")));
    EXPECT_FALSE(window_.GetPicture());
    EXPECT_EQ(window_.GetLastError(), "line 3: unknown element CIRCLE");
    ASSERT_TRUE(LoadThroughArchive(folder_.Write("empty.GJD", "")));
    EXPECT_FALSE(window_.GetPicture());
}

struct Heard : CDirect {
    BOOL CtrlChange(CCtrlBase*) override {
        ++changes;
        return TRUE;
    }
    int changes = 0;
};

bool SetsItsOwnText(const CString& name, CString& text) {
    text = name + "=" + text + "mm";
    return true;
}

// Changes the text and still returns false, to show that the return value decides and the written
// text is then discarded.
bool LeavesTheText(const CString&, CString& text) {
    text = "ignored";
    return false;
}

TEST_F(DrawWndTest, EditingAVariableAsksTheCallbackFirst) {
    ASSERT_TRUE(window_.OpenGjd(folder_.Write("h.GJD", "GJD 1\nVALUE H 0 0\nVALUE B 10 0\n")));
    Heard director;
    window_.CCtrlBase::SetDirect(&director);
    struct Case {
        const char* what;
        DrawEditTextCallback callback;
        const char* kept;
    };
    const Case cases[] = {
        {"no callback", nullptr, "300"},
        {"callback sets the text", SetsItsOwnText, "H=300mm"},
        {"callback leaves it", LeavesTheText, "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window_.SetEditTextCBName(c.callback);
        ASSERT_TRUE(window_.EditVarText("H", "300"));
        CStringArray values;
        window_.GetVarList(&values);
        // The list is flat, a name followed by its text, so editing H three times must still give
        // two entries.
        ASSERT_EQ(values.GetSize(), 2);  // one pair, replaced in place
        EXPECT_EQ(values[0], "H");
        EXPECT_EQ(values[1], c.kept);
    }
    // One notice per accepted edit, including the one where the callback returned false.
    EXPECT_EQ(director.changes, 3);
    // A name the picture does not have is no edit.
    EXPECT_FALSE(window_.EditVarText("Tw", "10"));
    EXPECT_EQ(director.changes, 3);
    window_.ClearDoc();
    EXPECT_FALSE(window_.EditVarText("H", "10"));
    // The director is a local, so it is detached before it goes out of scope; the window outlives
    // it until TearDown.
    window_.CCtrlBase::SetDirect(nullptr);
}

}  // namespace
