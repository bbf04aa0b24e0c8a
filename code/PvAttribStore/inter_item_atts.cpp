// CInterItem: an item's attributes, section record, kind and paths.
#include <cstdlib>

#include "PvAttribStore/AttData.h"
#include "PvAttribStore/AttMark.h"
#include "PvAttribStore/InterItem.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "PvSysStore/SysAtt.h"
#include "item_records.h"
#include "store_text.h"

using pv::attribstore::ItemAt;
using pv::attribstore::ItemRecord;
using pv::xmlstore::ForEachChildOf;

namespace {

// An attribute list holds four texts per attribute: kind, second text, value, key.
constexpr INT_PTR kGroup = 4;
// The offsets count from the start of a group: in the second group, which starts at 4, the value
// is at 6 and the key at 7.
constexpr INT_PTR kKindAt = 0;
// Kind "1" is an "Att" entry, "2" an "Oth" entry; both are attributes of the item.
constexpr const char* kAttributeKinds[] = {"1", "2"};
constexpr INT_PTR kValueAt = 2;
constexpr INT_PTR kKeyAt = 3;

bool IsAttributeKind(const CString& kind) {
    for (const char* attributeKind : kAttributeKinds)
        if (kind == attributeKind) return true;
    return false;
}

// The position of the first group with the key, or -1.
INT_PTR FindAttribute(const CStringArray& list, const CString& key) {
    // The bound skips an incomplete last group, so the key offset stays inside the list: with 10
    // texts the groups at 0 and 4 are searched and the one at 8 is not.
    for (INT_PTR at = 0; at + kGroup <= list.GetSize(); at += kGroup)
        if (list[at + kKeyAt] == key) return at;
    return -1;
}

// A size name as the section library shows it: the blanks that mark a user's size and
// trailing white space cut, so that a component naming the size either way uses it.
CString ShownSize(CString sizeName) {
    // On the left only blanks are cut, on the right any white space. The parameter is a copy, so
    // the caller's text keeps its marking blanks.
    sizeName.TrimLeft(' ');
    sizeName.TrimRight();
    return sizeName;
}

constexpr const char* kNodeFolders[] = {"钢结构\\框架节点", "钢结构\\门刚节点"};

// Searches for the folder text anywhere in the path, so it accepts a folder path, an item path
// below it and deeper subfolders alike.
bool IsInNodeFolder(const CString& path) {
    for (const char* folder : kNodeFolders)
        if (path.Find(folder) >= 0) return true;
    return false;
}

struct FolderKind {
    const char* folder;
    Object::Kind kind;
};

// These rows are compared with the whole folder path, so a subfolder of a listed folder does not
// match. Several folders may share one kind, as the three column folders do.
constexpr FolderKind kMemberFolders[] = {
    {"钢结构\\梁\\主梁", Object::kSteelMainBeam}, {"钢结构\\梁\\次梁", Object::kSteelSecondaryBeam},
    {"钢结构\\柱\\钢柱", Object::kSteelColumn},   {"钢结构\\柱\\平台柱", Object::kSteelColumn},
    {"钢结构\\柱\\抗风柱", Object::kSteelColumn}, {"钢结构\\支撑\\支撑", Object::kSteelBrace},
    {"钢结构\\杆件\\檩条", Object::kSteelPurlin}, {"钢结构\\杆件\\撑杆", Object::kSteelStrut},
    {"钢结构\\杆件\\拉条", Object::kSteelTie},
};

// After an item's attributes change, the features of its bill items that take
// their value from one of its attributes get the new value. Features marked
// "默认" already follow the attributes, and features naming an attribute the
// item lacks keep what the user entered.
void RefreshFeatures(const CString& path) {
    ObjArrayPtr<QdItemStruct> bills;
    CInterItem::GetAllQdInfo(path, bills);
    for (const QdItemStruct* bill : bills) {
        QdInfoStruct record;
        if (!CInterItem::GetQdInfo(path, bill->qdId, record)) continue;
        ObjArrayPtr<MarkStruct> features;
        if (!CIAttMark::GetQdMarkInfo(record.index, features)) continue;
        for (MarkStruct* feature : features) {
            CString value;
            // The value is taken over only when the lookup succeeds: GetAttVal empties it first,
            // so copying it regardless would blank features that name a missing attribute.
            if (feature->varval != pv::attribstore::kDefaultValue &&
                CInterItem::GetAttVal(path, pv::attribstore::TailOf(feature->varname), value))
                feature->varval = value;
        }
        CIAttMark::SetQdMarkInfo(CString(), record.index, features);
    }
}

}  // namespace

