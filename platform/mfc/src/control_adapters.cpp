// What the user's actions do to each basic control kind.

#include <algorithm>
#include <sstream>

#include "mfc/controls.h"
#include "mfc/dialog_driver.h"
#include "mfc/list_ctrl.h"
#include "mfc/toolbar.h"
#include "mfc/tree_ctrl.h"
#include "mfc/window_system.h"

// ListBoxAdapter::Check sends this code to the parent, whose handlers are matched by number, so it
// must equal the value they were mapped with.
#define CLBN_CHKCHANGE 40

namespace pv::ui {

namespace {

// Inner quotes are doubled, so the text say "hi" comes out as "say ""hi""". Other characters, line
// breaks included, pass unchanged.
std::string Quote(const CString& text) {
    std::string out = "\"";
    for (char ch : text.str()) {
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + "\"";
}

// Being noreturn, it can stand as the last statement of FindItem, which has no value to return
// there.
[[noreturn]] void NoItem(const CWnd& control, const std::string& item) {
    throw DriverError("control " + std::to_string(control.GetDlgCtrlID()) + " has no item " + item);
}

// The index of an item named by "#n" or by its exact text among `count` texts.
template <class TextAt>
int FindItem(const CWnd& control, const std::string& item, int count, TextAt textAt) {
    // Once the name reads as an index, the texts are not searched: an index at or past the count
    // is an error even if some item has that very text.
    if (auto index = ItemIndex(item)) {
        if (*index < count) return *index;
        NoItem(control, item);
    }
    // With equal texts the first one wins; a later duplicate can be reached only by its index.
    for (int i = 0; i < count; ++i)
        if (textAt(i).str() == item) return i;
    NoItem(control, item);
}

// Moves the mouse to a client point of the control, for handlers that ask where it was.
void MouseTo(const CWnd& control, CPoint client) {
    // ClientToScreen rewrites the point it is given, so a copy is converted.
    CPoint screen = client;
    control.ClientToScreen(&screen);
    SetMousePosition(screen);
}

// The right button pressed and released at a client point of the control.
void RightClickAt(CWnd& control, CPoint client) {
    // The mouse has to be in place before the messages go out, because a handler may ask for the
    // cursor position instead of reading the message's point.
    MouseTo(control, client);
    const LPARAM at = MAKELPARAM(client.x, client.y);
    control.SendMessage(WM_RBUTTONDOWN, 0, at);
    // A handler of the button-down message may destroy the control, so it is tested again before
    // the second message.
    if (control.IsWindow()) control.SendMessage(WM_RBUTTONUP, 0, at);
}

// The edit of the label being edited gets the text and Enter, or Escape without one.
template <class Control>
void FinishLabel(Control& control, const std::optional<std::string>& text) {
    CEdit* edit = control.GetEditControl();
    if (edit == nullptr) throw DriverError("control " + std::to_string(control.GetDlgCtrlID()) + " edits no label");
    // The text must be in the edit before the label edit is ended below. An empty string still
    // counts as a text and ends with acceptance; only a missing one cancels.
    if (text) edit->SetWindowText(text->c_str());
    control.EndEditLabelNow(text ? FALSE : TRUE);
}

// The label edit under way, for a dump.
template <class Control>
std::string EditingText(const Control& control) {
    const CEdit* edit = control.GetEditControl();
    // Nothing is printed without an edit under way, which keeps that case apart from an edit
    // holding an empty label, shown as editing="".
    if (edit == nullptr) return {};
    CString text;
    edit->GetWindowText(text);
    return " editing=" + Quote(text);
}

// Supplies only a kind; the actions stay those of ControlAdapter.
class WindowAdapter : public ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "window"; }
};

class StaticAdapter : public ControlAdapter {
public:
    std::string Kind(const CWnd& control) const override {
        // The low five bits hold one number, not separate flags, so the type is compared as a
        // whole. Testing SS_BITMAP with & would match other types as well.
        const DWORD type = control.GetStyle() & 0x1Fu;
        if (type == SS_BITMAP || type == 0x3u) return "picture";
        if (type >= 0x4u && type <= 0x9u) return "frame";
        return "static";
    }
    void Click(CWnd& control, const std::optional<std::string>& item) override {
        // Statics have no items, and one without SS_NOTIFY does not report clicks. The base call
        // must not return in these cases, or the notification below would still be sent.
        if (item || !(control.GetStyle() & SS_NOTIFY)) ControlAdapter::Click(control, item);
        control.SendCommandToParent(0);  // STN_CLICKED
    }
};

class ButtonAdapter : public ControlAdapter {
public:
    // Click and Check compare these words to decide what is allowed, so renaming a kind here also
    // changes behaviour there. The automatic and the manual styles share one word.
    std::string Kind(const CWnd& control) const override {
        switch (control.GetStyle() & BS_TYPEMASK) {
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
            case BS_3STATE:
            case BS_AUTO3STATE: return "checkbox";
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON: return "radio";
            case BS_GROUPBOX: return "group";
            default: return "button";
        }
    }
    void Click(CWnd& control, const std::optional<std::string>& item) override {
        if (item || Kind(control) == "group") ControlAdapter::Click(control, item);
        control.SendMessage(BM_CLICK);
    }
    void Check(CWnd& control, const std::optional<std::string>& item, int state) override {
        const std::string kind = Kind(control);
        // Only check boxes and radio buttons go on from here. The base call is relied on to throw,
        // since the loop below would otherwise click a plain button.
        if (item || (kind != "checkbox" && kind != "radio")) ControlAdapter::Check(control, item, state);
        auto& button = static_cast<CButton&>(control);
        // As a user would: click until the box shows the state, three clicks at most.
        for (int clicks = 0; clicks < 3 && button.GetCheck() != state; ++clicks) {
            button.SendMessage(BM_CLICK);
            // Messages posted by the click are handled before the state is read again.
            PumpMessages();
            // A click may close the dialog. That counts as done, and the state is not tested any
            // more.
            if (!button.IsWindow()) return;
        }
        // Reached when clicks do not lead to the state, for instance when 2 is asked of a box that
        // only switches between 0 and 1.
        if (button.GetCheck() != state)
            throw DriverError("button " + std::to_string(control.GetDlgCtrlID()) + " does not take state " +
                              std::to_string(state));
    }
    std::string Describe(const CWnd& control) const override {
        const std::string kind = Kind(control);
        if (kind != "checkbox" && kind != "radio") return {};
        return " check=" + std::to_string(static_cast<const CButton&>(control).GetCheck());
    }
};

class EditAdapter : public ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "edit"; }
    // Refuses what a user could not type before anything is changed, so a thrown error leaves the
    // edit as it was.
    void SetText(CWnd& control, const std::string& text) override {
        auto& edit = static_cast<CEdit&>(control);
        const std::string id = std::to_string(control.GetDlgCtrlID());
        if (edit.GetStyle() & ES_READONLY) throw DriverError("edit " + id + " is read-only");
        // An empty text passes, because all_of is true for an empty range; clearing a numeric edit
        // is therefore allowed.
        if ((edit.GetStyle() & ES_NUMBER) &&
            !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            throw DriverError("edit " + id + " takes digits only");
        std::string typed = text;
        // Typing stops at the limit, never inside a character.
        if (const UINT limit = edit.GetLimitText(); limit && typed.size() > limit) {
            // In UTF-8 the bytes after the first of a character look like 10xxxxxx. With limit 4,
            // "abcé" has 5 bytes and typed[4] is such a byte, so cut moves back to 3 and "abc" is
            // left. Reading typed[cut] is in range because the size exceeds the limit.
            std::size_t cut = limit;
            while (cut > 0 && (static_cast<unsigned char>(typed[cut]) & 0xC0u) == 0x80u) --cut;
            typed.resize(cut);
        }
        edit.SetFocus();
        edit.SetWindowText(typed.c_str());
        // Has to follow SetWindowText, since setting the text from code clears the modified flag,
        // while typing would set it.
        edit.SetModify(TRUE);
    }
};

