/*
 * Turns a node's laid-out parts into result rows: link bars, plates and washers as steel in
 * PrepareParts, bolt groups and single bolts in PrepareBolts, each followed by the user's items.
 * Each step opens the node for itself through OpenNode and closes it before the user's items are
 * added. Part rows are read from the node's placement record, so a node without one gets only the
 * user's items. A part whose real object is missing is passed over without stopping the others.
 */
#include "QuantityRun/NodeCalculator.h"

#include <memory>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvProfiles/SectionKinds.h"
#include "PvSolids/SolidFactory.h"
#include "QuantityRun/CoatingArea.h"
#include "QuantityRun/NumberText.h"
#include "QuantityRun/OuterRect.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "acsolid/region.h"
#include "mfc/number_text.h"

namespace {

constexpr int kGroupSteelCode = 6;  // bolt groups are booked as other material
constexpr int kSingleBoltKind = 5;  // "锚栓"
constexpr int kSingleBoltGrade = 9;  // "其它等级"
constexpr SolidFactory::Mode kSolidMode = SolidFactory::kLightBody;

// The node, read for the length of one step; false when the object is no node. A node
// whose placement on its members failed is still a node, but holds no parts record.
class OpenNode {
public:
    // A failed open leaves the pointer null, which the bool test reports; Node() and Record()
    // dereference it, so test first.
    explicit OpenNode(const AcDbObjectId& id) {
        if (acdbOpenObject(node_, id, AcDb::kForRead) != Acad::eOk) node_ = nullptr;
    }
    ~OpenNode() {
        if (node_) node_->close();
    }
    // A copy would close the same node twice.
    OpenNode(const OpenNode&) = delete;
    OpenNode& operator=(const OpenNode&) = delete;
    explicit operator bool() const { return node_ != nullptr; }
    const PvSteelNode& Node() const { return *node_; }
    // Null when the node is not laid out.
    const CNodeLocalize* Record() const { return node_->GetNodeLocalize(); }

private:
    PvSteelNode* node_ = nullptr;
};

}  // namespace

bool CNodeCalculator::CalCoatingArea() {
    PvSteelNode* node = nullptr;
    if (acdbOpenObject(node, ObjectId(), AcDb::kForRead) != Acad::eOk) return false;
    const bool ok = NodeCoatingArea(*node, m_dValue, m_strValueText, m_strErrorText);
    node->close();
    return ok;
}

// A washer is a block plate with a count of 1, so a node with four bolts gets four such rows
// added.
bool CNodeCalculator::AddWasherRow(double length, double width, double thickness, int steelCode) {
    return AddBlockPlateRow("垫板", length, width, thickness, steelCode, 1);
}

bool CNodeCalculator::AddBlockPlateRow(const CString& name, double length, double width, double thickness,
                                       int steelCode, int count) {
    CString l = FormatOneDecimal(length);
    const CString w = FormatOneDecimal(width), t = FormatOneDecimal(thickness);
    CString sizeText = t + "*" + w;
    CString weightFormula = sizeText + "*" + l + "*7.85/1e6";
    // Sizes in mm give kg: 100 × 100 × 20 is 200000 mm³, times 7.85e-6 is 1.57 kg. The weight uses
    // the unrounded sizes; the formula text shows them to one decimal.
    const double unitWeight = length * width * thickness * 7.85e-6;
    // All six faces in m²: for 100 × 100 × 20, (200 × 20 + 10000) × 2 × 1e-6 = 0.028.
    const double unitArea = ((length + width) * thickness + length * width) * 2 * 1e-6;
    m_result.AddSteelRow(name, kSecPlate, sizeText, steelCode, length, l, unitWeight, weightFormula, unitArea,
                         pv::mfc::FixedText(unitArea, 3), count, count * unitWeight, count * unitArea, "");
    return true;
}

// The node must be laid out, since its record is used here without a test; AddOwnSteelRows runs
// only when there is one.
void CNodeCalculator::AddPlateOfNode(const PvSteelNode& node, int index) {
    const CPlateLocalize* record = node.GetNodeLocalize()->GetPlate(index);
    const PvSteelPlate* plate = record && record->IsValid() ? record->GetRealPlate() : nullptr;
    if (plate == nullptr) return;
    double length = 0, width = 0;
    // A plate that cannot be measured is still booked, with zero length and width, so that its
    // material and thickness stay in the result. A failed surface likewise becomes 0.
    if (!PlateFaceSizes(*plate, length, width)) length = width = 0;
    double surface = 0;
    if (!plate->GetPlateSolidArea(surface, kSolidMode)) surface = 0;
    AddPlateRow(length, width, plate->GetThick(), surface, plate->GetMaterial(), plate->GetMatName());
}

