#include "MemberModel/IdLookupScope.h"

#include <unordered_map>

#include "id_lookup.h"
#include "node_base.h"
#include "win32/lasting_global.h"

namespace {

struct LookupState {
    int scopes = 0;
    bool built = false;
    std::unordered_map<long, CPvStlbarBase*> byId;
};

// Never destroyed: the tree's nodes drop the map as they go, and the tree itself may be
// freed after this file's statics at the program's end. It sits in the library's own
// storage, and the library's unload gives back what the map holds.
LookupState& State() {
    static pv::LastingGlobal<LookupState> state;
    return *state;
}

struct StateRelease {
    ~StateRelease() {
        LookupState& state = State();
        std::unordered_map<long, CPvStlbarBase*>().swap(state.byId);
        state.built = false;
    }
};
const StateRelease stateRelease;

// The same order as the tree's breadth-first search, so that the first node met keeps
// an id should two ever share one.
void Build(CComposite& root, std::unordered_map<long, CPvStlbarBase*>& byId) {
    byId.clear();
    root.VisitBreadthFirst(true, [&byId](CPvStlbarBase& node) { byId.try_emplace(node.GetID(), &node); });
}

}  // namespace

CIdLookupScope::CIdLookupScope() { ++State().scopes; }

CIdLookupScope::~CIdLookupScope() {
    LookupState& state = State();
    if (--state.scopes > 0) return;
    state.byId.clear();
    state.built = false;
}

namespace id_lookup {

bool Active() { return State().scopes > 0; }

CPvStlbarBase* Find(CComposite& root, long id) {
    LookupState& state = State();
    if (state.scopes <= 0) return nullptr;
    if (!state.built) {
        Build(root, state.byId);
        state.built = true;
    }
    const auto found = state.byId.find(id);
    // A node renumbered since the map was built no longer answers to its old id.
    return found == state.byId.end() || found->second->GetID() != id ? nullptr : found->second;
}

void Drop() {
    LookupState& state = State();
    if (!state.built) return;
    state.byId.clear();
    state.built = false;
}

}  // namespace id_lookup
