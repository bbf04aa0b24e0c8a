// CInterItem: bill and rate items of an item under the current ComPar settings.
#include <memory>
#include <vector>

#include "PvAttribStore/AttHis.h"
#include "PvAttribStore/AttMark.h"
#include "PvAttribStore/BillNodes.h"
#include "PvAttribStore/InterItem.h"
#include "PvSysStore/ComPar.h"
#include "item_records.h"
#include "store_text.h"
#include "tree_walk.h"

using pv::attribstore::ItemAt;
using pv::xmlstore::ForEachChildOf;
using pv::xmlstore::NodeAs;

namespace {

bool IsRateMode() { return ComPar.QdDeMode == 1; }

// What the facade hands to the history: the record with its read-annex flag cleared.
template <class Record>
Record HistoryCopy(const Record& record) {
    Record copy = record;
    copy.ReadAnnex = 0;
    return copy;
}

CAttQdCode* BillLibrary(const CString& path) {
    CAttDataItem* item = ItemAt(path);
    return item ? item->GetQdCodeNode(ComPar.QdCode) : nullptr;
}

CAttQdItem* BillItem(const CString& path, int qdId) {
    CAttQdCode* library = BillLibrary(path);
    return library ? library->GetQdItem(qdId) : nullptr;
}

CAttQdItem* BillItem(const CString& path, const CString& qdIndex) {
    CAttQdCode* library = BillLibrary(path);
    return library ? library->GetQdItem(qdIndex) : nullptr;
}

// The rate book node rate items of the item are kept in: the item's own (rate
// mode) or that of its bill item of the number (bill mode).
CAttDeCode* RateBook(const CString& path, int qdId) {
    CAttDataItem* item = ItemAt(path);
    if (!item) return nullptr;
    return IsRateMode() ? item->GetDeCodeNode(CString(), -1, ComPar.DeCode_De)
                        : item->GetDeCodeNode(ComPar.QdCode, qdId, ComPar.DeCode);
}

CAttDeItem* RateItem(const CString& path, int qdId, int deId) {
    CAttDeCode* rateBook = RateBook(path, qdId);
    return rateBook ? rateBook->GetDeItem(deId) : nullptr;
}

CString BillIndexOf(const CString& path, int qdId) {
    return CAttDataMng::instance()->GetQdIndexFromQdId(path, ComPar.QdCode, qdId);
}

// Removes a node from its parent and deletes it.
bool RemoveFromParent(CXMLBase* node) {
    CXMLBase* parent = node ? NodeAs<CXMLComposite>(node->GetParent()) : nullptr;
    return parent && parent->Remove(node, true);
}

// The bill items of the current library, with their context texts.
template <class Entry>
bool ListBills(const CString& path, ObjArrayPtr<Entry>& items,
               bool (CAttQdNode::*list)(const CString&, ObjArrayPtr<Entry>&)) {
    items.RemoveAll();
    CAttDataItem* item = ItemAt(path);
    CAttQdNode* qdNode = item ? item->GetQdNode() : nullptr;
    if (!qdNode || !(qdNode->*list)(ComPar.QdCode, items)) return false;
    for (Entry* entry : items) {
        entry->qdCode = ComPar.QdCode;
        entry->path = path;
    }
    return true;
}

// The rate items of the item (rate mode) or of its bill item (bill mode), with
// their context texts.
template <class Entry>
bool ListRates(const CString& path, int qdId, ObjArrayPtr<Entry>& items,
               bool (CAttDeNode::*rateModeList)(const CString&, ObjArrayPtr<Entry>&),
               bool (CAttQdNode::*billModeList)(const CString&, int, const CString&, ObjArrayPtr<Entry>&)) {
    items.RemoveAll();
    CAttDataItem* item = ItemAt(path);
    if (!item) return false;
    const bool rateMode = IsRateMode();
    bool listed = false;
    if (rateMode) {
        CAttDeNode* deNode = item->GetDeNode();
        listed = deNode && (deNode->*rateModeList)(ComPar.DeCode_De, items);
    } else {
        CAttQdNode* qdNode = item->GetQdNode();
        listed = qdNode && (qdNode->*billModeList)(ComPar.QdCode, qdId, ComPar.DeCode, items);
    }
    if (!listed) return false;
    for (Entry* entry : items) {
        entry->qdCode = rateMode ? CString("-1") : ComPar.QdCode;
        entry->deCode = rateMode ? ComPar.DeCode_De : ComPar.DeCode;
        entry->path = path;
        entry->qdId = qdId;
    }
    return true;
}

// Adds a rate item filled by fill(item) and mirrors it into the history.
template <class Fill>
int AddRate(const CString& path, int qdId, const DeInfoStruct& plain, Fill&& fill) {
    CAttDeCode* rateBook = RateBook(path, qdId);
    if (!rateBook) return -1;
    auto rateItem = std::make_unique<CAttDeItem>();
    fill(*rateItem);
    const CAttDeItem* added = pv::attribstore::AdoptChild(*rateBook, std::move(rateItem));
    if (!added) return -1;
    const int deId = added->GetDeId();
    if (!IsRateMode()) CIAttHis::AddDeItem(BillIndexOf(path, qdId), HistoryCopy(plain));
    return deId;
}

// Writes a rate item with write(item) and mirrors it into the history; a missing
// rate item changes nothing.
template <class Write>
bool SetRate(const CString& path, int qdId, int deId, const DeInfoStruct& plain, Write&& write) {
    CAttDeItem* rateItem = RateItem(path, qdId, deId);
    if (!rateItem) return false;
    write(*rateItem);
    if (!IsRateMode()) CIAttHis::SetDeItem(BillIndexOf(path, qdId), deId, HistoryCopy(plain));
    return true;
}

// Adds a bill item to the library node. A bill taken from the history comes with
// the history's number; when the library already has a bill of that number it
// gets a free one, so numbers stay unique among the library's bills.
int AddBill(CAttQdCode& library, std::unique_ptr<CAttQdItem> billItem) {
    if (library.IsIndexRepeat(billItem->GetNodeIndex())) billItem->SetNodeIndex(CString());
    const CAttQdItem* added = pv::attribstore::AdoptChild(library, std::move(billItem));
    return added ? added->GetQdId() : -1;
}

// A clone of a bill item (with its rate items), or null.
std::unique_ptr<CAttQdItem> CloneOf(CAttQdItem& billItem) {
    return std::unique_ptr<CAttQdItem>(NodeAs<CAttQdItem>(billItem.Clone()));
}

// The bill items of the item's current library, in order.
std::vector<CAttQdItem*> BillItemsOf(const CString& path) {
    std::vector<CAttQdItem*> billItems;
    if (CAttQdCode* library = BillLibrary(path))
        ForEachChildOf<CAttQdItem>(*library, [&](CAttQdItem& billItem) { billItems.push_back(&billItem); });
    return billItems;
}

// Adds a bill item to the library node of the item at the path. When the history
// remembers the source index (or, without one, the bill's own index) the new
// item is a clone of the remembered one with its rate items, adjusted by
// fromHistory(clone, remembered record); otherwise a new item filled by
// fresh(item), whose features start from the database when a source was named.
// The history and the features then learn the bill. A bill without an index is
// an other item with fields of its own: it is neither remembered nor given
// features, which the empty index would share among all such bills.
template <class FromHistory, class Fresh>
int AddBillRememberedOrNew(const CString& path, CAttQdCode& library, const QdInfoStruct& plain,
                           const CString& sourceIndex, FromHistory&& fromHistory, Fresh&& fresh) {
    const bool indexed = !plain.index.IsEmpty();
    QdItemStruct remembered;
    CAttQdItem* known =
        CAttDataMng::instance()->GetQdItemInfo(sourceIndex.IsEmpty() ? plain.index : sourceIndex, remembered);
    std::unique_ptr<CAttQdItem> billItem = known ? CloneOf(*known) : nullptr;
    if (billItem) {
        fromHistory(*billItem, remembered.info);
    } else {
        billItem = std::make_unique<CAttQdItem>();
        fresh(*billItem);
        if (indexed && !sourceIndex.IsEmpty()) CIAttMark::AddQdMarkInfo(path, plain.index, CString());
    }
    const int qdId = AddBill(library, std::move(billItem));
    if (qdId < 0 || !indexed) return qdId;
    CIAttHis::AddQdItem(HistoryCopy(plain), sourceIndex);
    CIAttMark::AddQdMarkInfo(path, plain.index, sourceIndex);
    return qdId;
}

}  // namespace

