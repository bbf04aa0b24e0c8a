/*
 * Loads a whole node tree from an XML file into an existing root, saves it back, and edits it
 * through paths. Loading empties the root and then lets the root's Serialize rebuild the tree;
 * saving runs the same method the other way into a fresh document. A file that exists but was not
 * read whole is remembered, and saving to that path is then refused. The editing methods find
 * their nodes with GetNodeItem, where the empty path means the root.
 */
#include "XmlNodeStore/top_xml.h"

#include <sstream>
#include <string>

#include "element_layout.h"
#include "node_path.h"
#include "pugi_handles.h"
#include "tree_revision.h"
#include "win32/paths.h"
#include "xml_file.h"

using pv::xmlstore::ToHandle;

CTopXML::CTopXML(CXMLComposite* root) : root_(root) {}

CTopXML::~CTopXML() = default;

void CTopXML::ResetRoot() {
    root_->RemoveAllChildren();
    root_->attributes_.clear();
    pv::xmlstore::NoteTreeChange(*root_);
}

bool CTopXML::InitXMLData(const CString& path, bool bCreateIfMissing) {
    fileName_ = path;
    lastError_.Empty();
    unreadFile_.Empty();
    if (!root_) {
        lastError_ = "the document has no root";
        return false;
    }
    ResetRoot();

    // The document lives only for this call: the nodes copy what they need out of it while they
    // serialize.
    pugi::xml_document document;
    std::string error;
    switch (pv::xmlstore::ReadXmlFile(pv::path::ToNative(path.view()), document, error)) {
        case pv::xmlstore::FileReadResult::Loaded: break;
        case pv::xmlstore::FileReadResult::Missing:
            // A missing file is not recorded in unreadFile_, so a later save may create it.
            if (bCreateIfMissing) return true;
            lastError_ = error;
            return false;
        case pv::xmlstore::FileReadResult::Failed:
            lastError_ = error;
            unreadFile_ = path;
            return false;
    }
    // The root object already exists, so the "classtype" of the document element does not choose
    // its class. After a failure the root keeps what was read so far.
    if (!root_->Serialize(ToHandle(document.document_element()), ToHandle(document), true, true)) {
        lastError_ = path + ": a node could not be read completely";
        unreadFile_ = path;
        return false;
    }
    return true;
}

bool CTopXML::SaveXMLData(const CString& path) {
    lastError_.Empty();
    if (!root_) {
        lastError_ = "the document has no root";
        return false;
    }
    // Guards against replacing a file's full content with a partly loaded tree. The comparison
    // ignores case; saving under another path is still allowed.
    if (!unreadFile_.IsEmpty() && pv::path::EqualNoCase(unreadFile_.view(), path.view())) {
        lastError_ = path + ": not overwritten, since it could not be read whole";
        return false;
    }
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    pugi::xml_node element = document.append_child(pv::xmlstore::kFallbackElementName);
    if (!root_->Serialize(ToHandle(element), ToHandle(document), false, true)) {
        lastError_ = path + ": a node could not be written";
        return false;
    }

    // The text is built in memory first, so a node that cannot be written leaves the existing file
    // untouched.
    std::ostringstream text;
    document.save(text, "\t", pugi::format_default, pugi::encoding_utf8);
    std::string error;
    if (!pv::xmlstore::WriteFileAtomically(pv::path::ToNative(path.view()), text.str(), error)) {
        lastError_ = error;
        return false;
    }
    return true;
}

CXMLBase* CTopXML::GetNodeItem(const CString& path, bool bByName) const {
    return root_ ? root_->GetPtrItemByDir(path, bByName) : nullptr;
}

// On false the node was not attached and still belongs to the caller; a leaf as target refuses it
// through CXMLBase::Add.
bool CTopXML::AddItem(const CString& path, CXMLBase* node) {
    CXMLBase* target = GetNodeItem(path, true);
    return target && target->Add(node);
}

bool CTopXML::Delete(const CString& path) {
    CXMLBase* node = GetNodeItem(path, true);
    // The root cannot be deleted through a path, not even through the empty one.
    if (!node || node == root_) return false;
    CXMLBase* parent = node->GetParent();
    return parent && parent->Remove(node, true);
}

bool CTopXML::ReSetName(const CString& path, const CString& newName) {
    CXMLBase* node = GetNodeItem(path, true);
    // A name with a separator in it would be split into two components and could not be found by
    // path again.
    if (!node || newName.IsEmpty() || newName.Find(pv::xmlstore::kPathSeparator) >= 0) return false;
    // Has to come before the repeat check, which would count the node's own name as taken.
    if (node->GetNodeName() == newName) return true;
    CXMLBase* parent = node->GetParent();
    if (parent && parent->IsKindOf(RUNTIME_CLASS(CXMLComposite)) &&
        static_cast<CXMLComposite*>(parent)->IsNameRepeat(newName))
        return false;
    node->SetNodeName(newName);
    return true;
}

bool CTopXML::IsExistDir(const CString& path) const { return GetNodeItem(path, true) != nullptr; }

// Returns the name the copy was given, or an empty string on failure. With "B" and "B1" already in
// the destination, a copy of "B" becomes "B2".
CString CTopXML::Copy(const CString& sourcePath, const CString& destPath, const CString& name) {
    CXMLBase* source = GetNodeItem(sourcePath, true);
    CXMLBase* dest = GetNodeItem(destPath, true);
    if (!source || !dest || !dest->IsKindOf(RUNTIME_CLASS(CXMLComposite))) return CString();
    if (name.Find(pv::xmlstore::kPathSeparator) >= 0) return CString();
    auto* destination = static_cast<CXMLComposite*>(dest);

    // The clone is complete before it is attached, so a node can be copied into its own subtree.
    CXMLBase* copy = source->Clone();
    if (!copy) return CString();
    const CString uniqueName = destination->GetUniqueName(name.IsEmpty() ? source->GetNodeName() : name);
    copy->SetNodeName(uniqueName);
    // The clone carries the source's index, and Add assigns one only when it is empty, so a new
    // one is set here.
    copy->SetNodeIndex(destination->GetUniqueIndex());
    if (!destination->Add(copy)) {
        delete copy;
        return CString();
    }
    return uniqueName;
}
