/*
 * Operates a dialog from code, naming its controls by number or by name. An action first resolves
 * the name and makes sure a user could reach the control, then hands the work to the
 * ControlAdapter registered for the control's class, and last pumps messages so that the effects
 * settle before the next step. Adapters are found by walking up the runtime class chain, so a
 * derived control uses its base's adapter unless it has its own. Requests that cannot be met throw
 * DriverError. Dump writes the dialog and its nested pages as text.
 */
#include "mfc/dialog_driver.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>

#include "mfc/window_system.h"
#include "window_record.h"

namespace pv::ui {

namespace {

// Shared pointers let one adapter object serve several classes. The map is created on first use,
// so registration also works during static initialisation.
std::map<const CRuntimeClass*, std::shared_ptr<ControlAdapter>>& Adapters() {
    static std::map<const CRuntimeClass*, std::shared_ptr<ControlAdapter>> adapters;
    return adapters;
}

std::string IdText(const CWnd& control) { return std::to_string(control.GetDlgCtrlID()); }

// Names the control by id and kind, so the message reads like: control 5 (<kind>) cannot take
// text.
[[noreturn]] void Refuse(const CWnd& control, const std::string& what) {
    throw DriverError("control " + IdText(control) + " (" + AdapterOf(control).Kind(control) + ") cannot " + what);
}

// Doubles inner quotes, as SplitDirective expects, so a dumped text can be pasted into a
// directive: say "hi" becomes "say ""hi""". Line feeds turn into blanks to keep one control on one
// line.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"') out += '"';
        out += ch == '\n' ? ' ' : ch;
    }
    return out + "\"";
}

// These names work in any dialog, even where the template names no controls.
const std::pair<const char*, UINT> kStandardIds[] = {{"IDOK", IDOK},       {"IDCANCEL", IDCANCEL}, {"IDABORT", IDABORT},
                                                     {"IDRETRY", IDRETRY}, {"IDIGNORE", IDIGNORE}, {"IDYES", IDYES},
                                                     {"IDNO", IDNO}};

}  // namespace

// The base versions refuse. An adapter overrides just the actions its control supports, and the
// rest report a clear error instead of doing nothing.
void ControlAdapter::SetText(CWnd& control, const std::string&) { Refuse(control, "take text"); }
void ControlAdapter::Check(CWnd& control, const std::optional<std::string>&, int) { Refuse(control, "be checked"); }
void ControlAdapter::Select(CWnd& control, const std::string&) { Refuse(control, "select an item"); }
void ControlAdapter::Click(CWnd& control, const std::optional<std::string>&) { Refuse(control, "be clicked"); }
void ControlAdapter::DoubleClick(CWnd& control, const std::optional<std::string>&) {
    Refuse(control, "be double-clicked");
}
void ControlAdapter::RightClick(CWnd& control, const std::optional<std::string>&) {
    Refuse(control, "be right-clicked");
}
void ControlAdapter::EndLabelEdit(CWnd& control, const std::optional<std::string>&) { Refuse(control, "edit a label"); }
// Empty by default, so Dump adds nothing after the common part of the line.
std::string ControlAdapter::Describe(const CWnd&) const { return {}; }

// Replaces an adapter already held for exactly this class; classes derived from it follow unless
// they have their own.
void RegisterControlAdapter(const CRuntimeClass* runtimeClass, std::shared_ptr<ControlAdapter> adapter) {
    Adapters()[runtimeClass] = std::move(adapter);
}

// Controls of the class then fall back to the adapter of the nearest base. Do not call it while a
// reference from AdapterOf is in use, as the map may hold the last owner.
void UnregisterControlAdapter(const CRuntimeClass* runtimeClass) { Adapters().erase(runtimeClass); }

void RegisterBasicControlAdapters();

ControlAdapter& AdapterOf(const CWnd& control) {
    static std::once_flag basics;
    // The built-in adapters are registered at the first lookup, so callers need no setup call.
    std::call_once(basics, RegisterBasicControlAdapters);
    // Starts at the control's own class and goes towards the root; the first registered class
    // wins, which is the most specific one.
    for (const CRuntimeClass* at = control.GetRuntimeClass(); at; at = at->m_pBaseClass) {
        auto it = Adapters().find(at);
        if (it != Adapters().end()) return *it->second;
    }
    // If CWnd itself has no adapter, at() throws std::out_of_range.
    return *Adapters().at(RUNTIME_CLASS(CWnd));
}

// Reads the "#n" form of an item: "#3" gives 3, while "3", "#-1" and "#3a" give nothing.
std::optional<int> ItemIndex(const std::string& item) {
    // A lone "#" must be refused here, because strtol on the empty rest would yield 0 and pass for
    // the first item.
    if (item.size() < 2 || item[0] != '#') return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(item.c_str() + 1, &end, 10);
    if (*end != '\0' || value < 0) return std::nullopt;
    return static_cast<int>(value);
}