class ComboAdapter : public ControlAdapter {
public:
    std::string Kind(const CWnd& control) const override {
        return static_cast<const CComboBox&>(control).IsDropList() ? "droplist" : "combo";
    }
    void SetText(CWnd& control, const std::string& text) override {
        auto& combo = static_cast<CComboBox&>(control);
        // A drop list has no edit field to type into, so the text is taken as the name of an item
        // and must match one.
        if (combo.IsDropList()) return Select(control, text);
        combo.SetFocus();
        // Dropping the selection also clears the edit field, so this must come before the new text
        // is set.
        combo.SetCurSel(-1);
        // The qualified name calls the CWnd version directly and bypasses any override in the
        // combo class.
        combo.CWnd::DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        // Text set from code raises no notification, so the one that typing would cause is sent by
        // hand.
        combo.SendCommandToParent(CBN_EDITCHANGE);
    }
    void Select(CWnd& control, const std::string& item) override {
        auto& combo = static_cast<CComboBox&>(control);
        // The lookup comes before the focus change and the notifications, so an unknown item
        // throws with the combo untouched. It also means the item has to be in the list before
        // CBN_DROPDOWN is handled.
        const int index = FindItem(control, item, combo.GetCount(), [&combo](int i) {
            CString text;
            combo.GetLBText(i, text);
            return text;
        });
        combo.SetFocus();
        combo.SendCommandToParent(CBN_DROPDOWN);
        // Sits between the two notifications so that a CBN_DROPDOWN handler still sees the old
        // selection and a CBN_SELCHANGE handler already reads the new one. SetCurSel itself
        // notifies nobody.
        combo.SetCurSel(index);
        combo.SendCommandToParent(CBN_SELCHANGE);
        combo.SendCommandToParent(CBN_SELENDOK);
    }
    std::string Describe(const CWnd& control) const override {
        const auto& combo = static_cast<const CComboBox&>(control);
        std::ostringstream out;
        out << " sel=" << combo.GetCurSel();
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            out << "\n    " << (i == combo.GetCurSel() ? "* " : "  ") << Quote(text);
        }
        return out.str();
    }
};

