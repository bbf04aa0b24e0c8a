// COPY, MOVE, ERASE and EXPLODE.
#include <vector>

#include "acdb/database.h"
#include "acdb/entity.h"
#include "acdb/filed_checks.h"
#include "acdb/id_mapping.h"
#include "acdb/open_object.h"
#include "aced/editor_input.h"
#include "aced/place_check.h"
#include "acge/matrix3d.h"
#include "acrx/acut.h"
#include "command_list.h"
#include "command_support.h"

namespace aced::commands {

namespace {

// The displacement from a base point to a second point; nullopt when not given.
std::optional<AcGeVector3d> askDisplacement() {
    const std::optional<AcGePoint3d> base = askPoint("Specify base point: ");
    if (!base) return std::nullopt;
    const std::optional<AcGePoint3d> second = askPoint("Specify second point: ");
    if (!second) return std::nullopt;
    return *second - *base;
}

// The command line's word on an entity refused its new place (its class has said why).
void tellRefused(const AcDbObjectId& id, Acad::ErrorStatus es) {
    if (es == Acad::eInvalidInput)
        acutPrintf("Cannot move %s: its coordinates would not be finite numbers (%s)\n",
                   id.handle().asciiText().c_str(), acadErrorStatusText(es));
    else
        acutPrintf("Cannot move %s: %s\n", id.handle().asciiText().c_str(), acadErrorStatusText(es));
}

// Transforms the entity open for write; a copy (`copies`) refused its place is erased.
Acad::ErrorStatus transformOne(const AcDbObjectId& id, const AcGeMatrix3d& xform, bool copies) {
    AcDbEntity* entity = nullptr;
    const Acad::ErrorStatus opened = acdbOpenAcDbEntity(entity, id, AcDb::kForWrite);
    if (opened != Acad::eOk) {
        acutPrintf("Cannot open %s: %s\n", id.handle().asciiText().c_str(), acadErrorStatusText(opened));
        return opened;
    }
    const Acad::ErrorStatus es = acdbTransformChecked(entity, xform);
    if (es != Acad::eOk) tellRefused(id, es);
    if ((es == Acad::eInvalidInput || es == Acad::eOutOfRange) && copies) entity->erase();
    entity->close();
    return es;
}

// The entities of `placed` whose class's place check refuses where they stand now.
std::vector<AcDbObjectId> refusedPlaces(const std::vector<AcDbObjectId>& placed) {
    std::vector<AcDbObjectId> refused;
    for (const AcDbObjectId& id : placed) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        const Acad::ErrorStatus es = checkPlace(entity);
        entity->close();
        if (es == Acad::eOk) continue;
        tellRefused(id, es);
        refused.push_back(id);
    }
    return refused;
}

// Transforms each object; a copy (`copies`) refused its place (its coordinates would not
// be finite, or would lie where its class keeps nothing, eOutOfRange: the class says why
// itself) is erased, so that the refusal leaves no second object in the original's place.
// Once all have their new place, each is asked whether it may stand there (its class's
// place check: not on an equal one): a refused copy is erased, a refused object moved
// back, which may refuse one moved onto the place it left, until all that stay are sound.
void transform(const std::vector<AcDbObjectId>& ids, const AcGeMatrix3d& xform, bool copies) {
    std::vector<AcDbObjectId> placed;
    for (const AcDbObjectId& id : ids) {
        if (transformOne(id, xform, copies) == Acad::eOk) placed.push_back(id);
    }
    const AcGeMatrix3d back = xform.inverse();
    for (std::vector<AcDbObjectId> refused = refusedPlaces(placed); !refused.empty(); refused = refusedPlaces(placed)) {
        for (const AcDbObjectId& id : refused) {
            std::erase(placed, id);
            AcDbEntity* entity = nullptr;
            if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
            if (copies)
                entity->erase();
            else
                acdbTransformChecked(entity, back);
            entity->close();
        }
        if (copies) break;  // an erased copy leaves no place another could be refused
    }
}

}  // namespace

void copyCommand() {
    const std::vector<AcDbObjectId> ids = askObjects();
    if (ids.empty()) return;
    const std::optional<AcGeVector3d> displacement = askDisplacement();
    if (!displacement) return;
    AcDbDatabase* db = workingDb();
    AcDbObjectIdArray sources;
    for (const AcDbObjectId& id : ids) sources.append(id);
    AcDbIdMapping map;
    const Acad::ErrorStatus es = db->deepCloneObjects(sources, db->modelSpaceId(), map);
    if (es != Acad::eOk) {
        acutPrintf("Cannot copy: %s\n", acadErrorStatusText(es));
        return;
    }
    // A copy its own object erased while it was made (an object that may not be
    // copied says why itself) is no longer there to move, and that is no error.
    std::vector<AcDbObjectId> clones;
    for (const AcDbObjectId& id : ids) {
        AcDbIdPair pair(id, AcDbObjectId(), false);
        if (map.compute(pair) && !pair.value().isNull() && !pair.value().isErased()) clones.push_back(pair.value());
    }
    AcGeMatrix3d move;
    move.setToTranslation(*displacement);
    transform(clones, move, true);
}

void moveCommand() {
    const std::vector<AcDbObjectId> ids = askObjects();
    if (ids.empty()) return;
    const std::optional<AcGeVector3d> displacement = askDisplacement();
    if (!displacement) return;
    AcGeMatrix3d move;
    move.setToTranslation(*displacement);
    transform(ids, move, false);
}

void eraseCommand() {
    for (const AcDbObjectId& id : askObjects()) {
        AcDbEntity* entity = nullptr;
        const Acad::ErrorStatus opened = acdbOpenAcDbEntity(entity, id, AcDb::kForWrite);
        if (opened != Acad::eOk) {
            acutPrintf("Cannot open %s: %s\n", id.handle().asciiText().c_str(), acadErrorStatusText(opened));
            continue;
        }
        const Acad::ErrorStatus es = entity->erase();
        if (es != Acad::eOk)
            acutPrintf("Cannot erase %s: %s\n", id.handle().asciiText().c_str(), acadErrorStatusText(es));
        entity->close();
    }
}

void explodeCommand() {
    int refused = 0;
    for (const AcDbObjectId& id : askObjects()) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk) {
            ++refused;
            continue;
        }
        AcDbVoidPtrArray pieces;
        if (entity->explode(pieces) != Acad::eOk || pieces.isEmpty()) {
            for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcDbEntity*>(pieces[i]);
            entity->close();
            ++refused;
            continue;
        }
        // The pieces take the place of the entity, with its layer, colour and visibility.
        for (int i = 0; i < pieces.length(); ++i) {
            auto* piece = static_cast<AcDbEntity*>(pieces[i]);
            piece->setPropertiesFrom(entity);
            appendToModelSpace(piece);
        }
        entity->erase();
        entity->close();
    }
    if (refused > 0) acutPrintf("%d object(s) could not be exploded.\n", refused);
}

}  // namespace aced::commands
