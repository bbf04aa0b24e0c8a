/*
 * Loads and saves the root node together with its version number, which is handled beside the base
 * class's own work.
 */
#include "node_att_def.h"

#include "attribute_codec.h"
#include "attribute_names.h"

namespace pv::jointschema {

IMPLEMENT_XMLCLASS(CNodeAttDef, CXMLComposite, "8_0", -1)

CNodeAttDef::CNodeAttDef() = default;
CNodeAttDef::~CNodeAttDef() = default;

// The two directions run in opposite order. On load the base goes first, so that the attribute is
// there to read; on save the version is set first, so that the base writes it out.
bool CNodeAttDef::Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad, bool bWithChildren) {
    if (bLoad) {
        const bool result = CXMLComposite::Serialize(element, document, true, bWithChildren);
        m_nVersion = ReadIntAttribute(*this, kVersionAttribute);
        return result;
    }
    WriteIntAttribute(*this, kVersionAttribute, m_nVersion);
    return CXMLComposite::Serialize(element, document, false, bWithChildren);
}

bool CNodeAttDef::RefreshMemberWithAttList() { return true; }
bool CNodeAttDef::RefreshAttListWithMember() { return true; }

}  // namespace pv::jointschema
