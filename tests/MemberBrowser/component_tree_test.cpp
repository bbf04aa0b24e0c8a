/*
 * Drives a real tree control over a fake model and checks filling, selection, copying, dropping,
 * renaming, moving and walking. The fixture creates a host window and the tree, connects a
 * recording director and inserts the model's floor rows. Items below a small kind enter the tree
 * when it is filled, so many tests call ExpandSmallKinds before they look items up by id. Results
 * are read back as labels in the tree, as events at the director or as moves at the model.
 */
#include <gtest/gtest.h>

#include <string>

#include "clipboard_lists.h"
#include "component_tree.h"
#include "fake_tree_model.h"
#include "mfc/window_system.h"

namespace memberbrowser {
namespace {

using test::FakeTreeModel;

// A director that records what the tree tells it and accepts or refuses moves.
class RecordingDirector : public CDirect {
public:
    BOOL CtrlChange(CCtrlBase* control) override { return Record("Change", control); }
    BOOL CtrlSelChange(CCtrlBase* control) override { return Record("SelChange", control); }
    BOOL CtrlDel(CCtrlBase* control) override { return Record("Del", control); }
    // Record returns TRUE, so a move is written down before acceptMoves decides; a refused move
    // therefore appears in events too.
    BOOL CtrlMove(CCtrlBase* control) override { return Record("Move", control) && acceptMoves; }
    // Writes the event and the control's parameters as one line, such as "Change 17 新名". The
    // parameters are copied during the call, so what the control sets later cannot change the
    // record.
    BOOL Record(const char* what, CCtrlBase* control) {
        std::string line = what;
        for (int i = 0; i < control->GetParamCount(); ++i) line += " " + control->GetParam(i).str();
        events.push_back(line);
        return TRUE;
    }
    std::vector<std::string> events;
    bool acceptMoves = true;
};

class ComponentTree : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent_.Create("TreeHost", "", WS_OVERLAPPED, CRect(0, 0, 400, 800), nullptr, 0));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 300, 700), &parent_, 1002));
        // The director is connected before any test acts on the tree, so no event of a test is
        // missed.
        tree.SetDirect(&director);
        CStringArray rows;
        model.FloorRows(rows);
        // With false the rows are added to what the tree holds; with true, as in the clipboard
        // test, the tree is refilled.
        tree.InsertRows(rows, false);
    }
    // The windows go while the C++ objects still exist. Members are destroyed in reverse order, so
    // parent_ would otherwise go before the tree that is its child window.
    void TearDown() override { pv::ui::DestroyAllWindows(); }

    // Gives null for an id that is not in the tree, which includes items whose parent has not been
    // filled yet.
    HTREEITEM Item(long id) { return tree.FindItem(id); }
    // The labels of an item's children, in tree order.
    std::string Children(long id) {
        std::string labels;
        // Reads what the tree holds now and fills nothing, so an item not yet expanded gives an
        // empty text.
        for (HTREEITEM child = tree.GetChildItem(Item(id)); child; child = tree.GetNextSiblingItem(child))
            labels += (labels.empty() ? "" : " ") + tree.GetItemText(child).str();
        return labels;
    }
    std::string SelectionText() {
        std::string labels;
        for (HTREEITEM item : tree.Selection()) labels += (labels.empty() ? "" : " ") + tree.GetItemText(item).str();
        return labels;
    }
    // Expands the small kind "柱" of floor 1 and of floor 2.
    void ExpandSmallKinds() {
        for (long id : {1, 10, 11, 20, 21}) tree.ExpandItem(Item(id));
        // Parents come first: the folders 13 and 25 enter the tree when 12 is expanded, and could
        // not be found before that.
        tree.ExpandItem(Item(12));
        tree.ExpandItem(Item(22));
        tree.ExpandItem(Item(13));
        tree.ExpandItem(Item(25));
    }

    FakeTreeModel model;
    RecordingDirector director;
    CMyTreeCtrl tree{model};

private:
    CWnd parent_;
};