class ListBoxAdapter : public ControlAdapter {
public:
    std::string Kind(const CWnd& control) const override {
        // Check list boxes share this adapter with plain ones, so the actual class is found by a
        // cast at run time, here and in Check and Describe.
        return dynamic_cast<const CCheckListBox*>(&control) ? "checklist" : "listbox";
    }
    static int Index(CListBox& list, const std::string& item) {
        return FindItem(list, item, list.GetCount(), [&list](int i) {
            CString text;
            list.GetText(i, text);
            return text;
        });
    }
    void Select(CWnd& control, const std::string& item) override {
        auto& list = static_cast<CListBox&>(control);
        const int index = Index(list, item);
        list.SetFocus();
        if (list.IsMultipleSelection()) {
            // In a multiple selection list the item is toggled and the others keep their state, so
            // selecting the same item twice leaves it as it was.
            list.SetSel(index, list.GetSel(index) ? FALSE : TRUE);
        } else {
            list.SetCurSel(index);
        }
        list.SendCommandToParent(LBN_SELCHANGE);
    }
    void DoubleClick(CWnd& control, const std::optional<std::string>& item) override {
        if (!item) ControlAdapter::DoubleClick(control, item);
        auto& list = static_cast<CListBox&>(control);
        const int index = Index(list, *item);
        // Selects first only where the item is not yet current, so no needless LBN_SELCHANGE goes
        // out. A multiple selection is left alone, since Select would toggle the item.
        if (!list.IsMultipleSelection() && list.GetCurSel() != index) Select(control, *item);
        list.SendCommandToParent(LBN_DBLCLK);
    }
    void Check(CWnd& control, const std::optional<std::string>& item, int state) override {
        auto* checks = dynamic_cast<CCheckListBox*>(&control);
        // The lines below use checks and *item without another test, so the base call must throw
        // for a plain list box or a missing item.
        if (!checks || !item) ControlAdapter::Check(control, item, state);
        checks->SetCheck(Index(*checks, *item), state);
        // SetCheck from code does not tell the parent, so the notification a user's click would
        // cause follows the change.
        checks->SendCommandToParent(CLBN_CHKCHANGE);
    }
    std::string Describe(const CWnd& control) const override {
        const auto& list = static_cast<const CListBox&>(control);
        const auto* checks = dynamic_cast<const CCheckListBox*>(&control);
        std::ostringstream out;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString text;
            list.GetText(i, text);
            // Compares with > 0 because GetSel reports failure as LB_ERR, which is -1 and would
            // count as true.
            out << "\n    " << (list.GetSel(i) > 0 ? "* " : "  ");
            if (checks) out << '[' << checks->GetCheck(i) << "] ";
            out << Quote(text);
        }
        return out.str();
    }
};

