/*
 * Exercises a tree and a list control through a parent window that logs their notifications and
 * can refuse selections or label edits. The controls notify the parent while a call is still
 * running, so the parent's flags are set before the call and its log is compared afterwards. The
 * expected logs fix the order of events as well as their content. A further list class watches its
 * own header for column widths. Handles and row numbers are followed through sorting, insertion
 * and deletion, where they are easiest to get wrong.
 */
#include <gtest/gtest.h>

#include "mfc/controls.h"
#include "mfc/label_edit.h"
#include "mfc/list_ctrl.h"
#include "mfc/tree_ctrl.h"
#include "mfc/window_system.h"

namespace pv::test {
namespace {

// A parent that records the notifications of its tree and list.
class CHost : public CWnd {
public:
    std::vector<std::string> log;
    // These flags become notification results. For selection and for the start of an edit a
    // nonzero result means no, while at the end of an edit nonzero means the text is taken, so the
    // two meanings are opposite.
    bool refuseSelection = false;
    bool refuseLabelEdit = false;
    bool acceptLabel = true;

protected:
    // Logs before it answers, so a refused edit leaves a "begin" line too.
    afx_msg void OnBeginTreeLabel(NMHDR* header, LRESULT* result) {
        log.push_back(std::string("begin ") + reinterpret_cast<NMTVDISPINFO*>(header)->item.pszText);
        *result = refuseLabelEdit ? 1 : 0;
    }
    // The text is null when the edit was cancelled, and must be tested before it is joined to a
    // string.
    afx_msg void OnEndTreeLabel(NMHDR* header, LRESULT* result) {
        const char* text = reinterpret_cast<NMTVDISPINFO*>(header)->item.pszText;
        log.push_back(std::string("end ") + (text ? text : "(cancelled)"));
        *result = acceptLabel ? 1 : 0;
    }
    // List entries log the row number instead of the text, which lets a test see the row shift
    // during an edit.
    afx_msg void OnBeginListLabel(NMHDR* header, LRESULT* result) {
        log.push_back("begin #" + std::to_string(reinterpret_cast<NMLVDISPINFO*>(header)->item.iItem));
        *result = refuseLabelEdit ? 1 : 0;
    }
    afx_msg void OnEndListLabel(NMHDR* header, LRESULT* result) {
        const auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
        log.push_back("end #" + std::to_string(info->item.iItem) + " " +
                      (info->item.pszText ? info->item.pszText : "(cancelled)"));
        *result = acceptLabel ? 1 : 0;
    }
    // For a deletion the item is described in itemOld, not in itemNew.
    afx_msg void OnDeleteItem(NMHDR* header, LRESULT*) {
        auto* notify = reinterpret_cast<NMTREEVIEW*>(header);
        log.push_back(std::string("delete ") + notify->itemOld.pszText);
    }
    afx_msg void OnSelChanging(NMHDR*, LRESULT* result) { *result = refuseSelection ? 1 : 0; }
    // A null new item means the selection was cleared; its text is then not read.
    afx_msg void OnSelChanged(NMHDR* header, LRESULT*) {
        auto* notify = reinterpret_cast<NMTREEVIEW*>(header);
        log.push_back(std::string("selected ") + (notify->itemNew.hItem ? notify->itemNew.pszText : "nothing"));
    }
    // Logs the raw state bits: focused is 1 and selected is 2, so "3->1" is a row that loses the
    // selection but keeps the focus.
    afx_msg void OnItemChanged(NMHDR* header, LRESULT*) {
        auto* notify = reinterpret_cast<NMLISTVIEW*>(header);
        log.push_back("item " + std::to_string(notify->iItem) + " " + std::to_string(notify->uOldState) + "->" +
                      std::to_string(notify->uNewState));
    }
    DECLARE_MESSAGE_MAP()
};

// The ids 1 and 2 must match those given to the tree and the list in SetUp; with other ids the
// handlers would not be called.
BEGIN_MESSAGE_MAP(CHost, CWnd)
ON_NOTIFY(TVN_DELETEITEM, 1, OnDeleteItem)
ON_NOTIFY(TVN_SELCHANGING, 1, OnSelChanging)
ON_NOTIFY(TVN_SELCHANGED, 1, OnSelChanged)
ON_NOTIFY(LVN_ITEMCHANGED, 2, OnItemChanged)
ON_NOTIFY(TVN_BEGINLABELEDIT, 1, OnBeginTreeLabel)
ON_NOTIFY(TVN_ENDLABELEDIT, 1, OnEndTreeLabel)
ON_NOTIFY(LVN_BEGINLABELEDIT, 2, OnBeginListLabel)
ON_NOTIFY(LVN_ENDLABELEDIT, 2, OnEndListLabel)
END_MESSAGE_MAP()

class TreeListTest : public ::testing::Test {
protected:
    // The host comes first because the other two are its children. The tree is 64 pixels high,
    // which is four rows of 16, and the row tests count on that.
    void SetUp() override {
        ASSERT_TRUE(host_.Create("Frame", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 400), nullptr, 0));
        ASSERT_TRUE(tree_.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 64), &host_, 1));
        ASSERT_TRUE(
            list_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(200, 0, 400, 200), &host_, 2));
    }
    void TearDown() override { pv::ui::DestroyAllWindows(); }

    // Joins the direct children in display order with commas and does not descend further. An item
    // without children gives an empty string.
    std::string Children(HTREEITEM parent) const {
        std::string out;
        for (HTREEITEM item = tree_.GetChildItem(parent); item; item = tree_.GetNextSiblingItem(item))
            out += (out.empty() ? "" : ",") + tree_.GetItemText(item).str();
        return out;
    }

    CHost host_;
    CTreeCtrl tree_;
    CListCtrl list_;
};

