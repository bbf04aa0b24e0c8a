#pragma once
// CBaseDesc: what every descriptor of a connection-node definition shares. A node
// type is a tree of descriptors (members, plates, bolts, link bars, cuts, variable
// items, named geometry) saved as XML; each descriptor is one element and keeps
// its values as attributes of it.
//
// A descriptor holds its values in members between a load and a save. Loading
// reads the element and then copies the attributes into the members
// (RefreshMemberWithAttList, the most derived class's); saving first copies the
// members into the attributes (RefreshAttListWithMember) and then writes the
// element. Every class's refresh calls its base's first, then maps its own
// attributes, so one Serialize here serves every descriptor class.
//
// The name is the key by which other descriptors and the placement refer to a
// descriptor ("name"); the show name is what the user sees ("showname").

#include "PvJointSchema_export.h"
#include "XmlNodeStore/XmlNodeStore.h"
#include "mfc/cstring.h"

class PVJOINTSCHEMA_EXPORT CBaseDesc : public CXMLComposite {
    DECLARE_XMLCLASS(CBaseDesc)

public:
    CBaseDesc();
    CBaseDesc(const CString& name, const CString& showName);
    ~CBaseDesc() override;

    bool Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad,
                   bool bWithChildren = true) override;
    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    virtual CString GetName() const;
    virtual CString GetShowName() const;
    virtual void SetName(const CString& name);
    virtual void SetShowName(const CString& showName);

private:
    CString m_strName;
    CString m_strShowName;
};
