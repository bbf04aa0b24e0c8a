#pragma once
// A member bar of a section: column, beam, brace, purlin, strut, tie or link bar.
// Its section, link-bar data and node links; geometry comes with its body.

#include "PvEntities/SteelData.h"
#include "PvProfiles/SectionId.h"

class PVENTITIES_EXPORT PvProfiledBar : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvProfiledBar);

    PvProfiledBar() = default;

    const PvSectionID& GetSectionID() const { return fields_.section; }
    void SetSectionID(const PvSectionID& id);
    AcDbHandle GetNodeHandle() const { return fields_.node; }
    void SetNodeHandle(const AcDbHandle& handle);
    Adesk::Int32 GetLinkBarMaterial() const { return fields_.linkMaterial; }
    CString GetLinkBarMaterialName() const { return fields_.linkMaterialName; }
    void SetLinkBarMaterial(Adesk::Int32 material, const CString& name);
    bool IsLinkBar() const { return fields_.linkBar != 0; }
    void SetLinkBar(bool linkBar);

    // True when the last opening for write changed what the nodes on this bar stand
    // on: its solid (geometry, placement, section) or its section insertion.
    bool IsLastChangeAffectNode() const;
    void SetNullLastFlag();
    // The ids of the bar's nodes: its persistent reactors, in their order.
    AcDbObjectIdArray GetNodeIdArray() const;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // Drawing exchange files carry no steel data.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler*) const override { return Acad::eOk; }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler*) override { return Acad::eOk; }

    // The bar's own filed fields.
    struct Fields {
        PvSectionID section;
        AcDbHandle node;
        Adesk::Int32 linkMaterial = 1;
        CString linkMaterialName;
        Adesk::Int32 linkBar = 0;
        void Write(AcDbDwgFiler* filer) const;
        Acad::ErrorStatus Read(AcDbDwgFiler* filer);
    };

protected:
    const char* BodyOwnerName() const override { return "PvProfiledBar"; }

private:
    Fields fields_;
};
