/*
 * Drives the grid and the docking bar with real windows and no user. An edit runs from EditCell
 * into the cell, then to the parent as a notification, and if the parent accepts it, on to the
 * director as a change. CGridHost and CSizeDirect write down what reaches them, so the tests can
 * check both the outcome and who was told. The windows are destroyed at the end of a test, before
 * the objects behind them.
 */
#include <gtest/gtest.h>

#include "GridWorks/EnterGrid.h"
#include "GridWorks/SizingControlBar.h"
#include "mfc/dialog_driver.h"
#include "mfc/window_system.h"

namespace {

// The parent: refuses an edit whose text is "bad", as a dialog may.
class CGridHost : public CWnd {
public:
    std::vector<std::string> log;

protected:
    // The new text is already in the cell when this arrives, so it can be read from the grid. A
    // result of -1 refuses the edit, and the grid then puts the old text back.
    afx_msg void OnEndEdit(NMHDR* header, LRESULT* result) {
        auto* notify = reinterpret_cast<NM_GRIDVIEW*>(header);
        auto* grid = static_cast<CGridCtrl*>(CWnd::FromHandle(header->hwndFrom));
        const CString text = grid->GetItemText(notify->iRow, notify->iColumn);
        log.push_back("end " + std::to_string(notify->iRow) + "," + std::to_string(notify->iColumn) + " " + text.str());
        *result = text == "bad" ? -1 : 0;
    }
    DECLARE_MESSAGE_MAP()
};

// The id 100 must be the one that the fixture creates the grid with, or the notification does not
// get here.
BEGIN_MESSAGE_MAP(CGridHost, CWnd)
ON_NOTIFY(GVN_ENDLABELEDIT, 100, OnEndEdit)
END_MESSAGE_MAP()

class CSizeDirect : public CDirect {
public:
    std::vector<std::string> calls;
    long CtrlNew(CCtrlBase*) override {
        calls.push_back("new");
        return 0;
    }
    // Parameter 0 is the row: deleting on row 2 is logged as "del 2".
    BOOL CtrlDel(CCtrlBase* control) override {
        calls.push_back("del " + control->GetParam(0).str());
        return TRUE;
    }
    // Parameters 0 and 1 are row and column, 2 is the new text and 3 the old one, so the log reads
    // "change 2,1 300->320".
    BOOL CtrlChange(CCtrlBase* control) override {
        calls.push_back("change " + control->GetParam(0).str() + "," + control->GetParam(1).str() + " " +
                        control->GetParam(3).str() + "->" + control->GetParam(2).str());
        return TRUE;
    }
};

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host_.Create("Dialog", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
        ASSERT_TRUE(grid_.Create(CRect(0, 0, 500, 300), &host_, 100));
        grid_.SetDirect(&director_);
        // A size table: a header row, the name column fixed, one system and one user size.
        grid_.SetColumnCount(3);
        grid_.SetRowCount(1);
        grid_.SetFixedRowCount(1);
        grid_.SetFixedColumnCount(1);
        grid_.SetItemText(0, 0, "规格名称");
        grid_.SetItemText(0, 1, "h");
        grid_.SetItemText(0, 2, "b");
        // Row 0 is the header, so the system size becomes row 1 and the user size row 2; the tests
        // use these indexes.
        const int system = grid_.InsertRow("H200x100");
        grid_.SetItemData(system, 0, 12);
        for (int c = 1; c < 3; ++c) grid_.SetItemState(system, c, GVIS_READONLY);
        const int user = grid_.InsertRow("H300x150");
        grid_.SetItemData(user, 0, -1);
        for (int c = 1; c < 3; ++c) grid_.SetItemFgColour(user, c, RGB(255, 0, 0));
        grid_.SetItemText(user, 1, "300");
        // The cell must become a combo cell before the cast below treats it as one.
        grid_.SetCellType(user, 2, RUNTIME_CLASS(CGridCellCombo));
        CStringArray options;
        options.Add("150");
        options.Add("200");
        static_cast<CGridCellCombo*>(grid_.GetCell(user, 2))->SetOptions(options);
    }
    // Runs before the fixture's members are destroyed, so no window outlives its object.
    void TearDown() override { pv::ui::DestroyAllWindows(); }

    CGridHost host_;
    CEnterGrid grid_;
    CSizeDirect director_;
};

