#include "contacts_ahead.h"

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "PvEntities/BodyBatch.h"
#include "PvEntities/MeasuredBodies.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvToolbox/SolidTools.h"
#include "acdb/extents.h"
#include "acdb/open_object.h"
#include "node_reach.h"
#include "solid_modes.h"
#include "solids_ahead.h"

namespace quantityrun {

namespace {

// What a contact's intersection gave in each mode, when worked out ahead.
struct Ahead {
    std::optional<double> simple;
    std::optional<double> precise;
};

// A contact by its node and its member: a record is found again whatever becomes of
// the memory it lives in.
using ContactKey = std::pair<AcDbObjectId, AcDbObjectId>;

std::optional<ContactKey> KeyOf(const CMemberLocalize& record) {
    const CNodeLocalize* node = record.GetNodeLocalize();
    if (node == nullptr) return std::nullopt;
    return ContactKey{node->GetRealNodeId(), record.GetRealMemberId()};
}

// Present while a run keeps contacts worked out ahead.
std::optional<std::map<ContactKey, Ahead>>& ContactsStore() {
    static std::optional<std::map<ContactKey, Ahead>> store;
    return store;
}

struct Contact {
    CMemberLocalize* record;
    pventities::SolidJob face;  // the member's face solid, made where the job runs
    std::optional<double> covered;  // set where the job runs
    // The face solid when no boolean read it (a boolean may adjust its arguments'
    // tolerances): the member's face solid made ahead, kept for its coating area.
    std::optional<ModeSolid> unread;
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
        if (record == nullptr || record->HasCaledCommonArea() || !seen.insert(record).second) return;
        const std::optional<ContactKey> key = KeyOf(*record);
        if (!key || ContactsStore()->count(*key) > 0) return;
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

// Each contact of the node worked out (node_reach.h), its face made here, so that no solid
// is read on two threads (a boolean may touch its arguments' tolerances); a failed
// intersection is left to the coating areas, which try again. A face no boolean read is
// handed back for its coating area.
void Intersect(NodeContacts& group) {
    NodeReach reach(*group.solid);
    for (Contact& contact : group.contacts) {
        int faceErrors = static_cast<int>(Acad::eOk);
        Solid face(contact.face(faceErrors));
        bool read = false;
        const std::optional<double> common =
            face && faceErrors <= 0 ? reach.CommonArea(*face, read) : std::optional<double>();
        if (common) contact.covered = SkinFacesArea(*common);
        if (!read) contact.unread = ModeSolid{std::move(face), faceErrors};
    }
}

// The simple solid of the node (made ahead) and the jobs of its members' faces, as the
// coating areas would build them, leaving out what they would not intersect there: a
// node's solid with errors; a face with errors is left out where the job runs. False
// when the node has nothing to intersect.
bool PrepareSolids(NodeContacts& group) {
    PvSteelNode* node = nullptr;
    if (acdbOpenObject(node, group.node, AcDb::kForRead) != Acad::eOk) return false;
    node->close();  // read after closing, as the coating areas read it
    ModeSolid made = NodeSolid(*node, kSimpleSolidMode);
    if (!made.solid || made.errors > 0) return false;
    group.solid = std::move(made.solid);
    for (CMemberLocalize* record : group.records) {
        const PvProfiledBar* bar = record->GetRealMember();
        if (bar == nullptr) continue;
        if (pventities::SolidJob face = bar->PrepareFaceSolidUnite(kSimpleSolidMode))
            group.contacts.push_back({record, std::move(face), {}, {}});
    }
    return true;
}

// The nodes' solids taken from those made ahead, the faces and the intersections made on
// the pool, each node's as soon as its faces are prepared, in the simple mode. The precise
// mode's solids are the simple mode's shapes (solids_ahead.h): a contact that covers
// nothing in one covers nothing in the other, which a member's coating area tries next,
// so that is kept without intersecting again.
void IntersectSimple(std::vector<NodeContacts>& byNode, int threads) {
    pventities::JobStream stream(threads);
    for (NodeContacts& group : byNode) {
        if (!PrepareSolids(group)) continue;
        stream.Add([&group] {
            try {
                Intersect(group);
            } catch (...) {
                // Kernel failures come back as errors; anything else (memory) leaves the
                // node's contacts to the coating areas.
            }
        });
    }
    stream.Finish();
    for (NodeContacts& group : byNode) {
        for (Contact& contact : group.contacts) {
            if (contact.unread) KeepFaceSolidAhead(contact.record->GetRealMemberId(), std::move(*contact.unread));
            if (!contact.covered) continue;
            Ahead& ahead = (*ContactsStore())[*KeyOf(*contact.record)];
            ahead.simple = *contact.covered;
            if (*contact.covered == 0) ahead.precise = 0;
        }
    }
}

// What the objects' coating areas and their contacts' intersections measure in the
// simple mode: the objects' own solids (a node's, a member's face solid when it meets a
// node and its coating skin) and the solids of the nodes their contacts meet.
SolidsWanted SolidsOf(const AcDbObjectId* ids, int count, const std::vector<NodeContacts>& byNode) {
    SolidsWanted wanted;
    for (int i = 0; i < count; ++i) {
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, ids[i], AcDb::kForRead) == Acad::eOk) {
            bool meetsNode = false;
            for (int k = 0; k < bar->GetLocalizeNum() && !meetsNode; ++k)
                meetsNode = bar->GetNodeLocalize(k) != nullptr;
            bar->close();
            if (meetsNode) wanted.faces.push_back(ids[i]);
            wanted.coatings.push_back(ids[i]);
            continue;
        }
        PvSteelNode* node = nullptr;
        if (acdbOpenObject(node, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        node->close();
        wanted.nodes.push_back(ids[i]);
    }
    for (const NodeContacts& group : byNode) wanted.nodes.push_back(group.node);
    return wanted;
}

}  // namespace

void OpenContactsAhead() { ContactsStore().emplace(); }

void CloseContactsAhead() { ContactsStore().reset(); }

void IntersectContactsAhead(const AcDbObjectId* ids, int count, int threads, pventities::SolidsOnLoan* lent) {
    if (!ContactsStore() || ids == nullptr || count <= 0) return;
    BeginSolidsAhead();
    std::vector<NodeContacts> byNode = ContactsOf(ids, count);
    if (lent != nullptr) {
        AcDbObjectIdArray nodes;
        for (const NodeContacts& group : byNode) nodes.append(group.node);
        lent->Note(nodes);
    }
    // The nodes' solids and the coating skins first; the members' face solids once the
    // contacts' jobs have handed back those no boolean read (most faces only touch their
    // nodes), so that each is made once.
    SolidsWanted wanted = SolidsOf(ids, count, byNode);
    SolidsWanted faces;
    faces.faces.swap(wanted.faces);
    MakeSolidsAhead(wanted, kSimpleSolidMode, threads);
    IntersectSimple(byNode, threads);
    MakeSolidsAhead(faces, kSimpleSolidMode, threads);
}

std::optional<double> ContactAhead(const CMemberLocalize& record, SolidMode mode) {
    const std::optional<ContactKey> key = ContactsStore() ? KeyOf(record) : std::nullopt;
    if (!key) return std::nullopt;
    const auto found = ContactsStore()->find(*key);
    if (found == ContactsStore()->end()) return std::nullopt;
    return mode == kSimpleSolidMode ? found->second.simple : found->second.precise;
}

}  // namespace quantityrun
