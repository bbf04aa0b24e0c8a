// Listing the tool menus and switching their folds on and off.
#include "PvSysStore/ToolMenuData.h"

#include "decimal_text.h"
#include "kind_lookup.h"
#include "system_documents.h"
#include "tool_menu_classes.h"

namespace {

using pv::sysstore::DecimalAttribute;
using pv::sysstore::DecimalValue;

CString Text(const CXMLBase& node, const char* name) {
    CString text;
    node.GetAttText(name, text);
    return text;
}

// Calls add(child) for every child of class T of the node, in order.
template <class T, class Add>
void ForEachChildOf(CXMLBase& node, Add add) {
    pv::sysstore::ForEachChild(node, [&](CXMLBase& child) {
        if (T* typed = pv::sysstore::NodeAs<T>(&child)) add(*typed);
        return true;
    });
}

// The fold directly under the root whose node index, as a number, is `index`.
CToolMenuFold* FindRootFold(int index) {
    CXMLComposite* root = pv::sysstore::ToolMenuDocument().GetRoot();
    return pv::sysstore::FindChildOf<CToolMenuFold>(
        *root, [index](const CToolMenuFold& fold) { return DecimalValue(fold.GetNodeIndex()) == index; });
}

}  // namespace

bool CIToolMenuData::GetAllFold(const CString& path, ToolMenuFoldList& folds) {
    folds.clear();
    CXMLComposite* node = pv::sysstore::FindNodeOf<CXMLComposite>(pv::sysstore::ToolMenuDocument(), path);
    if (!node) return false;
    ForEachChildOf<CToolMenuFold>(*node, [&](const CToolMenuFold& fold) {
        auto record = std::make_unique<ToolMenuFold>();
        record->name = fold.GetNodeName();
        record->image = Text(fold, "Image");
        record->index = DecimalValue(fold.GetNodeIndex());
        record->show = DecimalAttribute(fold, "show");
        folds.push_back(std::move(record));
    });
    return true;
}

bool CIToolMenuData::GetAllFoldItem(const CString& path, ToolMenuItemList& items) {
    items.clear();
    CToolMenuFold* fold = pv::sysstore::FindNodeOf<CToolMenuFold>(pv::sysstore::ToolMenuDocument(), path);
    if (!fold) return false;
    ForEachChildOf<CToolMenuItem>(*fold, [&](const CToolMenuItem& item) {
        auto record = std::make_unique<ToolMenuItem>();
        record->name = item.GetNodeName();
        record->cmd = Text(item, "cmd");
        record->tip = Text(item, "tip");
        record->itemtype = DecimalAttribute(item, "itemtype");
        record->cmdtype = DecimalAttribute(item, "cmdtype");
        record->width = DecimalAttribute(item, "width");
        record->flagid = DecimalAttribute(item, "flagid");
        record->media = Text(item, "media");
        items.push_back(std::move(record));
    });
    return true;
}

bool CIToolMenuData::GetAllLayout(ToolLayerItemList& layouts) {
    layouts.clear();
    CLayoutFold* layoutFold = pv::sysstore::FindChildOf<CLayoutFold>(*pv::sysstore::ToolMenuDocument().GetRoot());
    if (!layoutFold) return false;
    ForEachChildOf<CLayoutItem>(*layoutFold, [&](const CLayoutItem& layout) {
        auto record = std::make_unique<ToolLayerItem>();
        record->style = Text(layout, "style");
        record->indexs = Text(layout, "indexs");
        layouts.push_back(std::move(record));
    });
    return true;
}

bool CIToolMenuData::GetToolShow(int index, int& show) {
    show = 0;
    const CToolMenuFold* fold = FindRootFold(index);
    if (!fold) return false;
    show = DecimalAttribute(*fold, "show");
    return true;
}

bool CIToolMenuData::SetToolShow(int index, int show) {
    CToolMenuFold* fold = FindRootFold(index);
    if (!fold) return false;
    CString text;
    text.Format("%d", show);
    fold->SetAttText("show", text);
    return true;
}

bool CIToolMenuData::Save() { return pv::sysstore::SaveToolMenuDocument(); }
