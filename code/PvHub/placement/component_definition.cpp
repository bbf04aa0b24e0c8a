#include "component_definition.h"

#include "PvAttribDefCmd/IFaceBarCtrl.h"
#include "PvAttribStore/InterItem.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelDataMgr.h"
#include "PvProfiles/SteelSec.h"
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

// The refusal of a section that the members' arcs or polylines cannot be swept with,
// naming each of those members.
CString NotSweptRefusal(const CString& component, const AcDbObjectIdArray& notSwept) {
    CString size;
    if (const PvSteelSec* section = PvProfiledBar::SectionOfComponent(component))
        size = PvSteelSec::ShownSizeName(section->SizeName());
    CString count;
    count.Format("%d", notSwept.length());
    return "截面" + size + "不能沿" + count + "个构件的弧线生成实体（变截面构件，或弧线半径小于截面），" +
           component.Mid(component.ReverseFind('\\') + 1) + "的属性没有修改：" +
           PvSteelRefreshObj::MembersInMessages(notSwept);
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
    // A member along an arc or a polyline is its section swept along it: a section that
    // cannot be (a tapered one, or one the curve is too tight for) would leave it
    // another solid than its path, or none. The change is refused whole, the members
    // named.
    AcDbObjectIdArray notSwept;
    PvNamedSections named;
    PvSteelRefreshObj::BarsOutOfStep(members, named, &notSwept);
    if (!notSwept.isEmpty()) {
        const CString refusal = NotSweptRefusal(component, notSwept);
        CInterItem::SetAttList(component, before);
        AfxMessageBox(refusal);
        return false;
    }
    CStringArray unused;
    PvSteelRefreshObj::refreshObjs(members, unused);
    KeepForUndo(members, component, before);
    return true;
}

}  // namespace pvhub
