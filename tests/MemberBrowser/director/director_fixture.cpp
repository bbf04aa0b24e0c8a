/*
 * Builds and removes the window setting that the director tests share, and gives them helpers to
 * find items and read grids. SetUp goes from the model and its type tables to the frame, the tree,
 * the edit fields and the grid region, and fills the tree last. Each control is linked both ways,
 * as it reports to the director and the director looks it up by kind. The helpers act through the
 * real controls, so selecting an item or a cell sets off the director's usual work.
 */
#include "director_fixture.h"

#include "PartTypeReg/CompTypeMng.h"
#include "PvProfiles/SteelSecMgr.h"
#include "ShareFacts/ComData.h"
#include "TipPopup/ImportDlg.h"
#include "browser_state.h"
#include "mfc/window_system.h"
#include "tree_model.h"

namespace memberbrowser::test {

void DirectorTest::SetUp() {
    ModelTest::SetUp();
    // Set before any window exists, so a message box raised during the set-up is recorded too; the
    // old sink is kept for TearDown.
    previousSink_ = pv::ui::SetMessageSink(&sink);
    ICompTypeMngFactory::SetComTypeMangerXmlFile((CComData::GetComParSysDir() + "\\ComponentType.xml").GetString());
    // The section tables outlive a single test, so later tests in the same process skip the load.
    if (!PvSteelSecMgr::IsLoaded()) {
        ASSERT_TRUE(PvSteelSecMgr::Load());
    }
    records.Load(CComData::GetComParSysDir() + "\\sys16\\GjData\\RecordType.xml");
    // The result of Load is not looked at, so a missing steel record type is caught here and not
    // later in the grids.
    ASSERT_NE(records.SteelRecord(), nullptr);
    ASSERT_TRUE(frame.Create("DirectorHost", "", WS_OVERLAPPED, CRect(0, 0, 1200, 900), nullptr, 0));
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_EDITLABELS, CRect(0, 0, 300, 600), &frame, 1002));
    director.SetFrame(&frame);
    tree.SetDirect(&director);
    director.SetCtrl(&tree, CGjDirect::kTree);
    ASSERT_TRUE(count.Create(WS_CHILD | WS_VISIBLE | ES_READONLY, CRect(), &frame, 32774));
    count.SetDirect(&director);
    director.SetCtrl(&count, CGjDirect::kCountField);
    const int kinds[] = {CGjDirect::kSingleWeightField, CGjDirect::kTotalWeightField, CGjDirect::kSingleAreaField,
                         CGjDirect::kTotalAreaField};
    for (int at = 0; at < 4; ++at) {
        // The index pairs fields with kinds: fields[0] is the single weight and fields[1] the
        // total weight. Tests read them by these numbers.
        ASSERT_TRUE(fields[at].Create(WS_CHILD | WS_VISIBLE | ES_READONLY, CRect(), &frame, 32780 + at));
        director.SetCtrl(&fields[at], kinds[at]);
    }
    // The region gets its director and record types before CreateRegion makes its windows.
    region.SetDirector(&director);
    region.SetRecordTypes(&records);
    ASSERT_TRUE(region.CreateRegion(&frame, CRect(300, 0, 1200, 900)));
    CStringArray rows;
    ProjectTreeModel().FloorRows(rows);
    tree.InsertRows(rows, false);
    MarkModified(0);
}

void DirectorTest::TearDown() {
    pv::ui::SetMessageSink(previousSink_);
    pv::ui::DestroyAllWindows();
    // The pop-ups are reset after the windows are gone, and the model goes last, as it was set up
    // first.
    CTipPopupFactory::Reset();
    ModelTest::TearDown();
}

// Takes one label per round, starting below the root: "1\梁\主梁" is looked up as 1, then 梁, then 主梁.
// If a step before the last is missing, parent becomes null, the loop ends and the failure at the
// bottom is reported.
HTREEITEM DirectorTest::Item(const std::string& path) {
    HTREEITEM parent = tree.GetRootItem();
    std::size_t start = 0;
    while (parent != nullptr && start <= path.size()) {
        const std::size_t end = path.find('\\', start);
        const std::string step = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Children are put in the tree on demand, so each level has to be filled before it is
        // searched.
        tree.EnsureFilled(parent);
        HTREEITEM found = nullptr;
        for (HTREEITEM item = tree.GetChildItem(parent); item && !found; item = tree.GetNextSiblingItem(item))
            if (tree.GetItemText(item).str() == step) found = item;
        if (end == std::string::npos) {
            // A missing last step fails the test without stopping it, so the caller can still
            // receive null.
            EXPECT_NE(found, nullptr) << path;
            return found;
        }
        parent = found;
        start = end + 1;
    }
    ADD_FAILURE() << "no item " << path;
    return nullptr;
}

long DirectorTest::NewComponent(const std::string& smallKind) {
    // The new component goes under the selected item, so the small kind is selected first.
    Select(Item(smallKind));
    CStringArray params;
    params.Add("2");
    return tree.New(params);
}

std::vector<std::string> DirectorTest::Children(HTREEITEM item) {
    std::vector<std::string> labels;
    tree.EnsureFilled(item);
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        labels.push_back(tree.GetItemText(child).str());
    return labels;
}

std::vector<std::string> DirectorTest::RowTexts(CGjGrid& grid, int row) {
    std::vector<std::string> texts;
    // Starts at column 0, the row number, so the index of a text equals its column number.
    for (int column = 0; column < grid.GetColumnCount(); ++column) texts.push_back(grid.GetItemText(row, column).str());
    return texts;
}

std::string DirectorTest::Text(CWnd& window) {
    CString text;
    window.GetWindowText(text);
    return text.str();
}

void DirectorTest::Focus(CGjGrid& grid, int row, int column) {
    grid.SetFocus();
    grid.SetSelectedRange(row, column, row, column);
    grid.SetFocusCell(row, column);
}

}  // namespace memberbrowser::test
