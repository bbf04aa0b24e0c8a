#pragma once
// CXMLBase: one node of an XML object tree. A node has
//   - a node name and a node index: its components in name paths and index paths;
//   - an item name (a fixed label its class gives it) and an item value;
//   - an ordered attribute list of (name, value) texts, which is also its data list.
// Every persistent class of the system derives from it (or from CXMLComposite)
// and maps its members onto attributes in Serialize.
//
// Paths. A node's name path (GetDir) lists the node names from the top of its tree
// (the document root) down to the node, joined with "\"; its index path
// (GetDirIndex) does the same with node indexes. The root's own component is part
// of the path unless it is empty. A lookup (GetPtrItemByDir, CTopXML::GetNodeItem)
// accepts a path with or without the own component of the node it starts from, so
// both the paths GetDir gives and paths relative to the root find the node.

#include <optional>
#include <utility>
#include <vector>

#include "XmlNodeStore/class_type.h"
#include "XmlNodeStore/xml_handles.h"
#include "XmlNodeStore/xml_index_array.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"
#include "mfc/object.h"

class CXMLIterator;

class CXMLBase : public CObject {
    DECLARE_DYNCREATE(CXMLBase)

public:
    static ClassType m_pClassType;  // registered as "XMLBase"
    static int m_FoldType;  // -1
    static ClassType* GetClassType() { return &m_pClassType; }
    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(CXMLBase); }

    CXMLBase();
    ~CXMLBase() override;
    // A node belongs to one tree; copying one would share its place there.
    CXMLBase(const CXMLBase&) = delete;
    CXMLBase& operator=(const CXMLBase&) = delete;

    using CObject::Serialize;

    // --- Virtual operations ----------------------------------------------------

    virtual CString GetClassIndex() const;
    virtual int GetFoldType() const;
    // A new default object of the same class; the caller owns it.
    virtual CXMLBase* CreateNew() const;

    // Reads (bLoad) or writes the node to its element. Loading replaces the node
    // name, index, item name, item value and attribute list with the element's;
    // saving writes them. bWithChildren also reads or writes the children
    // (composites). A class with members reads them after calling the base and
    // writes them before calling it, and returns the base's result.
    virtual bool Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad, bool bWithChildren = true);

    virtual void SetParentObj(CXMLBase* parent);
    virtual CXMLBase* GetParent() const;

    // Members from the attribute list, and back; the base has none and returns true.
    virtual bool RefreshMemberWithAttList();
    virtual bool RefreshAttListWithMember();

    // The value of the first attribute of that name. A missing attribute gives false
    // and leaves `value` as it was.
    virtual bool GetAttText(const CString& name, CString& value) const;
    // Replaces the value of the first attribute of that name, or appends one.
    virtual bool SetAttText(const CString& name, const CString& value);

    virtual void SetItemName(const CString& itemName);
    virtual void SetItemVal(const CString& itemValue);
    // Replaces the attribute list with alternating names and values; an odd last
    // name gets an empty value.
    virtual void SetDataList(const CStringArray& nameValues);
    virtual void SetNodeName(const CString& nodeName);
    virtual void SetNodeIndex(const CString& nodeIndex);
    virtual CString GetItemVal() const;
    virtual CString GetItemName() const;
    virtual CString GetNodeName() const;
    virtual CString GetNodeIndex() const;
    // Empties the array, then fills it with alternating attribute names and values.
    virtual void GetDataList(CStringArray& nameValues) const;
    // The same list as the node holds it, (name, value) pairs in order, for a reader that
    // needs no copy; it lasts until the node's list is next changed.
    using Attribute = std::pair<CString, CString>;
    const std::vector<Attribute>& DataEntries() const { return attributes_; }

    // The name path (index path) of the node, see above; a non-empty `below` is
    // appended after a "\".
    virtual CString GetDir(const CString& below = CString()) const;
    virtual CString GetDirIndex(const CString& below = CString()) const;
    // Appends the children of the node at the path below this one (by names or by
    // indexes; the empty path is this node). False when there is no such node.
    virtual bool GetItemsByDir(const CString& path, CXMLItemArray& items, bool bByName = true);

    // Children (composites only; a leaf refuses them). Add appends a parentless
    // node and owns it; a node without an index first gets one that no sibling
    // uses. Remove detaches a child, and deletes it when asked.
    virtual bool Add(CXMLBase* child);
    virtual bool Remove(CXMLBase* child, bool bDelete = false);
    // An iterator over the children (null for a leaf); give it back with DeleteIterator.
    virtual CXMLIterator* CreateIterator();
    virtual void DeleteIterator(CXMLIterator* iterator);

    // The subtree numbered in pre-order from 0, each entry with its parent's number
    // (-1 for this node); give it back with DeleteIndexAry.
    virtual CXMLIndexArray* CreateIndexAry();
    virtual void DeleteIndexAry(CXMLIndexArray* indexArray);
    // Appends this node under the parent number, then its subtree.
    virtual void CreIndex(CXMLIndexArray& indexArray, int parentNumber);

    // A deep copy of everything the node stores, children included, made through
    // the classes' own Serialize so that members come along (the source writes its
    // members into its attributes, as a save does); null on failure.
    virtual CXMLBase* Clone();
    // Copies the node name, index, item name, item value and attribute list of
    // another node (not its members, not its children).
    virtual bool CopyData(const CXMLBase* source);

private:
    friend class CTopXML;  // clears the root of a document it cannot read

    CXMLBase* parent_ = nullptr;
    CString nodeName_;
    CString nodeIndex_;
    CString itemName_;
    CString itemValue_;
    std::vector<Attribute> attributes_;
    // The class index the element carried when this node was read; written back,
    // so that nodes of classes this process does not know keep their index.
    std::optional<CString> loadedClassIndex_;
};
