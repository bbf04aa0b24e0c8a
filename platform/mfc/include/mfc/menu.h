#pragma once
// Menus and accelerator tables as data. A module registers its menu and accelerator
// resources by id under its resource handle; CMenu loads one from the current resource
// handle (falling back to any module that has the id). A pop-up menu shown with
// TrackPopupMenu first lets its owner update the items (WM_INITMENUPOPUP, with the menu
// as wParam), then takes the command a caller queued for it, else the script's next
// "@menu" line (headless: nobody clicks); with neither it closes without a command.

#include <memory>
#include <string>
#include <vector>

#include "mfc/cstring.h"
#include "mfc/wnd.h"

#define MF_STRING 0x0000u
#define MF_GRAYED 0x0001u
#define MF_DISABLED 0x0002u
#define MF_CHECKED 0x0008u
#define MF_UNCHECKED 0x0000u
#define MF_ENABLED 0x0000u
#define MF_POPUP 0x0010u
#define MF_SEPARATOR 0x0800u
#define MF_BYCOMMAND 0x0000u
#define MF_BYPOSITION 0x0400u
#define WM_INITMENUPOPUP 0x0117u
#define TPM_LEFTALIGN 0x0000u
#define TPM_LEFTBUTTON 0x0000u
#define TPM_RIGHTBUTTON 0x0002u
#define TPM_RETURNCMD 0x0100u

// Accelerator flags.
#define FVIRTKEY 0x01u
#define FSHIFT 0x04u
#define FCONTROL 0x08u
#define FALT 0x10u

// One item of a menu resource: a command (id and text), a separator (id 0, no text), or
// a pop-up (its items).
struct MenuItemTemplate {
    UINT id = 0;
    std::string text;
    std::vector<MenuItemTemplate> popup;
};

struct ACCEL {
    BYTE fVirt = 0;
    WORD key = 0;
    WORD cmd = 0;
};
struct PvAcceleratorTable;
using HACCEL = PvAcceleratorTable*;

namespace pv::mfc {
// Registers resources of the module with that resource handle (replacing one of the
// same id).
void RegisterMenuResource(HINSTANCE module, UINT id, std::vector<MenuItemTemplate> items);
void RegisterAcceleratorResource(HINSTANCE module, UINT id, std::vector<ACCEL> table);
}  // namespace pv::mfc

namespace pv::ui {
// The command the next pop-up menu answers with (0: it closes without one).
void QueuePopupChoice(UINT id);
}  // namespace pv::ui

class CMenu;
// The menu of WM_INITMENUPOPUP: its wParam.
inline CMenu* PopupMenuOf(WPARAM wParam) { return reinterpret_cast<CMenu*>(wParam); }

class CMenu {
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL LoadMenu(UINT id);
    BOOL DestroyMenu();

    int GetMenuItemCount() const;
    // The command id at a position; (UINT)-1 for a pop-up, 0 for a separator.
    UINT GetMenuItemID(int position) const;
    CMenu* GetSubMenu(int position) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    // Both return the previous state (MF_ENABLED/MF_GRAYED, MF_CHECKED/MF_UNCHECKED), or
    // (UINT)-1 when the item is not in the menu.
    UINT EnableMenuItem(UINT item, UINT flags);
    UINT CheckMenuItem(UINT item, UINT flags);
    UINT GetMenuState(UINT item, UINT flags) const;
    // Headless: the owner updates the items, then the queued choice or the script's
    // "@menu <command or item text>" picks one; a chosen item that is enabled is returned
    // (with TPM_RETURNCMD) or sent to the owner as WM_COMMAND. A script's choice is
    // printed with the menu's items ("Pop-up menu: 重命名 | 删除 (grayed) -> 重命名"); one
    // the menu lacks or shows grayed throws pv::ui::DriverError.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const CRect* rect = nullptr);

private:
    struct Item {
        UINT id = 0;
        CString text;
        UINT state = 0;
        std::unique_ptr<CMenu> popup;
    };
    Item* FindItem(UINT item, UINT flags) const;
    void Fill(const std::vector<MenuItemTemplate>& items);
    UINT ScriptedChoice() const;

    bool created_ = false;
    std::vector<std::unique_ptr<Item>> items_;
};

HACCEL LoadAccelerators(UINT id);
// The command of the accelerator for a key with the modifiers (FCONTROL, FSHIFT, FALT);
// 0 when the table has none.
WORD AcceleratorCommand(HACCEL table, WORD key, BYTE modifiers);
