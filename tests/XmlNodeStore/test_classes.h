#pragma once
// Small node classes for the tests: a document root with a member, folders, and
// leaf items whose members live outside the attribute list between loads and saves.

#include "XmlNodeStore/XmlNodeStore.h"

namespace xmltest {

class CTestRoot : public CXMLComposite {
    DECLARE_XMLCLASS(CTestRoot)
public:
    bool Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad,
                   bool bWithChildren = true) override;
    int m_nVersion = 1;
};

class CTestFolder : public CXMLComposite {
    DECLARE_XMLCLASS(CTestFolder)
public:
    CTestFolder() { SetItemName("文件夹"); }
};

class CTestItem : public CXMLBase {
    DECLARE_XMLCLASS(CTestItem)
public:
    CTestItem() { SetItemName("构件"); }
    bool Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad,
                   bool bWithChildren = true) override;
    CString m_strGrade;
    double m_dLength = 0.0;
};

// The node with this name and index, for building trees in one expression.
inline CXMLBase* Named(CXMLBase* node, const char* name, const char* index = "") {
    node->SetNodeName(name);
    node->SetNodeIndex(index);
    return node;
}

}  // namespace xmltest
