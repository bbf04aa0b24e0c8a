#pragma once
// The operations of an equipment library, on the document over its tree. The
// process-wide library (CIEquipmentData) and a library held by its owner
// (CReadEqu) both forward to them, so both follow the same rules.

#include <string_view>

#include "PvDetailData/EquipmentInfo.h"
#include "ObjArrayPtr.h"
#include "XmlNodeStore/XmlNodeStore.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CNodeTypeDesc;

namespace pv::detaildata {

// --- Reading (library_check.cpp) -------------------------------------------

// Whether the text is a plain number: decimal digits, at least one.
bool IsPlainNumber(std::string_view text);
// Reads the file into the document. False, with why in `error`, when the file is
// missing, unreadable or malformed, or when an equipment node's index is no plain
// number: the library is then damaged, and the document is left empty and without
// a file name, so that no save writes over the file.
bool OpenLibrary(CTopXML& document, const CString& path, CString& error);

// --- Files (library_files.cpp) ----------------------------------------------

// Writes the tree to the file the document was read from; false, silently, when
// it was never given one.
bool SaveToOpenedFile(CTopXML& document);
// Writes the tree to the file; a failure is shown to the user and gives false.
bool SaveToFile(CTopXML& document, const CString& path);

// --- Browsing (library_browse.cpp) ------------------------------------------

// Which nodes a tree listing gives besides leaving out the records: nodes of
// negative fold type (descriptors, plain nodes) are listed only when asked.
enum class TreeListing {
    kNonNegativeFoldTypes,
    kAllFoldTypes,
};

bool GetSubNodeNames(const CTopXML& document, const CString& path, CStringArray& names);
bool GetAllEquipment(const CTopXML& document, const CString& path, ObjArrayPtr<EQUIPMENT::InfoStruct>& records);
bool GetEquipmentInfo(const CTopXML& document, const CString& path, EQUIPMENT::InfoStruct& info);
bool GetTreeDir(const CTopXML& document, CStringArray& tree, const CString& path, TreeListing listing);
CString GetIndexPath(const CTopXML& document, const CString& namePath);
CString GetNamePath(const CTopXML& document, const CString& indexPath);
bool SetEquState(const CTopXML& document, const CString& path, const CString& state);
CString GetEquState(const CTopXML& document, const CString& path);

// --- Adding (library_add.cpp) -----------------------------------------------

CString AddNewType(const CTopXML& document, const CString& parentPath, const CString& name, EQUIPMENT::FoldType kind);

// --- Library node types (library_node_types.cpp) ----------------------------

CNodeTypeDesc* GetLibNodeTypeDesc(const CTopXML& document, const CString& path, bool bByName);
bool ChangeNodeTypeDesc(const CTopXML& document, CNodeTypeDesc* nodeType, const CString& path, bool bByName);
bool GetPlateVarItemNum(const CTopXML& document, const CString& indexPath, const CString& varItemName, int& count);
bool GetBoltVarItemNum(const CTopXML& document, const CString& indexPath, const CString& varItemName, int& count);

}  // namespace pv::detaildata