namespace {
CDialog* OpenDialog(HWND hwnd) {
    auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(hwnd));
    // An ended modal dialog keeps its hidden window until RunModal destroys it, so the window's
    // existence alone is not enough. Modeless dialogs count as open as long as they exist.
    if (!dialog || (dialog->IsModal() && dialog->HasEnded())) return nullptr;
    return dialog;
}

std::optional<DialogDriver> FindNewest(const std::function<bool(const CDialog&)>& wanted) {
    const auto windows = mfc::WindowSystem::Get().TopLevelWindows();
    // Walks the list from the back, so of several matches the one listed last is chosen.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (CDialog* dialog = OpenDialog(*it); dialog && wanted(*dialog)) return DialogDriver(*dialog);
    return std::nullopt;
}
}  // namespace

std::optional<DialogDriver> DialogDriver::Find(UINT templateId) {
    return FindNewest([templateId](const CDialog& dialog) { return dialog.GetTemplateId() == templateId; });
}

std::optional<DialogDriver> DialogDriver::FindByCaption(const std::string& caption) {
    return FindNewest([&caption](const CDialog& dialog) {
        CString text;
        dialog.GetWindowText(text);
        // The whole caption must match, letter case included.
        return text.str() == caption;
    });
}

// Tries plain digits first, then the standard button names, then the names in templates. A number
// is returned without asking whether such a control exists; Control finds that out.
UINT DialogDriver::ControlId(const std::string& reference) const {
    if (!reference.empty() &&
        std::all_of(reference.begin(), reference.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return static_cast<UINT>(std::strtoul(reference.c_str(), nullptr, 10));
    for (const auto& [name, id] : kStandardIds)
        if (reference == name) return id;
    // The dialog's template names its controls, and so do the pages inside it.
    std::vector<const CWnd*> pending{dialog_};
    while (!pending.empty()) {
        const CWnd* at = pending.back();
        pending.pop_back();
        // A page is itself a CDialog with its own template, so its names are tried when the walk
        // reaches it.
        if (const auto* dialog = dynamic_cast<const CDialog*>(at); dialog && dialog->GetTemplate())
            for (const auto& item : dialog->GetTemplate()->items)
                if (item.name && reference == item.name) return item.id;
        for (CWnd* child = at->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
            pending.push_back(child);
    }
    throw DriverError("the dialog has no control named " + reference);
}

namespace {
// The control with the id among the dialog's descendants: its own children first, then
// those of its pages; a shown control before a hidden one.
CWnd* FindControl(CWnd& dialog, int id) {
    // A direct child is taken even when it is hidden; the preference for shown controls applies to
    // nested ones.
    if (CWnd* own = dialog.GetDlgItem(id)) return own;
    CWnd* hidden = nullptr;
    for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        // Without children there is nothing to search below this control.
        if (!child->GetWindow(GW_CHILD)) continue;
        if (CWnd* found = FindControl(*child, id)) {
            // Pages may reuse an id. The first shown match wins, and the first hidden one is kept
            // only as a fallback, so a control on the visible page is chosen over its twin on a
            // hidden page.
            if (found->IsWindowVisible()) return found;
            if (!hidden) hidden = found;
        }
    }
    return hidden;
}
}  // namespace

// Also returns hidden or disabled controls, and works on an ended dialog as long as its window
// exists. Actions go through Usable instead.
CWnd& DialogDriver::Control(const std::string& reference) const {
    if (!dialog_->IsWindow()) throw DriverError("the dialog is closed");
    const UINT id = ControlId(reference);
    CWnd* control = FindControl(*dialog_, static_cast<int>(id));
    if (!control) throw DriverError("the dialog has no control " + reference);
    return *control;
}

// Refuses what a user could not reach: a closed dialog, or a control that is hidden or disabled.
// Visibility includes the parents, so a control on a hidden page is refused too.
CWnd& DialogDriver::Usable(const std::string& reference) const {
    if (!IsOpen()) throw DriverError("the dialog is closed");
    CWnd& control = Control(reference);
    if (!control.IsWindowVisible()) throw DriverError("control " + reference + " is hidden");
    if (!control.IsWindowEnabled()) throw DriverError("control " + reference + " is disabled");
    return control;
}

bool DialogDriver::IsOpen() const {
    if (!dialog_->IsWindow()) return false;
    // Without a CDialog behind the window, its existence alone decides.
    const CDialog* dialog = Dialog();
    return !(dialog && dialog->IsModal() && dialog->HasEnded());
}

void DialogDriver::SetText(const std::string& control, const std::string& text) {
    CWnd& target = Usable(control);
    // The action may close the dialog and destroy the control, so target is not touched after this
    // call.
    AdapterOf(target).SetText(target, text);
    PumpMessages();
}

void DialogDriver::Check(const std::string& control, int state) {
    CWnd& target = Usable(control);
    // nullopt means the control itself; CheckItem passes an item inside it.
    AdapterOf(target).Check(target, std::nullopt, state);
    PumpMessages();
}

void DialogDriver::CheckItem(const std::string& control, const std::string& item, int state) {
    CWnd& target = Usable(control);
    AdapterOf(target).Check(target, item, state);
    PumpMessages();
}

void DialogDriver::Select(const std::string& control, const std::string& item) {
    CWnd& target = Usable(control);
    AdapterOf(target).Select(target, item);
    PumpMessages();
}

void DialogDriver::Click(const std::string& control) {
    CWnd& target = Usable(control);
    AdapterOf(target).Click(target, std::nullopt);
    PumpMessages();
}

void DialogDriver::ClickItem(const std::string& control, const std::string& item) {
    CWnd& target = Usable(control);
    AdapterOf(target).Click(target, item);
    PumpMessages();
}

void DialogDriver::DoubleClick(const std::string& control, const std::string& item) {
    CWnd& target = Usable(control);
    AdapterOf(target).DoubleClick(target, item);
    PumpMessages();
}

void DialogDriver::RightClick(const std::string& control, const std::optional<std::string>& item) {
    CWnd& target = Usable(control);
    AdapterOf(target).RightClick(target, item);
    PumpMessages();
}

void DialogDriver::EndLabelEdit(const std::string& control, const std::optional<std::string>& text) {
    CWnd& target = Usable(control);
    // An absent text stays distinct from an empty one; the adapter decides what each means.
    AdapterOf(target).EndLabelEdit(target, text);
    PumpMessages();
}

// Sends the command a click would send. The button may be missing, since a dialog can handle
// IDCANCEL without showing a Cancel button; only a disabled one is refused.
void DialogDriver::Press(int id) {
    if (!IsOpen()) throw DriverError("the dialog is closed");
    CWnd* button = dialog_->GetDlgItem(id);
    if (button && !button->IsWindowEnabled()) throw DriverError("button " + std::to_string(id) + " is disabled");
    dialog_->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                         reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
    PumpMessages();
}

void DialogDriver::Close() {
    if (!IsOpen()) throw DriverError("the dialog is closed");
    // CDialog answers WM_CLOSE by sending its Cancel command, so a dialog whose handler declines
    // stays open.
    dialog_->SendMessage(WM_CLOSE);
    PumpMessages();
}

namespace {
// Looks at direct children only.
bool HostsPages(const CWnd& control) {
    for (CWnd* child = control.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        if (dynamic_cast<const CDialog*>(child)) return true;
    return false;
}

// One line per control; the controls of a page (a child dialog) follow it, indented.
void DumpChildren(const CWnd& parent, const std::string& indent, std::ostringstream& out) {
    for (CWnd* control = parent.GetWindow(GW_CHILD); control; control = control->GetWindow(GW_HWNDNEXT)) {
        CString text;
        control->GetWindowText(text);
        ControlAdapter& adapter = AdapterOf(*control);
        const auto* page = dynamic_cast<const CDialog*>(control);
        out << indent << IdText(*control) << ' ' << (page ? "page" : adapter.Kind(*control)) << ' '
            << Quoted(text.str());
        if (!control->IsWindowEnabled()) out << " disabled";
        // Reports the control's own style bit. Controls on a hidden page are therefore not all
        // marked hidden, only those hidden themselves.
        if (!(control->GetStyle() & WS_VISIBLE)) out << " hidden";
        if (CWnd::GetFocus() == control) out << " focus";
        out << adapter.Describe(*control) << '\n';
        // Pages a control hosts (a tab control's) follow it as a dialog's own pages do.
        if (page || HostsPages(*control)) DumpChildren(*control, indent + "  ", out);
    }
}
}  // namespace

// Needs neither an open nor a visible dialog. The header shows id 0 when the window is not a
// CDialog.
std::string DialogDriver::Dump() const {
    std::ostringstream out;
    CString caption;
    dialog_->GetWindowText(caption);
    const CDialog* dialog = Dialog();
    out << "dialog " << (dialog ? dialog->GetTemplateId() : 0u) << ' ' << Quoted(caption.str());
    if (!dialog_->IsWindowVisible()) out << " hidden";
    out << '\n';
    DumpChildren(*dialog_, "  ", out);
    return out.str();
}

}  // namespace pv::ui
