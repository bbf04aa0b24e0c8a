// A component's attributes live in the project's attribute store, outside the drawing,
// yet its members take their section from them: a change of them goes into the undo
// step of the command that made it, with the members and nodes it changed. The section
// they name again follows the catalogue's renames of its type since.
#include "PvAttribStore/InterItem.h"
#include "PvEntities/SteelData.h"
#include "PvProfiles/SteelSecMgr.h"
#include "acdb/dwg_filer.h"
#include "acrx/rx_class.h"

namespace {

// What a partial record of a steel entity holds; the only kind so far.
constexpr Adesk::UInt16 kComponentAttributes = 1;

}  // namespace

bool PvSteelData::KeepComponentAttributesForUndo(const CString& component, const CStringArray& attributes) {
    assertWriteEnabled(false, true);
    AcDbDwgFiler* filer = undoFiler();
    if (filer == nullptr) return false;
    filer->writeString(desc()->name());
    filer->writeUInt16(kComponentAttributes);
    filer->writeString(component.GetString());
    filer->writeInt32(static_cast<Adesk::Int32>(attributes.GetSize()));
    for (INT_PTR i = 0; i < attributes.GetSize(); ++i) filer->writeString(attributes[i].GetString());
    return true;
}

Acad::ErrorStatus PvSteelData::applyPartialUndo(AcDbDwgFiler* filer, AcRxClass* classObj) {
    if (classObj != desc()) return PvSteelPline::applyPartialUndo(filer, classObj);
    Adesk::UInt16 kind = 0;
    std::string component;
    Adesk::Int32 count = 0;
    filer->readUInt16(&kind);
    filer->readText(&component);
    filer->readInt32(&count);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (kind != kComponentAttributes || count < 0) return Acad::eInvalidInput;
    CStringArray attributes;
    for (Adesk::Int32 i = 0; i < count; ++i) {
        std::string attribute;
        if (filer->readText(&attribute) != Acad::eOk) return filer->filerStatus();
        attributes.Add(CString(attribute.c_str()));
    }
    const CString name(component.c_str());
    CInterItem::SetAttList(name, attributes);
    // The section they name may have been renamed in the catalogue since: its present
    // names, so that the component still finds it.
    CString typeName;
    CString sizeName;
    if (CInterItem::GetAttVal(name, "AM_SectType", typeName) && CInterItem::GetAttVal(name, "AM_SectSize", sizeName) &&
        PvSteelSecMgr::FollowRenames(typeName, sizeName)) {
        CInterItem::SetAttVal(name, "AM_SectType", typeName);
        CInterItem::SetAttVal(name, "AM_SectSize", sizeName);
    }
    return Acad::eOk;
}