// A row is inserted once however often it comes; a row whose parent is not in the tree
// is not inserted; the kind rides on the image.
TEST_F(ComponentTree, InsertsEachRowOnceUnderAParentItHas) {
    const UINT before = tree.GetCount();
    CStringArray again;
    model.FloorRows(again);
    tree.InsertRows(again, false);
    EXPECT_EQ(tree.GetCount(), before);

    CStringArray orphan;
    // A row is six texts: the second is the parent's id, the third the item's own id and the
    // fourth its label. The first row names the parent 999, which is not there. The second has the
    // parent 0 and is placed by its last two texts, 11 and 12.
    for (const char* text : {"7", "999", "50", "孤儿", "0", "0", "7", "0", "60", "按对", "11", "12"}) orphan.Add(text);
    tree.InsertRows(orphan, false);
    EXPECT_EQ(tree.FindItem(50), nullptr);
    ASSERT_NE(tree.FindItem(60), nullptr) << "parent 0: the item 12 found below the item 11";
    EXPECT_EQ(tree.GetParentItem(tree.FindItem(60)), Item(12));
    EXPECT_EQ(tree.KindOf(Item(12)), 4);
    EXPECT_EQ(tree.ImageOf(Item(11)), 12);
}

// Expanding fills an item from the model once: graphic components first, in label
// order, then the other rows in the model's order.
TEST_F(ComponentTree, FillsOnExpandWithGraphicComponentsFirst) {
    EXPECT_EQ(Children(12), "");
    // The item shows that it can be expanded although no child has been inserted yet.
    EXPECT_TRUE(tree.ItemHasChildren(Item(12)));
    tree.ExpandItem(Item(12));
    EXPECT_EQ(Children(12), "GZ1 GZ2 F1 C2 C3 F3");
    tree.ExpandItem(Item(12), TVE_COLLAPSE);
    tree.ExpandItem(Item(12));
    EXPECT_EQ(Children(12), "GZ1 GZ2 F1 C2 C3 F3");
    EXPECT_EQ(tree.FillCount(), 1);
}

TEST_F(ComponentTree, CtrlAndShiftSelectOnlySiblings) {
    ExpandSmallKinds();
    tree.ClickItem(Item(17), CMyTreeCtrl::kNoKeys);
    EXPECT_EQ(SelectionText(), "C2");
    tree.ClickItem(Item(14), CMyTreeCtrl::kCtrl);
    EXPECT_EQ(SelectionText(), "C2") << "C1 has another parent";
    tree.ClickItem(Item(16), CMyTreeCtrl::kCtrl);
    // The selection keeps the order of the clicks: GZ1 stands above C2 in the tree but was added
    // second.
    EXPECT_EQ(SelectionText(), "C2 GZ1");
    tree.ClickItem(Item(17), CMyTreeCtrl::kCtrl);
    // Ctrl on a selected item takes it out again, which leaves GZ1 as the start for the Shift
    // press below.
    EXPECT_EQ(SelectionText(), "GZ1");
    tree.SelectSetFirstVisible(Item(13));  // the first selected item scrolled out of view
    // The range runs over siblings from GZ1 to C3, so F3 after it stays out. C1 lies between them
    // on the screen, as F1 is expanded, but is skipped.
    tree.ClickItem(Item(18), CMyTreeCtrl::kShift);
    EXPECT_EQ(SelectionText(), "GZ1 GZ2 F1 C2 C3") << "F1's child C1 has another parent";
    tree.ClickItem(Item(13), CMyTreeCtrl::kNoKeys);
    EXPECT_EQ(SelectionText(), "F1") << "a press on one of several makes it the only one";
    EXPECT_EQ(tree.GetSelectedItem(), Item(13));
}

