#pragma once
// The node classes of the system options ("SysOptions.xml") besides the exported
// option list COptionsCalInfo.

#include "XmlNodeStore/XmlNodeStore.h"

class COptionsRoot : public CXMLComposite {
    DECLARE_XMLCLASS(COptionsRoot)

public:
    COptionsRoot();
    ~COptionsRoot() override;
};

class COptionsFold : public CXMLComposite {
    DECLARE_XMLCLASS(COptionsFold)

public:
    COptionsFold();
    ~COptionsFold() override;
};