CAttDataItem* CInterItem::GetDataItem(const CString& path) { return ItemAt(path); }

bool CInterItem::GetAttList(const CString& path, CStringArray& list) {
    list.RemoveAll();
    const CItemAttDesc* description = ItemRecord<CItemAttDesc>(path);
    if (!description) return false;
    description->GetAttList(list);
    return true;
}

// Replaces the whole list. The refresh must come after the write, because it reads the new values
// back from the item through GetAttVal.
bool CInterItem::SetAttList(const CString& path, const CStringArray& list) {
    CItemAttDesc* description = ItemRecord<CItemAttDesc>(path);
    if (!description) return false;
    description->SetAttList(list);
    RefreshFeatures(path);
    return true;
}

// Asks for a single key through one-element spans; a count of 1 means the key was found. The value
// is emptied beforehand, so a failure never leaves an old text in it.
bool CInterItem::GetAttVal(const CString& path, const CString& key, CString& value) {
    value.Empty();
    const CItemAttDesc* description = ItemRecord<CItemAttDesc>(path);
    return description != nullptr && description->GetAttValues({&key, 1}, {&value, 1}) == 1;
}

// True says only that the item has an attribute record, not that each key was found; the count
// from GetAttValues is dropped.
bool CInterItem::GetAttVals(const CString& path, std::span<const CString> keys, std::span<CString> values) {
    for (CString& value : values) value.Empty();
    const CItemAttDesc* description = ItemRecord<CItemAttDesc>(path);
    if (description == nullptr) return false;
    description->GetAttValues(keys, values);
    return true;
}

// Changes one value by reading the list, replacing the text in the first group with the key and
// writing everything back through SetAttList, which also refreshes the features. An unknown key
// returns false and writes nothing.
bool CInterItem::SetAttVal(const CString& path, const CString& key, const CString& value) {
    CStringArray list;
    if (!GetAttList(path, list)) return false;
    const INT_PTR at = FindAttribute(list, key);
    if (at < 0) return false;
    list[at + kValueAt] = value;
    return SetAttList(path, list);
}

bool CInterItem::GetDataList(const CString& path, CStringArray& nameValues) {
    nameValues.RemoveAll();
    const CItemAttDesc* description = ItemRecord<CItemAttDesc>(path);
    if (!description) return false;
    description->GetDataList(nameValues);
    return true;
}

// Unlike SetAttList, this does not refresh the bill features.
bool CInterItem::SetDataList(const CString& path, const CStringArray& nameValues) {
    CItemAttDesc* description = ItemRecord<CItemAttDesc>(path);
    if (!description) return false;
    description->SetDataList(nameValues);
    return true;
}

bool CInterItem::GetSectInfo(const CString& path, SectInfoStruct& info) {
    const CItemAttSect* section = ItemRecord<CItemAttSect>(path);
    if (!section) return false;
    section->GetSectInfo(info);
    return true;
}

bool CInterItem::SetSectInfo(const CString& path, const SectInfoStruct& info) {
    CItemAttSect* section = ItemRecord<CItemAttSect>(path);
    if (!section) return false;
    section->SetSectInfo(info);
    return true;
}

// Names and numbers alternate in the value text. A name is matched as a whole
// entry at a name position, so "T" is not found inside "Tw" nor inside a number.
bool CInterItem::GetSectInfoParam(const CString& path, const CString& name, double& value) {
    SectInfoStruct info;
    if (!GetSectInfo(path, info)) return false;
    int start = 0;
    bool atName = true;
    // With "H,300,Tw,8" and the name "Tw", "H" fails, "300" is skipped as a number, and "Tw" at 6
    // matches, so the text from 9 gives 8. At the last entry end equals the length, so start moves
    // past it and the loop ends.
    while (start <= info.value.GetLength()) {
        int end = info.value.Find(',', start);
        if (end < 0) end = info.value.GetLength();
        if (atName && info.value.Mid(start, end - start) == name) {
            const int numberStart = end + 1;
            int numberEnd = info.value.Find(',', numberStart);
            if (numberEnd < 0) numberEnd = info.value.GetLength();
            // A name that ends the text without a number still counts as found and yields 0.
            value = numberStart < info.value.GetLength()
                        ? std::atof(info.value.Mid(numberStart, numberEnd - numberStart).GetString())
                        : 0.0;
            return true;
        }
        atName = !atName;
        start = end + 1;
    }
    return false;
}