// Positive when b's data is larger, which puts a after b: data 1 against 3 gives 2, so 3 comes
// first. The plain difference suits the small numbers used here.
int CompareByDataDescending(LPARAM a, LPARAM b, LPARAM) { return static_cast<int>(b - a); }

TEST_F(TreeListTest, TreeInsertsSortsAndDeletesSubtrees) {
    HTREEITEM root = tree_.InsertItem("钢结构");
    HTREEITEM beams = tree_.InsertItem("梁", root);
    tree_.InsertItem("柱", root, TVI_FIRST);
    // Passing a sibling's handle inserts right behind that sibling, so 支撑 follows 梁.
    tree_.InsertItem("支撑", root, beams);
    for (const char* text : {"次梁", "主梁", "吊车梁"}) tree_.InsertItem(text, beams, TVI_SORT);
    EXPECT_EQ(Children(root), "柱,梁,支撑");
    // Code page 936 orders these common characters by pinyin: ci, diao, zhu.
    EXPECT_EQ(Children(beams), "次梁,吊车梁,主梁");  // code page 936 order

    // Numbers the beams 1, 2, 3 in their present order, so that sorting by descending data must
    // exactly reverse them.
    int data = 1;
    for (HTREEITEM item = tree_.GetChildItem(beams); item; item = tree_.GetNextSiblingItem(item))
        tree_.SetItemData(item, static_cast<DWORD_PTR>(data++));
    TVSORTCB sort;
    // Only the children of this item are sorted; the level above keeps its order until it is
    // sorted by itself.
    sort.hParent = beams;
    sort.lpfnCompare = CompareByDataDescending;
    EXPECT_TRUE(tree_.SortChildrenCB(&sort));
    EXPECT_EQ(Children(beams), "主梁,吊车梁,次梁");
    EXPECT_TRUE(tree_.SortChildren(root));
    EXPECT_EQ(Children(root), "梁,支撑,柱");

    EXPECT_EQ(tree_.GetItemPath(tree_.FindItemByPath("钢结构\\梁\\次梁")), "钢结构\\梁\\次梁");
    EXPECT_EQ(tree_.FindItemByPath("钢结构\\梁\\无"), nullptr);

    tree_.SelectItem(tree_.FindItemByPath("钢结构\\梁\\主梁"));
    EXPECT_TRUE(tree_.GetItemState(beams, TVIS_EXPANDED));  // selecting made it visible
    tree_.DeleteItem(beams);
    // Children go before their parent. The selection is cleared right after the selected item is
    // deleted, hence "selected nothing" stands before the last entry.
    EXPECT_EQ(host_.log, (std::vector<std::string>{"selected 主梁", "delete 次梁", "delete 吊车梁", "delete 主梁",
                                                   "selected nothing", "delete 梁"}));
    EXPECT_EQ(tree_.GetSelectedItem(), nullptr);
    // Seven items were inserted, and deleting the beams took four: the item itself and its three
    // children.
    EXPECT_EQ(tree_.GetCount(), 3u);
    EXPECT_FALSE(tree_.SetItemText(beams, "x"));  // a deleted handle is refused, not followed
}

