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

void CMemberCalculator::ReadPlace(const PvSteelData& entity, CString& floor, CString& position) {
    const PvProfiledBar* bar = PvProfiledBar::cast(&entity);
    m_hasMidLine = bar != nullptr && bar->GetSecMidLine(m_midLine);
    if (bar == nullptr) {
        CCalculator::ReadPlace(entity, floor, position);
        return;
    }
    const AcDbCurve* mid = m_hasMidLine ? &m_midLine : nullptr;
    bar->GetFloorName(floor, mid);
    bar->GetAxisPos(mid, position);
}

namespace {

// The real nodes of the bar's node records, in their order. The bar's node ids are
// read once: asking for them by index would copy the whole list for every node.
AcDbObjectIdArray NodesOf(const PvProfiledBar& bar) {
    const AcDbObjectIdArray ids = bar.GetNodeIdArray();
    AcDbObjectIdArray nodes(ids.length());
    for (const AcDbObjectId& id : ids)
        if (CNodeLocalize* record = bar.GetNodeLocalize(id)) nodes.append(record->GetRealNodeId());
    return nodes;
}

}  // namespace

bool CMemberCalculator::PrepareParts() {
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, ObjectId(), AcDb::kForRead) != Acad::eOk) return false;
    // Read now for the filing of the nodes once the member is stored: the calculation
    // changes no entity, and the bar is not opened again for them.
    m_nodes = NodesOf(*bar);
    // The centre line read with the position (measured again when the rules were not loaded).
    const bool made = AddBarSteelRows(bar, nullptr, nullptr, m_hasMidLine ? &m_midLine : nullptr);
    bar->close();
    return made;
}

CString CMemberCalculator::FatherHandle() const {
    // The bar opened as a profiled bar when its nodes were read; a node never does.
    return m_nodes ? CString() : CCalculator::FatherHandle();
}

bool CMemberCalculator::RunAndStore(AcDbObjectIdArray& ids) {
    const bool stored = CCalculator::RunAndStore(ids);
    if (m_nMode == kModeCheck) return true;
    if (!m_nodes) {
        // Not read yet: the object had no rules, so no rows were made.
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, ObjectId(), AcDb::kForRead) != Acad::eOk) return false;
        m_nodes = NodesOf(*bar);
        bar->close();
    }
    // Nodes calculated before this member could not be filed under it yet.
    FileNodesUnderFathers(*m_nodes);
    return stored;
}
