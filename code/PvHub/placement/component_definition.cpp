#include "component_definition.h"

#include "PvAttribDefCmd/IFaceBarCtrl.h"
#include "PvAttribStore/InterItem.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelDataMgr.h"
#include "PvProjectStore/Project.h"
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
    CStringArray unused;
    PvSteelRefreshObj::refreshObjs(MembersOf(component), unused);
    return true;
}

}  // namespace pvhub
