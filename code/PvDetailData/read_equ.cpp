// CReadEqu: an equipment library held by its owner, over the shared library operations.
#include "PvDetailData/ReadEqu.h"

#include "library_operations.h"

namespace dd = pv::detaildata;

CReadEqu::CReadEqu() = default;

// The body runs before the members are destroyed, so the document goes while the tree it refers to
// still exists. Deleting null is harmless when no document was made.
CReadEqu::~CReadEqu() { delete m_pTopXML; }  // the tree goes with m_root

// The document is made on first use and then reused, so the other methods may be called before
// Open and work on an empty tree. It stays owned by this object; callers must not delete it.
CTopXML* CReadEqu::GetTopXML() {
    if (!m_pTopXML) m_pTopXML = new CTopXML(&m_root);
    return m_pTopXML;
}

// Points into this object, so it is valid only as long as the CReadEqu lives.
CEquipmentRoot* CReadEqu::GetBuild() { return &m_root; }

bool CReadEqu::Open(const CString& path) { return dd::OpenLibrary(*GetTopXML(), path, m_strOpenError); }

bool CReadEqu::Delete(const CString& path) { return GetTopXML()->Delete(path); }

bool CReadEqu::SaveAs(const CString& path) { return dd::SaveToFile(*GetTopXML(), path); }

bool CReadEqu::Save() { return dd::SaveToOpenedFile(*GetTopXML()); }

// Nodes of negative fold type are listed here, unlike in CIEquipmentData::GetTreeDir; records are
// left out in both.
bool CReadEqu::GetTreeDir(CStringArray& tree, const CString& path) {
    return dd::GetTreeDir(*GetTopXML(), tree, path, dd::TreeListing::kAllFoldTypes);
}

bool CReadEqu::GetAllEquipment(const CString& path, ObjArrayPtr<EQUIPMENT::InfoStruct>& records) {
    return dd::GetAllEquipment(*GetTopXML(), path, records);
}

bool CReadEqu::GetEquipmentInfo(const CString& path, EQUIPMENT::InfoStruct& info) {
    return dd::GetEquipmentInfo(*GetTopXML(), path, info);
}

CString CReadEqu::GetIndexPath(const CString& namePath) { return dd::GetIndexPath(*GetTopXML(), namePath); }

CString CReadEqu::GetNamePath(const CString& indexPath) { return dd::GetNamePath(*GetTopXML(), indexPath); }

CString CReadEqu::AddNewType(const CString& parentPath, const CString& name, EQUIPMENT::FoldType kind) {
    return dd::AddNewType(*GetTopXML(), parentPath, name, kind);
}

CNodeTypeDesc* CReadEqu::GetLibNodeTypeDesc(const CString& path, bool bByName) {
    return dd::GetLibNodeTypeDesc(*GetTopXML(), path, bByName);
}
