/*
 * Registers the tests' node classes and carries their members to and from the attribute list
 * around the base class's Serialize. On load the base class runs first, since it fills the
 * attributes the members are then read from. On save the order is reversed: members go into the
 * attributes first, so that the base class writes their current values.
 */
#include "test_classes.h"

#include <cstdlib>

namespace xmltest {

IMPLEMENT_XMLCLASS(CTestRoot, CXMLComposite, "T_0", -1)
IMPLEMENT_XMLCLASS(CTestFolder, CXMLComposite, "T_1", 1)
IMPLEMENT_XMLCLASS(CTestItem, CXMLBase, "T_2", -1)

bool CTestRoot::Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad, bool bWithChildren) {
    if (bLoad) {
        const bool result = CXMLComposite::Serialize(element, document, true, bWithChildren);
        CString text;
        GetAttText("Version", text);
        // A document without a Version attribute leaves text empty and so loads as 0, not as the
        // member's default of 1.
        m_nVersion = std::atoi(text);
        return result;
    }
    CString text;
    text.Format("%d", m_nVersion);
    SetAttText("Version", text);
    return CXMLComposite::Serialize(element, document, false, bWithChildren);
}

bool CTestItem::Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad, bool bWithChildren) {
    if (bLoad) {
        const bool result = CXMLBase::Serialize(element, document, true, bWithChildren);
        // A missing Grade leaves the member as it was before the load.
        GetAttText("Grade", m_strGrade);
        CString length;
        GetAttText("Length", length);
        m_dLength = std::atof(length);
        return result;
    }
    SetAttText("Grade", m_strGrade);
    CString length;
    // "%g" keeps six significant digits: 1234.5678 is saved as 1234.57.
    length.Format("%g", m_dLength);
    SetAttText("Length", length);
    return CXMLBase::Serialize(element, document, false, bWithChildren);
}

}  // namespace xmltest
