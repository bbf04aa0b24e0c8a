#include "QuantityRun/MemberCalculator.h"

#include "MemberModel/FaceUser.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ProfiledBar.h"
#include "QuantityRun/CoatingArea.h"
#include "QuantityRun/NodeRules.h"
#include "QuantityRun/NumberText.h"
#include "acdb/open_object.h"

bool CMemberCalculator::CalCoatingArea() {
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, ObjectId(), AcDb::kForRead) != Acad::eOk) return false;
    const bool ok = MemberCoatingArea(*bar, m_dValue, m_strValueText, m_strErrorText);
    bar->close();
    return ok;
}

bool CMemberCalculator::PrepareParts() {
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, ObjectId(), AcDb::kForRead) != Acad::eOk) return false;
    const bool made = AddBarSteelRows(bar, nullptr, nullptr);
    bar->close();
    return made;
}

bool CMemberCalculator::RunAndStore(AcDbObjectIdArray& ids) {
    const bool stored = CCalculator::RunAndStore(ids);
    if (m_nMode == kModeCheck) return true;
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, ObjectId(), AcDb::kForRead) != Acad::eOk) return false;
    AcDbObjectIdArray nodes;
    for (int i = 0; i < bar->GetLocalizeNum(); ++i)
        if (CNodeLocalize* record = bar->GetNodeLocalize(i)) nodes.append(record->GetRealNodeId());
    bar->close();
    // Nodes calculated before this member could not be filed under it yet.
    for (int i = 0; i < nodes.length(); ++i)
        CFaceUser::MovePicComponent(HandleToText(nodes[i]), GetNodeFatherHandle(nodes[i]));
    return stored;
}
