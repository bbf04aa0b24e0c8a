#pragma once
// A member bar of a section: column, beam, brace, purlin, strut, tie or link bar.
// Its section, link-bar data and node links; geometry comes with its body.

#include "PvEntities/SteelData.h"
#include "PvProfiles/SectionId.h"

class PVENTITIES_EXPORT PvProfiledBar : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvProfiledBar);

    PvProfiledBar() = default;

    const PvSectionID& GetSectionID() const { return sectionId_; }
    void SetSectionID(const PvSectionID& id);
    AcDbHandle GetNodeHandle() const { return nodeHandle_; }
    void SetNodeHandle(const AcDbHandle& handle);
    Adesk::Int32 GetLinkBarMaterial() const { return linkMaterial_; }
    CString GetLinkBarMaterialName() const { return linkMaterialName_; }
    void SetLinkBarMaterial(Adesk::Int32 material, const CString& name);
    bool IsLinkBar() const { return linkBar_ != 0; }
    void SetLinkBar(bool linkBar);

    // True when the last opening for write changed what the nodes on this bar stand
    // on: its solid (geometry, placement, section) or its section insertion.
    bool IsLastChangeAffectNode() const;
    void SetNullLastFlag();
    // The ids of the bar's nodes: its persistent reactors, in their order.
    AcDbObjectIdArray GetNodeIdArray() const;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
    const char* BodyOwnerName() const override { return "PvProfiledBar"; }

private:
    PvSectionID sectionId_;
    AcDbHandle nodeHandle_;
    Adesk::Int32 linkMaterial_ = 1;
    CString linkMaterialName_;
    Adesk::Int32 linkBar_ = 0;
};
