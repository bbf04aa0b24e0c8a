#include "QuantityRun/CoatingArea.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "PvEntities/BodyBatch.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvToolbox/PVToolKit.h"
#include "PvToolbox/SolidTools.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "acsolid/solid3d.h"
#include "contacts_ahead.h"
#include "kept_coating_areas.h"
#include "kept_face_solids.h"
#include "solid_modes.h"
#include "solids_ahead.h"

namespace {

using namespace quantityrun;

// The area of one contact: the intersection of this side's solid with the other side's.
// `acceptZero`: a contact of no area is an answer, not a failure.
double CoveredArea(CMemberLocalize& record, ModeSolids& other, const std::function<ModeSolid(SolidMode)>& thisSide,
                   bool acceptZero) {
    if (record.HasCaledCommonArea()) return record.GetCommonArea();
    double covered = 0;
    const bool found = other.TryModes([&](SolidMode mode, const std::function<bool()>& last) {
        // Worked out ahead from the same solids.
        if (const std::optional<double> ahead = ContactAhead(record, mode)) {
            covered = *ahead;
            return covered > 0 || (acceptZero && covered >= 0);
        }
        ModeSolid mine = thisSide(mode);
        if (!mine.solid || (mine.errors > 0 && !last())) return false;
        AcDb3dSolid* first = mine.solid.release();
        int errors = 0;
        pventities::WaitForJobsInFlight();  // the solids may share shapes the pool's jobs read
        const Solid common(SolidIntersect(first, other.Of(mode).solid.get(), errors));
        if (errors > 0 && !last()) return false;
        covered = SkinFacesArea(common.get());
        return covered > 0 || (acceptZero && covered >= 0);
    });
    if (!found) return 0;
    record.SetCommonArea(covered);
    record.SetHasCaledCommonArea(true);
    return covered;
}

CString AreaText(double whole, double covered) {
    CString text;
    if (covered >= 0.001)
        text.Format("%.3f(实体面积) - %.3f(遮盖面积)", whole, covered);
    else
        text.Format("%.3f(实体面积)", whole - covered);
    return text;
}

bool Fail(const char* reason, double& value, CString& error) {
    value = 0;
    error = reason;
    acutPrintf("%s\n", reason);
    return false;
}

void ForgetNode(const PvSteelNode& node) {
    if (CNodeLocalize* record = node.GetNodeLocalize())
        for (int i = 0; i < record->GetMemberNum(); ++i)
            if (CMemberLocalize* member = record->GetMember(i)) member->ForgetCommonArea();
}

}  // namespace

