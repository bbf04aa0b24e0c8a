// 构件修改: the modify panel for a picked member; other picks are refused until the
// user picks a member or cancels.

#include "PvEntities/ProfiledBar.h"
#include "acdb/open_object.h"
#include "aced/selection.h"
#include "acrx/acut.h"
#include "member_modify_dlg.h"
#include "panel_commands.h"

namespace pvhub {

namespace {

// Whether the entity is a member that opens for write (one on a locked layer does not).
bool IsEditableMember(const AcDbObjectId& id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk) return false;
    const bool member = entity->isKindOf(PvProfiledBar::desc());
    entity->close();
    return member;
}

}  // namespace

void ModifyMember() {
    for (;;) {
        ads_name picked;
        ads_point at;
        if (acedEntSel("\n选择构件:\n", picked, at) != RTNORM) return;
        AcDbObjectId id;
        if (acdbGetObjectId(id, picked) == Acad::eOk && IsEditableMember(id)) {
            ShowModifyPanel(id);
            return;
        }
        acutPrintf("没选中有效构件");
    }
}

}  // namespace pvhub
