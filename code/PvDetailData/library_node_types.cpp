#include "PvDetailData/EquipmentNodes.h"
#include "PvJointSchema/BoltDesc.h"
#include "PvJointSchema/NodeTypeDesc.h"
#include "PvJointSchema/PlateDesc.h"
#include "library_operations.h"

namespace pv::detaildata {
namespace {

CEquipmentRec* FindRecord(const CTopXML& document, const CString& path, bool bByName) {
    CXMLBase* node = document.GetNodeItem(path, bByName);
    if (!node || !node->IsKindOf(RUNTIME_CLASS(CEquipmentRec))) return nullptr;
    return static_cast<CEquipmentRec*>(node);
}

CNodeTypeDesc* FirstNodeType(CEquipmentRec& record) {
    for (int i = 0; i < record.GetChildCount(); ++i) {
        CXMLBase* child = record.GetChildAt(i);
        if (child->IsKindOf(CNodeTypeDesc::GetThisClass())) return static_cast<CNodeTypeDesc*>(child);
    }
    return nullptr;
}

// Counts the parts (plates or bolts) of the record's node type whose variable item
// is `varItemName`; `listParts` is the node type's list of that kind.
template <class Part>
bool CountVarItemUsers(const CTopXML& document, const CString& indexPath, const CString& varItemName, int& count,
                       bool (CNodeTypeDesc::*listParts)(AcArray<Part*>&) const) {
    count = 0;
    const CNodeTypeDesc* nodeType = GetLibNodeTypeDesc(document, indexPath, false);
    if (!nodeType) return false;
    AcArray<Part*> parts;
    if (!(nodeType->*listParts)(parts)) return false;
    for (int i = 0; i < parts.length(); ++i) {
        if (parts[i]->GetVarItemName() == varItemName) ++count;
    }
    return true;
}

}  // namespace

CNodeTypeDesc* GetLibNodeTypeDesc(const CTopXML& document, const CString& path, bool bByName) {
    CEquipmentRec* record = FindRecord(document, path, bByName);
    return record ? FirstNodeType(*record) : nullptr;
}

bool ChangeNodeTypeDesc(const CTopXML& document, CNodeTypeDesc* nodeType, const CString& path, bool bByName) {
    if (!nodeType) return false;
    CEquipmentRec* record = FindRecord(document, path, bByName);
    if (!record) return false;
    CNodeTypeDesc* previous = FirstNodeType(*record);
    if (nodeType == previous) return true;  // deleting it first would leave a dangling pointer
    // Attach the new one before letting the old one go, so a refused node type
    // (one that belongs to a tree) costs the record nothing.
    if (!record->Add(nodeType)) return false;
    if (previous) record->Remove(previous, true);
    return true;
}

bool GetPlateVarItemNum(const CTopXML& document, const CString& indexPath, const CString& varItemName, int& count) {
    return CountVarItemUsers<CPlateDesc>(document, indexPath, varItemName, count, &CNodeTypeDesc::GetPlateDescArray);
}

bool GetBoltVarItemNum(const CTopXML& document, const CString& indexPath, const CString& varItemName, int& count) {
    return CountVarItemUsers<CBoltDesc>(document, indexPath, varItemName, count, &CNodeTypeDesc::GetBoltDescArray);
}

}  // namespace pv::detaildata
