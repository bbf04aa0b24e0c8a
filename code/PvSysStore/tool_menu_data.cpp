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

// Empties the list, then appends one record per child of class Child of the
// parent, in order, filled by fill(child, record). False when there is no parent.
template <class Child, class Record, class Fill>
bool ListChildren(CXMLBase* parent, std::vector<std::unique_ptr<Record>>& records, Fill fill) {
    // Cleared before the parent is tested, so a failed lookup leaves no records of an earlier
    // call. A parent without matching children still gives true, with an empty list.
    records.clear();
    if (!parent) return false;
    pv::xmlstore::ForEachChildOf<Child>(*parent, [&](const Child& child) {
        auto record = std::make_unique<Record>();
        fill(child, *record);
        records.push_back(std::move(record));
    });
    return true;
}

// The fold directly under the root whose node index, as a number, is `index`.
CToolMenuFold* FindRootFold(int index) {
    // The document has a root even when its file could not be read; the search then finds no fold.
    CXMLComposite* root = pv::sysstore::ToolMenuDocument().GetRoot();
    // If two folds share an index, the first one is taken.
    return pv::xmlstore::FirstChildOf<CToolMenuFold>(
        *root, [index](const CToolMenuFold& fold) { return DecimalValue(fold.GetNodeIndex()) == index; });
}

}  // namespace

bool CIToolMenuData::GetAllFold(const CString& path, ToolMenuFoldList& folds) {
    CTopXML& document = pv::sysstore::ToolMenuDocument();
    // Any composite node will do as the parent here, while GetAllFoldItem accepts only a
    // CToolMenuFold.
    return ListChildren<CToolMenuFold>(pv::sysstore::FindNodeOf<CXMLComposite>(document, path), folds,
                                       [](const CToolMenuFold& fold, ToolMenuFold& record) {
                                           record.name = fold.GetNodeName();
                                           record.image = Text(fold, "Image");
                                           // GetToolShow and SetToolShow look for this number
                                           // directly under the root only, so the index of a
                                           // deeper fold does not fit them.
                                           record.index = DecimalValue(fold.GetNodeIndex());
                                           record.show = DecimalAttribute(fold, "show");
                                       });
}

bool CIToolMenuData::GetAllFoldItem(const CString& path, ToolMenuItemList& items) {
    CTopXML& document = pv::sysstore::ToolMenuDocument();
    // A path to a node of another class counts as no parent: the list is emptied and the result is
    // false.
    return ListChildren<CToolMenuItem>(pv::sysstore::FindNodeOf<CToolMenuFold>(document, path), items,
                                       [](const CToolMenuItem& item, ToolMenuItem& record) {
                                           record.name = item.GetNodeName();
                                           record.cmd = Text(item, "cmd");
                                           record.tip = Text(item, "tip");
                                           record.itemtype = DecimalAttribute(item, "itemtype");
                                           record.cmdtype = DecimalAttribute(item, "cmdtype");
                                           record.width = DecimalAttribute(item, "width");
                                           record.flagid = DecimalAttribute(item, "flagid");
                                           record.media = Text(item, "media");
                                       });
}

bool CIToolMenuData::GetAllLayout(ToolLayerItemList& layouts) {
    CXMLComposite* root = pv::sysstore::ToolMenuDocument().GetRoot();
    // Only the first CLayoutFold under the root is read; without one the result is false.
    return ListChildren<CLayoutItem>(pv::xmlstore::FirstChildOf<CLayoutFold>(*root), layouts,
                                     [](const CLayoutItem& layout, ToolLayerItem& record) {
                                         record.style = Text(layout, "style");
                                         record.indexs = Text(layout, "indexs");
                                     });
}

bool CIToolMenuData::GetToolShow(int index, int& show) {
    // Set before the lookup, so an unknown index also leaves 0; the return value tells that case
    // from a fold whose "show" is 0.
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
    // Changes the loaded document only; the file keeps the old value until Save. The number is
    // stored as decimal text, 1 as "1", and GetToolShow converts it back.
    fold->SetAttText("show", text);
    return true;
}

// Until this succeeds, changes made by SetToolShow are lost when the documents are released.
bool CIToolMenuData::Save() { return pv::sysstore::SaveToolMenuDocument(); }
