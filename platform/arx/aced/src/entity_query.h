#pragma once
// What the editor asks of the drawing's entities: model space in creation order, and
// for each its class's DXF name, layer and extents seen in the current view.

#include <optional>
#include <string>
#include <vector>

#include "acdb/extents.h"
#include "acdb/object_id.h"
#include "acrx/resbuf.h"

namespace aced {

struct EntityFacts {
    AcDbObjectId id;
    std::string dxfName;
    std::string layer;
    std::optional<AcDbExtents> viewBox;  // none when the entity has no extents
};

// The model-space entities of the working database that are not erased, oldest first.
std::vector<AcDbObjectId> modelSpaceEntities();
// Reads an entity's facts; nullopt when it cannot be opened for read.
std::optional<EntityFacts> entityFacts(AcDbObjectId id);
// Whether the entity passes a filter list (group 0 type names, group 8 layer names).
bool passesFilter(const EntityFacts& facts, const resbuf* filter);
// The id of the entity with this handle text in the working database.
std::optional<AcDbObjectId> entityByHandle(const std::string& handleText);

}  // namespace aced