TEST_F(TreeListTest, TreeSelectionCanBeRefusedAndHitTestsFollowTheRows) {
    CImageList images;
    images.Create(16, 16, ILC_COLOR8, 5, 1);
    tree_.SetImageList(&images, TVSIL_NORMAL);
    HTREEITEM root = tree_.InsertItem("根", 0, 1);
    HTREEITEM child = tree_.InsertItem("子", 2, 3, root);
    HTREEITEM hidden = tree_.InsertItem("孙", 4, 4, child);
    CRect rect;
    EXPECT_FALSE(tree_.GetItemRect(child, &rect, TRUE));  // inside a closed item
    tree_.Expand(root, TVE_EXPAND);
    ASSERT_TRUE(tree_.GetItemRect(child, &rect, TRUE));
    // The label starts after one indent of 19 and an icon of 16, at 35. The character takes three
    // bytes in UTF-8, so the label is 24 pixels wide and ends at 59. As second row it spans 16 to
    // 32.
    EXPECT_EQ(rect, CRect(19 + 16, 16, 19 + 16 + 8 * 3, 32));  // 8 pixels a byte

    struct Case {
        CPoint point;
        HTREEITEM item;
        UINT flags;
    };
    // The points walk along the child's row: 5 is within the indent, 25 within the icon (19 to
    // 35), 37 within the label (35 to 59) and 150 beyond it. The root has no indent, so 5 is
    // already its icon. At y 40 there is no third row yet, as the grandchild is still hidden.
    const Case cases[] = {
        {{5, 20}, child, TVHT_ONITEMINDENT},  {{25, 20}, child, TVHT_ONITEMICON}, {{37, 20}, child, TVHT_ONITEMLABEL},
        {{150, 20}, child, TVHT_ONITEMRIGHT}, {{5, 5}, root, TVHT_ONITEMICON},    {{5, 40}, nullptr, TVHT_NOWHERE},
    };
    for (const Case& c : cases) {
        UINT flags = 0;
        EXPECT_EQ(tree_.HitTest(c.point, &flags), c.item) << c.point.x << "," << c.point.y;
        EXPECT_EQ(flags, c.flags) << c.point.x << "," << c.point.y;
    }

    // Four rows fit; ensuring the fourth visible after scrolling keeps the first visible one.
    tree_.EnsureVisible(hidden);
    // Showing the grandchild makes three rows, 48 of 64 pixels, so nothing needs to scroll.
    EXPECT_EQ(tree_.GetFirstVisibleItem(), root);
    host_.refuseSelection = true;
    EXPECT_FALSE(tree_.SelectItem(child));
    EXPECT_EQ(tree_.GetSelectedItem(), nullptr);
}

// Ascending counterpart of the tree's comparison, negative when a's data is smaller.
int CompareByData(LPARAM a, LPARAM b, LPARAM) { return static_cast<int>(a - b); }

TEST_F(TreeListTest, ListKeepsSubItemsSelectionAndSortsByData) {
    list_.InsertColumn(0, "名称", LVCFMT_LEFT, 100);
    list_.InsertColumn(1, "数量", LVCFMT_LEFT, 100);
    const char* names[] = {"梁", "柱", "支撑"};
    // Rows get the quantities 3, 2, 1 and the data 30, 29, 28, so an ascending sort by data
    // reverses the list and each row can still be recognised.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list_.InsertItem(i, names[i]), i);
        list_.SetItemText(i, 1, std::to_string(3 - i).c_str());
        list_.SetItemData(i, static_cast<DWORD_PTR>(30 - i));
    }
    EXPECT_FALSE(list_.SetItemText(0, 2, "no column"));
    list_.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list_.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);  // single selection: item 1 lets go
    EXPECT_EQ(list_.GetSelectedCount(), 1u);
    POSITION position = list_.GetFirstSelectedItemPosition();
    EXPECT_EQ(list_.GetNextSelectedItem(position), 2);
    // Reading the last selected row also moves the position to null, which is what ends a loop
    // over the selection.
    EXPECT_EQ(position, nullptr);
    EXPECT_EQ(host_.log, (std::vector<std::string>{"item 1 0->3", "item 1 3->1", "item 2 0->2"}));

    EXPECT_TRUE(list_.SortItems(CompareByData, 0));
    EXPECT_EQ(list_.GetItemText(0, 0), "支撑");
    // The second column travels with its row: 支撑 had quantity 1 and the lowest data, 28.
    EXPECT_EQ(list_.GetItemText(0, 1), "1");
    EXPECT_EQ(list_.GetSelectionMark(), 0);  // the mark follows its item
    LVFINDINFO find;
    find.flags = LVFI_PARAM;
    find.lParam = 30;
    // Data 30 belongs to 梁, which the sort moved from row 0 to row 2.
    EXPECT_EQ(list_.FindItem(&find), 2);
    EXPECT_TRUE(list_.DeleteItem(0));
    // The deleted row was the selected one, and the selection does not pass to the row that takes
    // its place.
    EXPECT_EQ(list_.GetSelectedCount(), 0u);
    EXPECT_EQ(list_.GetItemText(0, 0), "柱");
}

