/*
 * Keeps a process-wide list of dialog templates and turns a template's control kinds into what is
 * needed to build them. Registration objects add their template on construction and take it out on
 * destruction, and lookups by id search the same list under the same mutex. For one control, a
 * kind gives the wrapper object, the window class name and the final style bits through three
 * separate switches, so a new kind has to be handled in each of them consistently.
 */
#include <algorithm>
#include <map>
#include <mutex>

#include "mfc/dialog.h"
#include "mfc/list_ctrl.h"
#include "mfc/tree_ctrl.h"
#include "win32/module.h"

namespace pv::mfc {

namespace {
struct Registered {
    const DialogTemplate* dialogTemplate;
    HMODULE module;
};

// The mutex and the list are function-local statics because registrations are themselves
// namespace-scope objects in other source files, whose construction order is not fixed. Each is
// built on first use inside a registration's constructor, and so is destroyed after that
// registration.
std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<Registered>& Registry() {
    static std::vector<Registered> registry;
    return registry;
}
}  // namespace

DialogTemplateRegistration::DialogTemplateRegistration(const DialogTemplate& dialogTemplate)
    : template_(&dialogTemplate) {
    std::lock_guard lock(RegistryMutex());
    // The module is found from the template's own address, so the same id can be registered by
    // several modules. Only the pointer is stored, so the template must outlive its registration.
    Registry().push_back({template_, pv::module::ModuleContaining(template_)});
}

DialogTemplateRegistration::~DialogTemplateRegistration() {
    std::lock_guard lock(RegistryMutex());
    std::erase_if(Registry(), [this](const Registered& entry) { return entry.dialogTemplate == template_; });
}

// A match in the preferred module wins at once. Otherwise the id must be unique: if two other
// modules both hold id 100, found ends at 2 and the result is null rather than an arbitrary pick.
// Null also means that the id is unknown.
const DialogTemplate* FindDialogTemplate(UINT id, HMODULE preferredModule) {
    std::lock_guard lock(RegistryMutex());
    const DialogTemplate* only = nullptr;
    int found = 0;
    for (const Registered& entry : Registry()) {
        if (entry.dialogTemplate->id != id) continue;
        if (preferredModule && entry.module == preferredModule) return entry.dialogTemplate;
        only = entry.dialogTemplate;
        ++found;
    }
    return found == 1 ? only : nullptr;
}

std::unique_ptr<CWnd> MakeControlObject(ControlKind kind) {
    switch (kind) {
        case ControlKind::Static:
        case ControlKind::Picture: return std::make_unique<CStatic>();
        case ControlKind::GroupBox:
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: return std::make_unique<CButton>();
        case ControlKind::Edit: return std::make_unique<CEdit>();
        case ControlKind::ComboBox: return std::make_unique<CComboBox>();
        case ControlKind::ListBox: return std::make_unique<CListBox>();
        case ControlKind::ListView: return std::make_unique<CListCtrl>();
        case ControlKind::TreeView: return std::make_unique<CTreeCtrl>();
        case ControlKind::Tab: return std::make_unique<CTabCtrl>();
        case ControlKind::Spin: return std::make_unique<CSpinButtonCtrl>();
        case ControlKind::Progress: return std::make_unique<CProgressCtrl>();
        case ControlKind::ScrollBar: return std::make_unique<CScrollBar>();
        case ControlKind::Custom: return std::make_unique<CWnd>();
    }
    return std::make_unique<CWnd>();
}

const char* ControlClassName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Static:
        case ControlKind::Picture: return "Static";
        case ControlKind::GroupBox:
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: return "Button";
        case ControlKind::Edit: return "Edit";
        case ControlKind::ComboBox: return "ComboBox";
        case ControlKind::ListBox: return "ListBox";
        case ControlKind::ListView: return "SysListView32";
        case ControlKind::TreeView: return "SysTreeView32";
        case ControlKind::Tab: return "SysTabControl32";
        case ControlKind::Spin: return "msctls_updown32";
        case ControlKind::Progress: return "msctls_progress32";
        case ControlKind::ScrollBar: return "ScrollBar";
        case ControlKind::Custom: return "Custom";
    }
    return "Custom";
}

// Starts from the item's own bits and adds what its kind requires. Nothing is ever removed, so a
// template can add styles but cannot switch off the tab stop given here.
DWORD ControlStyle(const DialogItem& item) {
    DWORD style = WS_CHILD | item.style | (item.visible ? WS_VISIBLE : 0u);
    switch (item.kind) {
        case ControlKind::GroupBox: style |= BS_GROUPBOX; break;
        case ControlKind::PushButton: style |= WS_TABSTOP; break;
        case ControlKind::DefPushButton: style |= BS_DEFPUSHBUTTON | WS_TABSTOP; break;
        case ControlKind::CheckBox:
            // The button type is a number and not a set of flags, so the default is added only
            // when the template chose none.
            if ((item.style & BS_TYPEMASK) == 0) style |= BS_AUTOCHECKBOX;
            style |= WS_TABSTOP;
            break;
        case ControlKind::RadioButton:
            if ((item.style & BS_TYPEMASK) == 0) style |= BS_AUTORADIOBUTTON;
            break;
        case ControlKind::Picture:
            if ((item.style & 0x1Fu) == 0) style |= SS_BITMAP;
            break;
        case ControlKind::ComboBox:
            // The low two bits hold one value: adding CBS_DROPDOWN (2) to CBS_SIMPLE (1) would
            // give 3, which is CBS_DROPDOWNLIST. Hence the test for zero first.
            if ((item.style & 0x3u) == 0) style |= CBS_DROPDOWN;
            style |= WS_TABSTOP | WS_VSCROLL;
            break;
        case ControlKind::ListBox: style |= LBS_NOTIFY | WS_TABSTOP | WS_VSCROLL; break;
        case ControlKind::ListView: style |= LVS_REPORT | WS_TABSTOP; break;
        case ControlKind::Edit:
        case ControlKind::TreeView:
        case ControlKind::Tab: style |= WS_TABSTOP; break;
        default: break;
    }
    return style;
}

}  // namespace pv::mfc
