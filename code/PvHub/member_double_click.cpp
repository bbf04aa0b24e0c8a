#include "member_double_click.h"

#include "PvHub/MemberModifyPanel.h"
#include "acdb/document.h"
#include "acdb/entity.h"
#include "aced/double_click_edit.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "acrx/rx_macros.h"

namespace pvhub {

namespace {

class MemberDoubleClick : public AcDbDoubleClickEdit {
public:
    void startEdit(AcDbEntity* entity, AcGePoint3d) override {
        AcApDocument* document = acDocManager->curDocument();
        const bool locked = document != nullptr && acDocManager->lockDocument(document, AcAp::kWrite) == Acad::eOk;
        if (entity != nullptr) Edit(entity);
        if (locked) acDocManager->unlockDocument(document);
    }

    void finishEdit() override {}

    // The member class the edit is attached to; null while it is not.
    AcRxClass* memberClass = nullptr;

private:
    void Edit(AcDbEntity* entity) const {
        if (memberClass == nullptr || !entity->isKindOf(memberClass)) {
            entity->close();
            return;
        }
        if (entity->upgradeOpen() != Acad::eOk) acutPrintf("错误：不能打开%s实体！", entity->isA()->name());
        const AcDbObjectId member = entity->objectId();
        entity->close();
        if (MemberModifyPanel panel = GetMemberModifyPanel())
            panel(member);
        else
            acutPrintf("\n构件修改面板尚未加载，不能修改构件\n");
    }
};

MemberModifyPanel gPanel = nullptr;

MemberDoubleClick gEdit;

// The member class as the class dictionary has it now: the entity module may have
// been unloaded and loaded again since its class was last asked for.
AcRxClass* MemberClass() { return acrxFindClass("PvProfiledBar"); }

}  // namespace

void SetMemberModifyPanel(MemberModifyPanel panel) { gPanel = panel; }
MemberModifyPanel GetMemberModifyPanel() { return gPanel; }

void AttachMemberDoubleClick() {
    AcDbDoubleClickEdit::rxInit();
    AcRxClass* member = MemberClass();
    if (member == nullptr) {
        acutPrintf("加载顺序不对，双击事件不能触发\n");
        return;
    }
    member->addX(AcDbDoubleClickEdit::desc(), &gEdit);
    gEdit.memberClass = member;
}

void DetachMemberDoubleClick() {
    if (gEdit.memberClass == nullptr) return;
    // The entity module may have gone first and taken its class with it.
    if (AcRxClass* member = MemberClass(); member == gEdit.memberClass) {
        if (member->getX(AcDbDoubleClickEdit::desc()) == &gEdit) member->delX(AcDbDoubleClickEdit::desc());
    }
    gEdit.memberClass = nullptr;
}

}  // namespace pvhub