// A list that lays its own cells out again when a column's width changes.
class CCellList : public CListCtrl {
public:
    std::vector<std::string> widths;
    bool refuse = false;

protected:
    afx_msg void OnHeaderChanging(NMHDR*, LRESULT* result) { *result = refuse ? 1 : 0; }
    // Logs the column and its new width as "column:width".
    afx_msg void OnHeaderChanged(NMHDR* header, LRESULT*) {
        auto* notify = reinterpret_cast<NMHEADER*>(header);
        widths.push_back(std::to_string(notify->iItem) + ":" + std::to_string(notify->pitem->cxy));
    }
    DECLARE_MESSAGE_MAP()
};

// The header is a child of the list and notifies the list itself, with control id 0. The changed
// notification is mapped in its narrow and wide forms to one handler, which reads only the column
// and width and no text.
BEGIN_MESSAGE_MAP(CCellList, CListCtrl)
ON_NOTIFY(HDN_ITEMCHANGINGA, 0, OnHeaderChanging)
ON_NOTIFY(HDN_ITEMCHANGEDA, 0, OnHeaderChanged)
ON_NOTIFY(HDN_ITEMCHANGEDW, 0, OnHeaderChanged)
END_MESSAGE_MAP()

TEST_F(TreeListTest, ColumnWidthChangesReachTheListThroughItsHeader) {
    CCellList cells;
    ASSERT_TRUE(cells.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 200, 400, 400), &host_, 3));
    ASSERT_NE(cells.GetHeaderCtrl(), nullptr);
    cells.InsertColumn(0, "名称", LVCFMT_LEFT, 100);
    cells.InsertColumn(1, "值", LVCFMT_LEFT, 100);
    EXPECT_EQ(cells.GetHeaderCtrl()->GetItemCount(), 2);
    // The raw message carries the width in the low word and must cause the same notification as a
    // width changed through the header.
    cells.SendMessage(LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(350, 0));
    cells.SetColumnWidth(1, 100);  // unchanged: no notification
    HDITEM item;
    item.mask = HDI_WIDTH;
    item.cxy = 80;
    cells.GetHeaderCtrl()->SetItem(1, &item);  // the user drags the divider
    cells.refuse = true;
    // The header asks before it changes anything, so a refusal leaves the width at 350 and adds no
    // entry to widths.
    EXPECT_FALSE(cells.SetColumnWidth(0, 10));
    EXPECT_EQ(cells.GetColumnWidth(0), 350);
    EXPECT_EQ(cells.widths, (std::vector<std::string>{"0:350", "1:80"}));
    CRect rect;
    ASSERT_TRUE(cells.GetHeaderCtrl()->GetItemRect(1, &rect));
    // The second column begins where the first ends, which also shows that the refused width of 10
    // left no trace in the layout.
    EXPECT_EQ(rect.left, 350);
    // A list without a header has none to tell.
    CListCtrl bare;
    ASSERT_TRUE(bare.Create(WS_CHILD | LVS_REPORT | LVS_NOCOLUMNHEADER, CRect(0, 0, 10, 10), &host_, 4));
    EXPECT_EQ(bare.GetHeaderCtrl(), nullptr);
}

