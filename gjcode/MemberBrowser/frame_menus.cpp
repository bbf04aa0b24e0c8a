/*
 * Builds the frame's menus and shortcut keys from literal tables and registers them as resources
 * of this module, so that they can be loaded by number. The menus share command ids, so one
 * command has the same id wherever it is offered.
 */
#include "frame_menus.h"

#include <string>

#include "browser_state.h"
#include "main_frame.h"
#include "mfc/menu.h"
#include "win32/module.h"

namespace memberbrowser {

namespace {

using Items = std::vector<MenuItemTemplate>;

// A heading carries id 0, because it opens its items and sends no command of its own.
MenuItemTemplate Popup(const char* text, Items items) { return MenuItemTemplate{0, text, std::move(items)}; }

// Both callers get the same ids and differ only in the captions: the tree's menu passes true and
// shows the dots, the main menu passes false.
Items NewItems(bool ellipsis) {
    return {{7609, "构件", {}},
            {7610, "文件夹(&I)", {}},
            {7611, ellipsis ? "按图集定义构件..." : "按图集定义构件", {}},
            {0, "", {}},
            {7612, ellipsis ? "自定义构件..." : "自定义构件", {}}};
}

}  // namespace

void RegisterFrameMenus() {
    // The static's initialiser does the work, so further calls find it set and register nothing
    // again.
    static const bool registered = [] {
        // The module is found from the address of an object that lives in it, which works without
        // a handle being passed in.
        const auto module = reinterpret_cast<HINSTANCE>(pv::module::ModuleContaining(&State()));
        pv::mfc::RegisterMenuResource(
            module, kMainMenu,
            {Popup("工程(&F)", {{0xE103, "保存(&S)\tCtrl+S", {}}, {7608, "转换到图形法界面", {}}}),
             Popup("编辑(&M)", {Popup("新增", NewItems(false)),
                                {7613, "复制\tCtrl+C(&C)", {}},
                                {7614, "剪切\tCtrl+X(&T)", {}},
                                {7615, "粘贴\tCtrl+V(&P)", {}},
                                {7616, "在当前位置复制高亮构件或构件夹", {}},
                                {7617, "删除", {}},
                                {7618, "增加型钢", {}},
                                {7642, "增加螺栓", {}},
                                {7643, "增加锚栓", {}},
                                {7619, "重命名", {}}}),
             Popup("工程量(&Q)", {{7623, "计算报表(&P)", {}}, {7620, "指定\"节点\"报表", {}}}),
             Popup("工具(&T)",
                   {{7634, "工具条(&T)", {}}, {7513, "材料表显示设置", {}}, {205, "查找", {}}, {206, "反查", {}}}),
             Popup("帮助(&H)", {{7635, "帮助(&H)", {}}, {7639, "用户论坛(&O)", {}}})});
        // The commands sit inside one untitled pop-up, since a context menu is shown from submenu
        // 0 of the loaded menu; CMainFrame::ScriptContextMenu looks its ids up there.
        pv::mfc::RegisterMenuResource(module, kTreeMenu,
                                      {Popup("", {Popup("新增", NewItems(true)),
                                                  {7613, "复制", {}},
                                                  {7614, "剪切", {}},
                                                  {7615, "粘贴", {}},
                                                  {7616, "在当前位置复制高亮构件或构件夹", {}},
                                                  {7617, "删除", {}},
                                                  {7618, "增加型钢", {}},
                                                  {7642, "增加螺栓", {}},
                                                  {7643, "增加锚栓", {}},
                                                  {7619, "重命名", {}},
                                                  {0, "", {}},
                                                  {7620, "指定\"节点\"报表", {}},
                                                  {7621, "指定节点板汇总表", {}},
                                                  {7622, "指定钢汇总表", {}}})});
        // With several items selected only copy, cut, paste and delete are offered, under the ids
        // of the single-item menu.
        pv::mfc::RegisterMenuResource(
            module, kTreeMultiMenu,
            {Popup("", {{7613, "复制", {}}, {7614, "剪切", {}}, {7615, "粘贴", {}}, {7617, "删除节点", {}}})});
        // The key names in the main menu's captions are only text; this table makes the keys work,
        // so the two must change together. FVIRTKEY makes each letter a key code, which does not
        // depend on Caps Lock.
        pv::mfc::RegisterAcceleratorResource(module, kMainMenu,
                                             {{FVIRTKEY | FCONTROL, 'S', 0xE103},
                                              {FVIRTKEY | FCONTROL, 'C', 7613},
                                              {FVIRTKEY | FCONTROL, 'X', 7614},
                                              {FVIRTKEY | FCONTROL, 'V', 7615}});
        return true;
    }();
    (void)registered;
}

}  // namespace memberbrowser
