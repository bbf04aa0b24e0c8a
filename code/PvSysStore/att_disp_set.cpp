// The tip, label and search-type settings of component kinds.
#include "PvSysStore/AttDispSet.h"

#include <memory>

#include "PvSysStore/SysAtt.h"
#include "kind_lookup.h"
#include "system_documents.h"

namespace {

using pv::sysstore::DispSetDocument;
using pv::sysstore::SysAttDocument;

constexpr const char* kTipItem = "浮动";
constexpr const char* kLabelItem = "标注";
constexpr const char* kSearchTypeItem = "搜索条件类型";
// Also the state of attributes that a display item holds no value for, for instance when its list
// is shorter than the description.
constexpr const char* kDefaultState = "1";

// Pairs hold text and state; SearchTriples add the fourth text of the attribute's group.
enum class ListForm { Pairs, SearchTriples };

// The kind's display item of that name: its first CAttDispSetItem child so named.
CAttDispSetItem* FindDisplayItem(CXMLBase& kind, const char* itemName) {
    return pv::xmlstore::FirstChildOf<CAttDispSetItem>(
        kind, [itemName](const CAttDispSetItem& item) { return item.GetNodeName() == itemName; });
}

// Appends one pair (second text, state) or triple (second text, type, key) per
// described attribute, with the display item's values in order; attributes the
// item has no value for get "1".
void AppendStates(const CItemAttDesc& description, const CAttDispSetItem* item, ListForm form, CStringArray& out) {
    CStringArray groups;
    description.GetAttList(groups);
    CStringArray values;
    if (item) item->GetAttList(values);
    // The description lists four texts per attribute, and a trailing incomplete group is ignored.
    // The value is matched by position: with eight texts and the single value "0", the pairs are
    // text 1 with "0" and text 5 with "1".
    for (INT_PTR i = 0; i + 3 < groups.GetSize(); i += 4) {
        const INT_PTR attribute = i / 4;
        out.Add(groups[i + 1]);
        out.Add(attribute < values.GetSize() ? values[attribute] : CString(kDefaultState));
        if (form == ListForm::SearchTriples) out.Add(groups[i + 3]);
    }
}

// The system defaults of the display item, appended to `out`.
bool AppendSysStates(const CString& kindPath, const char* itemName, ListForm form, CStringArray& out) {
    const CItemAttDesc* description = CISysDetail::GetSysDescItem(kindPath);
    if (!description) return false;
    CSysAttItem* kind = pv::sysstore::FindKind(SysAttDocument(), kindPath);
    AppendStates(*description, FindDisplayItem(*kind, itemName), form, out);
    return true;
}

// The attributes come from the system description, the states from the user's document. A kind
// that is there but lacks the display item falls back to the system defaults; a kind missing from
// the user's document returns false with an empty list.
bool GetUserStates(const CString& kindPath, const char* itemName, CStringArray& states) {
    states.RemoveAll();
    const CItemAttDesc* description = CISysDetail::GetSysDescItem(kindPath);
    CSysAttItem* userKind = pv::sysstore::FindKind(DispSetDocument(), kindPath);
    if (!description || !userKind) return false;
    const CAttDispSetItem* item = FindDisplayItem(*userKind, itemName);
    if (!item) return AppendSysStates(kindPath, itemName, ListForm::Pairs, states);
    AppendStates(*description, item, ListForm::Pairs, states);
    return true;
}

// Stores the pairs in the kind's display item, adding the item when it is missing.
bool StoreStates(const CTopXML& document, const CString& kindPath, const char* itemName, const CStringArray& pairs) {
    CSysAttItem* kind = pv::sysstore::FindKind(document, kindPath);
    if (!kind) return false;
    CAttDispSetItem* item = FindDisplayItem(*kind, itemName);
    if (!item) {
        // The pointer owns the new item until Add has accepted it, so a refused item is freed on
        // return. After release the tree holds it and item is only a plain pointer to it.
        auto added = std::make_unique<CAttDispSetItem>();
        added->SetNodeName(itemName);
        if (!kind->Add(added.get())) return false;
        item = added.release();
    }
    item->SetAttList(pairs);
    return true;
}

// Changes one attribute by reading the full list, replacing one state and storing everything
// again. If the states came from the system defaults, this first edit copies all of them into the
// user's item, which from then on is read instead of the defaults.
bool StoreUserState(const CString& kindPath, const char* itemName, int index, const CString& state) {
    CStringArray pairs;
    if (!GetUserStates(kindPath, itemName, pairs)) return false;
    // The index counts attributes, not texts, and each attribute takes two entries: index 2
    // changes pairs[5].
    if (index < 0 || index >= pairs.GetSize() / 2) return false;
    pairs[2 * index + 1] = state;
    return StoreStates(DispSetDocument(), kindPath, itemName, pairs);
}

}  // namespace

// Appends to states without clearing it, unlike GetTipDispState, so a caller that reuses an array
// must empty it first.
bool CIAttDispSet::GetTipDispSysState(const CString& kind, CStringArray& states) {
    return AppendSysStates(kind, kTipItem, ListForm::Pairs, states);
}
bool CIAttDispSet::GetLabelDispSysState(const CString& kind, CStringArray& states) {
    return AppendSysStates(kind, kLabelItem, ListForm::Pairs, states);
}

bool CIAttDispSet::GetTipDispState(const CString& kind, CStringArray& states) {
    return GetUserStates(kind, kTipItem, states);
}
bool CIAttDispSet::GetLabelDispState(const CString& kind, CStringArray& states) {
    return GetUserStates(kind, kLabelItem, states);
}

// Read from the system attribute document alone; the user's document plays no part in the search
// types.
bool CIAttDispSet::GetSeachType(const CString& kind, CStringArray& types) {
    types.RemoveAll();
    return AppendSysStates(kind, kSearchTypeItem, ListForm::SearchTriples, types);
}

// Takes the same text and state pairs that GetTipDispState returns. Only their order counts, as
// the texts are not stored.
bool CIAttDispSet::SetTipDispState(const CString& kind, const CStringArray& pairs) {
    return StoreStates(DispSetDocument(), kind, kTipItem, pairs);
}
bool CIAttDispSet::SetLabelDispState(const CString& kind, const CStringArray& pairs) {
    return StoreStates(DispSetDocument(), kind, kLabelItem, pairs);
}

// Returns false for an index outside the kind's attributes, and for a kind the user's document
// does not have.
bool CIAttDispSet::SetTipDispState(const CString& kind, int index, const CString& state) {
    return StoreUserState(kind, kTipItem, index, state);
}
bool CIAttDispSet::SetLabelDispState(const CString& kind, int index, const CString& state) {
    return StoreUserState(kind, kLabelItem, index, state);
}

// Edits the system attribute document, whereas Save and Close below act on the display settings
// document.
bool CIAttDispSet::SetTipDispSysState(const CString& kind, const CStringArray& pairs) {
    return StoreStates(SysAttDocument(), kind, kTipItem, pairs);
}
bool CIAttDispSet::SetLabelDispSysState(const CString& kind, const CStringArray& pairs) {
    return StoreStates(SysAttDocument(), kind, kLabelItem, pairs);
}

bool CIAttDispSet::Save() { return pv::sysstore::SaveDispSetDocument(); }

void CIAttDispSet::Close() { pv::sysstore::CloseDispSetDocument(); }
