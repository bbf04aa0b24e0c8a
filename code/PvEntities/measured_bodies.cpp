#include "PvEntities/MeasuredBodies.h"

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
// solid body).
std::vector<const PvSolidBody*> BodiesOf(const PvSteelData& entity) {
    std::vector<const PvSolidBody*> bodies{SolidBodyOf(&entity)};
    if (const auto* node = dynamic_cast<const PvSteelNode*>(&entity)) {
        AcArray<PvSteelData*> parts;
        node->GetAllSubs(parts);
        for (int i = 0; i < parts.length(); ++i) bodies.push_back(SolidBodyOf(parts[i]));
    }
    return bodies;
}

}  // namespace

AcDbObjectIdArray SolidsOnLoan::Note(const AcDbObjectIdArray& ids) {
    AcDbObjectIdArray unmeasured;
    for (const AcDbObjectId& id : ids) {
        PvSteelData* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        const std::vector<const PvSolidBody*> bodies = BodiesOf(*entity);
        if (bodies.front() == nullptr || !bodies.front()->HasCurrentFigures()) unmeasured.append(id);
        Entry entry{id, {}};
        for (const PvSolidBody* body : bodies) entry.unbuilt.push_back(body != nullptr && !body->HoldsSolids());
        entity->close();
        entries_.push_back(std::move(entry));
    }
    return unmeasured;
}

int SolidsOnLoan::Release() const {
    int released = 0;
    for (const Entry& entry : entries_) {
        PvSteelData* entity = nullptr;
        if (acdbOpenObject(entity, entry.id, AcDb::kForRead) != Acad::eOk) continue;
        const std::vector<const PvSolidBody*> bodies = BodiesOf(*entity);
        // A node whose parts changed meanwhile is left as it is.
        if (bodies.size() == entry.unbuilt.size()) {
            for (std::size_t i = 0; i < bodies.size(); ++i) {
                if (!entry.unbuilt[i]) continue;
                bodies[i]->ReleaseSolids();
                ++released;
            }
        }
        entity->close();
    }
    return released;
}

}  // namespace pventities