// A label is edited only with the editing style and when the parent lets it; the typed
// text becomes the label when the parent accepts it, Escape leaves it.
TEST_F(TreeListTest, TreeLabelsAreEditedInPlaceWhenTheParentAgrees) {
    const HTREEITEM beams = tree_.InsertItem("梁");
    // Without the style the parent is not even asked; the log at the end has no line for this
    // attempt.
    EXPECT_EQ(tree_.EditLabel(beams), nullptr) << "no editing style";
    tree_.ModifyStyle(0, TVS_EDITLABELS);
    host_.refuseLabelEdit = true;
    EXPECT_EQ(tree_.EditLabel(beams), nullptr);
    EXPECT_FALSE(tree_.EndEditLabelNow(FALSE)) << "none under way";
    host_.refuseLabelEdit = false;

    struct Case {
        bool accept;
        const char* typed;  // null: Escape
        const char* label;
    };
    const Case cases[] = {{true, "主梁", "主梁"}, {false, "次梁", "主梁"}, {true, nullptr, "主梁"}};
    // The cases build on each other: the first renames the item to 主梁, and the next two must leave
    // that name, once by refusal and once by cancelling.
    for (const Case& c : cases) {
        host_.acceptLabel = c.accept;
        CEdit* edit = tree_.EditLabel(beams);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(tree_.GetEditControl(), edit);
        EXPECT_EQ(tree_.GetEditItem(), beams);
        if (c.typed) edit->SetWindowText(c.typed);
        // The argument TRUE cancels. The call succeeds even when the parent turns the text down,
        // so the label has to be checked separately.
        EXPECT_TRUE(tree_.EndEditLabelNow(c.typed ? FALSE : TRUE));
        EXPECT_EQ(tree_.GetEditControl(), nullptr);
        EXPECT_EQ(tree_.GetItemText(beams), c.label) << (c.typed ? c.typed : "Escape");
    }
    // An item deleted under its edit takes the edit with it, without a word.
    ASSERT_NE(tree_.EditLabel(beams), nullptr);
    tree_.DeleteItem(beams);
    EXPECT_TRUE(tree_.EndEditLabelNow(FALSE));
    // The first "begin" is the refused edit. The last one has no "end" after it, because its item
    // was deleted meanwhile.
    EXPECT_EQ(host_.log, (std::vector<std::string>{"begin 梁", "begin 梁", "end 主梁", "begin 主梁", "end 次梁",
                                                   "begin 主梁", "end (cancelled)", "begin 主梁", "delete 主梁"}));
}

// The edited item follows insertions and deletions before it; deleting it ends the edit.
TEST_F(TreeListTest, ListLabelsFollowTheirItemWhileEdited) {
    list_.InsertColumn(0, "名称");
    for (const char* text : {"GL-1", "GL-2", "GL-3"}) list_.InsertItem(list_.GetItemCount(), text);
    EXPECT_EQ(list_.EditLabel(1), nullptr) << "no editing style";
    list_.ModifyStyle(0, LVS_EDITLABELS);
    CEdit* edit = list_.EditLabel(1);
    ASSERT_NE(edit, nullptr);
    // The row inserted in front moves the edited item from 1 to 2; deleting row 3, which lies
    // behind it, changes nothing.
    list_.InsertItem(0, "GL-0");
    list_.DeleteItem(3);
    EXPECT_EQ(list_.GetEditItem(), 2);
    edit->SetWindowText("GL-5");
    EXPECT_TRUE(list_.EndEditLabelNow(FALSE));
    EXPECT_EQ(list_.GetItemText(2, 0), "GL-5");
    ASSERT_NE(list_.EditLabel(0), nullptr);
    list_.DeleteItem(0);
    // No row is being edited any more, so the cancel that follows has nothing to do and returns
    // FALSE.
    EXPECT_EQ(list_.GetEditItem(), -1);
    EXPECT_FALSE(list_.CancelEditLabel());
    // Keeps only the label entries, as the host logs other notifications too. Searching backwards
    // from position 0 is a test for a prefix.
    std::vector<std::string> labels;
    for (const std::string& line : host_.log)
        if (line.rfind("begin", 0) == 0 || line.rfind("end", 0) == 0) labels.push_back(line);
    // The edit began on row 1 and ended on row 2: the end notification names the item's present
    // row.
    EXPECT_EQ(labels, (std::vector<std::string>{"begin #1", "end #2 GL-5", "begin #0"}));
}

// The right button picks the item under it.
TEST_F(TreeListTest, TheRightButtonSelectsTheListItemUnderIt) {
    list_.InsertColumn(0, "名称", LVCFMT_LEFT, 100);
    for (const char* text : {"GL-1", "GL-2"}) list_.InsertItem(list_.GetItemCount(), text);
    CRect place;
    list_.GetItemRect(1, &place, 0);
    // The centre of the second row, in the list's client coordinates, as the mouse message expects
    // them.
    const CPoint at = place.CenterPoint();
    list_.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(list_.GetNextItem(-1, LVNI_SELECTED), 1);
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    // The click also gives the list the focus. The null check above must stand first, since the
    // handle is read through the returned pointer.
    EXPECT_EQ(CWnd::GetFocus()->m_hWnd, list_.m_hWnd);
}

}  // namespace
}  // namespace pv::test
