#include "members_in_step.h"

#include "PvAttribStore/AttDataMng.h"
#include "PvEntities/SteelDataMgr.h"
#include "PvToolbox/PVToolKit.h"
#include "XmlNodeStore/tree_revision.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acrx/acut.h"

namespace quantityrun {

namespace {

// What every member was last found in step with: the drawing's change serial (never the
// same for two drawings, nor for one drawing after a change of any object, an undo or a
// read), the revision of the component items' tree and the section each of the members'
// component names named.
struct InStep {
    Adesk::UInt64 drawing = 0;
    unsigned long long items = 0;
    PvNamedSections named;
};

InStep& LastInStep() {
    static InStep last;
    return last;
}

unsigned long long ItemsRevision() { return pv::xmlstore::TreeRevision(*CAttDataMng::instance()->GetBuild()); }

}  // namespace

void BringMembersToTheirComponents() {
    const AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    if (drawing == nullptr) return;
    InStep& last = LastInStep();
    if (last.drawing == drawing->changeSerial() && last.items == ItemsRevision() &&
        PvSteelRefreshObj::NamesStillName(last.named))
        return;
    last.drawing = 0;
    AcDbObjectIdArray bars;
    PVToolKit::SelectEntity(bars, "", "PVPROFILEDBAR");
    PvNamedSections named;
    AcDbObjectIdArray notSwept;
    const AcDbObjectIdArray outOfStep = PvSteelRefreshObj::BarsOutOfStep(bars, named, &notSwept);
    if (outOfStep.isEmpty() && notSwept.isEmpty()) {
        // Members brought to their sections are looked at again by the next run: one that
        // could not be brought is said again.
        last = {drawing->changeSerial(), ItemsRevision(), std::move(named)};
        return;
    }
    if (!outOfStep.isEmpty()) {
        CStringArray unused;
        PvSteelRefreshObj::refreshObjs(outOfStep, unused);
        acutPrintf("\n有%d个构件的截面与其构件类型的截面不符，已改为构件类型的截面，节点随之重新布置\n",
                   outOfStep.length());
    }
    // A member along an arc or a polyline that its component's section cannot be swept
    // along keeps its own: it is named here, and the log names it again with its rows.
    if (!notSwept.isEmpty()) {
        acutPrintf(
            "\n有%d个构件的截面与其构件类型的截面不符，但构件类型的截面不能沿构件的弧线生成实体（变截面构件，或"
            "弧线半径小于截面），按构件实有的截面计：%s\n",
            notSwept.length(), PvSteelRefreshObj::MembersInMessages(notSwept).GetString());
    }
}

}  // namespace quantityrun
