#pragma once
// The node classes of the project file. Internal to the library: other modules
// reach the project through the facades.

#include <cstdint>

#include "PvProjectStore/Records.h"
#include "XmlNodeStore/XmlNodeStore.h"

namespace pv::project {

// The root, "工程数据".
class CProject : public CXMLComposite {
    DECLARE_XMLCLASS(CProject)

public:
    static constexpr const char* kDataVersion = "16";

    bool Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad,
                   bool bWithChildren = true) override;

    CString Version;  // the version the file had when it was loaded
    CString ProjType;
    std::int32_t NameType = 0;
    std::int32_t NameStyle = 0;
    std::int32_t TipStyle = 0;
    std::int32_t TextHeight = 150;
    std::int32_t SolidMode = 0;
};

class CFloor : public CXMLComposite {
    DECLARE_XMLCLASS(CFloor)
};

class CFloorItem : public CXMLBase {
    DECLARE_XMLCLASS(CFloorItem)

public:
    CFloorItem();
    bool Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad,
                   bool bWithChildren = true) override;

    // Stores a record, its name cleaned ("，" → ",", "、" and "\" → ".").
    void SetInfo(const FloorItemInfo& info);
    void GetInfo(FloorItemInfo& info) const;
    // The name a record gets when stored.
    static CString CleanName(const CString& name);

private:
    FloorItemInfo record_;
};

class CProjectDesc : public CXMLBase {
    DECLARE_XMLCLASS(CProjectDesc)
};

// Mirrors the current floor and the two ground levels of ComPar.
class CProjectRule : public CXMLBase {
    DECLARE_XMLCLASS(CProjectRule)

public:
    CProjectRule();
    bool Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad,
                   bool bWithChildren = true) override;
};

// "系统编号" or "敷设方式".
class CSysCodeNode : public CXMLComposite {
    DECLARE_XMLCLASS(CSysCodeNode)
};

class CSysCodeSpec : public CXMLComposite {
    DECLARE_XMLCLASS(CSysCodeSpec)

public:
    CSysCodeSpec();
};

class CSysCodeItem : public CXMLBase {
    DECLARE_XMLCLASS(CSysCodeItem)

public:
    CSysCodeItem();
};

class COptionsRoot : public CXMLComposite {
    DECLARE_XMLCLASS(COptionsRoot)
};

class COptionsFold : public CXMLComposite {
    DECLARE_XMLCLASS(COptionsFold)
};

class CVersionRecordNode : public CXMLComposite {
    DECLARE_XMLCLASS(CVersionRecordNode)

public:
    CVersionRecordNode();
};

class CVersionRecordItem : public CXMLBase {
    DECLARE_XMLCLASS(CVersionRecordItem)

public:
    CVersionRecordItem();
};

class CViewSet : public CXMLBase {
    DECLARE_XMLCLASS(CViewSet)

public:
    bool Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad,
                   bool bWithChildren = true) override;

    bool depthenabled = false;
    double beforedepth = 0;
    double afterdepth = 0;
};

// Number texts as the project file writes them.
CString FormatG(double value);
CString FormatInt(long value);

}  // namespace pv::project
