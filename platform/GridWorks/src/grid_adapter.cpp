// What the user does to a grid: cells are named "row,column".

#include <cstdio>
#include <sstream>

#include "GridWorks/GridCtrl.h"
#include "mfc/dialog_driver.h"

namespace {

using pv::ui::DriverError;

// Reads a cell name such as "3,4". The trailing %c catches leftovers: "3,4x" converts three items
// instead of two and is rejected, as is "3", which converts one. Cells outside the grid end in the
// same error.
CCellID ParseCell(const CGridCtrl& grid, const std::string& item) {
    int row = -1;
    int col = -1;
    char rest = 0;
    if (std::sscanf(item.c_str(), "%d,%d%c", &row, &col, &rest) != 2 || !grid.IsValid(row, col))
        throw DriverError("grid " + std::to_string(grid.GetDlgCtrlID()) + " has no cell " + item);
    return {row, col};
}

// Plays the user's part on a grid for the dialog driver. Clicks build on Select, which moves the
// focus cell, and SetText then edits that cell, so a cell has to be selected before text is typed.
class GridAdapter : public pv::ui::ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "grid"; }
    void Select(CWnd& control, const std::string& item) override {
        auto& grid = static_cast<CGridCtrl&>(control);
        const CCellID cell = ParseCell(grid, item);
        grid.SetFocus();
        if (grid.GetListMode()) {
            // In list mode the whole row is selected, leaving out the fixed header columns.
            grid.SetSelectedRange(cell.row, grid.GetFixedColumnCount(), cell.row, grid.GetColumnCount() - 1);
        } else {
            grid.SetSelectedRange(cell.row, cell.col, cell.row, cell.col);
        }
        // The focus moves last because it can notify the parent, whose handler then already finds
        // the new selection.
        grid.SetFocusCell(cell.row, cell.col);
    }
    void Click(CWnd& control, const std::optional<std::string>& item) override {
        if (!item) ControlAdapter::Click(control, item);
        Select(control, *item);
        // The notification carries no row or column, so a handler has to ask the grid for its
        // focus cell.
        NMHDR notify;
        notify.code = NM_CLICK;
        control.SendNotifyToParent(notify);
    }
    void DoubleClick(CWnd& control, const std::optional<std::string>& item) override {
        Click(control, item);
        NMHDR notify;
        notify.code = NM_DBLCLK;
        // The click's handler may have destroyed the window, for example by closing the dialog, so
        // the second notification needs this check.
        if (control.IsWindow()) control.SendNotifyToParent(notify);
    }
    // Typing edits the focus cell.
    void SetText(CWnd& control, const std::string& text) override {
        auto& grid = static_cast<CGridCtrl&>(control);
        const CCellID focus = grid.GetFocusCell();
        const std::string where = std::to_string(focus.row) + "," + std::to_string(focus.col);
        // The checks run from general to specific so that the error names the actual obstacle.
        if (!focus.IsValid()) throw DriverError("grid " + std::to_string(grid.GetDlgCtrlID()) + " has no focus cell");
        if (!grid.IsCellEditable(focus.row, focus.col))
            throw DriverError("cell " + where + " of grid " + std::to_string(grid.GetDlgCtrlID()) + " is read-only");
        // EditCell returns false both when the cell rejects the text and when the parent refuses
        // the start of the edit. An edit the parent reverts at its end still returns true and
        // raises no error here.
        if (!grid.EditCell(focus.row, focus.col, text.c_str()))
            throw DriverError("cell " + where + " of grid " + std::to_string(grid.GetDlgCtrlID()) + " does not take " +
                              text);
    }
    // Writes the shape and focus, then a line per row, such as 1: "A" | "B" ro #FF0000 for a
    // read-only second cell in red text.
    std::string Describe(const CWnd& control) const override {
        const auto& grid = static_cast<const CGridCtrl&>(control);
        std::ostringstream out;
        const CCellID focus = grid.GetFocusCell();
        out << " rows=" << grid.GetRowCount() << " columns=" << grid.GetColumnCount()
            << " fixed=" << grid.GetFixedRowCount() << ',' << grid.GetFixedColumnCount();
        if (focus.IsValid()) out << " focus=" << focus.row << ',' << focus.col;
        for (int r = 0; r < grid.GetRowCount(); ++r) {
            out << "\n    " << r << ':';
            for (int c = 0; c < grid.GetColumnCount(); ++c) {
                out << (c ? " | \"" : " \"") << grid.GetItemText(r, c).str() << '"';
                // Fixed cells are left unmarked, since the fixed counts in the first line already
                // tell them apart.
                if (!grid.IsCellFixed(r, c) && (grid.GetItemState(r, c) & GVIS_READONLY)) out << " ro";
                if (const COLORREF fg = grid.GetItemFgColour(r, c); fg != CLR_DEFAULT) {
                    char colour[16];
                    std::snprintf(colour, sizeof colour, " #%02X%02X%02X", GetRValue(fg), GetGValue(fg), GetBValue(fg));
                    out << colour;
                }
            }
        }
        return out.str();
    }
};

const pv::ui::ControlAdapterRegistration gridAdapterRegistration(RUNTIME_CLASS(CGridCtrl),
                                                                 std::make_shared<GridAdapter>());

}  // namespace
