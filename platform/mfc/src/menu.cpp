/*
 * Keeps menus and accelerator tables registered by module and id, and builds CMenu trees from
 * them. LoadMenu copies a template through Fill, after which items are found by position or
 * command id to read or change their state. TrackPopupMenu draws nothing: it lets the owner update
 * the items, takes a choice from the queue or else from the script, and returns it or sends it as
 * WM_COMMAND. Accelerators are looked up in their registered table without copying.
 */
#include "mfc/menu.h"

#include <deque>
#include <iostream>
#include <map>
#include <utility>

#include "mfc/app.h"
#include "mfc/dialog_driver.h"
#include "win32/script_source.h"

struct PvAcceleratorTable {
    std::vector<ACCEL> entries;
};

namespace {

template <class Resource>
using ResourceTable = std::map<std::pair<HINSTANCE, UINT>, Resource>;

ResourceTable<std::vector<MenuItemTemplate>>& Menus() {
    // A local static is built on first use, so resources can be registered while other static
    // objects are still being set up.
    static ResourceTable<std::vector<MenuItemTemplate>> menus;
    return menus;
}

ResourceTable<PvAcceleratorTable>& Accelerators() {
    static ResourceTable<PvAcceleratorTable> tables;
    return tables;
}

std::deque<UINT>& PopupChoices() {
    static std::deque<UINT> choices;
    return choices;
}

// The resource of the current resource handle, else of any module that has the id.
template <class Resource>
Resource* FindResource(ResourceTable<Resource>& table, UINT id) {
    if (auto found = table.find({AfxGetResourceHandle(), id}); found != table.end()) return &found->second;
    for (auto& [key, resource] : table)
        if (key.second == id) return &resource;
    return nullptr;
}

}  // namespace

namespace pv::mfc {
void RegisterMenuResource(HINSTANCE module, UINT id, std::vector<MenuItemTemplate> items) {
    Menus()[{module, id}] = std::move(items);
}
void RegisterAcceleratorResource(HINSTANCE module, UINT id, std::vector<ACCEL> table) {
    Accelerators()[{module, id}] = PvAcceleratorTable{std::move(table)};
}
}  // namespace pv::mfc

namespace pv::ui {
// Choices are used in the order queued, one for each pop-up menu tracked.
void QueuePopupChoice(UINT id) { PopupChoices().push_back(id); }
}  // namespace pv::ui

void CMenu::Fill(const std::vector<MenuItemTemplate>& items) {
    for (const MenuItemTemplate& source : items) {
        auto item = std::make_unique<Item>();
        item->id = source.id;
        item->text = source.text.c_str();
        if (!source.popup.empty()) {
            // A popup does not pass through LoadMenu, so it is marked as created here; without
            // that it would report -1 items and refuse to track.
            item->popup = std::make_unique<CMenu>();
            item->popup->created_ = true;
            item->popup->Fill(source.popup);
            // A popup has no command, and GetMenuItemID reports -1 for it.
            item->id = static_cast<UINT>(-1);
        }
        items_.push_back(std::move(item));
    }
}

BOOL CMenu::LoadMenu(UINT id) {
    // Looked up before the old items go, so an unknown id leaves the menu as it was.
    const std::vector<MenuItemTemplate>* resource = FindResource(Menus(), id);
    if (resource == nullptr) return FALSE;
    DestroyMenu();
    created_ = true;
    Fill(*resource);
    return TRUE;
}

BOOL CMenu::DestroyMenu() {
    const bool had = created_;
    items_.clear();
    created_ = false;
    return had ? TRUE : FALSE;
}

int CMenu::GetMenuItemCount() const { return created_ ? static_cast<int>(items_.size()) : -1; }

UINT CMenu::GetMenuItemID(int position) const {
    if (position < 0 || position >= static_cast<int>(items_.size())) return static_cast<UINT>(-1);
    return items_[static_cast<std::size_t>(position)]->id;
}

CMenu* CMenu::GetSubMenu(int position) const {
    if (position < 0 || position >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(position)]->popup.get();
}

// A position counts in this menu only, while a command id is also searched in the popups, depth
// first. Id 0 never matches, so separators can be reached by position alone.
CMenu::Item* CMenu::FindItem(UINT item, UINT flags) const {
    if ((flags & MF_BYPOSITION) != 0) return item < items_.size() ? items_[item].get() : nullptr;
    for (const auto& entry : items_) {
        if (entry->popup) {
            if (Item* inner = entry->popup->FindItem(item, flags)) return inner;
        } else if (entry->id == item && entry->id != 0) {
            return entry.get();
        }
    }
    return nullptr;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
    const Item* found = FindItem(item, flags);
    text = found ? found->text : CString();
    return found ? text.GetLength() : 0;
}

