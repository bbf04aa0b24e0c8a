#include "QuantityRun/MemberCalculator.h"

#include <memory>

#include "MemberModel/FaceUser.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SteelSec.h"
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
    // A bar along an arc stands where its curve runs, not along the line of its start.
    const std::unique_ptr<AcDbCurve> curved(bar->GetSweptCentreCurve());
    const AcDbCurve* along = curved ? curved.get() : m_hasMidLine ? &m_midLine : nullptr;
    bar->GetFloorName(floor, along);
    bar->GetAxisPos(along, position);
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

// What the log says of a member whose section is not the one its component names (the
// run brought every other member to its component's before it began: the catalogue
// lacks this one's, or it cannot be swept along this member's arc), billed as the steel
// it is; empty when they agree.
CString SectionOutOfStep(const PvProfiledBar& bar, const CString& namedSize) {
    const PvSteelSec* section = bar.GetSteelSec();
    // A bar named outside any component names no section to differ from.
    if (section == nullptr || namedSize.IsEmpty()) return CString();
    const CString own = PvSteelSec::ShownSizeName(section->SizeName()), named = PvSteelSec::ShownSizeName(namedSize);
    if (own == named) return CString();
    const char* why = PvProfiledBar::SectionOfComponent(bar.GetAttName()) != nullptr ? "（不能沿构件的弧线生成实体）"
                                                                                     : "（型钢库中没有）";
    return "构件的截面" + own + "不是其构件类型的截面" + named + why + "，按构件实有的截面计";
}

}  // namespace

bool CMemberCalculator::PrepareParts() {
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, ObjectId(), AcDb::kForRead) != Acad::eOk) return false;
    // Read now for the filing of the nodes once the member is stored: the calculation
    // changes no entity, and the bar is not opened again for them.
    m_nodes = NodesOf(*bar);
    if (const CString outOfStep = SectionOutOfStep(*bar, Attributes().sectSize); !outOfStep.IsEmpty())
        LogProblem(outOfStep);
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
