// What the user does to a cell: click it, type into it, or pick an entry of a combo cell.

#include <cstdio>

#include "CellKit/Cells.h"
#include "mfc/dialog_driver.h"

namespace {

using pv::ui::DriverError;

// CLR_DEFAULT is tested first because the three macros read only the low three bytes, so it would
// otherwise print as #000000, the same as black. RGB(255, 128, 0) gives "#FF8000".
std::string Colour(COLORREF colour) {
    if (colour == CLR_DEFAULT) return "default";
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

class CellAdapter : public pv::ui::ControlAdapter {
public:
    std::string Kind(const CWnd& control) const override {
        // A cell that is neither a combo nor a text cell is reported as a name cell, a plain
        // CCellBase included.
        if (dynamic_cast<const CComboCell*>(&control)) return "combocell";
        if (dynamic_cast<const CTextCell*>(&control)) return "textcell";
        return "namecell";
    }
    void Click(CWnd& control, const std::optional<std::string>& item) override {
        if (item) ControlAdapter::Click(control, item);
        // The cast is unchecked and relies on the registration at the end of the file, which ties
        // this adapter to CCellBase.
        auto& cell = static_cast<CCellBase&>(control);
        // The change callback hears the click before the focus event.
        cell.UserClick();
        cell.UserFocus();
    }
    void SetText(CWnd& control, const std::string& text) override {
        auto& cell = static_cast<CCellBase&>(control);
        if (!cell.UserType(text.c_str())) throw DriverError("cell " + cell.GetKey().str() + " takes no typing");
    }
    void Select(CWnd& control, const std::string& item) override {
        auto* cell = dynamic_cast<CComboCell*>(&control);
        if (!cell) ControlAdapter::Select(control, item);
        // An item that ItemIndex reads as an index is used as it is; other text is looked up among
        // the entries. With entries "A$1" and "B$2", the item "B" finds index 1 and the cell's
        // content becomes "B$2". UserPick checks the range, so a bad index ends in the same error
        // as an unknown text.
        const auto index = pv::ui::ItemIndex(item);
        const auto entry = index ? index : cell->GetComboData().FindShown(item.c_str());
        if (!entry || !cell->UserPick(*entry))
            throw DriverError("cell " + cell->GetKey().str() + " has no entry " + item);
    }
    std::string Describe(const CWnd& control) const override {
        const auto& cell = static_cast<const CCellBase&>(control);
        return " key=" + cell.GetKey().str() + " content=\"" + cell.GetContent().str() +
               "\" cell=" + Colour(cell.GetCellColor()) + " text=" + Colour(cell.GetTextColor());
    }
};

const pv::ui::ControlAdapterRegistration cellAdapterRegistration(RUNTIME_CLASS(CCellBase),
                                                                 std::make_shared<CellAdapter>());

}  // namespace