bool CInterItem::GetAllQdInfo(const CString& path, ObjArrayPtr<QdItemStruct>& items) {
    return ListBills(path, items, &CAttQdNode::GetAllQdInfo);
}

bool CInterItem::GetAllQtxmQdInfo(const CString& path, ObjArrayPtr<QtxmQdItemStruct>& items) {
    return ListBills(path, items, &CAttQdNode::GetAllQtxmQdInfo);
}

bool CInterItem::GetAllDeInfo(const CString& path, int qdId, ObjArrayPtr<DeItemStruct>& items) {
    return ListRates(path, qdId, items, &CAttDeNode::GetAllDeInfo, &CAttQdNode::GetAllDeInfo);
}

bool CInterItem::GetAllQtxmDeInfo(const CString& path, int qdId, ObjArrayPtr<QtxmDeItemStruct>& items) {
    return ListRates(path, qdId, items, &CAttDeNode::GetAllQtxmDeInfo, &CAttQdNode::GetAllQtxmDeInfo);
}

bool CInterItem::GetQdInfo(const CString& path, int qdId, QdInfoStruct& info) {
    const CAttQdItem* billItem = BillItem(path, qdId);
    if (!billItem) return false;
    billItem->GetQdInfo(info);
    return true;
}

bool CInterItem::GetQdInfo(const CString& path, const CString& qdIndex, QdInfoStruct& info) {
    const CAttQdItem* billItem = BillItem(path, qdIndex);
    if (!billItem) return false;
    billItem->GetQdInfo(info);
    return true;
}