UINT CMenu::EnableMenuItem(UINT item, UINT flags) {
    Item* found = FindItem(item, flags);
    if (found == nullptr) return static_cast<UINT>(-1);
    const UINT previous = found->state & (MF_GRAYED | MF_DISABLED);
    // Replaces just the two enabling bits, so a check mark survives. MF_ENABLED is 0 and clears
    // both. The result is the old bits, or -1 when there is no such item.
    found->state = (found->state & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return previous;
}

UINT CMenu::CheckMenuItem(UINT item, UINT flags) {
    Item* found = FindItem(item, flags);
    if (found == nullptr) return static_cast<UINT>(-1);
    const UINT previous = found->state & MF_CHECKED;
    found->state = (found->state & ~MF_CHECKED) | (flags & MF_CHECKED);
    return previous;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    const Item* found = FindItem(item, flags);
    return found ? found->state : static_cast<UINT>(-1);
}

// With TPM_RETURNCMD the result is the chosen id, or 0 for none; otherwise it is TRUE once the
// menu has been tracked, whatever was chosen.
BOOL CMenu::TrackPopupMenu(UINT flags, int, int, CWnd* owner, const CRect*) {
    if (!created_) return FALSE;
    // The owner brings the items up to date before they show.
    if (owner != nullptr && owner->IsWindow()) owner->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(this), 0);
    UINT chosen = 0;
    // A queued choice goes before the script, which is then not read for this menu.
    if (!PopupChoices().empty()) {
        chosen = PopupChoices().front();
        PopupChoices().pop_front();
    } else {
        chosen = ScriptedChoice();
    }
    const Item* item = chosen != 0 ? FindItem(chosen, MF_BYCOMMAND) : nullptr;
    // An unknown or grayed choice ends like a menu closed without choosing: no command is sent.
    if (item == nullptr || (item->state & (MF_GRAYED | MF_DISABLED)) != 0) return (flags & TPM_RETURNCMD) ? 0 : TRUE;
    if ((flags & TPM_RETURNCMD) != 0) return static_cast<BOOL>(chosen);
    if (owner != nullptr && owner->IsWindow()) owner->SendMessage(WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}

// The script's "@menu" line right after the action that opened the menu: an item by its
// command id or its text. The menu is printed with what was chosen.
UINT CMenu::ScriptedChoice() const {
    pv::ui::ScriptSource* source = pv::ui::CurrentScriptSource();
    if (source == nullptr) return 0;
    std::string shown = "Pop-up menu:";
    bool first = true;
    for (const auto& entry : items_) {
        if (entry->id == 0 && !entry->popup) continue;
        shown += (first ? " " : " | ") + entry->text.str();
        if (entry->popup) shown += " >";
        if ((entry->state & (MF_GRAYED | MF_DISABLED)) != 0) shown += " (grayed)";
        first = false;
    }
    // Without an "@menu" line the menu closes with nothing chosen, while a line that names a
    // missing or grayed item throws.
    const std::optional<std::string> line = source->TakeDirective("@menu");
    if (!line) {
        std::cout << shown << " -> nothing" << std::endl;
        return 0;
    }
    const std::vector<std::string> words = pv::ui::SplitDirective(*line);
    if (words.size() != 2) throw pv::ui::DriverError("usage: @menu <command id or item text>");
    const std::string& wanted = words[1];
    const Item* found = nullptr;
    // Only items of this level can be named, not those inside popups. If several match, the last
    // one is taken.
    for (const auto& entry : items_)
        if (!entry->popup && entry->id != 0 && (entry->text.str() == wanted || std::to_string(entry->id) == wanted))
            found = entry.get();
    std::cout << shown << " -> " << wanted << std::endl;
    if (found == nullptr) throw pv::ui::DriverError("the pop-up menu has no item \"" + wanted + "\"");
    if ((found->state & (MF_GRAYED | MF_DISABLED)) != 0)
        throw pv::ui::DriverError("the pop-up menu's item \"" + wanted + "\" is grayed");
    return found->id;
}

// The handle points into the registered table, so the caller must not free it. Map entries do not
// move when others are added.
HACCEL LoadAccelerators(UINT id) { return FindResource(Accelerators(), id); }

// The modifiers must match exactly: an entry for Ctrl+S does not answer Ctrl+Shift+S. The first
// match wins, and 0 means no command.
WORD AcceleratorCommand(HACCEL table, WORD key, BYTE modifiers) {
    if (table == nullptr) return 0;
    for (const ACCEL& entry : table->entries)
        if (entry.key == key && (entry.fVirt & (FCONTROL | FSHIFT | FALT)) == (modifiers & (FCONTROL | FSHIFT | FALT)))
            return entry.cmd;
    return 0;
}
