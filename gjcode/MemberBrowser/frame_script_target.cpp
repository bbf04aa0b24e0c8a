// The frame as a script drives it: tree items picked by their label path, expanded and
// collapsed, the frame's commands run by id or name, the tree and the grids' columns
// printed, and the close box.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "frame_menus.h"
#include "grids/data_region.h"
#include "main_frame.h"
#include "mfc/menu.h"
#include "tree_nodes.h"

namespace memberbrowser {

namespace {

const char* KindName(int kind) {
    switch (kind) {
        case CTreeNode::CFLOOR: return "floor";
        case CTreeNode::CBUILD: return "building";
        case CTreeNode::CCOMPONENT: return "component";
        case CTreeNode::CXIAOLEI: return "small kind";
        case CTreeNode::CPICCOM: return "graphic component";
        case CTreeNode::CDALEI: return "big kind";
        case CTreeNode::CUSERFLOD: return "folder";
        case CTreeNode::CACCPICCOM: return "accessory graphic component";
        default: return "no kind";
    }
}

// Walks the tree depth first, each item before its children. Top items are indented by two spaces
// and each level below by two more. Unlike ItemOfPath it does not ask for unfilled items to be
// filled, so a dump shows the tree as it stands.
void DumpLevel(CMyTreeCtrl& tree, HTREEITEM parent, int depth, std::ostringstream& out) {
    for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item)) {
        out << std::string(static_cast<std::size_t>(depth) * 2 + 2, ' ') << '"' << tree.GetItemText(item).str() << "\" "
            << KindName(tree.KindOf(item));
        if (tree.GetItemState(item, TVIS_SELECTED)) out << " selected";
        if (tree.GetItemState(item, TVIS_EXPANDED)) out << " expanded";
        // The plus marks an item that has children which are still to be filled in, so that a
        // missing level below it is not read as an empty one.
        if (tree.GetItemState(item, CWaitingTreeCtrl::kNeedsFill) && tree.ItemHasChildren(item)) out << " +";
        out << '\n';
        DumpLevel(tree, item, depth + 1, out);
    }
}

}  // namespace

// Follows the path one label at a time: A\B\C looks for A among the top items, B under A and C
// under B. Labels must match exactly, and of siblings with the same label the first is taken. A
// step without a match throws, so the result is never null.
HTREEITEM CMainFrame::ItemOfPath(const std::string& path) {
    CMyTreeCtrl& tree = treeBar_.Tree();
    HTREEITEM parent = TVI_ROOT;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('\\', start);
        const std::string step = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Children are filled in on demand, so an item must be filled before its children are
        // searched. The root is no real item and is left out.
        if (parent != TVI_ROOT) tree.EnsureFilled(parent);
        HTREEITEM found = nullptr;
        for (HTREEITEM item = tree.GetChildItem(parent); item && !found; item = tree.GetNextSiblingItem(item))
            if (tree.GetItemText(item).str() == step) found = item;
        if (found == nullptr) throw std::runtime_error("the tree has no item \"" + path + "\"");
        if (end == std::string::npos) return found;
        parent = found;
        // Skips the backslash. After a trailing one the start equals the path's length, which
        // substr accepts, and the next step looks for an empty label.
        start = end + 1;
    }
}

void CMainFrame::ScriptSelect(const std::string& path, int keys) {
    HTREEITEM item = ItemOfPath(path);
    CMyTreeCtrl& tree = treeBar_.Tree();
    // Brought into view before the click, as a user can click only an item that shows.
    tree.EnsureVisible(item);
    // The frame's key flags are translated one by one into the tree's, so the two sets need not
    // share values.
    tree.ClickItem(item, (keys & kCtrl ? CMyTreeCtrl::kCtrl : 0) | (keys & kShift ? CMyTreeCtrl::kShift : 0));
}

void CMainFrame::ScriptExpand(const std::string& path, bool expand) {
    treeBar_.Tree().ExpandItem(ItemOfPath(path), expand ? TVE_EXPAND : TVE_COLLAPSE);
}

// The item is selected first, as the first click of a real double click would do, and only then is
// the parent notified.
void CMainFrame::ScriptDoubleClick(const std::string& path) {
    ScriptSelect(path, kNoKeys);
    NMHDR notify{};
    notify.code = NM_DBLCLK;
    treeBar_.Tree().SendNotifyToParent(notify);
}

// Asks the frame's update handlers for the state at this moment, so running a command and
// reporting its state go by the same answer. An unknown command throws before the flag is written.
IPVSSCmd& CMainFrame::ScriptedCommand(const std::string& command, bool& enabled) {
    IPVSSCmd* known = commands_->Lookup(command.c_str());
    if (known == nullptr) throw std::runtime_error("the frame has no command \"" + command + "\"");
    CCmdUI state;
    state.m_nID = static_cast<UINT>(known->GetId());
    state.DoUpdate(this);
    enabled = state.IsEnabled() != FALSE;
    return *known;
}