bool CInterItem::SetQdInfo(const CString& path, int qdId, const QdInfoStruct& info) {
    CAttQdItem* billItem = BillItem(path, qdId);
    if (!billItem) return false;
    billItem->SetQdInfo(info);
    CIAttHis::SetQdInfo(HistoryCopy(info));
    return true;
}

bool CInterItem::SetQtxmQdInfo(const CString& path, int qdId, const QtxmQdInfoStruct& info) {
    CAttQdItem* billItem = BillItem(path, qdId);
    if (!billItem) return false;
    billItem->SetQtxmQdInfo(info);
    CIAttHis::SetQdInfo(HistoryCopy(info.QdInfo));
    return true;
}

bool CInterItem::SetDeItem(const CString& path, int qdId, int deId, const DeInfoStruct& info) {
    return SetRate(path, qdId, deId, info, [&](CAttDeItem& rateItem) { rateItem.SetDeInfo(info); });
}

bool CInterItem::SetQtxmDeItem(const CString& path, int qdId, int deId, const QtxmDeInfoStruct& info) {
    return SetRate(path, qdId, deId, info.DeInfo, [&](CAttDeItem& rateItem) { rateItem.SetQtxmDeInfo(info); });
}

int CInterItem::AddQdItem(const CString& path, const QdInfoStruct& info, const CString& sourceIndex) {
    CAttQdCode* library = BillLibrary(path);
    if (!library) return -1;
    return AddBillRememberedOrNew(
        path, *library, info, sourceIndex,
        [&](CAttQdItem& clone, QdInfoStruct record) {
            record.formula = info.formula;
            record.ReadAnnex = info.ReadAnnex;
            if (!sourceIndex.IsEmpty()) record.index = info.index;
            clone.SetQdInfo(record);
        },
        [&](CAttQdItem& fresh) { fresh.SetQdInfo(info); });
}

int CInterItem::AddQtxmQdItem(const CString& path, const QtxmQdInfoStruct& info, const CString& sourceIndex) {
    CAttQdCode* library = BillLibrary(path);
    if (!library) return -1;
    const QdInfoStruct& plain = info.QdInfo;
    if (plain.index.IsEmpty()) {
        auto billItem = std::make_unique<CAttQdItem>();
        billItem->SetQtxmQdInfo(info);
        return AddBill(*library, std::move(billItem));
    }
    return AddBillRememberedOrNew(
        path, *library, plain, sourceIndex,
        [&](CAttQdItem& clone, QdInfoStruct record) {
            if (!sourceIndex.IsEmpty()) {
                record.index = plain.index;
                clone.SetQdInfo(record);
            }
            clone.SetQtxmOtherInfo(info);
            clone.SetQtxmDeOtherInfo(ComPar.DeCode, info);
        },
        [&](CAttQdItem& fresh) { fresh.SetQtxmQdInfo(info); });
}

int CInterItem::AddDeItem(const CString& path, int qdId, const DeInfoStruct& info) {
    return AddRate(path, qdId, info, [&](CAttDeItem& rateItem) { rateItem.SetDeInfo(info); });
}

