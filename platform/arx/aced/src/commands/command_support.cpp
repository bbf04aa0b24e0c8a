/*
 * Wraps the steps that command handlers repeat: prompting, converting points and putting new
 * entities into model space. The prompt helpers fold the editor's status codes into an optional, a
 * bool or an empty list, so a handler can just return when no answer came. Entities are passed in
 * as raw pointers whose ownership moves to the helper, whether appending succeeds or not.
 */
#include "command_support.h"

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/entity.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "aced/editor_input.h"
#include "aced/selection.h"
#include "acrx/acut.h"
#include "acrx/error_status.h"
#include "../entity_query.h"
#include "../text_util.h"

namespace aced::commands {

AcDbDatabase* workingDb() { return acdbHostApplicationServices()->workingDatabase(); }

AcDbObjectId appendToModelSpace(AcDbEntity* entity) {
    AcDbDatabase* db = workingDb();
    AcDbBlockTableRecord* space = nullptr;
    Acad::ErrorStatus es =
        db != nullptr ? acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) : Acad::eNoDatabase;
    AcDbObjectId id;
    if (es == Acad::eOk) {
        es = space->appendAcDbEntity(id, entity);
        // The space is closed on success and failure of the append alike; left open for write, it
        // would block the next open.
        space->close();
    }
    if (es != Acad::eOk) {
        acutPrintf("Cannot add the entity to the drawing: %s\n", acadErrorStatusText(es));
        delete entity;
        return AcDbObjectId();
    }
    // The database owns the entity from here on, and closing it lets others open it by its id.
    entity->close();
    return id;
}

AcDbObjectId appendDrawn(AcDbEntity* entity) {
    AcDbDatabase* db = workingDb();
    // Without a drawing the line type stays unset, and appendToModelSpace reports the missing
    // database.
    const AcDbObjectId linetype = db != nullptr ? db->celtype() : AcDbObjectId();
    if (!linetype.isNull()) entity->setLinetype(linetype);
    return appendToModelSpace(entity);
}

AcGePoint3d toPoint(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

AcDbExtents drawingExtents() {
    AcDbExtents all;
    for (const AcDbObjectId& id : modelSpaceEntities()) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents extents;
        // An entity without extents, or with an empty box, is passed over so that it cannot
        // distort the total.
        if (entity->visibility() == AcDb::kVisible && entity->getGeomExtents(extents) == Acad::eOk &&
            !extents.isEmpty())
            all.addExt(extents);
        entity->close();
    }
    return all;
}

std::optional<AcGePoint3d> askPoint(const char* prompt) {
    ads_point p;
    if (acedGetPoint(nullptr, prompt, p) != RTNORM) return std::nullopt;
    return toPoint(p);
}

bool askPointOrKeyword(const char* prompt, const char* keywords, AcGePoint3d& point, std::string& keyword) {
    // The keywords hold for the next acedGet call only, so this must come directly before
    // acedGetPoint.
    acedInitGet(0, keywords);
    ads_point p;
    const int status = acedGetPoint(nullptr, prompt, p);
    // Cleared even when a point is given, since callers tell the two answers apart by an empty
    // keyword.
    keyword.clear();
    if (status == RTNORM) {
        point = toPoint(p);
        return true;
    }
    if (status != RTKWORD) return false;
    ACHAR chosen[133];
    acedGetInput(chosen);
    keyword = chosen;
    return true;
}

std::vector<AcDbObjectId> askObjects() {
    std::vector<AcDbObjectId> ids;
    // A selection that did not end normally may have left ids behind; they are dropped.
    if (selectObjects(nullptr, ids) != RTNORM) ids.clear();
    return ids;
}

bool askName(const char* prompt, std::string& name) {
    ACHAR typed[256];
    if (acedGetString(0, prompt, typed, sizeof typed) != RTNORM) return false;
    name = trim(typed);
    return !name.empty();
}

}  // namespace aced::commands
