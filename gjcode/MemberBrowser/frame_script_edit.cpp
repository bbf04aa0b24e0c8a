// The frame's editing as a script drives it: grid cells selected, typed into and
// chosen from a list, the count field typed and committed, a choice in the tip window
// and values in the parameter grid, and the figures under the tree printed.

#include <sstream>
#include <stdexcept>

#include "GridEntry/GridEntry.h"
#include "TipPopup/ImportDlg.h"
#include "grids/data_region.h"
#include "main_frame.h"
#include "mfc/dialog_driver.h"

namespace memberbrowser {

namespace {

// A longer list is cut after this many names: ten names print as "10 names", the first eight and
// then "...".
constexpr std::size_t kTipNamesShown = 8;

std::string Usage(const std::string& action, const char* arguments) {
    return "usage: @frame " + action + " " + arguments;
}

// The view may be null and may have no grid area; both end in an error here, so callers can use
// the returned grid without a check.
CGjGrid& GridNamed(CmemberbrowserView* view, const std::string& name) {
    CDataRegion* area = view ? view->GridArea() : nullptr;
    if (area == nullptr) throw std::runtime_error("the frame has no grids");
    if (name == "steel") return area->SteelGrid();
    if (name == "bolt") return area->BoltGrid();
    throw std::runtime_error("no grid \"" + name + "\" (steel or bolt)");
}

// The tip window can exist while hidden, so both the pointer and its shown state are tested.
std::string DescribePopups() {
    std::ostringstream out;
    CTipImportDlg* tip = CTipPopupFactory::GetImportDlgPtr(nullptr);
    out << "Tip list: ";
    if (tip == nullptr || !tip->IsShown()) {
        out << "hidden";
    } else {
        out << tip->Names().size() << " names";
        for (std::size_t at = 0; at < tip->Names().size() && at < kTipNamesShown; ++at)
            out << (at == 0 ? ": " : ", ") << tip->Names()[at].str();
        if (tip->Names().size() > kTipNamesShown) out << ", ...";
    }
    return out.str();
}

}  // namespace

// The first word is the action, so the list must not be empty. Wrong use and a control in the
// wrong state are thrown as errors; an empty result means the action was done and has nothing to
// print.
std::string CMainFrame::ScriptEdit(const std::vector<std::string>& words) {
    const std::string& action = words.front();
    if (action == "cell" || action == "type" || action == "choose") {
        if (words.size() != 3) throw std::runtime_error(Usage(action, "<steel|bolt> <cell or text>"));
        CGjGrid& grid = GridNamed(view_, words[1]);
        pv::ui::ControlAdapter& adapter = pv::ui::AdapterOf(grid);
        if (action == "cell") {
            adapter.Select(grid, words[2]);
            return std::string();
        }
        // The text goes to the focus cell, so a script picks the cell with "cell" first. Without a
        // valid focus no cell is read and "choose" is refused.
        const CCellID focus = grid.GetFocusCell();
        const bool list =
            focus.IsValid() && grid.GetCell(focus.row, focus.col)->IsKindOf(RUNTIME_CLASS(CGridCellCombo));
        // Typing goes into plain cells; a list cell takes only one of its options.
        if (list != (action == "choose"))
            throw std::runtime_error(list ? "the focus cell is a list: @frame choose" : "the focus cell is no list");
        adapter.SetText(grid, words[2]);
        return std::string();
    }
    if (action == "label") {
        // The text typed into the label being edited, then Enter; no text is Esc.
        if (words.size() > 2) throw std::runtime_error(Usage(action, "[<text>]"));
        if (!treeBar_.Tree().IsEditingLabel()) throw std::runtime_error("no label is being edited");
        // The number of words decides between Enter and Esc, not the text: an empty second word
        // still confirms an empty label, while a missing one passes null and cancels.
        const CString text = words.size() == 2 ? CString(words[1].c_str()) : CString();
        if (!treeBar_.Tree().EndPendingLabelEdit(words.size() == 2 ? &text : nullptr)) return "The edited item is gone";
        return std::string();
    }
    if (action == "count") {
        if (words.size() != 2) throw std::runtime_error(Usage(action, "<text>"));
        CCtrlEdit& count = treeBar_.CountField();
        // TypeText is called from code, so the read-only style is checked here to hold the script
        // to what the user could do.
        if (count.GetStyle() & ES_READONLY) throw std::runtime_error("the count field is read-only");
        count.TypeText(words[1].c_str());
        // SendMessage returns only after the key has been handled, so the commit is over before
        // the next script action runs.
        count.SendMessage(WM_KEYDOWN, VK_RETURN, 0);
        return std::string();
    }
    if (action == "tip") {
        if (words.size() != 2) throw std::runtime_error(Usage(action, "<name or key>"));
        CTipImportDlg* tip = CTipPopupFactory::GetImportDlgPtr(nullptr);
        if (tip == nullptr || !tip->IsShown()) throw std::runtime_error("the tip list is not shown");
        if (!tip->Choose(words[1].c_str())) throw std::runtime_error("the tip list has no \"" + words[1] + "\"");
        return std::string();
    }
    if (action == "param") {
        // The pointer stays null until a plate's size has first been asked for, and the grid can
        // be hidden afterwards, so both are tested.
        IGridEntry* entry = director_->ParamInput();
        if (entry == nullptr || !entry->IsShown()) throw std::runtime_error("the parameter grid is not shown");
        // "ok" and "cancel" count only as a lone second word. Otherwise the last condition itself
        // sets the value, so a wrong number of words and an unknown name end in the same usage
        // error.
        if (words.size() == 2 && words[1] == "ok") {
            entry->Accept();
        } else if (words.size() == 2 && words[1] == "cancel") {
            entry->Cancel();
        } else if (words.size() != 3 || !entry->SetValue(words[1].c_str(), words[2].c_str())) {
            throw std::runtime_error(Usage(action, "<name> <value> | ok | cancel (known names only)"));
        }
        return std::string();
    }
    // With further words this action does not match and goes on to the base class at the end, as
    // "figures" does.
    if (action == "popups" && words.size() == 1) {
        std::string said = DescribePopups();
        IGridEntry* entry = director_->ParamInput();
        said += "\nParameter grid: ";
        if (entry == nullptr || !entry->IsShown()) return said + "hidden";
        CStringArray pairs;
        entry->GetParams(pairs);
        // Names stand at even places with their values right after them: Tw, 10, B, 100 prints as
        // "Tw=10, B=100". Testing at + 1 keeps the value's index inside the list.
        for (INT_PTR at = 0; at + 1 < pairs.GetSize(); at += 2)
            said += (at == 0 ? "" : ", ") + pairs[at].str() + "=" + pairs[at + 1].str();
        return said;
    }
    if (action == "figures" && words.size() == 1) {
        std::string said = "Figures:";
        // The fields come in the bar's order, as in WireDirector: count, single weight, total
        // weight, single area, total area. This differs from the order of the director's kind
        // numbers.
        for (int field = 0; field < CDlgTreeBar::kFieldCount; ++field) {
            CString text;
            treeBar_.Field(field).GetWindowText(text);
            said += (field == 0 ? " \"" : " | \"") + text.str() + "\"";
        }
        if (!(treeBar_.CountField().GetStyle() & ES_READONLY)) said += " (count writable)";
        return said;
    }
    return ScriptableFrame::ScriptEdit(words);
}

}  // namespace memberbrowser
