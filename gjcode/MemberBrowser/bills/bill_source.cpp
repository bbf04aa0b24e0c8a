/*
 * Answers the bill code's questions about components from the model loaded in the program. Most
 * answers pass an id straight to a CFaceUser or CIFloorData static call and hand back what it
 * fills in. The kinds of a whole selection are instead found by one walk of the model tree, which
 * indexes nodes by id before the ids are looked up. The source holds no data of its own, so one
 * shared instance serves every caller.
 */
#include "bill_source.h"

#include <deque>
#include <unordered_map>

#include "MemberModel/ResultQuery.h"

#include "PvProjectStore/FloorData.h"
#include "mfc/number_text.h"

namespace memberbrowser::bills {

// The plain way, with separate questions for each id. HasAccessories is asked only of graphic
// components, so the flag stays false for the others.
std::vector<IBillSource::Kind> IBillSource::KindsOf(const std::vector<long>& ids) const {
    std::vector<Kind> kinds;
    kinds.reserve(ids.size());
    for (const long id : ids) {
        Kind kind;
        kind.graphic = IsGraphic(id);
        kind.hasAccessories = kind.graphic && HasAccessories(id);
        kinds.push_back(kind);
    }
    return kinds;
}

namespace {

bool IsComponentKind(int kind) { return kind == PV_USERCOM || kind == PV_PICCOM || kind == PV_ACCPICCOM; }

// Children that are no IObBase, null ones included, are dropped by the cast, so callers can
// dereference every pointer returned.
std::vector<const MEMBERMODEL::IObBase*> ChildNodes(const MEMBERMODEL::IObBase& node) {
    CObArray children;
    node.GetChildren(children);
    std::vector<const MEMBERMODEL::IObBase*> nodes;
    for (CObject* child : children)
        if (const auto* childNode = dynamic_cast<const MEMBERMODEL::IObBase*>(child)) nodes.push_back(childNode);
    return nodes;
}

// As the model's CComposite::ContainsKind: the node or a child is of the kind, or a child
// that is no component contains one.
bool ContainsKind(const MEMBERMODEL::IObBase& node, int kind) {
    if (node.GetKind() == kind) return true;
    // A component child is tested by its own kind but not entered. The starting node is entered
    // even when it is a component, which lets a graphic component be searched for its accessories.
    for (const MEMBERMODEL::IObBase* child : ChildNodes(node))
        if (child->GetKind() == kind || (!IsComponentKind(child->GetKind()) && ContainsKind(*child, kind))) return true;
    return false;
}

// The nodes of the tree by id, met as the model's search by id meets them (breadth first,
// not into components: the first node of an id keeps it).
std::unordered_map<long, const MEMBERMODEL::IObBase*> NodesById() {
    std::unordered_map<long, const MEMBERMODEL::IObBase*> byId;
    const auto* root = dynamic_cast<const MEMBERMODEL::IObBase*>(IResultQuery::GetBuildObj());
    if (!root) return byId;
    std::deque<const MEMBERMODEL::IObBase*> work{root};
    while (!work.empty()) {
        const MEMBERMODEL::IObBase* node = work.front();
        work.pop_front();
        // A component is indexed before its children are skipped, so it can be found by id while
        // the nodes inside it cannot.
        byId.try_emplace(node->GetID(), node);
        if (IsComponentKind(node->GetKind())) continue;
        for (const MEMBERMODEL::IObBase* child : ChildNodes(*node)) work.push_back(child);
    }
    return byId;
}

class LoadedModelSource final : public IBillSource {
public:
    bool IsGraphic(long id) const override { return CFaceUser::IsTypeObject(id, PV_PICCOM); }
    bool HasAccessories(long id) const override { return CFaceUser::IsHasTypeObject(id, PV_ACCPICCOM); }
    // The result must match ids by position, because CBillRowSet::Components reads kinds[k] for
    // component k. A repeated id gets its own entry, and an id not in the tree gets a default
    // Kind. The node pointers are used only within this call.
    std::vector<Kind> KindsOf(const std::vector<long>& ids) const override {
        const auto byId = NodesById();
        std::vector<Kind> kinds;
        kinds.reserve(ids.size());
        for (const long id : ids) {
            Kind kind;
            const auto found = byId.find(id);
            if (found != byId.end()) {
                kind.graphic = found->second->GetKind() == PV_PICCOM;
                kind.hasAccessories = kind.graphic && ContainsKind(*found->second, PV_ACCPICCOM);
            }
            kinds.push_back(kind);
        }
        return kinds;
    }
    void InstancePositions(long id, CStringArray& out) const override { CFaceUser::GetPicPosition1(id, out); }
    void OwnPositions(long id, CStringArray& out) const override { CFaceUser::GetPicPosition(id, out); }
    void InstanceHandles(long id, CStringArray& out) const override { CFaceUser::GetPicHandle1(id, out); }
    void AllHandles(long id, CStringArray& out) const override { CFaceUser::GetPicHandle(id, out); }
    void AttributeGroups(long id, CStringArray& out) const override { CFaceUser::GetPicAttName(id, &out); }
    // One call fills steel, bolts and items together; the lists not asked for are dropped here and
    // in GraphicBoltRows.
    void GraphicSteelRows(long id, CStringArray& out) const override {
        CStringArray bolts;
        CStringArray items;
        CFaceUser::GetPicComponent(id, &out, &bolts, &items);
    }
    void GraphicBoltRows(long id, CStringArray& out) const override {
        CStringArray steel;
        CStringArray items;
        CFaceUser::GetPicComponent(id, &steel, &out, &items);
    }
    void GridRows(long id, PVComType kind, CStringArray& out) const override { CFaceUser::GetGjStrAry(id, kind, &out); }
    double SingleWeight(long id) const override { return CFaceUser::GetSingleWeight1(id); }
    double SingleArea(long id) const override { return CFaceUser::GetSingleArea1(id); }
    // The model writes a hand-entered component's formula over all its pieces; the bill
    // multiplies by the pieces itself, so it takes the one piece's figure.
    CString WeightFormula(long id, bool graphic) const override {
        // For a single weight of 12.125 and a multiplier of 3, the row set appends "*3" to give
        // "12.125*3" beside a quantity of 36.375.
        return graphic ? CFaceUser::GetWeightFormulal(id) : pv::mfc::FixedText(SingleWeight(id), 3);
    }
    CString AreaFormula(long id, bool graphic) const override {
        return graphic ? CFaceUser::GetAreaFormulal(id) : pv::mfc::FixedText(SingleArea(id), 3);
    }
    // Also asked for folder ids: a component of 2 pieces in a picked folder of 3 is billed as 6.
    int PieceCount(long id) const override { return CFaceUser::GetUserObjCount(id); }

    CString ProjectMaterial(const CString& kindName) const override {
        CString material;
        CIFloorData::GetGJCZInfo(kindName, material);
        return material;
    }
    void ProjectBoltDefaults(CString& boltKind, CString& boltGrade) const override {
        CIFloorData::GetGJDJInfo(boltKind, boltGrade);
    }
};

}  // namespace

// Built on the first call and kept until the program ends, so a row set can hold the reference.
const IBillSource& LoadedModel() {
    static const LoadedModelSource source;
    return source;
}

}  // namespace memberbrowser::bills
