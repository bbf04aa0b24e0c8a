/*
 * Pairs each tool menu node class with its base class and a text of its own, "t_0" to "t_5". The
 * base given here matches the class declaration: CXMLBase for CToolMenuItem and CLayoutItem,
 * CXMLComposite for the others, which can hold children.
 */
#include "tool_menu_classes.h"

IMPLEMENT_XMLCLASS(CToolMenuRoot, CXMLComposite, "t_0", -1)
IMPLEMENT_XMLCLASS(CToolMenuOther, CXMLComposite, "t_1", -1)
IMPLEMENT_XMLCLASS(CToolMenuFold, CXMLComposite, "t_2", -1)
IMPLEMENT_XMLCLASS(CToolMenuItem, CXMLBase, "t_3", -1)
IMPLEMENT_XMLCLASS(CLayoutFold, CXMLComposite, "t_4", -1)
IMPLEMENT_XMLCLASS(CLayoutItem, CXMLBase, "t_5", -1)

CToolMenuRoot::CToolMenuRoot() = default;
CToolMenuRoot::~CToolMenuRoot() = default;
CToolMenuOther::CToolMenuOther() = default;
CToolMenuOther::~CToolMenuOther() = default;
CToolMenuFold::CToolMenuFold() = default;
CToolMenuFold::~CToolMenuFold() = default;
CToolMenuItem::CToolMenuItem() = default;
CToolMenuItem::~CToolMenuItem() = default;
CLayoutFold::CLayoutFold() = default;
CLayoutFold::~CLayoutFold() = default;
CLayoutItem::CLayoutItem() = default;
CLayoutItem::~CLayoutItem() = default;