class ListViewAdapter : public ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "listview"; }
    static int Index(CListCtrl& list, const std::string& item) {
        return FindItem(list, item, list.GetItemCount(), [&list](int i) { return list.GetItemText(i, 0); });
    }
    // Reports a click or double-click on an item. The mouse is moved to the same point as
    // ptAction, so a handler gets one answer from either source.
    static void Activate(CListCtrl& list, int index, UINT code) {
        NMITEMACTIVATE notify;
        notify.hdr.code = code;
        notify.iItem = index;
        CRect rect;
        list.GetItemRect(index, &rect, 0);
        notify.ptAction = rect.CenterPoint();
        MouseTo(list, notify.ptAction);
        // Only the header is passed, but it is the first member of notify, so a handler can cast
        // its address back to NMITEMACTIVATE and read iItem.
        list.SendNotifyToParent(notify.hdr);
    }
    void Select(CWnd& control, const std::string& item) override { Click(control, item); }
    void Click(CWnd& control, const std::optional<std::string>& item) override {
        // The base call must not return here, as *item is read below without another test.
        // DoubleClick relies on this same test, because it calls Click first.
        if (!item) ControlAdapter::Click(control, item);
        auto& list = static_cast<CListCtrl&>(control);
        const int index = Index(list, *item);
        list.SetFocus();
        // Like a click without Ctrl or Shift, this leaves one item selected. Only items that are
        // selected are changed, which spares the others a needless state change.
        for (int i = 0; i < list.GetItemCount(); ++i)
            if (i != index && list.GetItemState(i, LVIS_SELECTED)) list.SetItemState(i, 0, LVIS_SELECTED);
        // The third argument is the mask of bits to change; other state bits of the item keep
        // their values.
        list.SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list.SetSelectionMark(index);
        Activate(list, index, NM_CLICK);
    }
    void DoubleClick(CWnd& control, const std::optional<std::string>& item) override {
        Click(control, item);
        auto& list = static_cast<CListCtrl&>(control);
        // The parent gets NM_CLICK and then NM_DBLCLK, as from a real mouse. The index is looked
        // up afresh because a handler of the first may have changed the list, or destroyed it,
        // hence the IsWindow test.
        if (list.IsWindow()) Activate(list, Index(list, *item), NM_DBLCLK);
    }
    void Check(CWnd& control, const std::optional<std::string>& item, int state) override {
        if (!item) ControlAdapter::Check(control, item, state);
        auto& list = static_cast<CListCtrl&>(control);
        // States other than BST_CHECKED clear the box.
        list.SetCheck(Index(list, *item), state == BST_CHECKED);
    }
    // On an item, or below the last one without.
    void RightClick(CWnd& control, const std::optional<std::string>& item) override {
        auto& list = static_cast<CListCtrl&>(control);
        CRect place;
        if (item) {
            const int index = Index(list, *item);
            // Scrolling moves the item, so it must be visible before its rectangle is read.
            list.EnsureVisible(index, FALSE);
            list.GetItemRect(index, &place, 0);
        } else {
            list.GetClientRect(&place);
            // Leaves a strip two pixels high: in a client area 100 high it runs from 98 to 100,
            // and its centre is at 99.
            place.top = place.bottom - 2;
        }
        RightClickAt(list, place.CenterPoint());
    }
    void EndLabelEdit(CWnd& control, const std::optional<std::string>& text) override {
        FinishLabel(static_cast<CListCtrl&>(control), text);
    }
    std::string Describe(const CWnd& control) const override {
        const auto& list = static_cast<const CListCtrl&>(control);
        std::ostringstream out;
        out << EditingText(list);
        out << "\n    columns:";
        for (int c = 0; c < list.GetColumnCount(); ++c) out << ' ' << Quote(list.GetColumnText(c));
        for (int i = 0; i < list.GetItemCount(); ++i) {
            out << "\n    " << (list.GetItemState(i, LVIS_SELECTED) ? "* " : "  ");
            // A list without columns still has item texts, so at least column 0 is printed.
            for (int c = 0; c < std::max(1, list.GetColumnCount()); ++c)
                out << (c ? " | " : "") << Quote(list.GetItemText(i, c));
        }
        return out.str();
    }
};

