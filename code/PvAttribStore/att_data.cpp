// Folders and items of the store (CIAttData) and its file (CIAttDataFile).
#include "PvAttribStore/AttData.h"

#include <memory>

#include "PvAttribStore/AttDataMng.h"
#include "PvJointSchema/VarItemDesc.h"
#include "PvSysStore/SysAtt.h"
#include "mfc/natural_order.h"
#include "tree_walk.h"

using pv::xmlstore::NodeAs;

namespace {

CAttDataMng& Store() { return *CAttDataMng::instance(); }

CXMLComposite* CompositeAt(const CString& path) { return NodeAs<CXMLComposite>(Store().GetAttItem(path)); }

// The name a new item starts from: the given one, else the kind's default name,
// else "新构件".
CString NameForNewItem(const CString& folderPath, const CString& name) {
    if (!name.IsEmpty()) return name;
    const CString defaultName = CISysDetail::GetDefName(folderPath);
    return defaultName.IsEmpty() ? CString("新构件") : defaultName;
}

// Appends a clone of a system record to the item; a record the system lacks adds nothing.
void AppendCloneOf(CXMLBase* systemRecord, CXMLBase& item) {
    if (systemRecord) pv::attribstore::AppendClone(*systemRecord, item);
}

// Cuts everything up to and including the first "\" when it stands after the
// first character; false (text unchanged) otherwise.
bool DropFirstComponent(CString& text) {
    const int at = text.Find('\\');
    if (at <= 0) return false;
    text = text.Mid(at + 1);
    return true;
}

// The path a composite of a subtree is listed under: its name path without the
// root, the data node and the speciality, cut to two components; false when the
// node lies too shallow to be listed.
bool ShortenedTreePath(CString& text) {
    if (!DropFirstComponent(text) || !DropFirstComponent(text)) return true;
    if (!DropFirstComponent(text)) return false;
    const int first = text.Find('\\');
    if (first > 0) {
        const int second = text.Find('\\', first + 1);
        if (second >= 0) text = text.Left(second);
    }
    return true;
}

}  // namespace

int CIAttData::GetDetailColorIndex(const CString& path) {
    constexpr int kDefaultColor = 7;
    const CAttDataFold* folder = NodeAs<CAttDataFold>(Store().GetAttItem(path));
    if (!folder) return kDefaultColor;
    if (const int color = folder->GetColorIndex(); color > 0) return color;
    if (const int color = CISysDetail::GetDefColor(path); color > 0) return color;
    return kDefaultColor;
}

bool CIAttData::SetDetailColorIndex(const CString& path, int colorIndex) {
    CAttDataFold* folder = NodeAs<CAttDataFold>(Store().GetAttItem(path));
    if (!folder) return false;
    folder->SetColorIndex(colorIndex);
    return true;
}

bool CIAttData::GetSubNodeNames(const CString& path, CStringArray& names) {
    names.RemoveAll();
    CXMLBase* node = Store().GetAttItem(path);
    if (!node) return false;
    bool holdsItems = false;
    const bool walked = pv::xmlstore::ForEachChild(*node, [&](CXMLBase& child) {
        names.Add(child.GetNodeName());
        holdsItems = holdsItems || NodeAs<CAttDataItem>(&child);
        return true;
    });
    if (!walked) return false;
    if (holdsItems) pv::mfc::SortNatural(names);
    return true;
}

bool CIAttData::GetAllItem(const CString& path, CStringArray& paths) {
    paths.RemoveAll();
    CXMLBase* node = Store().GetAttItem(path);
    if (NodeAs<CAttDataItem>(node)) {
        paths.Add(path);
        return true;
    }
    auto* folder = NodeAs<pv::attribstore::CMyComposite>(node);
    return folder && folder->GetAllItem(path, paths);
}

bool CIAttData::Delete(const CString& path) {
    return Store().GetDataNode() && Store().GetTopXML()->Delete(Store().GetFullPath(path));
}

