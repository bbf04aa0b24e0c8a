// Paths and listings of the system attribute tree.
#include "PvSysStore/SysAtt.h"

#include <memory>

#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "PvSysStore/ItemAtt.h"
#include "XmlNodeStore/revision_memo.h"
#include "XmlNodeStore/tree_revision.h"
#include "kind_lookup.h"
#include "system_documents.h"

namespace {

using pv::sysstore::SysAttDocument;

// Variables, and the attribute and section records a kind or item holds: no path
// stops there. An attribute item's index path reaches the system tree's kind this way,
// whose first record has the item's number.
bool IsDescriptorOrRecord(const CXMLBase* node) {
    return node->IsKindOf(RUNTIME_CLASS(CVarItemDesc)) || node->IsKindOf(RUNTIME_CLASS(CVarDesc)) ||
           node->IsKindOf(RUNTIME_CLASS(CItemAttDesc)) || node->IsKindOf(RUNTIME_CLASS(CItemAttSect));
}

bool IsComposite(const CXMLBase* node) { return node->IsKindOf(RUNTIME_CLASS(CXMLComposite)); }

// The numbered subtree of the node at the name path, given back on every way out.
class SubtreeIndex {
public:
    explicit SubtreeIndex(const CString& path) : node_(SysAttDocument().GetNodeItem(path, true)) {
        if (node_) index_ = node_->CreateIndexAry();
    }
    ~SubtreeIndex() {
        if (index_) node_->DeleteIndexAry(index_);
    }
    SubtreeIndex(const SubtreeIndex&) = delete;
    SubtreeIndex& operator=(const SubtreeIndex&) = delete;

    bool IsValid() const { return index_ != nullptr; }
    const CXMLIndexArray& Entries() const { return *index_; }

private:
    CXMLBase* node_;
    CXMLIndexArray* index_ = nullptr;
};

// The node at the path, cut back one component at a time while it leads to no node
// or into variable descriptors; the path of what is left (by `toPath`), or empty.
CString ConvertPath(CString path, bool byName, CString (CXMLBase::*toPath)(const CString&) const) {
    const CTopXML& document = SysAttDocument();
    CXMLBase* node = document.GetNodeItem(path, byName);
    while ((!node || IsDescriptorOrRecord(node)) && path.Find('\\') >= 0) {
        path = path.Left(path.ReverseFind('\\'));
        node = document.GetNodeItem(path, byName);
    }
    return node ? (node->*toPath)(CString()) : CString();
}

// Paths converted one way, kept while the tree stays at the revision they were
// converted under (a calculation asks for the same few kinds' paths object by object).
class ConvertedPaths {
public:
    using ToPath = CString (CXMLBase::*)(const CString&) const;
    ConvertedPaths(bool byName, ToPath toPath) : byName_(byName), toPath_(toPath) {}

    CString Of(const CString& path) {
        const CXMLBase* root = SysAttDocument().GetRoot();  // read first: the first use reads the file
        if (root == nullptr) return ConvertPath(path, byName_, toPath_);
        return converted_.Of(pv::xmlstore::TreeRevision(*root), path.str(),
                             [this, &path] { return ConvertPath(path, byName_, toPath_); });
    }

private:
    const bool byName_;
    const ToPath toPath_;
    pv::xmlstore::RevisionMemo<CString> converted_{4096};
};

}  // namespace

bool CISysAtt::IsRead() { return pv::sysstore::SysAttDocumentRead(); }

bool CISysAtt::GetSubNodeNames(const CString& path, CStringArray& names) {
    names.RemoveAll();
    CXMLBase* node = SysAttDocument().GetNodeItem(path, true);
    if (!node) return false;
    pv::xmlstore::ForEachChild(*node, [&](CXMLBase& child) {
        names.Add(child.GetNodeName());
        return true;
    });
    return true;
}

bool CISysAtt::GetComTreeDir(CStringArray& rows, const CString& path, int base, int parent) {
    rows.RemoveAll();
    const SubtreeIndex subtree(path);
    if (!subtree.IsValid()) return false;
    for (const XMLIndexItem& entry : subtree.Entries()) {
        if (!IsComposite(entry.m_pNode)) continue;
        CString parentNumber;
        CString ownNumber;
        parentNumber.Format("%i", entry.m_nParent == -1 ? parent : entry.m_nParent + base);
        ownNumber.Format("%i", entry.m_nIndex + base);
        rows.Add("0");
        rows.Add(parentNumber);
        rows.Add(ownNumber);
        rows.Add(entry.m_pNode->GetNodeName());
    }
    return true;
}

bool CISysAtt::GetComTreePaths(CStringArray& paths, const CString& path) {
    paths.RemoveAll();
    const SubtreeIndex subtree(path);
    if (!subtree.IsValid()) return false;
    for (const XMLIndexItem& entry : subtree.Entries())
        if (IsComposite(entry.m_pNode) && !IsDescriptorOrRecord(entry.m_pNode)) paths.Add(entry.m_pNode->GetDir());
    return true;
}

CString CISysAtt::getIndexPath(const CString& namePath) {
    thread_local ConvertedPaths indexPaths(true, &CXMLBase::GetDirIndex);
    return indexPaths.Of(namePath);
}

CString CISysAtt::getNamePath(const CString& indexPath) {
    thread_local ConvertedPaths namePaths(false, &CXMLBase::GetDir);
    return namePaths.Of(indexPath);
}