// A point on the item's label (scrolled into view), where a double or right click lands.
CPoint OnLabel(CTreeCtrl& tree, HTREEITEM item) {
    // Comes before GetItemRect, because scrolling or opening parent items would make an earlier
    // rectangle wrong.
    tree.EnsureVisible(item);
    CRect label;
    tree.GetItemRect(item, &label, TRUE);
    return CPoint(label.left + 2, label.top + CTreeCtrl::kRowHeight / 2);
}

class TreeAdapter : public ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "tree"; }
    static HTREEITEM Item(CTreeCtrl& tree, const std::string& path) {
        HTREEITEM item = tree.FindItemByPath(path.c_str());
        if (!item) NoItem(tree, path);
        return item;
    }
    // A click at a point of the item: NM_CLICK, then the tree's own selection unless a
    // handler answered non-zero.
    static void ClickAt(CTreeCtrl& tree, HTREEITEM item, CPoint point) {
        tree.EnsureVisible(item);
        MouseTo(tree, point);
        tree.SetFocus();
        NMHDR notify;
        notify.code = NM_CLICK;
        // The window is tested only after the notification, since a handler may have destroyed the
        // tree while answering.
        if (tree.SendNotifyToParent(notify) == 0 && tree.IsWindow()) tree.SelectItem(item);
    }
    void Select(CWnd& control, const std::string& item) override {
        auto& tree = static_cast<CTreeCtrl&>(control);
        // Selects without a click: the mouse stays where it is, the focus is not moved and no
        // NM_CLICK is sent, unlike in Click.
        tree.SelectItem(Item(tree, item));
    }
    void Click(CWnd& control, const std::optional<std::string>& item) override {
        if (!item) ControlAdapter::Click(control, item);
        auto& tree = static_cast<CTreeCtrl&>(control);
        HTREEITEM target = Item(tree, *item);
        // ClickAt scrolls as well, but its point argument is worked out before it runs, so the
        // item must already be in view here.
        tree.EnsureVisible(target);
        ClickAt(tree, target, tree.ItemClickPoint(target));
    }
    void DoubleClick(CWnd& control, const std::optional<std::string>& item) override {
        if (!item) ControlAdapter::DoubleClick(control, item);
        auto& tree = static_cast<CTreeCtrl&>(control);
        HTREEITEM target = Item(tree, *item);
        const CPoint point = OnLabel(tree, target);
        ClickAt(tree, target, point);
        if (!tree.IsWindow()) return;
        // The mouse is placed again because a handler of the first click may have moved it.
        MouseTo(tree, point);
        NMHDR notify;
        notify.code = NM_DBLCLK;
        // Unhandled, a double-click opens or closes the item.
        if (tree.SendNotifyToParent(notify) == 0 && tree.IsWindow() && tree.ItemHasChildren(target))
            tree.Expand(target, TVE_TOGGLE);
    }
    void Check(CWnd& control, const std::optional<std::string>& item, int state) override {
        auto& tree = static_cast<CTreeCtrl&>(control);
        // A tree without TVS_CHECKBOXES has nothing to tick, so it is turned down like a missing
        // item. The base call must throw, since *item is read next.
        if (!item || !(tree.GetStyle() & TVS_CHECKBOXES)) ControlAdapter::Check(control, item, state);
        tree.SetCheck(Item(tree, *item), state == BST_CHECKED);
    }
    // On an item's label.
    void RightClick(CWnd& control, const std::optional<std::string>& item) override {
        if (!item) ControlAdapter::RightClick(control, item);
        auto& tree = static_cast<CTreeCtrl&>(control);
        RightClickAt(tree, OnLabel(tree, Item(tree, *item)));
    }
    void EndLabelEdit(CWnd& control, const std::optional<std::string>& text) override {
        FinishLabel(static_cast<CTreeCtrl&>(control), text);
    }
    // Walks the tree depth first, printing an item before its children, so collapsed branches
    // appear too. Each level adds two spaces to the basic four, so depth 2 is indented by eight.
    // The recursion ends at items without a first child.
    static void DescribeLevel(const CTreeCtrl& tree, HTREEITEM parent, int depth, std::ostringstream& out) {
        for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item)) {
            int image = 0;
            int selected = 0;
            tree.GetItemImage(item, image, selected);
            out << "\n    " << std::string(static_cast<size_t>(depth) * 2, ' ') << Quote(tree.GetItemText(item))
                << " image=" << image << '/' << selected;
            if (tree.GetItemState(item, TVIS_SELECTED)) out << " selected";
            if (tree.GetItemState(item, TVIS_EXPANDED)) out << " expanded";
            if (tree.GetStyle() & TVS_CHECKBOXES) out << " check=" << tree.GetCheck(item);
            DescribeLevel(tree, item, depth + 1, out);
        }
    }
    std::string Describe(const CWnd& control) const override {
        std::ostringstream out;
        out << EditingText(static_cast<const CTreeCtrl&>(control));
        DescribeLevel(static_cast<const CTreeCtrl&>(control), TVI_ROOT, 0, out);
        return out.str();
    }
};

