#pragma once
// The node classes of the system attribute tree ("PvSteelSysAtt.xml"). The user's
// display settings use the same folders and kinds.

#include "XmlNodeStore/XmlNodeStore.h"

class CSysAttRoot : public CXMLComposite {
    DECLARE_XMLCLASS(CSysAttRoot)

public:
    CSysAttRoot();
    ~CSysAttRoot() override;

    // Always saved as version "10.0", whatever was read.
    bool Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad,
                   bool bWithChildren = true) override;

    CString m_strVersion;
    CString m_strProjType;
    CString m_strProjName;
};

// A folder of kinds or folders.
class CSysAttFold : public CXMLComposite {
    DECLARE_XMLCLASS(CSysAttFold)

public:
    CSysAttFold();
    ~CSysAttFold() override;
};

// A component kind. Its defaults are attributes read when asked for: "MainPipe",
// "MainColor", "HaveSysH", "AttType", "DefColor" (numbers) and "DefName".
class CSysAttItem : public CXMLComposite {
    DECLARE_XMLCLASS(CSysAttItem)

public:
    CSysAttItem();
    ~CSysAttItem() override;
};

// Calculation items of a kind; no query reads them, they are kept as read.
class CSysCalItem : public CXMLComposite {
    DECLARE_XMLCLASS(CSysCalItem)

public:
    CSysCalItem();
    ~CSysCalItem() override;
};

class CSysCalItemRec : public CXMLBase {
    DECLARE_XMLCLASS(CSysCalItemRec)

public:
    CSysCalItemRec();
    ~CSysCalItemRec() override;
};
