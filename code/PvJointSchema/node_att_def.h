#pragma once
// CNodeAttDef: the root of a node definition document, carrying the document's
// version ("Version"). Only the document creates it, through its class index
// "8_0"; no other library names the class.

#include "XmlNodeStore/XmlNodeStore.h"

namespace pv::jointschema {

class CNodeAttDef : public CXMLComposite {
    DECLARE_XMLCLASS(CNodeAttDef)

public:
    static constexpr int kCurrentVersion = 1;

    CNodeAttDef();
    ~CNodeAttDef() override;

    bool Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad,
                   bool bWithChildren = true) override;
    // The version is not a member mapping: only Serialize reads and writes it.
    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

private:
    int m_nVersion = kCurrentVersion;
};

}  // namespace pv::jointschema
