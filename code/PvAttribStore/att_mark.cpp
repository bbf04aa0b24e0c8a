// The features of bill items (CIAttMark).
#include "PvAttribStore/AttMark.h"

#include <memory>

#include "OwnItemAttrib/OwnItemAttrib.h"
#include "PvAttribStore/AttDataMng.h"
#include "PvAttribStore/BillNodes.h"
#include "PvAttribStore/HisMarkNodes.h"
#include "PvAttribStore/InterItem.h"
#include "PvSysStore/ComPar.h"
#include "store_text.h"
#include "tree_walk.h"

namespace {

// The mark node's library node of the current bill library, or null.
CAttQdCode* MarkCodeNode() {
    // Finds but never creates: null also means that no features were stored for this library yet.
    // AddQdMarkInfo is the one that adds the node.
    CAttMarkNode* marks = CAttDataMng::instance()->GetMarkNode();
    return marks ? marks->GetQdCodeNode(ComPar.QdCode) : nullptr;
}

CAttMarkItem* MarkItem(const CString& qdIndex) {
    CAttQdCode* codeNode = MarkCodeNode();
    return codeNode ? codeNode->GetQdMark(qdIndex) : nullptr;
}

// The value of the attribute of the component item that supplies defaults;
// empty when the item or the attribute is missing.
CString DefaultValue(const CString& itemPath, const CString& key) {
    CString value;
    if (!CInterItem::GetAttVal(itemPath, key, value)) value.Empty();
    return value;
}

// A new mark item of the bill index appended to the library node.
CAttMarkItem* AddMarkItem(CAttQdCode& codeNode, const CString& qdIndex) {
    // The index is set before the item joins the tree, as GetQdMark recognises a mark item by
    // nothing else.
    auto item = std::make_unique<CAttMarkItem>();
    item->SetQdIndex(qdIndex);
    return pv::attribstore::AdoptChild(codeNode, std::move(item));
}

// The name has the form "group\key", which the table form of GetQdMarkInfo takes apart again. The
// list takes over the record that release() gives up.
void AddFeature(ObjArrayPtr<MarkStruct>& records, const CString& name, const CString& value) {
    auto record = std::make_unique<MarkStruct>();
    record->varname = name;
    record->varval = value;
    records.Add(record.release());
}

}  // namespace

// Hands out the values as stored, with the default marker still in place; the overload with a
// table replaces it by the actual value.
bool CIAttMark::GetQdMarkInfo(const CString& qdIndex, ObjArrayPtr<MarkStruct>& records) {
    records.RemoveAll();
    CAttMarkItem* item = MarkItem(qdIndex);
    return item && item->GetMarkInfo(records);
}

// Replaces the whole mark item instead of editing it, so features absent from the records are gone
// afterwards. It works only on an index that already has an item; AddQdMarkInfo creates the first
// one.
bool CIAttMark::SetQdMarkInfo(const CString& lastPath, const CString& qdIndex, const ObjArrayPtr<MarkStruct>& records) {
    CAttQdCode* codeNode = MarkCodeNode();
    CAttMarkItem* old = codeNode ? codeNode->GetQdMark(qdIndex) : nullptr;
    if (!old) return false;
    // Without a new item path the features keep the item that supplies their
    // defaults; losing it would turn every "默认" into an empty value.
    const CString supplier = lastPath.IsEmpty() ? old->GetLastAttName() : lastPath;
    // From here on the old item must not be touched, which is why its supplier was read into a
    // string of its own above.
    codeNode->Remove(old, true);
    CAttMarkItem* item = AddMarkItem(*codeNode, qdIndex);
    if (!item) return false;
    item->SetMarkInfo(records);
    if (!supplier.IsEmpty()) item->SetLastAttName(supplier);
    return true;
}

CString CIAttMark::GetQdMarkAttName(const CString& qdIndex) {
    CAttMarkItem* item = MarkItem(qdIndex);
    return item ? item->GetLastAttName() : CString();
}

