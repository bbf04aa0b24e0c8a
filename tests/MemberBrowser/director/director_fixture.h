#pragma once
// A project whose component tree is shown in a tree control, with the two material
// grids, the count field and the four figure fields, all reporting to one grid
// director; message boxes are recorded and answered from a queue.

#include <string>
#include <vector>

#include "component_tree.h"
#include "director/gj_direct.h"
#include "grids/count_edit.h"
#include "grids/data_region.h"
#include "model_fixture.h"
#include "record_types.h"
#include "win32/message_sink.h"

namespace memberbrowser::test {

// The main beams of floor 1 in the tree.
constexpr const char* kBeams = "1\\梁\\主梁";

class DirectorTest : public pv::test::ModelTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The item at a path of labels below the building ("1\梁\主梁"); fails the test
    // when there is none.
    HTREEITEM Item(const std::string& path);
    void Select(HTREEITEM item) { tree.ClickItem(item, CMyTreeCtrl::kNoKeys); }
    void AddToSelection(HTREEITEM item) { tree.ClickItem(item, CMyTreeCtrl::kCtrl); }
    // A new component under the small kind at the path, selected; its id.
    long NewComponent(const std::string& smallKind);
    // The labels of the item's children.
    std::vector<std::string> Children(HTREEITEM item);
    // The texts of a grid row, columns in order.
    std::vector<std::string> RowTexts(CGjGrid& grid, int row);
    std::string Text(CWnd& window);
    // Selects a cell as the user does (the grid takes the focus).
    void Focus(CGjGrid& grid, int row, int column);

    CGjGrid& Steel() { return region.SteelGrid(); }
    CGjGrid& Bolt() { return region.BoltGrid(); }

    pv::ui::RecordingMessageSink sink;
    CDataRecordMng records;
    CGjDirect director;
    CWnd frame;
    CMyTreeCtrl tree;
    CCtrlEdit count;
    CEdit fields[4];
    CDataRegion region;

private:
    pv::ui::MessageSink* previousSink_ = nullptr;
};

}  // namespace memberbrowser::test
