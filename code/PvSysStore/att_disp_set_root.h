#pragma once
// The root of the user's display settings ("PvSteelAttDispSet.xml"); below it the
// folders and kinds of the system attribute tree with their display items.

#include "XmlNodeStore/XmlNodeStore.h"

class CAttDispSetRoot : public CXMLComposite {
    DECLARE_XMLCLASS(CAttDispSetRoot)

public:
    CAttDispSetRoot();
    ~CAttDispSetRoot() override;
};
