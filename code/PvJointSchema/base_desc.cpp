/*
 * Gives descriptors a name and a shown name and keeps both in step with the attributes of their
 * XML node. Loading reads the element first and then fills the members from the attributes; saving
 * copies the members into the attributes first and then writes the element. The setters change
 * only the members, so an attribute follows at the next refresh.
 */
#include "PvJointSchema/BaseDesc.h"

#include "attribute_names.h"

IMPLEMENT_XMLCLASS(CBaseDesc, CXMLComposite, "8_8", -1)

using namespace pv::jointschema;

CBaseDesc::CBaseDesc() = default;

CBaseDesc::CBaseDesc(const CString& name, const CString& showName) : m_strName(name), m_strShowName(showName) {}

CBaseDesc::~CBaseDesc() = default;

bool CBaseDesc::Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad, bool bWithChildren) {
    if (bLoad) {
        const bool result = CXMLComposite::Serialize(element, document, true, bWithChildren);
        // Runs even when the base class reports a failed load; the result returned is still that
        // of the base class.
        RefreshMemberWithAttList();
        return result;
    }
    // Has to precede the write, or the element would get the attribute values from before the last
    // setter calls.
    RefreshAttListWithMember();
    return CXMLComposite::Serialize(element, document, false, bWithChildren);
}

bool CBaseDesc::RefreshMemberWithAttList() {
    CXMLComposite::RefreshMemberWithAttList();
    GetAttText(kNameAttribute, m_strName);
    GetAttText(kShowNameAttribute, m_strShowName);
    return true;
}

bool CBaseDesc::RefreshAttListWithMember() {
    CXMLComposite::RefreshAttListWithMember();
    SetAttText(kNameAttribute, m_strName);
    SetAttText(kShowNameAttribute, m_strShowName);
    return true;
}

CString CBaseDesc::GetName() const { return m_strName; }
CString CBaseDesc::GetShowName() const { return m_strShowName; }
void CBaseDesc::SetName(const CString& name) { m_strName = name; }
void CBaseDesc::SetShowName(const CString& showName) { m_strShowName = showName; }
