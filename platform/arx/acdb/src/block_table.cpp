#include "acdb/block_table.h"

#include "acdb/dwg_filer.h"
#include "acdb/entity.h"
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
    const Acad::ErrorStatus es = database()->addAcDbObject(entityId, entity, objectId());
    if (es == Acad::eOk) entityIds_.push_back(entityId);
    return es;
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
    AcDbObjectId id;
    return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const {
    assertReadEnabled();
    iterator = new AcDbBlockTableRecordIterator(entityIds_);
    iterator->start(atBeginning, skipDeleted);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeInt32(static_cast<Adesk::Int32>(entityIds_.size()));
    for (const AcDbObjectId& id : entityIds_) filer->writeHardOwnershipId(id);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    std::vector<AcDbObjectId> ids;
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbHardOwnershipId id;
        filer->readHardOwnershipId(&id);
        if (!id.isNull()) ids.push_back(id);
    }
    if (filer->filerStatus() == Acad::eOk) entityIds_ = std::move(ids);
    return filer->filerStatus();
}

void AcDbBlockTableRecordIterator::skipErased(bool forward) {
    while (!done() && ids_[static_cast<std::size_t>(index_)].isErased()) index_ += forward ? 1 : -1;
}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
    index_ = atBeginning ? 0 : static_cast<int>(ids_.size()) - 1;
    if (skipDeleted) skipErased(atBeginning);
}

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
    index_ += forward ? 1 : -1;
    if (skipDeleted) skipErased(forward);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& entityId) const {
    if (done()) return Acad::eIteratorDone;
    entityId = ids_[static_cast<std::size_t>(index_)];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErasedEntity) const {
    entity = nullptr;
    AcDbObjectId id;
    const Acad::ErrorStatus es = getEntityId(id);
    return es != Acad::eOk ? es : acdbOpenAcDbEntity(entity, id, mode, openErasedEntity);
}
