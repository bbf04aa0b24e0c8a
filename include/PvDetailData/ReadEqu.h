#pragma once
// CReadEqu: an equipment library held by its owner, beside the one of the process,
// for a system or imported gallery while the equipment gallery imports and merges.
// Its operations follow the CIEquipmentData operations of the same name, except
// that GetTreeDir also lists nodes of negative fold type.

#include "PvDetailData/EquipmentInfo.h"
#include "PvDetailData/EquipmentNodes.h"
#include "ObjArrayPtr.h"
#include "PvDetailData_export.h"
#include "XmlNodeStore/XmlNodeStore.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CNodeTypeDesc;

class PVDETAILDATA_EXPORT CReadEqu {
public:
    CReadEqu();  // an empty tree, no file
    virtual ~CReadEqu();
    CReadEqu(const CReadEqu&) = delete;
    CReadEqu& operator=(const CReadEqu&) = delete;

    // The document over the tree, made on first use; the library keeps it.
    CTopXML* GetTopXML();
    // The tree.
    CEquipmentRoot* GetBuild();

    // As CIEquipmentData::Open; GetOpenError says why the last Open failed.
    bool Open(const CString& path);
    CString GetOpenError() const { return m_strOpenError; }
    bool Delete(const CString& path);
    bool SaveAs(const CString& path);
    bool Save();
    bool GetTreeDir(CStringArray& tree, const CString& path);
    bool GetAllEquipment(const CString& path, ObjArrayPtr<EQUIPMENT::InfoStruct>& records);
    bool GetEquipmentInfo(const CString& path, EQUIPMENT::InfoStruct& info);
    CString GetIndexPath(const CString& namePath);
    CString GetNamePath(const CString& indexPath);
    CString AddNewType(const CString& parentPath, const CString& name, EQUIPMENT::FoldType kind);
    // The record's node description, owned by this library; null when it has none.
    CNodeTypeDesc* GetLibNodeTypeDesc(const CString& path, bool bByName);

private:
    CEquipmentRoot m_root;
    CTopXML* m_pTopXML = nullptr;
    CString m_strOpenError;
};
