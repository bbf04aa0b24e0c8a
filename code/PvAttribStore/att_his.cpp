// The history of bill and rate items (CIAttHis).
#include "PvAttribStore/AttHis.h"

#include <memory>

#include "PvAttribStore/AttDataMng.h"
#include "PvAttribStore/BillNodes.h"
#include "PvAttribStore/HisMarkNodes.h"
#include "PvSysStore/ComPar.h"
#include "tree_walk.h"

namespace {

// Null as long as the tree holds no history node, so the callers test it before going on.
CAttHisNode* History() { return CAttDataMng::instance()->GetHisNode(); }

// The history's library node of the current bill library, or null.
CAttQdCode* HistoryCodeNode() {
    CAttHisNode* history = History();
    return history ? history->GetQdCodeNode(ComPar.QdCode) : nullptr;
}

// The history is keyed by bill index: an empty one matches nothing.
CAttQdItem* RememberedBill(const CString& qdIndex) {
    CAttQdCode* codeNode = qdIndex.IsEmpty() ? nullptr : HistoryCodeNode();
    return codeNode ? codeNode->GetQdItem(qdIndex) : nullptr;
}

// Goes from the history to the bill's node for the current rate library and then to the rate. The
// rate number means something only within that node, so the bill index and ComPar.DeCode must both
// fit the number passed.
CAttDeItem* RememberedRate(const CString& qdIndex, int deId) {
    CAttHisNode* history = History();
    CAttDeCode* deCode = history ? history->GetDeCodeNode(qdIndex, ComPar.DeCode) : nullptr;
    return deCode ? deCode->GetDeItem(deId) : nullptr;
}

}  // namespace

// The list is emptied before the lookup, so a failure never leaves entries of an earlier call in
// it.
bool CIAttHis::GetAllQdInfo(ObjArrayPtr<QdItemStruct>& items) {
    items.RemoveAll();
    CAttQdCode* codeNode = HistoryCodeNode();
    if (!codeNode || !codeNode->GetAllQdInfo(items)) return false;
    // The code node fills in only the number and the record of a bill; the library code is added
    // here.
    for (QdItemStruct* entry : items) entry->qdCode = ComPar.QdCode;
    return true;
}

// qdCode is the code of a bill, not of a library: the library is the current one from ComPar.
// Without a node for it the records stay as they were passed in.
bool CIAttHis::GetOneHisQdInfo(const CString& qdCode, ObjArrayPtr<QdInfoStruct>& records) {
    CAttQdCode* codeNode = HistoryCodeNode();
    return codeNode && codeNode->GetOneQdInfo(qdCode, records);
}

// Changes remembered bills only: an unknown index gives false and adds nothing, which is the task
// of AddQdItem.
bool CIAttHis::SetQdInfo(const QdInfoStruct& info) {
    CAttQdItem* billItem = RememberedBill(info.index);
    if (!billItem) return false;
    billItem->SetQdInfo(info);
    return true;
}

// Returns the bill's number, or -1 when nothing could be stored. An index already remembered gets
// its existing number back, so calling twice with one index does not make a second entry.
int CIAttHis::AddQdItem(const QdInfoStruct& info, const CString& sourceIndex) {
    CAttHisNode* history = History();
    // A bill without an index could only be found again by the empty index, which
    // every other such bill shares.
    if (!history || info.index.IsEmpty()) return -1;
    CAttQdCode* codeNode = history->GetQdCodeNode(ComPar.QdCode);
    if (!codeNode) {
        // The first bill of a library brings its code node into being. The code is set before the
        // node joins the tree, so later lookups by ComPar.QdCode find it.
        auto created = std::make_unique<CAttQdCode>();
        created->SetQdCode(ComPar.QdCode);
        codeNode = pv::attribstore::AdoptChild(*history, std::move(created));
        if (!codeNode) return -1;
    }
    QdItemStruct remembered;
    if (CAttQdItem* known = CAttDataMng::instance()->GetQdItemInfo(info.index, remembered)) {
        known->SetQdInfo(remembered.info);
        return known->GetQdId();
    }
    std::unique_ptr<CAttQdItem> billItem;
    // A source index that is empty or unknown is no error: the bill then starts as a blank item.
    if (CAttQdItem* source = sourceIndex.IsEmpty() ? nullptr : codeNode->GetQdItem(sourceIndex))
        billItem.reset(pv::xmlstore::NodeAs<CAttQdItem>(source->Clone()));
    if (!billItem) billItem = std::make_unique<CAttQdItem>();
    // A clone comes with its source's number: give it one of its own.
    billItem->SetNodeIndex(CString());
    // Has to follow the cloning, since the copy still carries the record of its source.
    billItem->SetQdInfo(info);
    // The number is asked of the adopted node, because the one a clone brought along was cleared
    // above.
    CAttQdItem* added = pv::attribstore::AdoptChild(*codeNode, std::move(billItem));
    return added ? added->GetQdId() : -1;
}

// Equal rates are not looked for: each successful call appends one more item and returns its
// number, or -1 when the bill has no node for the current rate library.
int CIAttHis::AddDeItem(const CString& qdIndex, const DeInfoStruct& info) {
    CAttHisNode* history = History();
    CAttDeCode* deCode = history ? history->GetDeCodeNode(qdIndex, ComPar.DeCode) : nullptr;
    if (!deCode) return -1;
    auto rateItem = std::make_unique<CAttDeItem>();
    rateItem->SetDeInfo(info);
    CAttDeItem* added = pv::attribstore::AdoptChild(*deCode, std::move(rateItem));
    return added ? added->GetDeId() : -1;
}

// Appends to the list without clearing it, unlike GetAllQdInfo; a caller that reuses a list must
// empty it first.
bool CIAttHis::GetAllDeInfo(const CString& qdIndex, ObjArrayPtr<DeItemStruct>& items) {
    CAttQdItem* billItem = RememberedBill(qdIndex);
    return billItem && billItem->GetAllDeInfo(ComPar.DeCode, items);
}

bool CIAttHis::SetDeItem(const CString& qdIndex, int deId, const DeInfoStruct& info) {
    CAttDeItem* rateItem = RememberedRate(qdIndex, deId);
    if (!rateItem) return false;
    rateItem->SetDeInfo(info);
    return true;
}

// A node is taken out through its parent, so the parent is fetched from the rate itself. The
// pointer must not be used after the removal.
bool CIAttHis::DelDeItem(const CString& qdIndex, int deId) {
    CAttDeItem* rateItem = RememberedRate(qdIndex, deId);
    CXMLBase* parent = rateItem ? rateItem->GetParent() : nullptr;
    return parent && parent->Remove(rateItem, true);
}