bool CIAttData::IsExistNode(const CString& path) { return Store().GetAttItem(path) != nullptr; }

bool CIAttData::AddJDItemDefByUser(const CString& type, const CString& itemPath) {
    const int lastSeparator = itemPath.ReverseFind('\\');
    const CString folderPath = lastSeparator > 0 ? itemPath.Left(lastSeparator) : CString();
    CAttDataItem* item = Store().GetDataItem(itemPath);
    if (!item) return false;
    CVarItemDesc* systemItem = CISysDetail::GetSysVarItemDesc(folderPath, type);
    if (!systemItem) return false;
    std::unique_ptr<CXMLBase> copy(systemItem->Clone());
    auto* varItem = NodeAs<CVarItemDesc>(copy.get());
    if (!varItem) return false;
    varItem->SetIsPredefined(false);
    if (!item->Add(varItem)) return false;
    copy.release();
    return true;
}

CString CIAttData::GetUniqueName(const CString& folderPath, const CString& name) {
    const CXMLComposite* folder = CompositeAt(folderPath);
    return folder ? folder->GetUniqueName(NameForNewItem(folderPath, name)) : CString();
}

CString CIAttData::AddNewItem(const CString& folderPath, const CString& name) {
    CXMLComposite* folder = CompositeAt(folderPath);
    // A name holding "\" could never be found again by its path (the document
    // refuses such names for renames and copies too).
    if (!folder || name.Find('\\') >= 0) return CString();
    const CString uniqueName = folder->GetUniqueNamePlus(NameForNewItem(folderPath, name));
    auto item = std::make_unique<CAttDataItem>();
    if (item->GetItemName().IsEmpty()) item->SetItemName("新节点");
    item->SetNodeName(uniqueName);
    item->SetNodeIndex(folder->GetUniqueIndex());
    CAttDataItem* added = pv::attribstore::AdoptChild(*folder, std::move(item));
    if (!added) return CString();
    AppendCloneOf(CISysDetail::GetSysDescItem(folderPath), *added);
    AppendCloneOf(CISysDetail::GetSysSectItem(folderPath), *added);
    return uniqueName;
}

CString CIAttData::Copy(const CString& sourcePath, const CString& destPath, const CString& name) {
    if (!Store().GetDataNode()) return CString();
    return Store().GetTopXML()->Copy(Store().GetFullPath(sourcePath), Store().GetFullPath(destPath), name);
}

CString CIAttData::ReSetName(const CString& path, const CString& newName) {
    CXMLBase* node = Store().GetAttItem(path);
    const CXMLComposite* parent = node ? NodeAs<CXMLComposite>(node->GetParent()) : nullptr;
    if (!parent) return CString();
    const CString uniqueName = parent->GetUniqueName(newName);
    // A name the document refuses (one holding "\") leaves the node as it was.
    if (!Store().GetTopXML()->ReSetName(Store().GetFullPath(path), uniqueName)) return CString();
    return uniqueName;
}

bool CIAttData::GetComTreePaths(CStringArray& paths, const CString& path) {
    paths.RemoveAll();
    CXMLBase* node = Store().GetAttItem(path);
    if (!node) return false;
    CXMLIndexArray* subtree = node->CreateIndexAry();
    if (!subtree) return false;
    for (const XMLIndexItem& entry : *subtree) {
        if (!NodeAs<CXMLComposite>(entry.m_pNode)) continue;
        CString text = entry.m_pNode->GetDir();
        if (ShortenedTreePath(text)) paths.Add(text);
    }
    node->DeleteIndexAry(subtree);
    return true;
}

bool CIAttDataFile::Open(const CString& path) { return CAttDataMng::instance()->Open(path); }
bool CIAttDataFile::Save() { return CAttDataMng::instance()->Save(); }
bool CIAttDataFile::SaveAs(const CString& path) { return CAttDataMng::instance()->SaveAs(path); }