std::string CMainFrame::ScriptCommand(const std::string& command) {
    bool enabled = false;
    IPVSSCmd& known = ScriptedCommand(command, enabled);
    // As for the user: a grayed button or item cannot be pressed.
    if (!enabled) return "Command " + known.GetName().str() + " is disabled: nothing done.";
    // A zero high word and a zero second parameter are what a menu choice sends, so the command
    // takes the same route as one picked by the user.
    SendMessage(WM_COMMAND, static_cast<WPARAM>(known.GetId()), 0);
    return std::string();
}

std::string CMainFrame::ScriptCommandState(const std::string& command) {
    bool enabled = false;
    IPVSSCmd& known = ScriptedCommand(command, enabled);
    return "Command " + known.GetName().str() + " (" + std::to_string(known.GetId()) + ") \"" +
           known.GetCaption().str() + "\": " + (enabled ? "enabled" : "disabled");
}

std::string CMainFrame::ScriptDumpTree() {
    std::ostringstream out;
    DumpLevel(treeBar_.Tree(), TVI_ROOT, 0, out);
    return out.str();
}

// The headings come from the record and the cells from the grid on the view, so the two are
// printed independently. Without a grid area the heading line is all that is returned; an unknown
// grid name throws.
std::string CMainFrame::ScriptDumpGrid(const std::string& grid) {
    if (grid == "section") return sectionBar_.Describe();
    const CDataRecord* record = grid == "steel" ? records_->SteelRecord()
                                : grid == "bolt"
                                    ? records_->BoltRecord()
                                    : throw std::runtime_error("no grid \"" + grid + "\" (steel, bolt or section)");
    std::ostringstream out;
    out << "Grid " << grid << ":";
    for (int column = 0; record != nullptr && column < record->GetCount(); ++column)
        out << (column == 0 ? " " : " | ") << record->GetAt(column).Name.str();
    out << '\n';
    CDataRegion* area = view_ ? view_->GridArea() : nullptr;
    if (area == nullptr) return out.str();
    // The data rows: each cell's text, "ro" when the user cannot type into it, and its
    // text colour when one is set.
    const CGjGrid& shown = grid == "steel" ? area->SteelGrid() : area->BoltGrid();
    // Starts below the fixed heading rows but prints the grid's own row numbers: with one fixed
    // row, the first data row is 1.
    for (int row = shown.GetFixedRowCount(); row < shown.GetRowCount(); ++row) {
        out << "  " << row << ':';
        for (int column = 0; column < shown.GetColumnCount(); ++column) {
            out << (column == 0 ? " \"" : " | \"") << shown.GetItemText(row, column).str() << '"';
            // Fixed cells get no mark, as they are headings and not data closed to typing.
            if (!shown.IsCellFixed(row, column) && !shown.IsCellEditable(row, column)) out << " ro";
            if (const COLORREF colour = shown.GetItemFgColour(row, column); colour != CLR_DEFAULT) {
                // A COLORREF holds red in its lowest byte, so the parts are taken out one by one:
                // 0x0000FF prints as #FF0000. The text needs nine characters with its terminator.
                char text[16];
                std::snprintf(text, sizeof text, " #%02X%02X%02X", GetRValue(colour), GetGValue(colour),
                              GetBValue(colour));
                out << text;
            }
        }
        out << '\n';
    }
    return out.str();
}

void CMainFrame::ScriptClose() { SendMessage(WM_CLOSE); }

std::string CMainFrame::ScriptContextMenu(const std::string& path, const std::string& command) {
    CMyTreeCtrl& tree = treeBar_.Tree();
    HTREEITEM item = ItemOfPath(path);
    // As with a right click, an item already in the selection keeps the whole selection, and any
    // other item becomes the only one selected.
    if (std::find(tree.Selection().begin(), tree.Selection().end(), item) == tree.Selection().end())
        ScriptSelect(path, kNoKeys);
    const IPVSSCmd* known = commands_->Lookup(command.c_str());
    // A menu item that is no registered command can still be named by its decimal id.
    const UINT id =
        known ? static_cast<UINT>(known->GetId()) : static_cast<UINT>(std::strtoul(command.c_str(), nullptr, 10));
    // The number of selected items decides which menu the command must be in: renaming is only in
    // the single-item menu, so asking for it with two items selected throws.
    const UINT menuId = tree.Selection().size() <= 1 ? kTreeMenu : kTreeMultiMenu;
    CMenu menu;
    CString text;
    // This copy of the menu serves only to check the id and read its caption. Checking first means
    // no choice is queued for a command the menu lacks.
    if (!menu.LoadMenu(menuId) || menu.GetSubMenu(0)->GetMenuString(id, text, MF_BYCOMMAND) == 0)
        throw std::runtime_error("the context menu has no command \"" + command + "\"");
    // The choice has to be waiting before the menu opens, because the script cannot act while the
    // pop-up is up.
    pv::ui::QueuePopupChoice(id);
    tree.ShowContextMenu(CPoint(5, 5));
    return "Context menu " + std::to_string(menuId) + ": " + text.str();
}

}  // namespace memberbrowser
