#pragma once
// The node classes of the rename lists ("PvAzReName.xml").

#include "XmlNodeStore/XmlNodeStore.h"

class CReNameRoot : public CXMLComposite {
    DECLARE_XMLCLASS(CReNameRoot)

public:
    CReNameRoot();
    ~CReNameRoot() override;
};

// The lists of one kind: "ReNames" and "DECOPY". Its node name is the kind's name
// path with "$" for "\".
class CReNameItem : public CXMLBase {
    DECLARE_XMLCLASS(CReNameItem)

public:
    CReNameItem();
    ~CReNameItem() override;
};
