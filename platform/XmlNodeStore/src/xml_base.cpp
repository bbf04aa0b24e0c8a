/*
 * Holds the data of one tree node (name, index, item, ordered attribute list) and gives the
 * behaviour of a leaf, which composites override where children matter. Serialize moves the data
 * to and from an XML element, and Clone reuses it to copy a node through a scratch document. The
 * tree walks are written here once against CreateIterator, where null means a leaf. Each setter
 * changes the data first and then calls NoteTreeChange, so that the revision of the whole tree
 * moves on.
 */
#include "XmlNodeStore/xml_base.h"

#include <algorithm>
#include <memory>

#include "XmlNodeStore/xml_composite.h"
#include "XmlNodeStore/xml_iterator.h"
#include "element_layout.h"
#include "node_path.h"
#include "pugi_handles.h"
#include "tree_revision.h"

IMPLEMENT_DYNCREATE(CXMLBase, CObject)
ClassType CXMLBase::m_pClassType = {"XMLBase", RUNTIME_CLASS(CXMLBase), nullptr};
int CXMLBase::m_FoldType = -1;
// Registers the class during static initialisation; the record is defined above it, in the same
// file, so it is ready by then.
static const ClassTypeInit pv_xmlclass_CXMLBase(&CXMLBase::m_pClassType);

using pv::xmlstore::NoteTreeChange;
using pv::xmlstore::ToHandle;
using pv::xmlstore::ToPugi;

CXMLBase::CXMLBase() = default;
// The revision table is keyed by address, so the entry has to go before another node can be
// created at the same place. This runs after a derived destructor, and so also clears what
// CXMLComposite noted while deleting its children.
CXMLBase::~CXMLBase() { pv::xmlstore::ForgetTree(*this); }

CString CXMLBase::GetClassIndex() const { return m_pClassType.m_lpszClassIndex; }
int CXMLBase::GetFoldType() const { return m_FoldType; }
CXMLBase* CXMLBase::CreateNew() const { return new CXMLBase; }

// Handles this node's own fields only; CXMLComposite adds the children. A null element fails in
// both directions.
bool CXMLBase::Serialize(XMLElementHandle element, XMLDocumentHandle, bool bLoad, bool) {
    pugi::xml_node node = ToPugi(element);
    if (!node) return false;
    if (bLoad) {
        pv::xmlstore::ElementFields fields = pv::xmlstore::ReadElement(node);
        // Kept exactly as read, including its absence, for use when the node is saved again.
        loadedClassIndex_ = std::move(fields.classIndex);
        nodeName_ = std::move(fields.nodeName);
        nodeIndex_ = std::move(fields.nodeIndex);
        itemName_ = std::move(fields.itemName);
        itemValue_ = std::move(fields.itemValue);
        attributes_ = std::move(fields.attributes);
        NoteTreeChange(*this);
        // A leaf cannot hold what child elements describe: report it rather than drop it.
        return IsKindOf(RUNTIME_CLASS(CXMLComposite)) ||
               !node.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; });
    }
    pv::xmlstore::ElementFields fields;
    // An element with an unregistered class index such as "9_9" is loaded as a plain
    // CXMLComposite, yet is written back as "9_9". Nodes that were not loaded with an index write
    // that of their class.
    fields.classIndex = loadedClassIndex_ ? *loadedClassIndex_ : GetClassIndex();
    fields.nodeName = nodeName_;
    fields.nodeIndex = nodeIndex_;
    fields.itemName = itemName_;
    fields.itemValue = itemValue_;
    fields.attributes = attributes_;
    pv::xmlstore::WriteElement(node, fields);
    return true;
}

// Sets only the link upwards. The caller keeps the parent's child list in step, as CXMLComposite
// does in Add, Remove and AppendLoaded.
void CXMLBase::SetParentObj(CXMLBase* parent) {
    // Both trees change: the one the node leaves and the one it joins. A node that joins
    // a tree is no longer a top: the revision it kept as one goes.
    NoteTreeChange(*this);
    parent_ = parent;
    if (parent_ != nullptr) pv::xmlstore::ForgetTree(*this);
    NoteTreeChange(*this);
}
CXMLBase* CXMLBase::GetParent() const { return parent_; }

bool CXMLBase::RefreshMemberWithAttList() { return true; }
bool CXMLBase::RefreshAttListWithMember() { return true; }

// Takes the first attribute with exactly this name; value is left untouched when there is none.
bool CXMLBase::GetAttText(const CString& name, CString& value) const {
    const auto found = std::find_if(attributes_.begin(), attributes_.end(),
                                    [&](const Attribute& attribute) { return attribute.first == name; });
    if (found == attributes_.end()) return false;
    value = found->second;
    return true;
}

// Replaces the value in place, so the order of the list is kept, and appends only a new name. If a
// name occurs twice, the first one is changed.
bool CXMLBase::SetAttText(const CString& name, const CString& value) {
    const auto found = std::find_if(attributes_.begin(), attributes_.end(),
                                    [&](const Attribute& attribute) { return attribute.first == name; });
    if (found == attributes_.end())
        attributes_.emplace_back(name, value);
    else
        found->second = value;
    NoteTreeChange(*this);
    return true;
}