class TabAdapter : public ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "tab"; }
    void Select(CWnd& control, const std::string& item) override {
        auto& tab = static_cast<CTabCtrl&>(control);
        const int index = FindItem(control, item, tab.GetItemCount(), [&tab](int i) { return tab.GetItemText(i); });
        NMHDR changing;
        changing.code = TCN_SELCHANGING;
        // A non-zero answer to TCN_SELCHANGING forbids the change. The old tab then stays and the
        // method returns without an error, so a caller that needs to know must look at the
        // selection.
        if (tab.SendNotifyToParent(changing) != 0 || !tab.IsWindow()) return;
        // Changing the tab from code sends neither notification, so both are sent here, around the
        // change.
        tab.SetCurSel(index);
        NMHDR changed;
        changed.code = TCN_SELCHANGE;
        tab.SendNotifyToParent(changed);
    }
    std::string Describe(const CWnd& control) const override {
        const auto& tab = static_cast<const CTabCtrl&>(control);
        std::ostringstream out;
        out << " sel=" << tab.GetCurSel();
        for (int i = 0; i < tab.GetItemCount(); ++i) out << "\n    " << Quote(tab.GetItemText(i));
        return out.str();
    }
};

// A toolbar's buttons are named by their command id, their tool tip or "#n".
class ToolBarAdapter : public ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "toolbar"; }
    void Click(CWnd& control, const std::optional<std::string>& item) override {
        if (!item) ControlAdapter::Click(control, item);
        auto& bar = static_cast<CToolBar&>(control);
        int index = -1;
        // Unlike in FindItem, a position past the end is not an error yet: index stays -1 and the
        // name is still tried as an id or a tip.
        if (auto position = ItemIndex(*item)) index = *position < bar.GetCount() ? *position : -1;
        // Stops at the first match and is skipped when a position was found. The test for an empty
        // name keeps it from matching a button that has no tip.
        for (int i = 0; i < bar.GetCount() && index < 0; ++i)
            if (std::to_string(bar.GetItemID(i)) == *item || (!item->empty() && bar.GetButtonTip(i).str() == *item))
                index = i;
        // The index is tested first, so the style is never asked for at -1. Separators take up
        // positions but cannot be clicked.
        if (index < 0 || (bar.GetButtonStyle(index) & TBSTYLE_SEP) != 0) NoItem(control, *item);
        // A user could not press a disabled button, so this is an error and not a silent no-op.
        if (!bar.GetToolBarCtrl().IsButtonEnabled(bar.GetItemID(index)))
            throw DriverError("button " + *item + " of toolbar " + std::to_string(control.GetDlgCtrlID()) +
                              " is disabled");
        bar.ClickButton(index);
    }
    std::string Describe(const CWnd& control) const override {
        const auto& bar = static_cast<const CToolBar&>(control);
        std::ostringstream out;
        for (int i = 0; i < bar.GetCount(); ++i) {
            const UINT id = bar.GetItemID(i);
            // Separators are not printed but still count as positions. With buttons at 0 and 2 and
            // a separator at 1, the second line printed is position 2.
            if ((bar.GetButtonStyle(i) & TBSTYLE_SEP) != 0) continue;
            out << "\n    " << id << " tip " << Quote(bar.GetButtonTip(i));
            if (!bar.GetToolBarCtrl().IsButtonEnabled(id)) out << " disabled";
        }
        return out.str();
    }
};