int CInterItem::AddQtxmDeItem(const CString& path, int qdId, const QtxmDeInfoStruct& info) {
    return AddRate(path, qdId, info.DeInfo, [&](CAttDeItem& rateItem) { rateItem.SetQtxmDeInfo(info); });
}

bool CInterItem::DelQdItem(const CString& path, const CString& qdIndex) {
    CAttDataItem* item = ItemAt(path);
    CAttQdNode* qdNode = item ? item->GetQdNode() : nullptr;
    return qdNode && RemoveFromParent(qdNode->GetQdItem(ComPar.QdCode, qdIndex));
}

bool CInterItem::DelQdItem(const CString& path, int qdId) {
    CAttDataItem* item = ItemAt(path);
    CAttQdNode* qdNode = item ? item->GetQdNode() : nullptr;
    return qdNode && RemoveFromParent(qdNode->GetQdItem(ComPar.QdCode, qdId));
}

bool CInterItem::DelDeItem(const CString& path, int qdId, int deId) {
    CAttDataItem* item = ItemAt(path);
    if (!item) return false;
    CAttDeItem* rateItem = nullptr;
    if (IsRateMode()) {
        CAttDeNode* deNode = item->GetDeNode();
        rateItem = deNode ? deNode->GetDeItem(ComPar.DeCode_De, deId) : nullptr;
    } else {
        CAttQdNode* qdNode = item->GetQdNode();
        rateItem = qdNode ? qdNode->GetDeItem(ComPar.QdCode, qdId, ComPar.DeCode, deId) : nullptr;
    }
    // The history keeps its copy unless the item really has the rate item.
    if (!rateItem) return false;
    if (!IsRateMode()) CIAttHis::DelDeItem(BillIndexOf(path, qdId), deId);
    return RemoveFromParent(rateItem);
}

CString CInterItem::GetNextQdNum(const CString& qdCode) {
    ObjArrayPtr<QdInfoStruct> remembered;
    CIAttHis::GetOneHisQdInfo(qdCode, remembered);
    int largest = 0;
    for (const QdInfoStruct* record : remembered) {
        const int sequence = pv::attribstore::DecimalInt(record->index.Right(3));
        if (sequence > largest) largest = sequence;
    }
    // Past 999 the sequence outgrows the three characters the history is searched
    // by, so the one counted may be taken already.
    CString next;
    QdItemStruct taken;
    int sequence = largest + 1;
    do {
        next.Format("%s%03d", qdCode.GetString(), sequence++);
    } while (CAttDataMng::instance()->GetQdItemInfo(next, taken));
    return next;
}

void CInterItem::CopyAllQdToDest(const CString& sourcePath, const CString& destPath, int numbering) {
    if (IsRateMode()) {
        // Through the other-item records, which hold every field a rate item has.
        ObjArrayPtr<QtxmDeItemStruct> rates;
        GetAllQtxmDeInfo(destPath, -1, rates);
        for (const QtxmDeItemStruct* rate : rates) DelDeItem(destPath, -1, rate->deId);
        GetAllQtxmDeInfo(sourcePath, -1, rates);
        for (const QtxmDeItemStruct* rate : rates) AddQtxmDeItem(destPath, -1, rate->info);
        return;
    }
    // Any other numbering would delete the destination's bills and add none.
    if (numbering != 0 && numbering != 1) return;
    ObjArrayPtr<QdItemStruct> bills;
    GetAllQdInfo(destPath, bills);
    for (const QdItemStruct* bill : bills) DelQdItem(destPath, bill->info.index);
    // Each bill is copied from its own node: a lookup by bill index would give the
    // first of two bills that share an index twice.
    for (CAttQdItem* source : BillItemsOf(sourcePath)) {
        QdInfoStruct record;
        source->GetQdInfo(record);
        if (record.index.IsEmpty()) {
            // An other item: the history knows nothing of it, so it is copied as it
            // stands (other-item fields, rate items, no index made up for it).
            CAttQdCode* destLibrary = BillLibrary(destPath);
            std::unique_ptr<CAttQdItem> copy = CloneOf(*source);
            if (destLibrary && copy) AddBill(*destLibrary, std::move(copy));
            continue;
        }
        if (numbering == 1) {
            AddQdItem(destPath, record, CString());
            continue;
        }
        const CString oldIndex = record.index;
        record.index = GetNextQdNum(pv::attribstore::BillCodeOf(oldIndex));
        AddQdItem(destPath, record, oldIndex);
    }
}
