/*
 * The pop-up menus are fixed tables looked up by id, and one shared chooser stands in for the
 * user's pick. A caller gets a fresh copy of a menu's items, may change them freely, and passes
 * them to the current chooser.
 */
#include "gallery_popup.h"

#include "gallery_rules.h"

namespace gallery {

std::vector<PopupItem> PopupMenuItems(UINT menuId) {
    using namespace cmd;
    switch (menuId) {
        case 215:
            return {{kTreeNewType, "新建类别"}, {0, ""}, {kTreeAddEquipment, "增加构件"}, {0, ""},
                    {kTreeRename, "重命名"},    {kTreeDelete, "删除"}};
        case 228:
            return {{kListRename, "重命名"},         {kListDelete, "删除"},
                    {kListEdit2d, "编辑2d图形"},     {kListEdit3d, "编辑3d图形"},
                    {kExportNodeDesc, "输出节点描述"}, {kImportNodeDesc, "输入节点描述"}};
        case 231:
            return {{kLayout2, "2×2"}, {kLayout3, "3×3"}, {kLayout4, "4×4"}};
        case 232:
            return {{kView2dEdit, "编辑2d图形"}};
        case 233:
            return {{kView3dEdit, "编辑3d图形"}};
        default:
            return {};
    }
}

namespace {
// A function-local static is built on first use, so a chooser can be installed even during static
// initialisation.
PopupChooser& Chooser() {
    static PopupChooser chooser;
    return chooser;
}
}  // namespace

PopupChooser SetPopupChooser(PopupChooser chooser) {
    // The old chooser is moved out before it is overwritten, so the caller can reinstall it later.
    PopupChooser previous = std::move(Chooser());
    Chooser() = std::move(chooser);
    return previous;
}

const PopupChooser& CurrentPopupChooser() { return Chooser(); }

}  // namespace gallery
