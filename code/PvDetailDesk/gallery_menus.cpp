/*
 * Builds the gallery's pop-up menus from item templates in code, then opens them and sets the
 * state of their items. Opening a menu registers the whole set first, so callers need no separate
 * setup step. Each list of commands is wrapped in one outer entry, because the opening code shows
 * submenu 0 of the loaded menu. Which items are enabled is left to a rule that the caller passes
 * in.
 */
#include "gallery_menus.h"

#include "gallery_rules.h"
#include "win32/module.h"

namespace gallery {

namespace {

using Items = std::vector<MenuItemTemplate>;

// An address inside this module, to find the module's resource handle by.
const char kMenuAnchor = 0;

// A menu resource whose first submenu is the pop-up.
Items PopupOf(Items items) { return {MenuItemTemplate{0, "", std::move(items)}}; }

}  // namespace

void RegisterGalleryMenus() {
    // The initializer of a local static runs once, on the first call; later calls pass straight
    // through.
    static const bool registered = [] {
        using namespace cmd;
        const auto module = reinterpret_cast<HINSTANCE>(pv::module::ModuleContaining(&kMenuAnchor));
        // Id 0 with no text stands for a separator, and UpdatePopupItems skips that id.
        const MenuItemTemplate separator{0, "", {}};
        pv::mfc::RegisterMenuResource(module, 215,
                                      PopupOf({{kTreeNewType, "新建类别", {}},
                                               separator,
                                               {kTreeAddEquipment, "增加构件", {}},
                                               separator,
                                               {kTreeRename, "重命名", {}},
                                               {kTreeDelete, "删除", {}}}));
        pv::mfc::RegisterMenuResource(module, 228,
                                      PopupOf({{kListRename, "重命名", {}},
                                               {kListDelete, "删除", {}},
                                               {kListEdit2d, "编辑2d图形", {}},
                                               {kListEdit3d, "编辑3d图形", {}},
                                               {kExportNodeDesc, "输出节点描述", {}},
                                               {kImportNodeDesc, "输入节点描述", {}}}));
        pv::mfc::RegisterMenuResource(module, 231,
                                      PopupOf({{kLayout2, "2×2", {}}, {kLayout3, "3×3", {}}, {kLayout4, "4×4", {}}}));
        pv::mfc::RegisterMenuResource(module, 232, PopupOf({{kView2dEdit, "编辑2d图形", {}}}));
        pv::mfc::RegisterMenuResource(module, 233, PopupOf({{kView3dEdit, "编辑3d图形", {}}}));
        return true;
    }();
    (void)registered;
}

void OpenGalleryPopup(UINT menuId, CWnd& owner) {
    RegisterGalleryMenus();
    CMenu menu;
    if (!menu.LoadMenu(menuId)) return;
    // The submenu belongs to the menu, so the local menu has to stay alive until tracking ends.
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr) return;
    CPoint cursor;
    GetCursorPos(&cursor);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, cursor.x, cursor.y, &owner);
}

void UpdatePopupItems(CMenu& menu, const std::function<std::optional<bool>(UINT)>& rule) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        const UINT id = menu.GetMenuItemID(i);
        // Separators report id 0 and entries that open a submenu report -1; neither is a command
        // the rule could judge.
        if (id == 0 || id == static_cast<UINT>(-1)) continue;
        // An empty optional leaves the item as it is, which differs from false, which grays it.
        if (const std::optional<bool> enabled = rule(id))
            menu.EnableMenuItem(id, MF_BYCOMMAND | (*enabled ? MF_ENABLED : MF_GRAYED));
    }
}

}  // namespace gallery