// Fills the table with three entries per feature: group, value, key. A record "A\B" holding the
// default marker becomes "A", the supplier's current value of the attribute "B", and "B".
bool CIAttMark::GetQdMarkInfo(const CString& qdIndex, CStringArray& table) {
    table.RemoveAll();
    const CString supplier = GetQdMarkAttName(qdIndex);
    ObjArrayPtr<MarkStruct> records;
    if (!GetQdMarkInfo(qdIndex, records)) return false;
    for (const MarkStruct* record : records) {
        const CString key = pv::attribstore::TailOf(record->varname);
        table.Add(pv::attribstore::HeadOf(record->varname));
        table.Add(record->varval == pv::attribstore::kDefaultValue ? DefaultValue(supplier, key) : record->varval);
        table.Add(key);
    }
    return true;
}

// The reverse of the table reading. If the supplier's value is "10", a "10" or an empty text is
// stored as the default marker and follows the supplier from then on, while a "12" is stored as it
// stands.
bool CIAttMark::SetQdMarkInfo(const CString& lastPath, const CString& qdIndex, const CStringArray& table) {
    // The supplier recorded so far, not lastPath: the values in the table were resolved against
    // it. Features found to be defaults then take their value from lastPath once that is recorded.
    const CString supplier = GetQdMarkAttName(qdIndex);
    ObjArrayPtr<MarkStruct> records;
    // The bound drops an incomplete triple at the end: of 7 entries, those at 0 to 2 and 3 to 5
    // are used and the seventh is left.
    for (INT_PTR at = 0; at + 2 < table.GetSize(); at += 3) {
        const CString& group = table[at];
        const CString& value = table[at + 1];
        const CString& key = table[at + 2];
        const bool isDefault = value.IsEmpty() || value == DefaultValue(supplier, key);
        AddFeature(records, group + "\\" + key, isDefault ? CString(pv::attribstore::kDefaultValue) : value);
    }
    return SetQdMarkInfo(lastPath, qdIndex, records);
}

// Three cases: an index that already has features keeps them and moves to the new supplier; a new
// index without a source gets the features known for its bill code; one with a source takes over
// the source's features, but not their values.
bool CIAttMark::AddQdMarkInfo(const CString& lastPath, const CString& qdIndex, const CString& sourceIndex) {
    CAttMarkNode* marks = CAttDataMng::instance()->GetMarkNode();
    if (!marks) return false;
    CAttQdCode* codeNode = marks->GetQdCodeNode(ComPar.QdCode);
    if (!codeNode) {
        auto created = std::make_unique<CAttQdCode>();
        created->SetQdCode(ComPar.QdCode);
        created->SetNodeName("清单库");
        codeNode = pv::attribstore::AdoptChild(*marks, std::move(created));
        if (!codeNode) return false;
    }
    if (codeNode->GetQdMark(qdIndex)) {
        CStringArray table;
        // Reading and writing back is not idle: both steps use the old supplier, so a default is
        // resolved to its value and then recognised as a default again, now to be supplied by
        // lastPath.
        GetQdMarkInfo(qdIndex, table);
        return SetQdMarkInfo(lastPath, qdIndex, table);
    }
    // Needed in the case with a source too, as SetQdMarkInfo refuses an index without an item; it
    // then replaces this one.
    CAttMarkItem* item = AddMarkItem(*codeNode, qdIndex);
    if (!item) return false;
    if (sourceIndex.IsEmpty()) {
        CStringArray pairs;
        IOwnItemAttrib::GetItemAtt(pv::attribstore::BillCodeOf(qdIndex), pairs);
        ObjArrayPtr<MarkStruct> records;
        // The list holds pairs of group and key, and a single entry at the end is ignored. Each
        // feature starts with the default marker, so its value comes from the item at lastPath.
        for (INT_PTR at = 0; at + 1 < pairs.GetSize(); at += 2)
            AddFeature(records, pairs[at] + "\\" + pairs[at + 1], pv::attribstore::kDefaultValue);
        item->SetMarkInfo(records);
        item->SetLastAttName(lastPath);
        return true;
    }
    CStringArray table;
    GetQdMarkInfo(sourceIndex, table);
    // The values stand at 1, 4, 7 and so on. Emptied, they are stored as defaults, so the new bill
    // shows the values of its own supplier and not those of the source.
    for (INT_PTR at = 1; at < table.GetSize(); at += 3) table[at].Empty();
    SetQdMarkInfo(lastPath, qdIndex, table);
    return true;
}
