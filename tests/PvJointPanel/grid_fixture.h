#pragma once
// A grid over the node item of a small attribute store, with the system folder and
// the equipment library of the fixtures: the node "钢结构\框架节点\梁柱节点\JD-1" has
// two plates (one user-defined), a bolt group, a link bar, a position item and a
// type item; its library node type has two members and three plates of item "端板".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CellKit/Cells.h"
#include "PvJointPanel/ParaView.h"
#include "store_fixture.h"

namespace pv::test {

inline constexpr const char* kNodeItem = "钢结构\\框架节点\\梁柱节点\\JD-1";

// The grid's parent: hears which kind of item the focused row holds.
class FocusHost : public CWnd {
public:
    std::vector<std::string> heard;

protected:
    LRESULT OnFocusUserDefined(WPARAM wParam, LPARAM lParam);
    LRESULT OnFocusPredefined(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// The attribute store and system folder come from this folder's fixtures.
class GridTest : public StoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A grid in a host window, 400 × height pixels.
    std::unique_ptr<PvParaView> NewGrid(int height = 300);
    // The value cell with that key in that row of the current tab.
    static CCellBase* Cell(const PvParaView& grid, int row, const char* key);
    // Each value cell as "key=content", in the grid's order ("-" for no cell).
    static std::vector<std::string> Contents(const PvParaView& grid);
    // The variable's shown and real values in the store, "show$real".
    static std::string Stored(const char* varItem, const char* variable);

    FocusHost host;
};

}  // namespace pv::test
