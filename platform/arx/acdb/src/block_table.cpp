/*
 * Keeps a block's entities as an ordered list of ids, and appends, walks, draws and files them
 * through it. Appending enters the entity in the database first and then lists its id; drawing
 * opens a listed entity for read, passes its traits and geometry to the caller's draw context and
 * closes it again. Undo filing writes a mark of the list where other filers get the ids
 * themselves, so the two field methods must branch on the filer type alike.
 */
#include "acdb/block_table.h"

#include "acdb/dwg_filer.h"
#include "acdb/filed_list.h"
#include "acdb/entity.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acrx/rx_class.h"
#include "database_impl.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, "BLOCK_RECORD")
ACRX_HOST_DEFINE_MEMBERS(AcDbBlockTable, AcDbSymbolTable, "BLOCK_TABLE")

AcDbBlockTable::AcDbBlockTable() = default;
AcDbBlockTableRecord::AcDbBlockTableRecord() = default;

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& entityId, AcDbEntity* entity) {
    if (entity == nullptr) return Acad::eNullEntityPointer;
    if (!isDatabaseResident()) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    assertWriteEnabled();
    // On success the database owns the entity and it stays open for write, so the caller has to
    // close it. On failure it is not listed here.
    const Acad::ErrorStatus es = database()->addAcDbObject(entityId, entity, objectId());
    if (es == Acad::eOk) entityIds_.append(entityId);
    return es;
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
    AcDbObjectId id;
    return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const {
    assertReadEnabled();
    // The caller gets a new iterator, already placed at its start, and has to delete it.
    iterator = new AcDbBlockTableRecordIterator(entityIds_.items());
    iterator->start(atBeginning, skipDeleted);
    return Acad::eOk;
}

namespace {
// A layer that cannot be opened counts as on: its entities are not hidden by it.
bool isLayerOff(AcDbObjectId layerId) {
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return false;
    const bool off = layer->isOff();
    layer->close();
    return off;
}
// The entity's line type, without making a line-type table for a drawing that has
// none (its entities draw continuous).
AcDbObjectId linetypeOf(const AcDbEntity* entity) {
    const AcDbDatabase* db = entity->database();
    // The field is tested directly because linetypeTableId() would make the table just by being
    // asked.
    if (db == nullptr || db->impl().linetypeTable.isNull()) return AcDbObjectId();
    return entity->linetypeId();
}

}  // namespace

Adesk::Boolean AcDbBlockTableRecord::worldDraw(AcGiWorldDraw* mode) {
    assertReadEnabled();
    if (mode == nullptr) return false;
    // A copy: an entity's drawing must not see the list change under it.
    const std::vector<AcDbObjectId> ids = entityIds_.items();
    // The result is ignored, so a hidden entity or one that cannot be opened does not stop the
    // rest.
    for (const AcDbObjectId& id : ids) worldDrawEntity(id, mode);
    return true;
}

bool AcDbBlockTableRecord::worldDrawEntity(AcDbObjectId entityId, AcGiWorldDraw* mode) {
    AcDbEntity* entity = nullptr;
    if (mode == nullptr || entityId.isErased() || acdbOpenAcDbEntity(entity, entityId, AcDb::kForRead) != Acad::eOk)
        return false;
    const bool shown = entity->visibility() == AcDb::kVisible && !isLayerOff(entity->layerId());
    if (shown) {
        // Set anew for each entity: the draw context is shared by the whole block and would
        // otherwise still carry the traits of the entity before.
        mode->subEntityTraits().setLayer(entity->layerId());
        mode->subEntityTraits().setColor(entity->colorIndex());
        mode->subEntityTraits().setLineType(linetypeOf(entity));
        entity->worldDraw(mode);
    }
    entity->close();
    return shown;
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    if (filer->filerType() == AcDb::kUndoFiler)
        entityIds_.writeMark(filer, AcDbObjectAccess::undoImagesKept(this));
    else
        acdbWriteOwnedIds(filer, entityIds_.items());
    return filer->filerStatus();
}

Adesk::UInt64 AcDbBlockTableRecord::filedStateChange() const {
    // Only the exact class answers 0. A derived class can file fields of its own, which this
    // method knows nothing about, so it counts as untracked.
    return isA() == AcDbBlockTableRecord::desc() ? 0 : kAcDbFiledStateUntracked;
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    if (filer->filerType() == AcDb::kUndoFiler) return entityIds_.readMark(filer);
    std::vector<AcDbObjectId> ids;
    const Acad::ErrorStatus es = acdbReadOwnedIds(filer, ids, AcDbEntity::desc());
    // Replaced only after a successful read, so a failed one leaves the old list as it was.
    if (es == Acad::eOk) entityIds_.assign(std::move(ids));
    return es;
}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
    cursor_.start(atBeginning, skipDeleted);
}

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) { cursor_.step(forward, skipDeleted); }

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& entityId) const {
    return cursor_.current(entityId);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErasedEntity) const {
    // Cleared first, so a cursor without a current id leaves the caller a null pointer and not a
    // stale one.
    entity = nullptr;
    AcDbObjectId id;
    const Acad::ErrorStatus es = getEntityId(id);
    return es != Acad::eOk ? es : acdbOpenAcDbEntity(entity, id, mode, openErasedEntity);
}
