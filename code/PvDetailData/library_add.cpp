#include <memory>

#include "PvDetailData/EquipmentNodes.h"
#include "library_operations.h"

namespace pv::detaildata {
namespace {

std::unique_ptr<CMyComposite> CreateNode(EQUIPMENT::FoldType kind) {
    switch (kind) {
        case EQUIPMENT::EquFold: return std::make_unique<CEquipmentFold>();
        case EQUIPMENT::EquFold1: return std::make_unique<CEquipmentFold1>();
        case EQUIPMENT::EquItem: return std::make_unique<CEquipmentItem>();
        case EQUIPMENT::EquRec: return std::make_unique<CEquipmentRec>();
    }
    return nullptr;
}

}  // namespace

CString AddNewType(const CTopXML& document, const CString& parentPath, const CString& name, EQUIPMENT::FoldType kind) {
    CXMLBase* found = document.GetNodeItem(parentPath, true);
    if (!found || !found->IsKindOf(RUNTIME_CLASS(CMyComposite))) return CString();
    auto* parent = static_cast<CMyComposite*>(found);

    std::unique_ptr<CMyComposite> node = CreateNode(kind);
    if (!node) return CString();

    const CString nodeName = parent->GetUniqueName(name);
    const CString nodeIndex = parent->GetUniqueIndex();
    // Both rules give up after a million candidates and return a taken one; a
    // second sibling of that name or index would make paths ambiguous.
    if (parent->IsNameRepeat(nodeName) || parent->IsIndexRepeat(nodeIndex)) return CString();

    if (node->GetItemName().IsEmpty()) node->SetItemName("新节点");
    node->SetNodeName(nodeName);
    node->SetNodeIndex(nodeIndex);
    if (!parent->Add(node.get())) return CString();
    node.release();  // the parent owns it now
    return nodeName;
}

}  // namespace pv::detaildata
