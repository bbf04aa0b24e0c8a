#pragma once
// The node classes of the tool menus ("ToolMenu\PvToolMenu.xml").

#include "XmlNodeStore/XmlNodeStore.h"

class CToolMenuRoot : public CXMLComposite {
    DECLARE_XMLCLASS(CToolMenuRoot)

public:
    CToolMenuRoot();
    ~CToolMenuRoot() override;
};

// Other menu content; never listed.
class CToolMenuOther : public CXMLComposite {
    DECLARE_XMLCLASS(CToolMenuOther)

public:
    CToolMenuOther();
    ~CToolMenuOther() override;
};

// A menu group: "Image", "show"; its entries are CToolMenuItem children.
class CToolMenuFold : public CXMLComposite {
    DECLARE_XMLCLASS(CToolMenuFold)

public:
    CToolMenuFold();
    ~CToolMenuFold() override;
};

// A menu entry: "cmd", "tip", "cmdtype", "itemtype", "width", "flagid", "media".
class CToolMenuItem : public CXMLBase {
    DECLARE_XMLCLASS(CToolMenuItem)

public:
    CToolMenuItem();
    ~CToolMenuItem() override;
};

// Tool-bar layouts: CLayoutItem children with "style" and "indexs".
class CLayoutFold : public CXMLComposite {
    DECLARE_XMLCLASS(CLayoutFold)

public:
    CLayoutFold();
    ~CLayoutFold() override;
};

class CLayoutItem : public CXMLBase {
    DECLARE_XMLCLASS(CLayoutItem)

public:
    CLayoutItem();
    ~CLayoutItem() override;
};
