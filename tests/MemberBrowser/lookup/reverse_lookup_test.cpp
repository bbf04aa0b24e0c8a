/*
 * Checks the reverse lookup from a tree node to the host's search command. ReverseLookupList turns
 * a component and its entity handles into a flat list; SendReverseLookup then writes that list to
 * TempFile.xml and, once the file is written, types the command. The fixture swaps the process's
 * copy-data handler for one that records what is typed, so TearDown must put the old one back
 * before the fixture's members go away.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScratchStore/SearchData.h"
#include "aced/main_frame.h"
#include "fake_tree_window.h"
#include "mfc/window_system.h"
#include "reverse_lookup.h"

namespace memberbrowser::lookup {
namespace {

namespace fs = std::filesystem;

// The fake tree's floor "1" › 钢结构 › 柱 holds the graphic component GZ1 (id 16) and
// the hand-entered C2 (id 17).
class ReverseLookup : public ::testing::Test {
protected:
    void SetUp() override {
        window_.Open();
        tree.EnsureFilled(tree.FindItem(12));
        acedGetAcadFrame();  // the host connects its own handler first; the test's replaces it
        previous_ = pv::ui::SetCopyDataHandler([this](const COPYDATASTRUCT& data) {
            // The last byte of the block is left out of the string: the 11 bytes sent for
            // "_rptsearch" are kept as its 10 characters.
            typed.emplace_back(static_cast<const char*>(data.lpData), data.cbData - 1);
            return TRUE;
        });
        folder = fs::temp_directory_path() / ("reverse_lookup_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        handles.Add("1A");
        handles.Add("1B");
        handles.Add("1C");
    }
    void TearDown() override {
        pv::ui::SetCopyDataHandler(previous_);
        fs::remove_all(folder);
    }

private:
    test::FakeTreeWindow window_;

protected:
    CMyTreeCtrl& tree = window_.tree;
    std::vector<std::string> typed;
    fs::path folder;
    CStringArray handles;

private:
    pv::ui::CopyDataHandler previous_;
};

TEST_F(ReverseLookup, AGraphicComponentHandsOverItsEntitiesAndTypesTheSearch) {
    CStringArray list;
    ASSERT_TRUE(ReverseLookupList(tree, tree.FindItem(16), handles, list));
    // Three handles with three texts each make nine entries, so the groups start at 0, 3 and 6,
    // and entry 6 is the third handle.
    ASSERT_EQ(list.GetSize(), 9);
    EXPECT_EQ(list[0], "1A");
    EXPECT_EQ(list[1], "GZ1");
    EXPECT_EQ(list[2], "钢结构\\柱");
    EXPECT_EQ(list[6], "1C");

    CString error;
    ASSERT_TRUE(SendReverseLookup(folder.c_str(), list, error)) << error.GetString();
    EXPECT_EQ(typed, (std::vector<std::string>{"_rptsearch", "\n"}));
    CString kind;
    CStringArray first;
    CStringArray second;
    ASSERT_TRUE(CGet_SearchData::Get_Data((folder / "TempFile.xml").c_str(), kind, first, second));
    EXPECT_EQ(kind, "1");
    EXPECT_EQ(first.GetSize(), 9);
    EXPECT_EQ(second.GetSize(), 0);
}

TEST_F(ReverseLookup, OnlyAGraphicComponentHasALookup) {
    CStringArray list;
    for (long id : {17L, 12L, 13L}) {
        EXPECT_FALSE(ReverseLookupList(tree, tree.FindItem(id), handles, list)) << id;
        EXPECT_EQ(list.GetSize(), 0);
    }
}

TEST_F(ReverseLookup, AnUnwrittenExchangeFileIsReportedAndTheSearchNotTyped) {
    CStringArray list;
    ASSERT_TRUE(ReverseLookupList(tree, tree.FindItem(16), handles, list));
    CString error;
    // SetUp never creates this subfolder, so the file cannot be opened for writing and the typing
    // step must not be reached.
    EXPECT_FALSE(SendReverseLookup((folder / "missing").c_str(), list, error));
    EXPECT_NE(error.Find("TempFile.xml"), -1) << error.GetString();
    EXPECT_TRUE(typed.empty());
}

}  // namespace
}  // namespace memberbrowser::lookup
