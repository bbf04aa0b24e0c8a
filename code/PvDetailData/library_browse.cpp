/*
 * Looks up one node by path and reads it, its direct children or the tree below it. Listing
 * functions empty the caller's array before the lookup, so a path that finds nothing gives false
 * and no stale entries. Equipment records are reported through FillInfo, while the tree listing
 * leaves them out. SetEquState changes only the tree in memory, so a save must follow for the
 * change to reach the file.
 */
#include "PvDetailData/EquipmentNodes.h"
#include "library_operations.h"

namespace pv::detaildata {
namespace {

constexpr char kStateAttribute[] = "Equtype";

bool IsRecord(const CXMLBase* node) { return node && node->IsKindOf(RUNTIME_CLASS(CEquipmentRec)); }

// The record's name path without its last component; the whole path when it has
// only one.
CString FolderPathOf(const CXMLBase& node) {
    CString path = node.GetDir(CString());
    // For "A\B\R" the last separator is at 3, and Left(3) gives "A\B".
    const int separator = path.ReverseFind('\\');
    if (separator >= 0) path = path.Left(separator);
    return path;
}

void FillInfo(const CXMLBase& record, EQUIPMENT::InfoStruct& info) {
    info.m_strFolderPath = FolderPathOf(record);
    info.m_strNodeName = record.GetNodeName();
    info.m_strNodeIndex = record.GetNodeIndex();
}

}  // namespace

bool GetSubNodeNames(const CTopXML& document, const CString& path, CStringArray& names) {
    names.RemoveAll();
    CXMLBase* node = document.GetNodeItem(path, true);
    if (!node) return false;
    pv::xmlstore::ForEachChild(*node, [&](const CXMLBase& child) { names.Add(child.GetNodeName()); });
    return true;
}

// Only direct children are looked at; records inside subfolders need a call with that folder's
// path.
bool GetAllEquipment(const CTopXML& document, const CString& path, ObjArrayPtr<EQUIPMENT::InfoStruct>& records) {
    records.RemoveAll();
    CXMLBase* node = document.GetNodeItem(path, true);
    if (!node) return false;
    pv::xmlstore::ForEachChild(*node, [&](const CXMLBase& child) {
        if (!IsRecord(&child)) return;
        auto* info = new EQUIPMENT::InfoStruct;
        FillInfo(child, *info);
        records.Add(info);
    });
    return true;
}

// When the path finds no record, info keeps whatever the caller had in it.
bool GetEquipmentInfo(const CTopXML& document, const CString& path, EQUIPMENT::InfoStruct& info) {
    const CXMLBase* node = document.GetNodeItem(path, true);
    if (!IsRecord(node)) return false;
    FillInfo(*node, info);
    return true;
}

// Each listed node adds four strings: fold type, own number, parent's number, name. A node of type
// 1, number 3, under number 2 gives "1", "3", "2" and its name, so readers step through the array
// by four.
bool GetTreeDir(const CTopXML& document, CStringArray& tree, const CString& path, TreeListing listing) {
    tree.RemoveAll();
    CXMLBase* node = document.GetNodeItem(path, true);
    if (!node) return false;
    CXMLIndexArray* numbered = node->CreateIndexAry();
    if (!numbered) return false;
    for (const XMLIndexItem& entry : *numbered) {
        const CXMLBase* listed = entry.m_pNode;
        const int foldType = listed->GetFoldType();
        // Skipped nodes do not renumber the others, so the numbers can have gaps and must be
        // matched by value, not by position.
        if (IsRecord(listed)) continue;
        if (foldType < 0 && listing == TreeListing::kNonNegativeFoldTypes) continue;
        CString number;
        number.Format("%d", foldType);
        tree.Add(number);
        // Own number before the parent's: the order the tree control builds from.
        number.Format("%d", entry.m_nIndex);
        tree.Add(number);
        number.Format("%d", entry.m_nParent);
        tree.Add(number);
        tree.Add(listed->GetNodeName());
    }
    // The array goes back to the node that made it; a return added inside the loop would skip
    // this.
    node->DeleteIndexAry(numbered);
    return true;
}

CString GetIndexPath(const CTopXML& document, const CString& namePath) {
    const CXMLBase* node = document.GetNodeItem(namePath, true);
    return node ? node->GetDirIndex(CString()) : CString();
}

CString GetNamePath(const CTopXML& document, const CString& indexPath) {
    const CXMLBase* node = document.GetNodeItem(indexPath, false);
    return node ? node->GetDir(CString()) : CString();
}

bool SetEquState(const CTopXML& document, const CString& path, const CString& state) {
    CXMLBase* node = document.GetNodeItem(path, true);
    return node && node->SetAttText(kStateAttribute, state);
}

// A path that finds no node also gives an empty string, so the result alone cannot tell it from an
// empty state.
CString GetEquState(const CTopXML& document, const CString& path) {
    CString state;
    if (const CXMLBase* node = document.GetNodeItem(path, true)) node->GetAttText(kStateAttribute, state);
    return state;
}

}  // namespace pv::detaildata
