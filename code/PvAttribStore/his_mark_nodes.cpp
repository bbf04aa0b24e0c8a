// History and mark nodes.
#include "PvAttribStore/HisMarkNodes.h"

#include <memory>

#include "PvAttribStore/AttDataMng.h"
#include "PvAttribStore/BillNodes.h"
#include "PvSysStore/ComPar.h"
#include "record_attributes.h"
#include "tree_walk.h"

using pv::xmlstore::FirstChildOf;
using pv::xmlstore::ForEachChildOf;

namespace {

// Compares the whole code text and gives the first match, or null. It never creates a node, so
// callers must handle a code the parent does not hold yet.
CAttQdCode* FindQdCodeNode(CXMLBase& parent, const CString& qdCode) {
    return FirstChildOf<CAttQdCode>(parent, [&](const CAttQdCode& node) { return node.GetQdCode() == qdCode; });
}

}  // namespace

IMPLEMENT_XMLCLASS(CAttHisNode, CXMLComposite, "3_2", -1)

CAttHisNode::CAttHisNode() = default;
CAttHisNode::~CAttHisNode() = default;

CAttQdCode* CAttHisNode::GetQdCodeNode(const CString& qdCode) { return FindQdCodeNode(*this, qdCode); }

// Asking for the rate node can change the tree: when no such child exists, one is created, named
// and adopted here. The parent owns it, so the caller must not delete the returned pointer.
CAttDeNode* CAttHisNode::GetDeNode() {
    if (CAttDeNode* found = FirstChildOf<CAttDeNode>(*this)) return found;
    auto created = std::make_unique<CAttDeNode>();
    created->SetNodeName("定额");
    return pv::attribstore::AdoptChild(*this, std::move(created));
}

// Every remembered bill item keeps its rate items below itself, whatever its
// number: that is where the history's lists and clones look for them.
CAttDeCode* CAttHisNode::GetDeCodeNode(const CString& qdIndex, const CString& deCode) {
    // An empty index is refused at once, because bills without an index could otherwise match it.
    if (qdIndex.IsEmpty()) return nullptr;
    // The library comes from the current ComPar setting, so the same index can give another result
    // after the setting changes. From here a missing node at any level carries through as null.
    CAttQdCode* codeNode = GetQdCodeNode(ComPar.QdCode);
    CAttQdItem* billItem = codeNode ? codeNode->GetQdItem(qdIndex) : nullptr;
    CAttDeNode* deNode = billItem ? billItem->GetDeNode() : nullptr;
    return deNode ? deNode->GetDeCodeNode(deCode) : nullptr;
}

bool CAttHisNode::GetHisQdInfo(const CString& qdCode, ObjArrayPtr<QdInfoStruct>& records) {
    return pv::attribstore::CopyBillRecordsOfCode(*this, qdCode, records);
}

IMPLEMENT_XMLCLASS(CAttMarkNode, CXMLComposite, "3_3", -1)

CAttMarkNode::CAttMarkNode() = default;
CAttMarkNode::~CAttMarkNode() = default;

CAttQdCode* CAttMarkNode::GetQdCodeNode(const CString& qdCode) { return FindQdCodeNode(*this, qdCode); }

IMPLEMENT_XMLCLASS(CAttMarkItem, CXMLComposite, "3_3_1", -1)

CAttMarkItem::CAttMarkItem() {
    SetItemName("特征项");
    SetNodeName("特征项");
}
CAttMarkItem::~CAttMarkItem() = default;

CString CAttMarkItem::GetQdIndex() const {
    CString index;
    GetAttText("index", index);
    return index;
}

void CAttMarkItem::SetQdIndex(const CString& qdIndex) { SetAttText("index", qdIndex); }

CString CAttMarkItem::GetLastAttName() const {
    CString path;
    GetAttText("LastAttName", path);
    return path;
}

void CAttMarkItem::SetLastAttName(const CString& path) { SetAttText("LastAttName", path); }

// Appends one new record per value child without emptying the array first; released records pass
// into the array's ownership.
bool CAttMarkItem::GetMarkInfo(ObjArrayPtr<MarkStruct>& records) {
    return ForEachChildOf<CAttMarkVal>(*this, [&](CAttMarkVal& value) {
        auto record = std::make_unique<MarkStruct>();
        value.GetMarkInfo(*record);
        records.Add(record.release());
        return true;
    });
}

// Only adds value children and removes none, so values already below the item stay beside the new
// ones. Null entries are skipped.
void CAttMarkItem::SetMarkInfo(const ObjArrayPtr<MarkStruct>& records) {
    for (const MarkStruct* record : records) {
        if (!record) continue;
        auto value = std::make_unique<CAttMarkVal>();
        value->SetMarkInfo(*record);
        pv::attribstore::AdoptChild(*this, std::move(value));
    }
}

IMPLEMENT_XMLCLASS(CAttMarkVal, CXMLBase, "3_3_2", -1)

CAttMarkVal::CAttMarkVal() {
    SetItemName("特征值");
    SetNodeName("特征值");
}
CAttMarkVal::~CAttMarkVal() = default;

// The two attribute names are the storage keys shared with SetMarkInfo; changing them on one side
// only would lose the stored texts.
void CAttMarkVal::GetMarkInfo(MarkStruct& record) const {
    GetAttText("varname", record.varname);
    GetAttText("varval", record.varval);
}

void CAttMarkVal::SetMarkInfo(const MarkStruct& record) {
    SetAttText("varname", record.varname);
    SetAttText("varval", record.varval);
}
