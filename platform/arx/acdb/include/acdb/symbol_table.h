#pragma once
// Symbol tables: named records owned by a table. Names compare ignoring ASCII case;
// iteration follows creation order.

#include <string>
#include <vector>

#include "acdb/db_object.h"
#include "acdb/journaled_list.h"
#include "acdb/object_id_cursor.h"

class AcDbSymbolTableRecord : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord);

    // A new string the caller frees with acutDelString.
    Acad::ErrorStatus getName(ACHAR*& name) const;
    // Points into the record; valid while the record lives and keeps its name.
    Acad::ErrorStatus getName(const ACHAR*& name) const;
    const std::string& name() const { return name_; }
    // eInvalidSymbolTableName for an empty name, leading or trailing blanks, or any of
    // the characters < > / \ " : ; ? * | , = `.
    virtual Acad::ErrorStatus setName(const ACHAR* name);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
    AcDbSymbolTableRecord();
    // For the host's own records ("*Model_Space"), whose names are reserved.
    void setReservedName(const ACHAR* name) { name_ = name; }

private:
    friend class AcDbObjectAccess;
    std::string name_;
};

// Whether a symbol name is acceptable for a record the user names.
bool acdbIsValidSymbolName(const ACHAR* name);

class AcDbSymbolTableIterator {
public:
    virtual ~AcDbSymbolTableIterator() = default;
    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const { return cursor_.done(); }
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
    Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode = AcDb::kForRead,
                                bool openErasedRec = false) const;

protected:
    friend class AcDbSymbolTable;
    explicit AcDbSymbolTableIterator(std::vector<AcDbObjectId> ids) : cursor_(std::move(ids)) {}

private:
    AcDbObjectIdCursor cursor_;
};

class AcDbSymbolTable : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTable);

    bool has(const ACHAR* name) const;
    bool has(AcDbObjectId id) const;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbObjectId& recordId, bool getErasedRecord = false) const;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRec = false) const;
    // Adds a record that is in no database: the table must be open for write and the
    // name valid and free (eDuplicateRecordName). The record stays open for write.
    Acad::ErrorStatus add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record);
    Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
    Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

    // The records' ids in creation order, erased ones included.
    const std::vector<AcDbObjectId>& recordIds() const { return recordIds_.items(); }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
    AcDbSymbolTable();
    // The record class this table holds.
    virtual AcRxClass* recordClass() const = 0;
    // Whether several records may share a name (the tiles of a viewport configuration).
    virtual bool sharesNames() const { return false; }
    template <typename Iterator>
    Acad::ErrorStatus makeIterator(Iterator*& iterator, bool atBeginning, bool skipDeleted) const {
        iterator = new Iterator(recordIds_.items());
        iterator->start(atBeginning, skipDeleted);
        return Acad::eOk;
    }
    template <typename Record>
    Acad::ErrorStatus getTypedAt(const ACHAR* name, Record*& record, AcDb::OpenMode mode, bool openErased) const {
        AcDbSymbolTableRecord* base = nullptr;
        record = nullptr;
        const Acad::ErrorStatus es = getAt(name, base, mode, openErased);
        if (es == Acad::eOk) record = static_cast<Record*>(base);
        return es;
    }

private:
    friend class AcDbObjectAccess;
    // Adds a host record with a reserved name, skipping the name check.
    Acad::ErrorStatus addReserved(AcDbObjectId& recordId, AcDbSymbolTableRecord* record);
    Acad::ErrorStatus addChecked(AcDbObjectId& recordId, AcDbSymbolTableRecord* record);

    AcDbJournaledList<AcDbObjectId> recordIds_;
};

// An iterator whose getRecord gives the table's own record class.
template <typename Record>
class AcDbSymbolTableIteratorOf : public AcDbSymbolTableIterator {
public:
    explicit AcDbSymbolTableIteratorOf(std::vector<AcDbObjectId> ids) : AcDbSymbolTableIterator(std::move(ids)) {}
    using AcDbSymbolTableIterator::getRecord;
    Acad::ErrorStatus getRecord(Record*& record, AcDb::OpenMode mode = AcDb::kForRead,
                                bool openErasedRec = false) const {
        AcDbSymbolTableRecord* base = nullptr;
        record = nullptr;
        const Acad::ErrorStatus es = AcDbSymbolTableIterator::getRecord(base, mode, openErasedRec);
        if (es == Acad::eOk) record = static_cast<Record*>(base);
        return es;
    }
};
