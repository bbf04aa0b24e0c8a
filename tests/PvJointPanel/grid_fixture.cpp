/*
 * Gives grid tests a host window on top of the attribute store, and turns grid and store state
 * into strings a test can compare. The base SetUp runs first, then the library is opened and the
 * host created, because NewGrid makes its grids children of that host. Tests act on cells found
 * through Cell, then compare what the grid shows with what Stored reads back from the store. Focus
 * messages that reach the host pile up in one log, in order of arrival.
 */
#include "grid_fixture.h"

#include "PvAttribStore/InterItem.h"
#include "PvDetailData/EquipmentData.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "mfc/window_system.h"

namespace pv::test {

BEGIN_MESSAGE_MAP(FocusHost, CWnd)
ON_MESSAGE(PvParaView::kMsgFocusUserDefined, OnFocusUserDefined)
ON_MESSAGE(PvParaView::kMsgFocusPredefined, OnFocusPredefined)
END_MESSAGE_MAP()

LRESULT FocusHost::OnFocusUserDefined(WPARAM wParam, LPARAM lParam) {
    heard.push_back("user " + std::to_string(wParam) + " " + std::to_string(lParam));
    return 0;
}

LRESULT FocusHost::OnFocusPredefined(WPARAM wParam, LPARAM lParam) {
    heard.push_back("sys " + std::to_string(wParam) + " " + std::to_string(lParam));
    return 0;
}

void GridTest::SetUp() {
    StoreTest::SetUp();
    const std::string library = std::string(PV_ATTRIBSTORE_FIXTURES) + "/PvSteelEquipment.equ";
    ASSERT_TRUE(CIEquipmentData::Open(library.c_str()));
    ASSERT_TRUE(host.Create("Dialog", "参数", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 600, 600), nullptr, 0));
}

// Runs before the fixture's members are destroyed, so the host object, and a grid held by a
// derived fixture, outlive their windows.
void GridTest::TearDown() { pv::ui::DestroyAllWindows(); }

std::unique_ptr<PvParaView> GridTest::NewGrid(int height) {
    auto grid = std::make_unique<PvParaView>();
    EXPECT_TRUE(grid->Create(CRect(0, 0, 400, height), &host, 0));
    return grid;
}

CCellBase* GridTest::Cell(const PvParaView& grid, int row, const char* key) {
    const auto& cells = grid.GetValueCells();
    const size_t perRow = cells.size() / static_cast<size_t>(std::max(grid.GetRowCount(), 1));
    // Cells lie row after row in one flat list: 12 cells over 2 rows make 6 per row, so row 1
    // covers indexes 6 to 11. The max above avoids dividing by zero in a grid without rows.
    for (size_t at = static_cast<size_t>(row) * perRow; at < cells.size() && at < (row + 1) * perRow; ++at)
        if (cells[at] && cells[at]->GetKey() == key) return cells[at];
    return nullptr;
}

std::vector<std::string> GridTest::Contents(const PvParaView& grid) {
    std::vector<std::string> out;
    for (const CCellBase* cell : grid.GetValueCells())
        out.push_back(cell ? cell->GetKey().str() + "=" + cell->GetContent().str() : "-");
    return out;
}

// Fetches the items anew on each call, so it sees the effect of a save. An unknown item and an
// unknown variable both give "(missing)".
std::string GridTest::Stored(const char* varItem, const char* variable) {
    AcArray<CVarItemDesc*> items;
    CInterItem::GetVarItemDescArray(kNodeItem, items);
    for (const CVarItemDesc* item : items) {
        if (item->GetName() != varItem) continue;
        AcArray<CVarDesc*> variables;
        item->GetVarDescArray(variables);
        for (const CVarDesc* var : variables)
            if (var->GetName() == variable) return var->GetShowValue().str() + "$" + var->GetRealValue().str();
    }
    return "(missing)";
}

}  // namespace pv::test
