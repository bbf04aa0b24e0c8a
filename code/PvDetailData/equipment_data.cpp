/*
 * Puts the process-wide equipment library behind one class by forwarding each call. Nothing is
 * kept in the object itself: document, tree and last open error come from TheProcessLibrary(), so
 * all callers work on the same tree. Open fills that tree and sets the file name Save later writes
 * to. Deleting, renaming, copying and the folder test go straight to the document, the rest
 * through the shared operations that CReadEqu uses too.
 */
#include "PvDetailData/EquipmentData.h"

#include "library_operations.h"
#include "process_library.h"

namespace dd = pv::detaildata;

namespace {

CTopXML& Document() { return dd::TheProcessLibrary().document; }

}  // namespace

// The stored error is emptied before reading starts, so GetOpenError tells of the latest Open only
// and is empty after a success.
bool CIEquipmentData::Open(const CString& path) {
    return dd::OpenLibrary(Document(), path, dd::TheProcessLibrary().openError);
}

CString CIEquipmentData::GetOpenError() { return dd::TheProcessLibrary().openError; }

bool CIEquipmentData::Save() { return dd::SaveToOpenedFile(Document()); }

bool CIEquipmentData::SaveAs(const CString& path) { return dd::SaveToFile(Document(), path); }

bool CIEquipmentData::GetSubNodeNames(const CString& path, CStringArray& names) {
    return dd::GetSubNodeNames(Document(), path, names);
}

bool CIEquipmentData::Delete(const CString& path) { return Document().Delete(path); }

bool CIEquipmentData::ReSetName(const CString& path, const CString& newName) {
    return Document().ReSetName(path, newName);
}

bool CIEquipmentData::IsExistDir(const CString& path) { return Document().IsExistDir(path); }

CString CIEquipmentData::Copy(const CString& sourcePath, const CString& destPath, const CString& name) {
    return Document().Copy(sourcePath, destPath, name);
}

CNodeTypeDesc* CIEquipmentData::GetLibNodeTypeDesc(const CString& path, bool bByName) {
    return dd::GetLibNodeTypeDesc(Document(), path, bByName);
}

// On success the record owns nodeType and its former node type is deleted, so a pointer got
// earlier from GetLibNodeTypeDesc must be dropped.
bool CIEquipmentData::ChangeNodeTypeDesc(CNodeTypeDesc* nodeType, const CString& path, bool bByName) {
    return dd::ChangeNodeTypeDesc(Document(), nodeType, path, bByName);
}

// The path is made of indexes, not names. The count is zeroed before the lookup, so a false result
// leaves it at 0.
bool CIEquipmentData::GetPlateVarItemNum(const CString& indexPath, const CString& varItemName, int& count) {
    return dd::GetPlateVarItemNum(Document(), indexPath, varItemName, count);
}

bool CIEquipmentData::GetBoltVarItemNum(const CString& indexPath, const CString& varItemName, int& count) {
    return dd::GetBoltVarItemNum(Document(), indexPath, varItemName, count);
}

bool CIEquipmentData::GetAllEquipment(const CString& path, ObjArrayPtr<EQUIPMENT::InfoStruct>& records) {
    return dd::GetAllEquipment(Document(), path, records);
}

bool CIEquipmentData::GetTreeDir(CStringArray& tree, const CString& path) {
    return dd::GetTreeDir(Document(), tree, path, dd::TreeListing::kNonNegativeFoldTypes);
}

bool CIEquipmentData::GetEquipmentInfo(const CString& path, EQUIPMENT::InfoStruct& info) {
    return dd::GetEquipmentInfo(Document(), path, info);
}

CString CIEquipmentData::GetIndexPath(const CString& namePath) { return dd::GetIndexPath(Document(), namePath); }

CString CIEquipmentData::GetNamePath(const CString& indexPath) { return dd::GetNamePath(Document(), indexPath); }

// Gives back the name really used, which may carry a number; empty means nothing was added.
CString CIEquipmentData::AddNewType(const CString& parentPath, const CString& name, EQUIPMENT::FoldType kind) {
    return dd::AddNewType(Document(), parentPath, name, kind);
}

bool CIEquipmentData::SetEquState(const CString& path, const CString& state) {
    return dd::SetEquState(Document(), path, state);
}

CString CIEquipmentData::GetEquState(const CString& path) { return dd::GetEquState(Document(), path); }
