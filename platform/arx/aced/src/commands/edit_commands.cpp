// COPY, MOVE, ERASE and EXPLODE.
#include "acdb/database.h"
#include "acdb/entity.h"
#include "acdb/filed_checks.h"
#include "acdb/id_mapping.h"
#include "acdb/open_object.h"
#include "aced/editor_input.h"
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

// Transforms each object; a copy (`copies`) refused its place (its coordinates would not
// be finite, or would lie where its class keeps nothing, eOutOfRange: the class says why
// itself) is erased, so that the refusal leaves no second object in the original's place.
void transform(const std::vector<AcDbObjectId>& ids, const AcGeMatrix3d& xform, bool copies) {
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        const Acad::ErrorStatus opened = acdbOpenAcDbEntity(entity, id, AcDb::kForWrite);
        if (opened != Acad::eOk) {
            acutPrintf("Cannot open %s: %s\n", id.handle().asciiText().c_str(), acadErrorStatusText(opened));
            continue;
        }
        const Acad::ErrorStatus es = acdbTransformChecked(entity, xform);
        if (es == Acad::eInvalidInput)
            acutPrintf("Cannot move %s: its coordinates would not be finite numbers (%s)\n",
                       id.handle().asciiText().c_str(), acadErrorStatusText(es));
        else if (es != Acad::eOk)
            acutPrintf("Cannot move %s: %s\n", id.handle().asciiText().c_str(), acadErrorStatusText(es));
        if ((es == Acad::eInvalidInput || es == Acad::eOutOfRange) && copies) entity->erase();
        entity->close();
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
