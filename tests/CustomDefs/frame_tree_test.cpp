// The frame wizard's store: names unique among frames and spans, spans numbered by their
// position, and the archive that keeps it all beside the named texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CustomDefs/CustomDefs.h"
#include "mfc/exceptions.h"
#include "mfc/file.h"

namespace {

using Store = CFaceUserDef;

// The store is reached through static calls, so what one test leaves behind would be seen by the
// next. That is why it is cleared both before and after each test.
class FrameStore : public ::testing::Test {
protected:
    void SetUp() override { Store::Clear(); }
    void TearDown() override { Store::Clear(); }

    // Adds a frame with one span and returns the frame's id. It asks for "GJ1" on each call and
    // leaves it to the store to make the name unique, so a second call yields "GJ2".
    static long NewFrame() {
        long folder = Store::getFoldProp(Store::kFrameFolder);
        // A negative id means there is no frame folder yet. Later calls in the same test reuse the
        // folder, which makes their frames siblings.
        if (folder < 0) folder = Store::FoldNew(0, Store::kFrameFolder, "刚架");
        const long frame = Store::TreeNew(folder, Store::kFrame, "GJ1");
        // The name is read back instead of assumed: for the second frame it is "GJ2", so the span
        // is requested as "GJ2-1".
        Store::TreeNew(frame, Store::kSpan, Store::getNameById_ForFrame(7, frame) + "-1");
        return frame;
    }
    // The names of the node's children, in order.
    static std::vector<std::string> Children(long id) {
        CStringArray data;
        Store::getTreeData(id, data);
        std::vector<std::string> names;
        // Child names stand at index 7, 11, 15 and so on. An array of seven entries or fewer gives
        // an empty list.
        for (INT_PTR i = 7; i < data.GetSize(); i += 4) names.push_back(data[i].str());
        return names;
    }
    static std::string Stored() {
        CMemFile file;
        CArchive archive(&file, CArchive::store, 4096);
        Store::Serialize(archive);
        // The archive buffers what it writes, so it must be closed before the file's bytes are
        // complete.
        archive.Close();
        return std::string(file.Bytes().begin(), file.Bytes().end());
    }
    static void Load(const std::string& bytes) {
        CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
        CArchive archive(&file, CArchive::load, 4096);
        // An exception thrown while reading passes through to the caller, which the test with
        // damaged files relies on.
        Store::Serialize(archive);
    }
};

TEST_F(FrameStore, FramesAndSpansGetNamesUniqueAmongBoth) {
    const long first = NewFrame();
    const long second = NewFrame();
    const long folder = Store::getFoldProp(Store::kFrameFolder);
    EXPECT_EQ(Children(folder), (std::vector<std::string>{"GJ1", "GJ2"}));
    EXPECT_EQ(Children(first), (std::vector<std::string>{"GJ1-1"}));
    EXPECT_EQ(Children(second), (std::vector<std::string>{"GJ2-1"}));
    // The requested name is already taken by the first span. As the second child the new span
    // becomes "GJ1-2", and the call is not refused.
    Store::TreeNew(first, Store::kSpan, "GJ1-1");
    EXPECT_EQ(Children(first), (std::vector<std::string>{"GJ1-1", "GJ1-2"})) << "a span is named by its position";

    EXPECT_FALSE(Store::ReName(first, "GJ2-1")) << "a span's name";
    EXPECT_FALSE(Store::ReName(first, ""));
    EXPECT_TRUE(Store::ReName(first, "GJA"));
    // The lookup follows the new name at once, and the old one no longer leads to any id.
    EXPECT_EQ(Store::getIdByName_ForFrame(7, "GJA"), first);
    EXPECT_EQ(Store::getIdByName_ForFrame(7, "GJ1"), -1);
    // A span under a folder, a frame under a frame and anything under nothing are refused.
    EXPECT_LT(Store::TreeNew(folder, Store::kSpan, "x"), 0);
    EXPECT_LT(Store::TreeNew(first, Store::kFrame, "x"), 0);
    EXPECT_LT(Store::TreeNew(999, Store::kFrame, "x"), 0);
}

TEST_F(FrameStore, DeletingAFrameTakesItsSpansAlong) {
    const long frame = NewFrame();
    const long span = Store::getIdByName_ForFrame(7, "GJ1-1");
    ASSERT_TRUE(Store::SetKuaData(span, 1, 1000, 0, "1000,1000", ""));
    EXPECT_TRUE(Store::TreeDel(frame));
    EXPECT_EQ(Store::getIdByName_ForFrame(7, "GJ1-1"), -1);
    int type = -1;
    double h = 0, h1 = 0;
    CString list1, list2;
    // The span's id was valid before the frame was deleted, so this shows that its mezzanine data
    // went with it and not only its name.
    EXPECT_FALSE(Store::GetKuaData(span, type, h, h1, list1, list2));
    EXPECT_FALSE(Store::TreeDel(frame));
    // The freed name is given again.
    NewFrame();
    EXPECT_NE(Store::getIdByName_ForFrame(7, "GJ1"), -1);
}

TEST_F(FrameStore, MezzanineValuesOutsideTheirRangeAreRefused) {
    NewFrame();
    const long span = Store::getIdByName_ForFrame(7, "GJ1-1");
    // The rows act on the same span one after the other, so their order counts. The row with type
    // 4 has to be the last one taken, because the final check expects that type to have survived
    // the refusals after it. Types 0 and 4 are taken, -1 and 5 are not, and neither is a height
    // that is not a number, an unknown id or the id of a folder.
    const struct {
        long id;
        int type;
        double h;
        bool taken;
    } cases[] = {{span, 0, 0, true},
                 {span, 4, 3000, true},
                 {span, 5, 1000, false},
                 {span, -1, 1000, false},
                 {span, 1, std::nan(""), false},
                 {-1, 1, 1000, false},
                 {Store::getFoldProp(7), 1, 1000, false}};
    for (const auto& c : cases) EXPECT_EQ(Store::SetKuaData(c.id, c.type, c.h, 0, "", ""), c.taken) << c.type;
    int type = -1;
    double h = 0, h1 = 0;
    CString list1, list2;
    ASSERT_TRUE(Store::GetKuaData(span, type, h, h1, list1, list2));
    EXPECT_EQ(type, 4) << "a refused value keeps what was held";
}

TEST_F(FrameStore, TheArchiveKeepsTextsAndFramesAndReadsTheOlderForm) {
    CStringArray texts;
    texts.Add("设计单位");
    texts.Add("某院");
    Store::SetDefinitions(texts);
    // Must be taken before NewFrame, while the store holds texts but no tree.
    const std::string textsOnly = Stored();  // the older form: no frame section

    NewFrame();
    const long span = Store::getIdByName_ForFrame(7, "GJ1-1");
    ASSERT_TRUE(Store::SetUserPicData(span, "0\t0\t0\t-6000\t12000\t-6600"));
    ASSERT_TRUE(Store::SetKuaData(span, 3, 1000, 1200, "1000,1000", "2000"));
    const std::string bytes = Stored();

    // Emptying the store first makes sure that the equal bytes below come from the load and not
    // from data still held.
    Store::Clear();
    Load(bytes);
    EXPECT_EQ(Stored(), bytes);
    CString points;
    // The span's old id still works after the load, so ids are kept in the archive. Null is passed
    // for the outputs that are not wanted.
    ASSERT_TRUE(Store::GetUserPicData(span, nullptr, nullptr, &points, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(points, "0\t0\t0\t-6000\t12000\t-6600");

    // The store holds a frame at this point. Loading the form without a frame section has to
    // remove it, not leave it beside the new texts.
    Load(textsOnly);
    EXPECT_EQ(Store::getFoldProp(Store::kFrameFolder), -1);
    CStringArray read;
    Store::GetDefinitions(read);
    EXPECT_EQ(read.GetSize(), 2);
}

TEST_F(FrameStore, AFileThatBreaksTheTreeIsRefusedAndTheHeldDataStays) {
    NewFrame();
    const std::string good = Stored();
    // The span's record starts after the frame's; its parent id is the LONG after its id.
    const size_t span = good.rfind("GJ1-1");
    ASSERT_NE(span, std::string::npos);
    // Counts back seven bytes from the name to the first byte of the parent id. With the name at
    // offset 100, the length is at 99, the kind at 97 and the parent at 93.
    const size_t parentAt = span - 1 - 2 - 4;  // name length byte, kind WORD, parent LONG
    struct Damage {
        const char* what;
        std::string bytes;
    };
    std::string orphan = good;
    // Only one byte of the id changes, so the record keeps its length and the rest of the file
    // still lines up.
    orphan[parentAt] = 9;
    std::string tag = good;
    tag[tag.find("PVFR")] = 'X';
    const Damage damages[] = {{"a parent not read before", orphan},
                              {"a wrong tag", tag},
                              {"cut in a record", good.substr(0, good.size() - 3)}};
    for (const Damage& d : damages) {
        EXPECT_THROW(Load(d.bytes), CArchiveException) << d.what;
        // The store is not refilled between the rows, so each one also depends on the refusals
        // before it having left the tree alone.
        EXPECT_NE(Store::getIdByName_ForFrame(7, "GJ1-1"), -1) << d.what;
    }
}

}  // namespace