TEST_F(GridTest, EditRulesFollowFixedReadOnlyEditableAndDropListCells) {
    struct Case {
        int row;
        int col;
        const char* text;
        bool taken;
        const char* after;
    };
    // The cases share one grid and build on each other: "bad" falls back to the "320" of the case
    // before it. `taken` is true there too, as the edit did take place and was refused afterwards.
    const Case cases[] = {
        {0, 1, "x", false, "h"},  // header row: fixed
        {2, 0, "x", false, "H300x150"},  // name column: fixed
        {1, 1, "250", false, ""},  // system size: read-only
        {2, 1, "320", true, "320"},  // user size: editable
        {2, 1, "bad", true, "320"},  // the parent refused: the old text is back
        {2, 2, "175", false, ""},  // a drop-down list takes its options only
        {2, 2, "200", true, "200"},     {9, 1, "1", false, ""},  // no such cell
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid_.EditCell(c.row, c.col, c.text), c.taken) << c.row << "," << c.col << " " << c.text;
        EXPECT_EQ(grid_.GetItemText(c.row, c.col), c.after) << c.row << "," << c.col;
    }
    grid_.SetEditable(FALSE);
    EXPECT_FALSE(grid_.EditCell(2, 1, "330"));
    // An edit stopped by the grid's own rules does not reach the parent, while a refused one does.
    EXPECT_EQ(host_.log, (std::vector<std::string>{"end 2,1 320", "end 2,1 bad", "end 2,2 200"}));
    // The director hears of accepted edits, so "bad" is missing here. The drop-down cell was empty
    // before, hence nothing left of its arrow.
    EXPECT_EQ(director_.calls, (std::vector<std::string>{"change 2,1 300->320", "change 2,2 ->200"}));
    EXPECT_EQ(grid_.GetItemFgColour(2, 1), RGB(255, 0, 0));
    EXPECT_EQ(grid_.GetItemData(1, 0), 12);
}

TEST_F(GridTest, RowsInsertDeleteKeepFocusAndRaiseDirectorEvents) {
    grid_.SetFocusCell(2, 1);
    // The key just tells the director. Row 2 stays in the grid, as the focus moving from row 2 to
    // row 3 below shows.
    grid_.SendMessage(WM_KEYDOWN, VK_DELETE);
    grid_.SendMessage(WM_KEYDOWN, VK_INSERT);
    EXPECT_EQ(director_.calls, (std::vector<std::string>{"del 2", "new"}));

    EXPECT_EQ(grid_.InsertRow("New SecSize", 1), 1);
    EXPECT_EQ(grid_.GetFocusCell(), CCellID(3, 1));  // the focus stays on its cell
    // Row 3 holds the focus, and deleting it leaves the grid with no focus cell.
    EXPECT_TRUE(grid_.DeleteRow(3));
    EXPECT_FALSE(grid_.GetFocusCell().IsValid());
    // Rows 1 to 2 by columns 1 to 2 make 4 cells.
    grid_.SetSelectedRange(1, 1, 2, 2);
    EXPECT_EQ(grid_.GetSelectedCount(), 4);
    EXPECT_TRUE(grid_.GetItemState(2, 2) & GVIS_SELECTED);
    grid_.DeleteNonFixedRows();
    EXPECT_EQ(grid_.GetRowCount(), 1);
    EXPECT_EQ(grid_.GetSelectedCount(), 0);

    grid_.AutoSizeColumns();
    // The header is the one row left, so its text sets the width: 12 * 8 + 8 = 104.
    EXPECT_EQ(grid_.GetColumnWidth(0), 12 * 8 + 8);  // "规格名称": 12 bytes
}

TEST_F(GridTest, DriverSelectsCellsAndTypesIntoTheFocusCell) {
    pv::ui::ControlAdapter& user = pv::ui::AdapterOf(grid_);
    user.Select(grid_, "2,1");
    user.SetText(grid_, "310");
    EXPECT_EQ(grid_.GetItemText(2, 1), "310");
    user.Select(grid_, "1,1");
    // Row 1 is the read-only system size: its cell can be selected but not typed into.
    EXPECT_THROW(user.SetText(grid_, "1"), pv::ui::DriverError);
    EXPECT_THROW(user.Select(grid_, "7,7"), pv::ui::DriverError);
    const std::string state = user.Describe(grid_);
    // A described row lists its cells with their marks: the text colour for the user size, "ro"
    // for read-only cells.
    EXPECT_NE(state.find("    2: \"H300x150\" | \"310\" #FF0000 | \"\" #FF0000"), std::string::npos) << state;
    EXPECT_NE(state.find("    1: \"H200x100\" | \"\" ro | \"\" ro"), std::string::npos) << state;
}

TEST(SizingControlBarTest, KeepsASizePerPlace) {
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Frame", "", WS_OVERLAPPED, CRect(0, 0, 800, 600), nullptr, 0));
    frame.EnableDocking(CBRS_ALIGN_ANY);
    CSizingControlBar bar;
    ASSERT_TRUE(bar.Create("目录栏", &frame, CSize(200, 400), TRUE, 59425));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    // This changes the docked size. Floating still has the 200 by 400 given to Create, and docking
    // again brings back 250 by 400.
    bar.Resize(CSize(250, 400));
    frame.FloatControlBar(&bar, CPoint(100, 100));
    EXPECT_EQ(bar.GetCurrentSize(), CSize(200, 400));
    frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    EXPECT_EQ(bar.GetCurrentSize(), CSize(250, 400));
    EXPECT_EQ(bar.GetDlgCtrlID(), 59425);
    // The bar and the frame are locals, so their windows must go before the function returns.
    pv::ui::DestroyAllWindows();
}

}  // namespace
