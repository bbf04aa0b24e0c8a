#pragma once
// CXMLComposite: a node that owns an ordered list of children, and the naming
// rules that keep siblings apart (unique names and indexes).

#include <vector>

#include "XmlNodeStore/xml_base.h"

class CXMLComposite : public CXMLBase {
    DECLARE_XMLCLASS(CXMLComposite)  // registered as "XMLComposite"

public:
    CXMLComposite();
    ~CXMLComposite() override;  // deletes the children

    // Loading also replaces the children: the current ones are deleted and every
    // child element becomes a node of the class its "classtype" names.
    bool Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad,
                   bool bWithChildren = true) override;

    bool Add(CXMLBase* child) override;
    bool Remove(CXMLBase* child, bool bDelete = false) override;
    CXMLIterator* CreateIterator() override;
    CXMLBase* Clone() override;

    // --- Naming ----------------------------------------------------------------

    // Whether a child has that node index (name); an empty text never repeats.
    virtual bool IsIndexRepeat(const CString& nodeIndex) const;
    virtual bool IsNameRepeat(const CString& nodeName) const;
    // A node name no child has: the base without surrounding white space ("新名称"
    // when that is empty), else that text followed by 1, 2, ... up to 999999 (the
    // last one is returned even when taken).
    virtual CString GetUniqueName(const CString& base) const;
    // The first of "1", "2", ... "1000000" that no child has as node index
    // ("1000000" is returned even when taken).
    virtual CString GetUniqueIndex() const;
    // A node name no child has, counting on from a number the name ends with:
    // "GL-09" taken gives "GL-10"; a name without such a number is followed by 1,
    // 2, ... as in GetUniqueName.
    virtual CString GetUniqueNamePlus(const CString& name) const;

    // --- Non-virtual helpers --------------------------------------------------

    // The descendant at the path (names or indexes), see CXMLBase on paths; the
    // empty path gives this node. Null when there is none.
    CXMLBase* GetPtrItemByDir(const CString& path, bool bByName = true);

    int GetChildCount() const { return static_cast<int>(children_.size()); }
    // The child at a position, or null outside the list.
    CXMLBase* GetChildAt(int position) const;
    // Deletes every child.
    void RemoveAllChildren();

private:
    friend class CTopXML;

    // Appends without the index rule (used when reading a document).
    void AppendLoaded(CXMLBase* child);

    std::vector<CXMLBase*> children_;
};
