#include "component_definition.h"

#include "PvAttribDefCmd/IFaceBarCtrl.h"
#include "PvAttribStore/InterItem.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelDataMgr.h"
#include "PvProjectStore/Project.h"
#include "acdb/command_undo.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "mfc/app.h"
#include "model_space_walk.h"

namespace pvhub {

namespace {

// The placed members of the component.
AcDbObjectIdArray MembersOf(const CString& component) {
    AcDbObjectIdArray members;
    ForEachModelSpaceEntity(AcDb::kForRead, [&](AcDbEntity& entity) {
        const PvSteelData* member = PvSteelData::cast(&entity);
        if (member != nullptr && member->GetAttName() == component) members.append(entity.objectId());
    });
    return members;
}

bool SameAttributes(const CStringArray& a, const CStringArray& b) {
    if (a.GetSize() != b.GetSize()) return false;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The attributes as they were go into the command's undo step after the members and
// nodes the change re-placed: UNDO takes the whole change back, the attributes first.
// One member that opens carries them. A component without a member that opens changed
// nothing of the drawing, yet the change has a step of its own: the next UNDO takes
// back nothing of the drawing, never the command before it.
void KeepForUndo(const AcDbObjectIdArray& members, const CString& component, const CStringArray& before) {
    for (int i = 0; i < members.length(); ++i) {
        PvSteelData* member = nullptr;
        if (acdbOpenObject(member, members[i], AcDb::kForWrite) != Acad::eOk) continue;
        const bool kept = member->KeepComponentAttributesForUndo(component, before);
        member->close();
        if (kept) return;
    }
    CStringArray after;
    CInterItem::GetAttList(component, after);
    if (SameAttributes(before, after)) return;
    acdbKeepEmptyUndoStep(acdbHostApplicationServices()->workingDatabase());
}

}  // namespace

bool DefineComponentAttributes(const CString& path) {
    // The dialog stores the component under the speciality, as the members name it.
    const CString component = CIProject::GetCurSpec() + "\\" + path;
    CStringArray before;
    CInterItem::GetAttList(component, before);
    const bool hadSection = PvProfiledBar::SectionOfComponent(component) != nullptr;
    if (!ShowAttDefMainDlg(true, nullptr, path)) return false;
    // A section the catalogue lacks would leave the members weighing the old one under
    // the new name: the attributes go back as they were.
    if (hadSection && PvProfiledBar::SectionOfComponent(component) == nullptr) {
        CInterItem::SetAttList(component, before);
        AfxMessageBox("截面规格号不存在");
        return false;
    }
    const AcDbObjectIdArray members = MembersOf(component);
    CStringArray unused;
    PvSteelRefreshObj::refreshObjs(members, unused);
    KeepForUndo(members, component, before);
    return true;
}

}  // namespace pvhub
