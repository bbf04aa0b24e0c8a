/*
 * Reduces the state of a member or node and of the objects it meets to two maxima and a thickness,
 * and lets a coating area be reused only on an exact match. The state functions open related
 * objects for reading and close them again; one that cannot be read leaves no state, so no kept
 * area can match. Keeping and looking up share one static store, which answers only between
 * OpenKeptAreas and CloseKeptAreas. A lookup needs a state worked out from the objects as they are
 * now, as AreaKeptForObject does.
 */
#include "kept_coating_areas.h"

#include <algorithm>
#include <map>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvProfiles/SteelSec.h"
#include "acdb/open_object.h"

namespace quantityrun {

namespace {

// What the state of one object adds to a coating state.
void AddObject(const PvSteelData& object, CoatingState& state) {
    // One number stands for all the objects: marks 12, 40 and 31 give 40. Comparing states
    // therefore relies on a changed object getting a mark above the earlier ones.
    state.changeMark = std::max<unsigned long long>(state.changeMark, object.ShapeChangeMark());
}

bool AddNode(const AcDbObjectId& id, CoatingState& state) {
    PvSteelNode* node = nullptr;
    if (acdbOpenObject(node, id, AcDb::kForRead) != Acad::eOk) return false;
    AddObject(*node, state);
    node->close();
    return true;
}

// A bar's solids are those of its section, placed and cut: by its own cuts and by those
// its nodes' records hold for it.
bool AddBar(const PvProfiledBar& bar, CoatingState& state) {
    const PvSteelSec* section = bar.GetSteelSec();
    if (section == nullptr) return false;
    AddObject(bar, state);
    state.sectionRevision = std::max(state.sectionRevision, section->Revision());
    for (int i = 0; i < bar.GetLocalizeNum(); ++i) {
        const CNodeLocalize* record = bar.GetNodeLocalize(i);
        // An empty record is passed over, but a node that cannot be opened voids the whole state.
        if (record != nullptr && !AddNode(record->GetRealNodeId(), state)) return false;
    }
    return true;
}

struct Kept {
    CoatingState state;
    KeptCoatingArea area;
};

// The areas kept, for the objects of one drawing.
struct Store {
    bool inRun = false;
    const AcDbDatabase* database = nullptr;
    std::map<AcDbObjectId, Kept> areas;
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

std::optional<CoatingState> MemberCoatingState(const PvProfiledBar& bar) {
    CoatingState state;
    // A bar without a readable thickness counts as 0, so two such states still compare equal.
    if (!bar.GetTucengThick(state.thickness)) state.thickness = 0;
    if (!AddBar(bar, state)) return std::nullopt;
    return state;
}

std::optional<CoatingState> NodeCoatingState(const PvSteelNode& node) {
    CoatingState state;
    AddObject(node, state);
    const CNodeLocalize* record = node.GetNodeLocalize();
    for (int i = 0; record != nullptr && i < record->GetMemberNum(); ++i) {
        const CMemberLocalize* member = record->GetMember(i);
        if (member == nullptr) continue;
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, member->GetRealMemberId(), AcDb::kForRead) != Acad::eOk) return std::nullopt;
        const bool added = AddBar(*bar, state);
        bar->close();
        if (!added) return std::nullopt;
    }
    return state;
}

void OpenKeptAreas() { TheStore().inRun = true; }

// Only the flag falls; the areas stay for the next run.
void CloseKeptAreas() { TheStore().inRun = false; }

std::optional<KeptCoatingArea> KeptArea(const AcDbObjectId& object, const CoatingState& state) {
    const Store& store = TheStore();
    if (!store.inRun || store.database != object.database()) return std::nullopt;
    const auto found = store.areas.find(object);
    if (found == store.areas.end() || !(found->second.state == state)) return std::nullopt;
    return found->second.area;
}

void KeepArea(const AcDbObjectId& object, const CoatingState& state, double value, const CString& text) {
    Store& store = TheStore();
    if (!store.inRun) return;
    // One drawing's areas at a time: the first area kept for another drawing drops the old ones,
    // while a mere lookup there leaves them.
    if (store.database != object.database()) {
        store.areas.clear();
        store.database = object.database();
    }
    store.areas[object] = {state, {value, text}};
}

bool AreaKeptForObject(const AcDbObjectId& object) {
    if (!TheStore().inRun) return false;
    std::optional<CoatingState> state;
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, object, AcDb::kForRead) == Acad::eOk) {
        state = MemberCoatingState(*bar);
        // Closed before the lookup, which needs only the id and the state.
        bar->close();
    } else {
        PvSteelNode* node = nullptr;
        if (acdbOpenObject(node, object, AcDb::kForRead) != Acad::eOk) return false;
        state = NodeCoatingState(*node);
        node->close();
    }
    return state && KeptArea(object, *state);
}

}  // namespace quantityrun
