/*
 * Defines the node classes of the attribute tree, which differ mainly in class and id text. Only
 * the root adds behaviour: it mirrors three of its attributes in members, filling them on load and
 * writing them back on save.
 */
#include "sys_att_classes.h"

IMPLEMENT_XMLCLASS(CSysAttRoot, CXMLComposite, "2_0", -1)
IMPLEMENT_XMLCLASS(CSysAttFold, CXMLComposite, "2_1", -1)
IMPLEMENT_XMLCLASS(CSysAttItem, CXMLComposite, "2_4", -1)
IMPLEMENT_XMLCLASS(CSysCalItem, CXMLComposite, "2_7", -1)
IMPLEMENT_XMLCLASS(CSysCalItemRec, CXMLBase, "2_8", -1)

namespace {
constexpr const char* kSavedVersion = "10.0";
}  // namespace

CSysAttRoot::CSysAttRoot() = default;
CSysAttRoot::~CSysAttRoot() = default;

bool CSysAttRoot::Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad, bool bWithChildren) {
    if (bLoad) {
        // The base call comes first on load, because the members are copied from the attributes it
        // reads.
        const bool result = CXMLComposite::Serialize(element, document, true, bWithChildren);
        GetAttText("Version", m_strVersion);
        GetAttText("ProjType", m_strProjType);
        GetAttText("ProjName", m_strProjName);
        return result;
    }
    // On save the attributes are set before the base call writes the node; m_strVersion keeps the
    // text that was loaded.
    SetAttText("Version", kSavedVersion);
    SetAttText("ProjType", m_strProjType);
    SetAttText("ProjName", m_strProjName);
    return CXMLComposite::Serialize(element, document, false, bWithChildren);
}

CSysAttFold::CSysAttFold() = default;
CSysAttFold::~CSysAttFold() = default;

CSysAttItem::CSysAttItem() = default;
CSysAttItem::~CSysAttItem() = default;

CSysCalItem::CSysCalItem() = default;
CSysCalItem::~CSysCalItem() = default;

CSysCalItemRec::CSysCalItemRec() = default;
CSysCalItemRec::~CSysCalItemRec() = default;