namespace {

// The area of the object as an earlier run measured it, while nothing it depends on has
// changed; `measure` otherwise, kept for the next runs when it succeeds.
template <class T>
bool KeptOrMeasured(const T& object, std::optional<CoatingState> (*stateOf)(const T&), double& value, CString& text,
                    const std::function<bool()>& measure) {
    if (const std::optional<CoatingState> state = stateOf(object)) {
        if (const std::optional<KeptCoatingArea> kept = KeptArea(object.objectId(), *state)) {
            value = kept->value;
            text = kept->text;
            return true;
        }
    }
    if (!measure()) return false;
    // The state after measuring: the solids it built are kept with the objects.
    if (const std::optional<CoatingState> state = stateOf(object)) KeepArea(object.objectId(), *state, value, text);
    return true;
}

bool MeasureNodeCoatingArea(const PvSteelNode& node, double& value, CString& text, CString& error) {
    value = 0;
    CNodeLocalize* record = node.GetNodeLocalize();
    if (record == nullptr) return Fail("节点未能在其构件上布置，涂层面积按0计", value, error);
    ModeSolids own([&node](SolidMode mode) { return NodeSolid(node, mode); });
    if (!own.Any()) return Fail("计算节点合并实体出错", value, error);

    double covered = 0;
    for (int i = 0; i < record->GetMemberNum(); ++i) {
        CMemberLocalize* member = record->GetMember(i);
        PvProfiledBar* bar = member ? member->GetRealMember() : nullptr;
        if (bar == nullptr) continue;
        const bool waited = !member->HasCaledCommonArea();
        covered += CoveredArea(
            *member, own, [bar](SolidMode mode) { return KeptOrNewFaceSolid(*bar, mode); }, true);
        if (waited) ReleaseFaceSolids(bar->objectId());
    }
    // The area of the first mode tried; of the precise solid when the simple one has none.
    const auto area = [&node, &own](SolidMode mode) {
        if (const std::optional<double> ahead = NodeAreaAhead(node.objectId(), mode)) return *ahead;
        pventities::WaitForJobsInFlight();
        return SolidArea(own.Of(mode).solid.get());
    };
    const bool simpleFirst = own.Usable(kSimpleSolidMode);
    double whole = area(simpleFirst ? kSimpleSolidMode : kPreciseSolidMode);
    if (whole <= 0 && simpleFirst && own.Usable(kPreciseSolidMode)) whole = area(kPreciseSolidMode);
    whole *= 1e-6;
    value = whole - covered;
    text = AreaText(whole, covered);
    return true;
}

bool MeasureMemberCoatingArea(const PvProfiledBar& bar, double& value, CString& text, CString& error) {
    value = 0;
    double thickness = 0;
    if (!bar.GetTucengThick(thickness)) thickness = 0;
    // The coating solid is a thin skin over the coated faces: half its area is theirs.
    // The precise one made ahead gives its area; a bar without it tries the simple one.
    const std::optional<CoatingSkinAhead> ahead = CoatingSkinOf(bar.objectId(), thickness);
    double whole = 0;
    if (ahead && ahead->area) {
        whole = *ahead->area;
    } else {
        int errors = 0;
        pventities::WaitForJobsInFlight();  // the skin is made of pieces the pool's jobs may read
        Solid coating(ahead ? nullptr : bar.GetOffsetSolid(thickness, kPreciseSolidMode, &errors));
        if (!coating) coating.reset(bar.GetOffsetSolid(thickness, kSimpleSolidMode, &errors));
        if (!coating) return Fail("计算型钢涂层厚度实体出错", value, error);
        whole = SkinFacesArea(coating.get());
    }
    value = whole;
    // The faces' solids are built only for a member that meets a node.
    ModeSolids own([&bar](SolidMode mode) { return FaceSolid(bar, mode); });
    double covered = 0;
    int waitingNodes = 0;  // whose contact came out empty: they intersect it again
    for (int i = 0; i < bar.GetLocalizeNum(); ++i) {
        CNodeLocalize* nodeRecord = bar.GetNodeLocalize(i);
        CMemberLocalize* member = nodeRecord ? bar.GetMemberLocalize(i) : nullptr;
        if (member == nullptr) continue;
        // Without a solid of its faces a member keeps its whole coating.
        if (!own.Any()) break;
        PvSteelNode* node = nullptr;
        if (!member->HasCaledCommonArea()) {
            if (acdbOpenObject(node, nodeRecord->GetRealNodeId(), AcDb::kForRead) != Acad::eOk) continue;
            node->close();  // read after closing, as the other solids of the drawing are
        }
        covered += CoveredArea(
            *member, own, [node](SolidMode mode) { return NodeSolid(*node, mode); }, false);
        // A contact worked out ahead is taken from there by the node too.
        if (!member->HasCaledCommonArea() && !ContactAhead(*member, kSimpleSolidMode)) ++waitingNodes;
    }
    KeepFaceSolids(bar.objectId(), own, waitingNodes);
    value = whole - covered;
    text = AreaText(whole, covered);
    return true;
}

}  // namespace

bool NodeCoatingArea(const PvSteelNode& node, double& value, CString& text, CString& error) {
    value = 0;
    return KeptOrMeasured(node, NodeCoatingState, value, text,
                          [&] { return MeasureNodeCoatingArea(node, value, text, error); });
}

bool MemberCoatingArea(const PvProfiledBar& bar, double& value, CString& text, CString& error) {
    value = 0;
    return KeptOrMeasured(bar, MemberCoatingState, value, text,
                          [&] { return MeasureMemberCoatingArea(bar, value, text, error); });
}

void ClearCoveredAreas() {
    AcDbObjectIdArray nodes;
    PVToolKit::SelectEntity(nodes, "", "PVSTEELNODE");
    for (int i = 0; i < nodes.length(); ++i) {
        PvSteelNode* node = nullptr;
        if (acdbOpenObject(node, nodes[i], AcDb::kForRead) != Acad::eOk) continue;
        ForgetNode(*node);
        node->close();
    }
}

void ForgetCoveredAreas(const AcDbObjectId& changed) {
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, changed, AcDb::kForRead) == Acad::eOk) {
        for (int i = 0; i < bar->GetLocalizeNum(); ++i)
            if (CMemberLocalize* member = bar->GetMemberLocalize(i)) member->ForgetCommonArea();
        bar->close();
        return;
    }
    PvSteelNode* node = nullptr;
    if (acdbOpenObject(node, changed, AcDb::kForRead) == Acad::eOk) {
        ForgetNode(*node);
        node->close();
    }
}
