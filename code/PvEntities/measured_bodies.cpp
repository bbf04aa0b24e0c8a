#include "PvEntities/MeasuredBodies.h"

#include <algorithm>

#include "PvEntities/SolidBody.h"
#include "PvEntities/SteelData.h"
#include "PvEntities/SteelNode.h"
#include "acdb/open_object.h"

namespace pventities {

namespace {

const PvSolidBody* SolidBodyOf(const PvSteelData* entity) {
    return entity != nullptr ? dynamic_cast<const PvSolidBody*>(entity->GetBody()) : nullptr;
}

// The entity's own body, then its parts' when it is a node (null where one has no
// solid body), into `bodies`.
void BodiesOf(const PvSteelData& entity, std::vector<const PvSolidBody*>& bodies) {
    bodies.assign(1, SolidBodyOf(&entity));
    if (const auto* node = dynamic_cast<const PvSteelNode*>(&entity)) {
        AcArray<PvSteelData*> parts;
        node->GetAllSubs(parts);
        for (int i = 0; i < parts.length(); ++i) bodies.push_back(SolidBodyOf(parts[i]));
    }
}

}  // namespace

AcDbObjectIdArray SolidsOnLoan::Note(const AcDbObjectIdArray& ids) {
    if (entries_.empty()) builtAtNote_ = PvSolidBody::SolidsBuilt();
    AcDbObjectIdArray unmeasured;
    std::vector<const PvSolidBody*> bodies;
    for (const AcDbObjectId& id : ids) {
        PvSteelData* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        BodiesOf(*entity, bodies);
        if (bodies.front() == nullptr || !bodies.front()->HasCurrentFigures()) unmeasured.append(id);
        Entry entry{id, bodies.size(), {}};
        for (std::size_t i = 0; i < bodies.size(); ++i)
            if (bodies[i] != nullptr && bodies[i]->HoldsSolids()) entry.held.push_back(i);
        entity->close();
        entries_.push_back(std::move(entry));
    }
    return unmeasured;
}

int SolidsOnLoan::Release() const {
    if (PvSolidBody::SolidsBuilt() == builtAtNote_) return 0;
    int released = 0;
    std::vector<const PvSolidBody*> bodies;
    for (const Entry& entry : entries_) {
        PvSteelData* entity = nullptr;
        if (acdbOpenObject(entity, entry.id, AcDb::kForRead) != Acad::eOk) continue;
        BodiesOf(*entity, bodies);
        // A node whose parts changed meanwhile is left as it is.
        if (bodies.size() == entry.bodies) {
            for (std::size_t i = 0; i < bodies.size(); ++i) {
                if (bodies[i] == nullptr || std::find(entry.held.begin(), entry.held.end(), i) != entry.held.end())
                    continue;
                bodies[i]->ReleaseSolids();
                ++released;
            }
        }
        entity->close();
    }
    return released;
}

}  // namespace pventities
