#include "PvEntities/ProfiledBar.h"

#include "PvEntities/Body.h"
#include "filing.h"

ACRX_DXF_DEFINE_MEMBERS(PvProfiledBar, PvSteelData, 25, 76, 0, PVPROFILEDBAR, PvEntities)

namespace {
constexpr Adesk::UInt16 kBarVersion = 1;
}

void PvProfiledBar::SetSectionID(const PvSectionID& id) {
    assertWriteEnabled();
    fields_.section = id;
}

void PvProfiledBar::SetNodeHandle(const AcDbHandle& handle) {
    assertWriteEnabled();
    fields_.node = handle;
}

void PvProfiledBar::SetLinkBarMaterial(Adesk::Int32 material, const CString& name) {
    assertWriteEnabled();
    fields_.linkMaterial = material;
    fields_.linkMaterialName = name;
}

void PvProfiledBar::SetLinkBar(bool linkBar) {
    assertWriteEnabled();
    fields_.linkBar = linkBar ? 1 : 0;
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

void PvProfiledBar::Fields::Write(AcDbDwgFiler* filer) const {
    section.dwgOutFields(filer);
    filer->writeAcDbHandle(node);
    filer->writeInt32(linkMaterial);
    filer->writeString(linkMaterialName);
    filer->writeInt32(linkBar);
}

Acad::ErrorStatus PvProfiledBar::Fields::Read(AcDbDwgFiler* filer) {
    section.dwgInFields(filer);
    filer->readAcDbHandle(&node);
    filer->readInt32(&linkMaterial);
    pventities::ReadText(filer, linkMaterialName);
    filer->readInt32(&linkBar);
    return filer->filerStatus();
}

Acad::ErrorStatus PvProfiledBar::dwgOutFields(AcDbDwgFiler* filer) const {
    pventities::WriteClassHeader(this, filer, kBarVersion);
    fields_.Write(filer);
    return PvSteelData::dwgOutFields(filer);
}

Acad::ErrorStatus PvProfiledBar::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    return pventities::ReadFieldsThenBase(filer, true, fields_,
                                          [this](AcDbDwgFiler* f) { return PvSteelData::dwgInFields(f); });
}