bool CNodeCalculator::PlateFaceSizes(const PvSteelPlate& plate, double& length, double& width) {
    // An uncut plate's face is its sizes' rectangle, booked to the tenth as measured.
    if (plate.UncutFaceSizes(length, width) && RoundsClearOfTenthStep(length) && RoundsClearOfTenthStep(width))
        return true;
    // Reached when the plate gives no uncut sizes or when either size lies too near a rounding
    // step of a tenth; the outline is then measured from the plate's region.
    AcDbRegion* region = nullptr;
    if (!plate.GetPlateRegion(region, kSolidMode) || region == nullptr) {
        // A failed call may still have set the region, so it is freed here; deleting null does
        // nothing.
        delete region;
        ReportPlateProblem("获得板的region失败");
        return false;
    }
    // Frees the region on both the measured and the failed way out.
    const std::unique_ptr<AcDbRegion> owned(region);
    int status = 0;
    if (GetOuterRectSize(region, length, width, status)) return true;
    // The status tells a missing rectangle from the other failures, which share the second
    // message.
    ReportPlateProblem(status == kOuterRectNoRectangle ? "计算板时求外包矩形出错" : "计算板时未找到最大封闭");
    return false;
}

bool CNodeCalculator::PrepareParts() {
    {
        const OpenNode node(ObjectId());
        if (!node) return false;
        if (const CNodeLocalize* record = node.Record()) AddOwnSteelRows(node.Node(), *record);
        // Its own parts are unknown; the user's items of its kind are still booked.
        else
            LogProblem("节点未能在其构件上布置，板件和螺栓未计入，请检查构件后刷新节点");
    }
    // The flag tells the two steps apart: false here, true in PrepareBolts, so both must run for
    // all the user's items to be asked for.
    AddUserItems(false);
    return true;
}

bool CNodeCalculator::PrepareBolts() {
    {
        const OpenNode node(ObjectId());
        if (!node) return false;
        // A missing record is passed over silently here; PrepareParts puts it in the log.
        if (const CNodeLocalize* record = node.Record()) AddOwnBoltRows(*record);
    }
    AddUserItems(true);
    return true;
}

void CNodeCalculator::AddOwnSteelRows(const PvSteelNode& node, const CNodeLocalize& record) {
    for (int i = 0; i < record.GetLinkBarNum(); ++i) {
        const CLinkBarLocalize* link = record.GetLinkBar(i);
        const PvProfiledBar* bar = link ? link->GetRealLinkBar() : nullptr;
        if (bar == nullptr) continue;
        // Material code and name come from the bar's link-bar settings and are passed on
        // explicitly, where a member's own calculation passes null for both.
        const int code = bar->GetLinkBarMaterial();
        const CString name = bar->GetLinkBarMatName();
        AddBarSteelRows(bar, &code, &name);
    }
    for (int i = 0; i < record.GetPlateNum(); ++i) AddPlateOfNode(node, i);
    // Only the washers of the single bolts are booked here, as steel; the bolts themselves follow
    // in AddOwnBoltRows.
    for (int i = 0; i < record.GetBoltNum(); ++i) {
        const CBoltLocalize* link = record.GetBolt(i);
        if (const PvBolt* bolt = link ? link->GetRealBolt() : nullptr)
            AddWasherRow(bolt->GetDLen(), bolt->GetDWidth(), bolt->GetDThick(), bolt->GetDMaterial());
    }
}

void CNodeCalculator::AddOwnBoltRows(const CNodeLocalize& record) {
    // A group makes one row with its number of bolts, while each single bolt below makes a row of
    // count 1 with the fixed kind and grade.
    for (int i = 0; i < record.GetBoltGroupNum(); ++i) {
        const CBoltGroupLocalize* link = record.GetBoltGroup(i);
        if (const PvBoltGroup* group = link ? link->GetRealBoltGroup() : nullptr)
            m_result.AddBoltRow(group->GetMatName(), kGroupSteelCode, group->GetBoltType(), group->GetBoltGrade(),
                                group->GetDiam(), group->GetBoltLen(), group->GetBoltNum(), "");
    }
    for (int i = 0; i < record.GetBoltNum(); ++i) {
        const CBoltLocalize* link = record.GetBolt(i);
        if (const PvBolt* bolt = link ? link->GetRealBolt() : nullptr)
            m_result.AddBoltRow(bolt->GetMatName(), bolt->GetMaterial(), kSingleBoltKind, kSingleBoltGrade,
                                bolt->GetDiam(), bolt->GetLen(), 1, "");
    }
}
