#include "PvEntities/ProfiledBar.h"

#include "PvEntities/Body.h"
#include "filing.h"

ACRX_DXF_DEFINE_MEMBERS(PvProfiledBar, PvSteelData, 25, 76, 0, PVPROFILEDBAR, PvEntities)

namespace {
constexpr Adesk::UInt16 kBarVersion = 1;
}

void PvProfiledBar::SetSectionID(const PvSectionID& id) {
    assertWriteEnabled();
    sectionId_ = id;
}

void PvProfiledBar::SetNodeHandle(const AcDbHandle& handle) {
    assertWriteEnabled();
    nodeHandle_ = handle;
}

void PvProfiledBar::SetLinkBarMaterial(Adesk::Int32 material, const CString& name) {
    assertWriteEnabled();
    linkMaterial_ = material;
    linkMaterialName_ = name;
}

void PvProfiledBar::SetLinkBar(bool linkBar) {
    assertWriteEnabled();
    linkBar_ = linkBar ? 1 : 0;
}

bool PvProfiledBar::IsLastChangeAffectNode() const {
    const PvBody* body = GetBody();
    return body != nullptr && (body->GetLastFlag() & (PvBody::kSolidChanged | PvBody::kInsertChanged)) != 0;
}

void PvProfiledBar::SetNullLastFlag() {
    if (PvBody* body = GetBody()) body->ClearLastFlag();
}

AcDbObjectIdArray PvProfiledBar::GetNodeIdArray() const {
    AcDbObjectIdArray ids;
    if (const AcDbVoidPtrArray* reactors = this->reactors()) {
        for (int i = 0; i < reactors->length(); ++i) {
            const AcDbObjectId id = acdbPersistentReactorObjectId((*reactors)[i]);
            if (!id.isNull()) ids.append(id);
        }
    }
    return ids;
}

Acad::ErrorStatus PvProfiledBar::dwgOutFields(AcDbDwgFiler* filer) const {
    pventities::WriteClassHeader(this, filer, kBarVersion);
    sectionId_.dwgOutFields(filer);
    filer->writeAcDbHandle(nodeHandle_);
    filer->writeInt32(linkMaterial_);
    filer->writeString(linkMaterialName_);
    filer->writeInt32(linkBar_);
    return PvSteelData::dwgOutFields(filer);
}

Acad::ErrorStatus PvProfiledBar::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Adesk::UInt16 version = 0;
    if (pventities::ReadClassHeader(filer, version) != Acad::eOk) return filer->filerStatus();
    PvSectionID section;
    AcDbHandle node;
    Adesk::Int32 material = 1, linkBar = 0;
    CString materialName;
    section.dwgInFields(filer);
    filer->readAcDbHandle(&node);
    filer->readInt32(&material);
    pventities::ReadText(filer, materialName);
    filer->readInt32(&linkBar);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    const Acad::ErrorStatus es = PvSteelData::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    sectionId_ = section;
    nodeHandle_ = node;
    linkMaterial_ = material;
    linkMaterialName_ = materialName;
    linkBar_ = linkBar;
    return Acad::eOk;
}
