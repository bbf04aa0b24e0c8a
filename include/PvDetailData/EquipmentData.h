#pragma once
// CIEquipmentData: the equipment library of the process, "PvSteelEquipment.equ"
// of the project's equipment folder. The project opens it; the equipment gallery
// browses, edits and saves it; node placement and the node panel read its library
// node types and count their variable items.
//
// Paths are name paths ("钢结构设备\吊车\5t") unless an operation takes an index
// path or a flag chooses; they may start with the root's name or not. Edits change
// only memory until Save or SaveAs. Missing nodes and nodes of the wrong class give
// false, null or an empty text; only a failed save shows a message.

#include "PvDetailData/EquipmentInfo.h"
#include "ObjArrayPtr.h"
#include "PvDetailData_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CNodeTypeDesc;

class PVDETAILDATA_EXPORT CIEquipmentData {
public:
    // Loads the file into the library (replacing what it held); false when the file
    // is missing, unreadable or malformed (the path is kept for Save), or damaged:
    // an equipment node whose index is no plain number, which would name a file
    // outside the gallery's folder (the library is left empty, without a path).
    static bool Open(const CString& path);
    // Why the last Open failed (the caller names the file); empty after a success.
    static CString GetOpenError();
    // Writes the library to the file it was opened from; false without a message
    // before any Open. A failed write shows "保存<path>失败!".
    static bool Save();
    static bool SaveAs(const CString& path);

    // The node names of the direct children, in order (the array is emptied first).
    static bool GetSubNodeNames(const CString& path, CStringArray& names);
    static bool Delete(const CString& path);
    static bool ReSetName(const CString& path, const CString& newName);
    static bool IsExistDir(const CString& path);
    // Copies the node at the source under the destination, named after `name` made
    // unique there; the name it got, empty on failure.
    static CString Copy(const CString& sourcePath, const CString& destPath, const CString& name);

    // The node type of the record at the path (by names or indexes): its first
    // CNodeTypeDesc child, owned by the library; null when the node is missing,
    // is no record or has no node type.
    static CNodeTypeDesc* GetLibNodeTypeDesc(const CString& path, bool bByName);
    // Replaces the record's node type with `nodeType`, which the library then owns
    // (the old one is deleted). False, with the caller still owning `nodeType`, when
    // the node is missing or is no record, or `nodeType` is null or already
    // belongs to a tree. Giving the record's own node type changes nothing.
    static bool ChangeNodeTypeDesc(CNodeTypeDesc* nodeType, const CString& path, bool bByName);

    // How many plates (bolts) of the record's node type take their variables from
    // the variable item `varItemName`. False, with count 0, when the record at the
    // index path has no node type.
    static bool GetPlateVarItemNum(const CString& indexPath, const CString& varItemName, int& count);
    static bool GetBoltVarItemNum(const CString& indexPath, const CString& varItemName, int& count);

    // The records directly below the node, in order. The array is emptied first and
    // owns the new entries.
    static bool GetAllEquipment(const CString& path, ObjArrayPtr<EQUIPMENT::InfoStruct>& records);
    // The subtree of the node without records and nodes of negative fold type,
    // four texts per node: fold type, own number (pre-order from 0), parent number
    // (-1 for the top's parent) and node name, as CPvTreeCtrl::ImpByIds reads them.
    static bool GetTreeDir(CStringArray& tree, const CString& path);
    // The entry of the record at the path; false when it is missing or no record.
    static bool GetEquipmentInfo(const CString& path, EQUIPMENT::InfoStruct& info);

    // Conversions between a node's name path and index path; empty when missing.
    static CString GetIndexPath(const CString& namePath);
    static CString GetNamePath(const CString& indexPath);

    // Adds a category, sub-category, type or record named after `name` (made
    // unique among the parent's children) with a new index under the parent. The
    // name it got; empty when the parent is missing or no equipment node, the kind
    // is unknown, or no free name or index is left.
    static CString AddNewType(const CString& parentPath, const CString& name, EQUIPMENT::FoldType kind);

    // The node's state ("Equtype"; "1" marks a system type the gallery keeps).
    static bool SetEquState(const CString& path, const CString& state);
    static CString GetEquState(const CString& path);
};
