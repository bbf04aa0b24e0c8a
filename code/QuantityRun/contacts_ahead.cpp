#include "contacts_ahead.h"

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "PvEntities/BodyBatch.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvToolbox/SolidTools.h"
#include "acdb/open_object.h"
#include "solid_modes.h"

namespace quantityrun {

namespace {

// Present while a run keeps contacts worked out ahead.
std::optional<std::unordered_map<const CMemberLocalize*, double>>& Store() {
    static std::optional<std::unordered_map<const CMemberLocalize*, double>> store;
    return store;
}

struct Contact {
    CMemberLocalize* record;
    Solid face;
    std::optional<double> covered;  // set where the job runs, when it had no errors
};

// One node's solid with the contacts it is intersected with: a job of its own, so that
// no solid is read on two threads (a boolean may touch its arguments' tolerances).
struct NodeContacts {
    AcDbObjectId node;
    std::vector<CMemberLocalize*> records;
    Solid solid;
    std::vector<Contact> contacts;
};

// The unsettled contacts of the objects, by node in the order first met; each contact once.
std::vector<NodeContacts> ContactsOf(const AcDbObjectId* ids, int count) {
    std::vector<NodeContacts> byNode;
    std::map<AcDbObjectId, std::size_t> nodeIndex;
    std::set<const CMemberLocalize*> seen;
    auto add = [&](CMemberLocalize* record, const AcDbObjectId& node) {
        if (record == nullptr || record->HasCaledCommonArea() || Store()->count(record) > 0 || !seen.insert(record).second)
            return;
        const auto [at, added] = nodeIndex.emplace(node, byNode.size());
        if (added) byNode.push_back({node, {}, nullptr, {}});
        byNode[at->second].records.push_back(record);
    };
    for (int i = 0; i < count; ++i) {
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, ids[i], AcDb::kForRead) == Acad::eOk) {
            for (int k = 0; k < bar->GetLocalizeNum(); ++k)
                if (const CNodeLocalize* node = bar->GetNodeLocalize(k))
                    add(bar->GetMemberLocalize(k), node->GetRealNodeId());
            bar->close();
            continue;
        }
        PvSteelNode* node = nullptr;
        if (acdbOpenObject(node, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        if (const CNodeLocalize* record = node->GetNodeLocalize())
            for (int k = 0; k < record->GetMemberNum(); ++k) add(record->GetMember(k), ids[i]);
        node->close();
    }
    return byNode;
}

// The simple-mode solids of each node and of its members' faces, as the coating areas
// would build them; a contact whose solids have errors is left out.
void BuildSolids(std::vector<NodeContacts>& byNode) {
    for (NodeContacts& group : byNode) {
        PvSteelNode* node = nullptr;
        if (acdbOpenObject(node, group.node, AcDb::kForRead) != Acad::eOk) continue;
        node->close();  // read after closing, as the coating areas read it
        ModeSolid made = NodeSolid(*node, 0);
        if (!made.solid || made.errors > 0) continue;
        group.solid = std::move(made.solid);
        for (CMemberLocalize* record : group.records) {
            const PvProfiledBar* bar = record->GetRealMember();
            if (bar == nullptr) continue;
            ModeSolid face = FaceSolid(*bar, 0);
            if (face.solid && face.errors <= 0) group.contacts.push_back({record, std::move(face.solid), {}});
        }
    }
}

// The node's solid intersected with each face, first the node as the member's coating
// area does.
void Intersect(NodeContacts& group) {
    for (Contact& contact : group.contacts) {
        AcDb3dSolid* first = group.solid->sharedCopy();
        int errors = 0;
        const Solid common(SolidIntersect(first, contact.face.get(), errors));
        if (errors == 0) contact.covered = SkinFacesArea(common.get());
    }
}

}  // namespace

void OpenContactsAhead() { Store().emplace(); }

void CloseContactsAhead() { Store().reset(); }

void IntersectContactsAhead(const AcDbObjectId* ids, int count, int threads) {
    if (!Store() || ids == nullptr || count <= 0) return;
    std::vector<NodeContacts> byNode = ContactsOf(ids, count);
    BuildSolids(byNode);
    pventities::RunOnThreads(byNode.size(), threads, [&byNode](std::size_t i) {
        try {
            if (byNode[i].solid) Intersect(byNode[i]);
        } catch (...) {
            // Kernel failures come back as errors; anything else (memory) leaves the
            // node's contacts to the coating areas.
        }
    });
    for (const NodeContacts& group : byNode)
        for (const Contact& contact : group.contacts)
            if (contact.covered) (*Store())[contact.record] = *contact.covered;
}

std::optional<double> SimpleContactAhead(const CMemberLocalize& record) {
    if (!Store()) return std::nullopt;
    const auto found = Store()->find(&record);
    if (found == Store()->end()) return std::nullopt;
    return found->second;
}

}  // namespace quantityrun