int ParsePosition(const CWnd& control, const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // strtol leaves end at the first character it cannot use, so "12px" stops at 'p' and is
    // refused. An empty text needs its own test, because end then points at the closing zero as it
    // does after a good number.
    if (text.empty() || *end != '\0')
        throw DriverError("control " + std::to_string(control.GetDlgCtrlID()) + " takes a whole number, not " + text);
    return static_cast<int>(value);
}

class SpinAdapter : public ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "spin"; }
    void SetText(CWnd& control, const std::string& text) override {
        auto& spin = static_cast<CSpinButtonCtrl&>(control);
        spin.SetPos(ParsePosition(control, text));
        // The position is read back from the control, so the parent hears the value the spin kept
        // and not the text that was typed. The handle in LPARAM tells the parent which control is
        // speaking.
        if (CWnd* parent = spin.GetParent())
            parent->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, spin.GetPos()),
                                reinterpret_cast<LPARAM>(spin.m_hWnd));
    }
    std::string Describe(const CWnd& control) const override {
        return " pos=" + std::to_string(static_cast<const CSpinButtonCtrl&>(control).GetPos());
    }
};

class ProgressAdapter : public ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "progress"; }
    std::string Describe(const CWnd& control) const override {
        const auto& bar = static_cast<const CProgressCtrl&>(control);
        int low = 0;
        int high = 0;
        bar.GetRange(low, high);
        return " pos=" + std::to_string(bar.GetPos()) + " range=" + std::to_string(low) + ".." + std::to_string(high);
    }
};

class ScrollBarAdapter : public ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "scrollbar"; }
    void SetText(CWnd& control, const std::string& text) override {
        auto& bar = static_cast<CScrollBar&>(control);
        // The thumb cannot leave the range: the parent hears where it stopped.
        bar.SetScrollPos(ParsePosition(control, text));
        const int pos = bar.GetScrollPos();
        // The parent hears a vertical bar as WM_VSCROLL, a horizontal one as WM_HSCROLL.
        const UINT message = (bar.GetStyle() & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
        // A bar without a parent still moves; there is just nobody to tell.
        if (CWnd* parent = bar.GetParent())
            parent->SendMessage(message, MAKEWPARAM(SB_THUMBPOSITION, pos), reinterpret_cast<LPARAM>(bar.m_hWnd));
    }
    std::string Describe(const CWnd& control) const override {
        return " pos=" + std::to_string(static_cast<const CScrollBar&>(control).GetScrollPos());
    }
};

}  // namespace

// Pairs each control class with the adapter that acts for it. The adapters reach the control
// through an unchecked static_cast, so an adapter must be registered for the class it casts to or
// one derived from it. They keep no fields of their own and get the control with each call, so one
// object can serve many controls.
void RegisterBasicControlAdapters() {
    RegisterControlAdapter(RUNTIME_CLASS(CWnd), std::make_shared<WindowAdapter>());
    RegisterControlAdapter(RUNTIME_CLASS(CStatic), std::make_shared<StaticAdapter>());
    RegisterControlAdapter(RUNTIME_CLASS(CButton), std::make_shared<ButtonAdapter>());
    RegisterControlAdapter(RUNTIME_CLASS(CEdit), std::make_shared<EditAdapter>());
    RegisterControlAdapter(RUNTIME_CLASS(CComboBox), std::make_shared<ComboAdapter>());
    RegisterControlAdapter(RUNTIME_CLASS(CListBox), std::make_shared<ListBoxAdapter>());
    RegisterControlAdapter(RUNTIME_CLASS(CListCtrl), std::make_shared<ListViewAdapter>());
    RegisterControlAdapter(RUNTIME_CLASS(CTreeCtrl), std::make_shared<TreeAdapter>());
    RegisterControlAdapter(RUNTIME_CLASS(CTabCtrl), std::make_shared<TabAdapter>());
    RegisterControlAdapter(RUNTIME_CLASS(CToolBar), std::make_shared<ToolBarAdapter>());
    RegisterControlAdapter(RUNTIME_CLASS(CSpinButtonCtrl), std::make_shared<SpinAdapter>());
    RegisterControlAdapter(RUNTIME_CLASS(CProgressCtrl), std::make_shared<ProgressAdapter>());
    RegisterControlAdapter(RUNTIME_CLASS(CScrollBar), std::make_shared<ScrollBarAdapter>());
}

}  // namespace pv::ui
