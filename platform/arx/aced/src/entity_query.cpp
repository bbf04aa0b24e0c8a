/*
 * Reads model space of the working database for the editor's selections. The list of ids gives the
 * candidates, the facts of one id are copied into a plain struct, and the filter is then tested
 * against that struct without opening the entity again. Objects opened here are closed before the
 * function returns, so callers hold ids and copies, not open objects.
 */
#include "entity_query.h"

#include <fnmatch.h>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/entity.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "aced/view.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "text_util.h"

namespace aced {

std::vector<AcDbObjectId> modelSpaceEntities() {
    std::vector<AcDbObjectId> ids;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* space = nullptr;
    // No working database and a space that will not open both give an empty list, so callers
    // cannot tell these from an empty drawing.
    if (db == nullptr || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return ids;
    for (const AcDbObjectId& id : space->entityIds())
        if (!id.isErased()) ids.push_back(id);
    space->close();
    return ids;
}

std::optional<EntityFacts> entityFacts(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return std::nullopt;
    EntityFacts facts;
    facts.id = id;
    facts.dxfName = entity->isA()->dxfName();
    // The layer name is a string the caller must free, so it is copied into the facts before
    // acutDelString releases it.
    ACHAR* layer = entity->layer();
    facts.layer = layer != nullptr ? layer : "";
    acutDelString(layer);
    AcDbExtents extents;
    // The box is projected with the view as it is now, so it goes stale when the view changes.
    // Without usable extents viewBox stays unset and the facts are still returned.
    if (entity->getGeomExtents(extents) == Acad::eOk && !extents.isEmpty())
        facts.viewBox = AcEdView::instance().projectedExtents(extents);
    entity->close();
    return facts;
}

namespace {

// A comma list of names with "*" and "?" wildcards; case does not count.
bool matchesList(const std::string& name, const char* list) {
    if (list == nullptr) return false;
    for (const std::string& pattern : splitAt(list, ',')) {
        const std::string p = trim(pattern);
        if (!p.empty() && fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD) == 0) return true;
    }
    return false;
}

}  // namespace

// Groups combine as "and", the names inside one comma list as "or": type "LINE,ARC" with layer
// "WALL*" passes lines and arcs on layers starting with WALL. Other group codes set no condition,
// and a null filter passes every entity.
bool passesFilter(const EntityFacts& facts, const resbuf* filter) {
    for (const resbuf* rb = filter; rb != nullptr; rb = rb->rbnext) {
        if ((rb->restype == 0 || rb->restype == RTDXF0) && !matchesList(facts.dxfName, rb->resval.rstring))
            return false;
        if (rb->restype == 8 && !matchesList(facts.layer, rb->resval.rstring)) return false;
    }
    return true;
}

std::optional<AcDbObjectId> entityByHandle(const std::string& handleText) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return std::nullopt;
    AcDbObjectId id;
    if (db->getAcDbObjectId(id, false, AcDbHandle(handleText.c_str())) != Acad::eOk || id.isErased())
        return std::nullopt;
    // Opened only to learn whether the id is an entity, since handles also belong to layers and
    // other objects.
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return std::nullopt;
    entity->close();
    return id;
}

}  // namespace aced
