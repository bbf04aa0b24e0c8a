// The manager of the attribute store: the tree, its file and lookups by path.
#include "PvAttribStore/AttDataMng.h"

#include "PvAttribStore/BillNodes.h"
#include "PvAttribStore/HisMarkNodes.h"
#include "PvSysStore/ComPar.h"
#include "mfc/app.h"
#include "mfc/file.h"
#include "store_text.h"
#include "XmlNodeStore/revision_memo.h"
#include "XmlNodeStore/tree_revision.h"
#include "tree_walk.h"

using pv::xmlstore::FirstChildOf;
using pv::xmlstore::NodeAs;

CAttDataMng* CAttDataMng::_instObj = nullptr;

CAttDataMng::CAttDataMng() = default;

CAttDataMng::~CAttDataMng() {
    delete m_pTopXML;
    m_pTopXML = nullptr;
    _instObj = nullptr;
}

CAttDataMng* CAttDataMng::instance() {
    if (!_instObj) _instObj = new CAttDataMng;
    return _instObj;
}

void CAttDataMng::DeleteInst() { delete _instObj; }

CTopXML* CAttDataMng::GetTopXML() {
    if (!m_pTopXML) m_pTopXML = new CTopXML(&m_Root);
    return m_pTopXML;
}

CAttDataNode* CAttDataMng::GetDataNode() { return FirstChildOf<CAttDataNode>(m_Root); }
CAttHisNode* CAttDataMng::GetHisNode() { return FirstChildOf<CAttHisNode>(m_Root); }
CAttMarkNode* CAttDataMng::GetMarkNode() { return FirstChildOf<CAttMarkNode>(m_Root); }

namespace {

void ShowSaveFailure(const CString& path) {
    CString text;
    text.Format("保存%s失败!", path);
    AfxMessageBox(text, MB_OK);
}

}  // namespace

bool CAttDataMng::Open(const CString& path) {
    CTopXML* document = GetTopXML();
    if (document->InitXMLData(path, false)) return true;
    // The store names the file and why; what follows is the caller's to say.
    CString text;
    text.Format("属性库文件%s不能读入：%s", path, document->GetLastErrorText());
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    return false;
}

bool CAttDataMng::Save() {
    CTopXML* document = GetTopXML();
    const CString path = document->GetFileName();
    if (path.IsEmpty()) return false;
    // A read-only file is saved all the same: clear its attributes first. A file
    // that no longer exists is simply written anew.
    CFileStatus status;
    if (CFile::GetStatus(path, status)) {
        status.m_attribute = 0;
        try {
            CFile::SetStatus(path, status);
        } catch (const CFileException&) {
            // The write below reports what matters.
        }
    }
    if (document->SaveXMLData(path)) return true;
    ShowSaveFailure(path);
    return false;
}

bool CAttDataMng::SaveAs(const CString& path) {
    if (GetTopXML()->SaveXMLData(path)) return true;
    ShowSaveFailure(path);
    return false;
}

CString CAttDataMng::GetFullPath(const CString& path) {
    CAttDataNode* dataNode = GetDataNode();
    return dataNode ? dataNode->GetNodeName() + "\\" + path : CString();
}

namespace {

// The item at the path, looked up in the manager's tree.
CAttDataItem* FindDataItem(CAttDataMng& manager, const CString& path) {
    if (!manager.GetDataNode()) return nullptr;
    const CString fullPath = manager.GetFullPath(path);
    const CString folderPath = pv::attribstore::FolderOf(fullPath);
    const CString name = pv::attribstore::LastComponentOf(fullPath);
    if (folderPath.IsEmpty() || name.IsEmpty()) return nullptr;
    CXMLBase* folder = manager.GetTopXML()->GetNodeItem(folderPath, true);
    if (!folder) return nullptr;
    return FirstChildOf<CAttDataItem>(*folder, [&](const CAttDataItem& item) { return item.GetNodeName() == name; });
}

}  // namespace

CAttDataItem* CAttDataMng::GetDataItem(const CString& path) {
    // A calculation looks up the same items object by object: kept while the tree they
    // were found in is unchanged (any change of a name, a child list or a store read
    // draws it a new revision).
    thread_local pv::xmlstore::RevisionMemo<CAttDataItem*> found(65536);
    return found.Of(pv::xmlstore::TreeRevision(m_Root), path.str(),
                    [this, &path] { return FindDataItem(*this, path); });
}

CXMLBase* CAttDataMng::GetAttItem(const CString& path) {
    return GetDataNode() ? GetTopXML()->GetNodeItem(GetFullPath(path), true) : nullptr;
}

CAttQdItem* CAttDataMng::GetQdItemInfo(const CString& qdIndex, QdItemStruct& info) {
    // Bills without an index are other items, each with fields of its own: an
    // index-less entry (left by older stores) must never stand in for one.
    if (qdIndex.IsEmpty()) return nullptr;
    CAttHisNode* history = GetHisNode();
    CAttQdCode* codeNode = history ? history->GetQdCodeNode(ComPar.QdCode) : nullptr;
    CAttQdItem* billItem = codeNode ? codeNode->GetQdItem(qdIndex) : nullptr;
    if (!billItem) return nullptr;
    QdInfoStruct record;
    billItem->GetQdInfo(record);
    info.info = record;
    info.qdCode = ComPar.QdCode;
    return billItem;
}

CString CAttDataMng::GetQdIndexFromQdId(const CString& path, const CString& qdCode, int qdId) {
    CAttDataItem* item = GetDataItem(path);
    CAttQdCode* codeNode = item ? item->GetQdCodeNode(qdCode) : nullptr;
    CAttQdItem* billItem = codeNode ? codeNode->GetQdItem(qdId) : nullptr;
    return billItem ? billItem->GetQdIndex() : CString();
}