bool CInterItem::GetObjLevelInfo(const CString& path, CStringArray& levels) {
    levels.RemoveAll();
    CStringArray list;
    GetAttList(path, list);
    for (INT_PTR at = 0; at + kGroup <= list.GetSize(); at += kGroup) {
        // The key needs "LE_" anywhere in it, not only at its start. Whole groups are copied, so
        // the result has the same four-text layout as an attribute list.
        if (!IsAttributeKind(list[at + kKindAt]) || list[at + kKeyAt].Find("LE_") < 0) continue;
        for (INT_PTR field = 0; field < kGroup; ++field) levels.Add(list[at + field]);
    }
    return !levels.IsEmpty();
}

// Decides from the folder alone, without looking the item up: "钢结构\梁\主梁\X" is cut to "钢结构\梁\主梁"
// and gives kSteelMainBeam. A path without a folder part has no kind.
Object::Kind CInterItem::GetKindFromAttName(const CString& path) {
    const int lastSeparator = path.ReverseFind('\\');
    if (lastSeparator <= 0) return Object::kNoKind;
    const CString folder = path.Left(lastSeparator);
    for (const FolderKind& row : kMemberFolders)
        if (folder == row.folder) return row.kind;
    return IsInNodeFolder(folder) ? Object::kSteelNode : Object::kNoKind;
}

// The folder part is translated by the system tree, while the last part is the item's own stored
// index. A missing item or an empty index gives an empty path.
CString CInterItem::GetIndexPath(const CString& namePath) {
    const CAttDataItem* item = ItemAt(namePath);
    const int lastSeparator = namePath.ReverseFind('\\');
    if (!item || lastSeparator <= 0 || item->GetNodeIndex().IsEmpty()) return CString();
    return CISysAtt::getIndexPath(namePath.Left(lastSeparator)) + "\\" + item->GetNodeIndex();
}

CString CInterItem::GetNamePath(const CString& indexPath) {
    const int lastSeparator = indexPath.ReverseFind('\\');
    if (lastSeparator <= 0) return CString();
    CString folderPath = CISysAtt::getNamePath(indexPath.Left(lastSeparator));
    // The system tree's paths start with its root's name, which the store's lack.
    if (const int first = folderPath.Find('\\'); first >= 0) folderPath = folderPath.Mid(first + 1);
    const CString itemIndex = indexPath.Mid(lastSeparator + 1);
    // Without this check a path ending in a separator would match the first child that has no
    // index.
    if (itemIndex.IsEmpty()) return CString();
    CXMLBase* folder = CAttDataMng::instance()->GetAttItem(folderPath);
    if (!folder) return CString();
    const CAttDataItem* item = pv::xmlstore::FirstChildOf<CAttDataItem>(
        *folder, [&](const CAttDataItem& child) { return child.GetNodeIndex() == itemIndex; });
    return item ? folderPath + "\\" + item->GetNodeName() : CString();
}

// Stops at the first user found and writes usedBy only then; when false is returned it keeps what
// the caller passed in.
bool CInterItem::IsSecSizeUsed(const CString& sizeName, CString& usedBy) {
    CStringArray paths;
    CIAttData::GetAllItem("钢结构", paths);
    for (const CString& path : paths) {
        CString size;
        // An item that has the size attribute is judged by it alone, even when it is empty. The
        // variable items are searched only when the attribute is missing and the item lies in a
        // node folder.
        const bool used = GetAttVal(path, "AM_SectSize", size)
                              ? ShownSize(size) == ShownSize(sizeName)
                              : IsInNodeFolder(path) && IsVarItemUsingSecSize(path, sizeName);
        if (used) {
            usedBy = path;
            return true;
        }
    }
    return false;
}

bool CInterItem::IsVarItemUsingSecSize(const CString& path, const CString& sizeName) {
    CAttDataItem* item = ItemAt(path);
    if (!item) return false;
    bool used = false;
    ForEachChildOf<CVarItemDesc>(*item, [&](const CVarItemDesc& varItem) {
        // Returning true here passes over this child and goes on to the next; other types of
        // variable items do not count as using a size.
        if (varItem.GetStrType() != "linkbar") return true;
        AcArray<CVarDesc*> variables;
        varItem.GetVarDescArray(variables);
        for (const CVarDesc* variable : variables)
            used =
                used || (variable->GetName() == "Sect" && ShownSize(variable->GetRealValue()) == ShownSize(sizeName));
        // Ends the walk once a match is found, so a later child cannot matter.
        return !used;
    });
    return used;
}
