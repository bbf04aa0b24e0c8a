/*
 * Ties each drawing to one heap-allocated reactor and turns its notifications into work on steel
 * entities. A map keyed by database pointer owns the reactors, while the database is handed only
 * the raw pointer. Detaching therefore unregisters a reactor before erasing its map entry, which
 * deletes it. A modified bar has its nodes re-placed through a function pointer obtained from
 * PvSteelNode, and an erased steel entity drops its relations.
 */
#include "entity_reactor.h"

#include <map>
#include <memory>

#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"

namespace {

std::map<const AcDbDatabase*, std::unique_ptr<EntityDatabaseReactor>>& reactors() {
    static std::map<const AcDbDatabase*, std::unique_ptr<EntityDatabaseReactor>> byDatabase;
    return byDatabase;
}

}  // namespace

void EntityDatabaseReactor::objectAppended(const AcDbDatabase*, const AcDbObject*) {}

void EntityDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject* dbObj) {
    const PvProfiledBar* bar = PvProfiledBar::cast(dbObj);
    // Other modifications stop here, before the node list is fetched.
    if (bar == nullptr || !bar->IsLastChangeAffectNode()) return;
    const AcDbObjectIdArray nodes = bar->GetNodeIdArray();
    if (nodes.isEmpty() || PvSteelNode::GetStatus() == PvSteelNode::kReplaceOff) return;
    const RePlaceNodeOnNodeIdFn replace = PvSteelNode::GetReplaceNodeOnNodeIdPtr();
    // An undo restores the nodes itself.
    if (replace == nullptr || bar->isUndoing()) return;
    const AcDbObjectId barId = bar->objectId();
    for (int i = 0; i < nodes.length(); ++i) replace(nodes[i], barId);
}

void EntityDatabaseReactor::objectErased(const AcDbDatabase*, const AcDbObject* dbObj, Adesk::Boolean) {
    if (PvSteelData* entity = PvSteelData::cast(dbObj)) entity->RemoveRelations();
}

void EntityDatabaseReactor::goodbye(const AcDbDatabase* db) {
    // The drawing is going away and takes its reactor list with it.
    reactors().erase(db);
}

namespace pventities {

void AttachReactor(AcDbDatabase* db) {
    if (db == nullptr || reactors().count(db) != 0) return;
    auto reactor = std::make_unique<EntityDatabaseReactor>();
    // The pointer stays valid after the move below, since moving the unique_ptr doesn't relocate
    // the reactor.
    db->addReactor(reactor.get());
    reactors()[db] = std::move(reactor);
}

void DetachReactor(AcDbDatabase* db) {
    auto it = reactors().find(db);
    if (it == reactors().end()) return;
    db->removeReactor(it->second.get());
    reactors().erase(it);
}

void DetachAllReactors() {
    // Keys are const because goodbye looks them up by a const pointer; removeReactor needs the
    // cast.
    for (auto& [db, reactor] : reactors()) const_cast<AcDbDatabase*>(db)->removeReactor(reactor.get());
    reactors().clear();
}

}  // namespace pventities