// The copy and cut rules and the codes they give the director's message.
TEST_F(ComponentTree, CopyAndCutChecksGiveTheirCodes) {
    ExpandSmallKinds();
    struct Case {
        const char* what;
        long source, target;
        bool copyPasses;
        int copyCode;
        bool cutPasses;
        int cutCode;
    };
    // A code does not by itself mean a refusal: a cut of 17 gives code 4 both for the small kind
    // 22, where it passes, and for 24, where it does not. The last target has no item, so the
    // checks get null and must refuse it.
    const Case cases[] = {
        {"component to the same small kind on floor 2", 17, 22, true, 0, true, 4},
        {"component into a big kind", 17, 21, false, 3, false, 3},
        {"small kind", 12, 22, false, 2, false, 2},
        {"folder into itself", 13, 13, false, 5, false, 5},
        {"component into a small kind of another name", 17, 24, false, 4, false, 4},
        {"folder holding a graphic component, other floor", 25, 23, false, 1, false, 1},
        {"folder holding a graphic component, same floor", 25, 13, false, 1, true, 1},
        {"graphic component into a folder on its floor", 16, 13, false, 2, true, 1},
        {"no such item", 17, 999, false, 0, false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a refused copy that left the code unset would be noticed.
        int code = -1;
        EXPECT_EQ(tree.CopyCheck(Item(c.source), Item(c.target), code), c.copyPasses) << c.what;
        // The copy code is compared for refusals alone; the cut code below is compared in both
        // outcomes.
        if (!c.copyPasses) {
            EXPECT_EQ(code, c.copyCode) << c.what;
        }
        EXPECT_EQ(tree.CutCheck(Item(c.source), Item(c.target), code), c.cutPasses) << c.what;
        EXPECT_EQ(code, c.cutCode) << c.what;
    }
}

TEST_F(ComponentTree, DropsMoveWhatTheRulesAndTheDirectorAllow) {
    ExpandSmallKinds();
    // F3 holds the graphic component GZ3, and 23 is a folder on floor 2, so the whole folder is
    // refused because of what is in it.
    tree.ClickItem(Item(25), CMyTreeCtrl::kNoKeys);
    EXPECT_EQ(tree.DropSelectionOn(Item(23)), 0) << "a graphic component stays on its floor";
    EXPECT_EQ(tree.BeepCount(), 1);
    EXPECT_EQ(Children(23), "");

    // Selected again, so the second drop does not depend on what a refused drop leaves selected.
    tree.ClickItem(Item(25), CMyTreeCtrl::kNoKeys);
    EXPECT_EQ(tree.DropSelectionOn(Item(13)), 1);
    EXPECT_EQ(Children(13), "C1 F3");
    EXPECT_EQ(tree.GetParentItem(Item(26)), Item(25)) << "the subtree moves along";
    EXPECT_EQ(director.events.back(), "Move 14 25 13");
    EXPECT_EQ(SelectionText(), "F3");

    director.acceptMoves = false;
    tree.ClickItem(Item(17), CMyTreeCtrl::kNoKeys);
    // The rules allow this drop, so the result 0 comes from the director's answer; the tree must
    // ask before it moves the item.
    EXPECT_EQ(tree.DropSelectionOn(Item(13)), 0);
    EXPECT_EQ(tree.GetParentItem(Item(17)), Item(12)) << "the director refused";
}

TEST_F(ComponentTree, RenamesOnlyKindsThatAllowIt) {
    ExpandSmallKinds();
    const CString name = "新名";
    tree.EndLabelEdit(Item(12), &name);
    EXPECT_EQ(tree.GetItemText(Item(12)), "柱");
    // A null text is how a tree control reports a cancelled edit, so the label stays.
    tree.EndLabelEdit(Item(17), nullptr);
    EXPECT_EQ(tree.GetItemText(Item(17)), "C2");
    tree.EndLabelEdit(Item(17), &name);
    EXPECT_EQ(tree.GetItemText(Item(17)), "新名");
    EXPECT_EQ(director.events.back(), "Change 17 新名");
}

// The tree's order follows the model's: the move is asked first, and a refused or
// impossible move changes nothing.
TEST_F(ComponentTree, MovesAmongSiblingsOnlyWhenTheModelMoves) {
    ExpandSmallKinds();
    tree.SelectOnly(Item(16));
    EXPECT_FALSE(tree.MoveAmongSiblings(true)) << "the first child cannot go up";
    // At the edge the tree refuses by itself, without asking the model.
    EXPECT_TRUE(model.moves.empty());

    tree.SelectOnly(Item(17));
    model.refuseMoves = true;
    EXPECT_FALSE(tree.MoveAmongSiblings(true));
    EXPECT_EQ(Children(12), "GZ1 GZ2 F1 C2 C3 F3");

    model.refuseMoves = false;
    EXPECT_TRUE(tree.MoveAmongSiblings(false));
    EXPECT_EQ(Children(12), "GZ1 GZ2 F1 C3 C2 F3");
    // The refused move up is in the list as well, since the model was asked; the failed try on GZ1
    // is not.
    EXPECT_EQ(model.moves, (std::vector<std::string>{"up 17", "down 17"}));
}

TEST_F(ComponentTree, LevelCommandsWalkFromTheTop) {
    const HTREEITEM root = tree.GetRootItem();
    tree.ExpandItem(root);
    tree.CollapseOneLevel();
    EXPECT_FALSE(tree.GetItemState(root, TVIS_EXPANDED)) << "from the start, the top level collapses";

    // Each call opens one level more: first the root, then the item 10 below it, while 11 stays
    // closed.
    tree.ExpandOneLevel();
    EXPECT_TRUE(tree.GetItemState(root, TVIS_EXPANDED));
    EXPECT_FALSE(tree.GetItemState(Item(10), TVIS_EXPANDED));
    tree.ExpandOneLevel();
    EXPECT_TRUE(tree.GetItemState(Item(10), TVIS_EXPANDED));
    EXPECT_FALSE(tree.GetItemState(Item(11), TVIS_EXPANDED));
}

// A walk reaches the branches after the first one and never leaves its start's subtree.
TEST_F(ComponentTree, NextItemWalksTheWholeSubtree) {
    const struct {
        long start;
        const char* walk;
    } cases[] = {{12, "柱 GZ1 GZ2 F1 C1 C2 C3 F3 GZ3"}, {13, "F1 C1"}, {14, "C1"}};
    // The case of 12 has to stay first: nothing is expanded beforehand, and the walk from 12
    // brings the items 13 and 14 into the tree.
    for (const auto& c : cases) {
        std::string walk;
        const HTREEITEM start = Item(c.start);
        // The walk is depth first and includes its start: C1 follows its folder F1 before C2
        // comes. NextItem returns null once the subtree of start is done, which ends the loop.
        for (HTREEITEM item = start; item; item = tree.NextItem(item, start))
            walk += (walk.empty() ? "" : " ") + tree.GetItemText(item).str();
        EXPECT_EQ(walk, c.walk) << "from " << c.start;
    }
}

// The copy and cut lists keep ids: an item deleted meanwhile drops out, and after the
// tree is refilled they name the new items, never the freed ones.
TEST_F(ComponentTree, ClipboardListsNeverHoldAFreedItem) {
    ClipboardLists lists;
    lists.Copy(tree, {Item(10), Item(11)});
    tree.DeleteItem(Item(11));
    // The lists look their ids up in the tree on each call, so the deleted item 11 is left out
    // without the lists being told.
    EXPECT_EQ(lists.CopyItems(tree), std::vector<HTREEITEM>{Item(10)});

    lists.Cut(tree, {Item(10)});
    EXPECT_TRUE(lists.CopyItems(tree).empty()) << "a cut empties the copy list";
    CStringArray rows;
    model.FloorRows(rows);
    tree.InsertRows(rows, true);
    // Without this check, a failed refill would make the next line compare against a null item.
    ASSERT_NE(Item(10), nullptr);
    EXPECT_EQ(lists.CutItems(tree), std::vector<HTREEITEM>{Item(10)});
    lists.Copy(tree, {Item(10)});
    EXPECT_TRUE(lists.CutItems(tree).empty()) << "a copy empties the cut list";
}

}  // namespace
}  // namespace memberbrowser
