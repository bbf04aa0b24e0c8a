#pragma once
// The block table and its records. A block record owns entities in append order;
// "*Model_Space" is the one the drawing's entities live in.

#include "acdb/gi_world_draw.h"
#include "acdb/journaled_list.h"
#include "acdb/symbol_table.h"

class AcDbEntity;
class AcDbBlockTableRecord;

class AcDbBlockTableRecordIterator {
public:
    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const { return cursor_.done(); }
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getEntityId(AcDbObjectId& entityId) const;
    Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode = AcDb::kForRead,
                                bool openErasedEntity = false) const;

private:
    friend class AcDbBlockTableRecord;
    explicit AcDbBlockTableRecordIterator(std::vector<AcDbObjectId> ids) : cursor_(std::move(ids)) {}

    AcDbObjectIdCursor cursor_;
};

class AcDbBlockTableRecord : public AcDbSymbolTableRecord, public AcGiDrawable {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord);
    AcDbBlockTableRecord();

    // Appends an entity that is in no database; the record must be open for write.
    // The entity is then in the database, owned by this record, open for write.
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& entityId, AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    const std::vector<AcDbObjectId>& entityIds() const { return entityIds_.items(); }
    // Draws what a view shows of the block: each visible entity on a layer that is on,
    // in append order, with the entity's layer and colour set as traits before it draws.
    Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;
    // Draws one entity as worldDraw draws each of them (for a caller that must tell what
    // each entity drew); false when it is not shown.
    static bool worldDrawEntity(AcDbObjectId entityId, AcGiWorldDraw* mode);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // A block files its name, its host data and its entities' handles: each changes
    // only under a write open of the block (an entity erased keeps its handle in the
    // list), so a save may write the record it kept of the block again (0: no other
    // change). A class made from this one files more and answers for itself.
    Adesk::UInt64 filedStateChange() const override;

private:
    friend class AcDbObjectAccess;
    AcDbJournaledList<AcDbObjectId> entityIds_;
};

using AcDbBlockTableIterator = AcDbSymbolTableIteratorOf<AcDbBlockTableRecord>;

class AcDbBlockTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTable);
    AcDbBlockTable();

    using AcDbSymbolTable::getAt;
    using AcDbSymbolTable::newIterator;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRec = false) const {
        return getTypedAt(name, record, mode, openErasedRec);
    }
    Acad::ErrorStatus newIterator(AcDbBlockTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const {
        return makeIterator(iterator, atBeginning, skipDeleted);
    }

protected:
    AcRxClass* recordClass() const override { return AcDbBlockTableRecord::desc(); }
};