void CXMLBase::SetItemName(const CString& itemName) {
    itemName_ = itemName;
    NoteTreeChange(*this);
}

void CXMLBase::SetItemVal(const CString& itemValue) {
    itemValue_ = itemValue;
    NoteTreeChange(*this);
}

// The array alternates names and values: "a", "1", "b" gives a="1" and b="". Repeated names are
// not merged.
void CXMLBase::SetDataList(const CStringArray& nameValues) {
    attributes_.clear();
    for (INT_PTR i = 0; i < nameValues.GetSize(); i += 2)
        attributes_.emplace_back(nameValues[i], i + 1 < nameValues.GetSize() ? nameValues[i + 1] : CString());
    NoteTreeChange(*this);
}

void CXMLBase::SetNodeName(const CString& nodeName) {
    nodeName_ = nodeName;
    NoteTreeChange(*this);
}

void CXMLBase::SetNodeIndex(const CString& nodeIndex) {
    nodeIndex_ = nodeIndex;
    NoteTreeChange(*this);
}

CString CXMLBase::GetItemVal() const { return itemValue_; }
CString CXMLBase::GetItemName() const { return itemName_; }
CString CXMLBase::GetNodeName() const { return nodeName_; }
CString CXMLBase::GetNodeIndex() const { return nodeIndex_; }

// Writes the layout that SetDataList reads, so passing the result there restores the same list.
void CXMLBase::GetDataList(CStringArray& nameValues) const {
    nameValues.RemoveAll();
    for (const auto& [name, value] : attributes_) {
        nameValues.Add(name);
        nameValues.Add(value);
    }
}

CString CXMLBase::GetDir(const CString& below) const { return pv::xmlstore::BuildPath(*this, true, below); }
CString CXMLBase::GetDirIndex(const CString& below) const { return pv::xmlstore::BuildPath(*this, false, below); }

// Appends to items without clearing it. False means that the path leads nowhere; a leaf gives true
// and adds nothing.
bool CXMLBase::GetItemsByDir(const CString& path, CXMLItemArray& items, bool bByName) {
    CXMLBase* node = pv::xmlstore::ResolvePath(*this, path.view(), bByName);
    if (!node) return false;
    CXMLIterator* iterator = node->CreateIterator();
    if (!iterator) return true;  // a leaf: no children to list
    for (iterator->First(); !iterator->IsDone(); iterator->Next()) items.Add(iterator->CurrentItem());
    node->DeleteIterator(iterator);
    return true;
}

bool CXMLBase::Add(CXMLBase*) { return false; }
bool CXMLBase::Remove(CXMLBase*, bool) { return false; }
// Null tells GetItemsByDir and CreIndex that there are no children to walk.
CXMLIterator* CXMLBase::CreateIterator() { return nullptr; }
void CXMLBase::DeleteIterator(CXMLIterator* iterator) { delete iterator; }

// The caller gives the array back through DeleteIndexAry. The nodes in it are borrowed.
CXMLIndexArray* CXMLBase::CreateIndexAry() {
    auto indexArray = std::make_unique<CXMLIndexArray>();
    CreIndex(*indexArray, -1);
    return indexArray.release();
}

void CXMLBase::DeleteIndexAry(CXMLIndexArray* indexArray) { delete indexArray; }

void CXMLBase::CreIndex(CXMLIndexArray& indexArray, int parentNumber) {
    // The size before the insertion is this node's number. A top with children A and B, where A
    // holds A1, gives top 0, A 1, A1 2, B 3, with parents -1, 0, 1, 0.
    const int number = static_cast<int>(indexArray.GetSize());
    indexArray.Add(XMLIndexItem{this, number, parentNumber});
    CXMLIterator* iterator = CreateIterator();
    if (!iterator) return;
    for (iterator->First(); !iterator->IsDone(); iterator->Next())
        iterator->CurrentItem()->CreIndex(indexArray, number);
    DeleteIterator(iterator);
}

// Copies this node without its children; CXMLComposite::Clone adds those. Name and index come
// along unchanged, so a caller that puts the copy beside its source has to assign new ones.
CXMLBase* CXMLBase::Clone() {
    std::unique_ptr<CXMLBase> copy(CreateNew());
    if (!copy) return nullptr;
    // Through the classes' own Serialize, so members that live outside the
    // attribute list come along too.
    pugi::xml_document scratch;
    pugi::xml_node element = scratch.append_child(pv::xmlstore::kFallbackElementName);
    if (!Serialize(ToHandle(element), ToHandle(scratch), false, false)) return nullptr;
    if (!copy->Serialize(ToHandle(element), ToHandle(scratch), true, false)) return nullptr;
    return copy.release();
}

// Leaves the parent, any children and the loaded class index of this node as they are. Copying
// from itself succeeds without a new revision.
bool CXMLBase::CopyData(const CXMLBase* source) {
    if (!source) return false;
    if (source == this) return true;
    nodeName_ = source->nodeName_;
    nodeIndex_ = source->nodeIndex_;
    itemName_ = source->itemName_;
    itemValue_ = source->itemValue_;
    attributes_ = source->attributes_;
    NoteTreeChange(*this);
    return true;
}
