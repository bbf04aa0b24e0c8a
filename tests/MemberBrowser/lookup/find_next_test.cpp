/*
 * Tests the search for a node by its label at three levels: the comparison of one label, the walk
 * through the tree, and the dialog that sends the requests. The walk tests share a fixture that
 * opens the fake tree with only its floor rows and records the messages shown. A search starts at
 * the selected item and selects its hit, so calls in a row continue from each other. The dialog
 * test uses no tree, only an owner window that writes down what it is told.
 */
#include <gtest/gtest.h>

#include "fake_tree_window.h"
#include "find_next.h"
#include "mfc/dialog_driver.h"
#include "mfc/find_dialog.h"
#include "tree_nodes.h"
#include "win32/message_sink.h"

namespace memberbrowser::lookup {
namespace {

TEST(MemberFind, LabelsMatchByTheDialogsChoices) {
    // Whole word here means the whole label: 梁 is found in 主梁 only without it. The text is not
    // trimmed either, so "GZ1 " with its trailing blank does not match GZ1.
    const struct {
        const char* label;
        const char* text;
        bool wholeWord, matchCase, matches;
    } cases[] = {
        {"主梁", "梁", false, false, true}, {"主梁", "梁", true, false, false}, {"梁", "梁", true, true, true},
        {"GZ1", "gz", false, false, true},  {"GZ1", "gz", false, true, false},  {"GZ1", "gz1", true, false, true},
        {"GZ1", "gz1", true, true, false},  {"GZ1", "GZ1 ", true, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LabelMatches(c.label, c.text, c.wholeWord, c.matchCase), c.matches)
            << c.label << " / " << c.text << " whole " << c.wholeWord << " case " << c.matchCase;
}

// The fake tree: 厂房 › 1 › 钢结构 › 柱 › {F1 › C1, GZ2, GZ1, C2, C3, F3 › GZ3} and
// 厂房 › 2 › 钢结构 › {柱 › F2, 梁}; folders fill only when the walk reaches them.
class FindNext : public ::testing::Test {
protected:
    void SetUp() override { window_.Open(); }
    CString Caret() { return tree.GetItemText(tree.GetSelectedItem()); }

private:
    // Must stay ahead of the two references below, which bind to its members; members are
    // initialised in the order they are declared.
    test::FakeTreeWindow window_;

protected:
    test::FakeTreeModel& model = window_.model;
    CMyTreeCtrl& tree = window_.tree;
    pv::ui::RecordingMessageSink messages;
    // Declared after the sink it uses, so it is destroyed first and never outlives it.
    pv::ui::ScopedMessageSink scope{messages};
};

TEST_F(FindNext, ReachesLaterBranchesAndUnfilledFolders) {
    // The floor rows end at the small kinds, so C3 has no item until its parent 12 is filled.
    tree.EnsureFilled(tree.FindItem(12));
    tree.SelectOnly(tree.FindItem(18));  // C3, the last hand-entered column of floor 1
    ASSERT_NE(FindNextItem(tree, "梁", false, false), nullptr);
    EXPECT_EQ(tree.IdOf(tree.GetSelectedItem()), 24) << "the beams of floor 2";

    tree.SelectOnly(tree.FindItem(10));
    ASSERT_NE(FindNextItem(tree, "gz3", false, false), nullptr);
    EXPECT_EQ(Caret(), "GZ3") << "inside the folder F3, filled on the way";
    // Goes on from GZ3, so floor 1's 柱, already passed, is not found again.
    EXPECT_EQ(FindNextItem(tree, "柱", true, true), tree.FindItem(22)) << "floor 2's 柱, not a label holding it";
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(FindNext, GoesIntoTheNodesUnderAMember) {
    // A column base under GZ1: the find reaches it, where the node bill's walk stays out.
    model.nodes[27] = {CTreeNode::CACCPICCOM, 16, "ZJ-1"};
    // Both the map and the order list need the node. The tree sees it because the rows below 12
    // are not yet read.
    model.order.push_back(27);
    tree.SelectOnly(tree.FindItem(10));
    ASSERT_NE(FindNextItem(tree, "zj-1", true, false), nullptr);
    EXPECT_EQ(tree.IdOf(tree.GetSelectedItem()), 27);
    // The tree shows GZ2 after GZ1 although the model lists them the other way round.
    EXPECT_EQ(tree.NextItem(tree.FindItem(16), tree.FindItem(12)), tree.FindItem(15)) << "on to GZ2, past GZ1's node";
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(FindNext, NothingBelowIsToldAndTheRootSelected) {
    tree.SelectOnly(tree.FindItem(10));
    // The search does not wrap round: at the end of the tree it returns null, shows one message
    // and selects the root.
    EXPECT_EQ(FindNextItem(tree, "GZ9", false, false), nullptr);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"向下查找完毕,没有找到该项目"});
    EXPECT_EQ(tree.GetSelectedItem(), tree.GetRootItem());
}

// The platform's find dialog tells its owner each "find next" and its closing.
class FindOwner : public CWnd {
public:
    afx_msg LRESULT OnFind(WPARAM, LPARAM lParam) {
        // The message carries no text itself; the dialog is recovered from lParam and asked.
        // Closing is tested first, as it is told through the same message.
        const CFindReplaceDialog* dialog = CFindReplaceDialog::GetNotifier(lParam);
        requests.push_back(std::string(dialog->IsTerminating() ? "close "
                                       : dialog->FindNext()    ? "next "
                                                               : "? ") +
                           dialog->GetFindString().GetString() + (dialog->MatchWholeWord() ? " whole" : "") +
                           (dialog->MatchCase() ? " case" : ""));
        return 0;
    }
    std::vector<std::string> requests;
    DECLARE_MESSAGE_MAP()
};

// The number is assigned at run time, and the same string gives the same number to dialog and
// owner. That is why the map needs ON_REGISTERED_MESSAGE and a variable.
const UINT kFindMessage = RegisterWindowMessage(FINDMSGSTRING);

BEGIN_MESSAGE_MAP(FindOwner, CWnd)
ON_REGISTERED_MESSAGE(kFindMessage, OnFind)
END_MESSAGE_MAP()

TEST(MemberFindDialog, FindNextAndClosingReachTheOwner) {
    FindOwner owner;
    ASSERT_TRUE(owner.Create(nullptr, "owner", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
    // Made with new because the dialog deletes itself on closing; a local object would be
    // destroyed twice.
    auto* dialog = new CFindReplaceDialog;
    ASSERT_TRUE(dialog->Create(TRUE, "", nullptr, FR_DOWN | FR_HIDEUPDOWN, &owner));
    auto driver = pv::ui::DialogDriver::Find(CFindReplaceDialog::kTemplateId);
    ASSERT_TRUE(driver);
    EXPECT_FALSE(dialog->GetDlgItem(CFindReplaceDialog::kDown)->IsWindowVisible());
    driver->SetText("1152", "梁");
    driver->Ok();
    // The two boxes switch on whole word and match case; the first request was sent before them
    // and so carries neither.
    driver->Check("1040");
    driver->Check("1041");
    driver->Ok();
    driver->Cancel();  // the dialog goes, deleting itself
    // The closing notice still carries the last text and choices.
    EXPECT_EQ(owner.requests, (std::vector<std::string>{"next 梁", "next 梁 whole case", "close 梁 whole case"}));
    EXPECT_FALSE(pv::ui::DialogDriver::Find(CFindReplaceDialog::kTemplateId));
    pv::ui::DestroyAllWindows();
}

}  // namespace
}  // namespace memberbrowser::lookup
