#pragma once
// The spine of a project's attribute store ("PvAttribStore.xml"): the root, the
// data node, folders of component kinds and the component items.
//
//   root CAttDataRoot ("3_0"; its attributes carry the project's bill and rate
//   settings, exchanged with ComPar on load and save)
//     data node CAttDataNode ("3_1") > folders CAttDataFold ("3_1_1", nested) >
//       items CAttDataItem ("3_1_4") > an attribute description, a section
//       record, variable items, a bill node and a rate node
//     history CAttHisNode ("3_2"), marks CAttMarkNode ("3_3")
//
// Name paths are relative to the data node: "钢结构\梁\主梁" names a folder,
// "钢结构\梁\主梁\GL-1" an item in it. Nodes stay owned by the tree.

#include "PvAttribStore_export.h"
#include "XmlNodeStore/XmlNodeStore.h"
#include "mfc/arrays.h"

class CAttQdNode;
class CAttQdCode;
class CAttDeNode;
class CAttDeCode;

class PVATTRIBSTORE_EXPORT CAttDataRoot : public CXMLComposite {
    DECLARE_XMLCLASS(CAttDataRoot)

public:
    CAttDataRoot();
    ~CAttDataRoot() override;

    // Loading reads the tree, then the root's bill and rate settings into ComPar;
    // saving stamps ComPar's CreateVer with the installation's upgrade version and
    // writes the settings before the tree.
    bool Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad,
                   bool bWithChildren = true) override;
};

class PVATTRIBSTORE_EXPORT CAttDataNode : public CXMLComposite {
    DECLARE_XMLCLASS(CAttDataNode)

public:
    CAttDataNode();
    ~CAttDataNode() override;
};

namespace pv::attribstore {

// The base of the store's folders: lists the items below it. (The equipment
// library has a class of the same name; each library keeps its own.)
class PVATTRIBSTORE_EXPORT CMyComposite : public CXMLComposite {
    DECLARE_XMLCLASS(CMyComposite)

public:
    CMyComposite();
    ~CMyComposite() override;

    // Appends prefix + "\" + name for every component item below, depth first in
    // document order; the items' own children are not listed. The array is not
    // emptied first.
    bool GetAllItem(const CString& prefix, CStringArray& paths);
};

}  // namespace pv::attribstore

// A folder: a component kind or a group of kinds.
class PVATTRIBSTORE_EXPORT CAttDataFold : public pv::attribstore::CMyComposite {
    DECLARE_XMLCLASS(CAttDataFold)

public:
    CAttDataFold();
    ~CAttDataFold() override;

    // The detail colour ("ColorIndex") and main colour ("MainColor"); 0 when unset.
    int GetColorIndex() const;
    void SetColorIndex(int colorIndex);
    int GetColorIndex_Main() const;
    void SetColorIndex_Main(int colorIndex);
};

// A component item: one user-defined component of a kind.
class PVATTRIBSTORE_EXPORT CAttDataItem : public CXMLComposite {
    DECLARE_XMLCLASS(CAttDataItem)

public:
    CAttDataItem();  // item name "构件"
    ~CAttDataItem() override;

    // The item's bill node / rate node; one is created and appended when missing.
    CAttQdNode* GetQdNode();
    CAttDeNode* GetDeNode();
    // The bill library node of the code, created when missing.
    CAttQdCode* GetQdCodeNode(const CString& qdCode);
    // The rate book node: directly under the item's rate node for a negative bill
    // number, else under that bill item of the bill library; null when a step fails.
    CAttDeCode* GetDeCodeNode(const CString& qdCode, int qdId, const CString& deCode);
};
