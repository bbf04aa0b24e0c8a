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

void CMemberCalculator::ReadPosition(const PvSteelData& entity, CString& position) {
    const PvProfiledBar* bar = PvProfiledBar::cast(&entity);
    if (bar == nullptr) {
        m_midCurve.reset();
        CCalculator::ReadPosition(entity, position);
        return;
    }
    m_midCurve.reset(bar->GetSecMidCurve());
    bar->GetAxisPos(m_midCurve.get(), position);
}

bool CMemberCalculator::PrepareParts() {
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, ObjectId(), AcDb::kForRead) != Acad::eOk) return false;
    // The centre line read with the position (measured again when the rules were not loaded).
    const bool made = AddBarSteelRows(bar, nullptr, nullptr, m_midCurve.get());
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
