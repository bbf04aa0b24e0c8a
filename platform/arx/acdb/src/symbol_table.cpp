/*
 * Implements named records and the tables that own them. A table keeps its records' ids in
 * recordIds_; lookups go from an id to its record and compare names, while iterators move a cursor
 * over ids and open the record it stands on. A new record passes name, state, class and duplicate
 * checks before the database takes it, and only then joins the list. Filing handles the base
 * object first, then the name or id list, and reading must follow the same order.
 */
#include "acdb/symbol_table.h"

#include <cstring>
#include <strings.h>

#include "acdb/dwg_filer.h"
#include "acdb/filed_list.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "database_impl.h"

ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject, "")
ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject, "")

bool acdbIsValidSymbolName(const ACHAR* name) {
    // The empty name is refused first, because the test of the last character needs at least one.
    if (name == nullptr || *name == '\0') return false;
    const std::size_t n = std::strlen(name);
    // Spaces are refused only at the ends: "My Layer" passes, " Layer" does not.
    if (name[0] == ' ' || name[n - 1] == ' ') return false;
    return std::strpbrk(name, "<>/\\\":;?*|,=`") == nullptr;
}

AcDbSymbolTableRecord::AcDbSymbolTableRecord() = default;

// Gives the caller a copy to release with acutDelString, whereas the const overload lends the
// record's own text, which lasts only until the name changes or the record goes away.
Acad::ErrorStatus AcDbSymbolTableRecord::getName(ACHAR*& name) const {
    assertReadEnabled();
    name = acutNewString(name_.c_str());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& name) const {
    assertReadEnabled();
    name = name_.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name) {
    // Checked before write access is asserted, so a refused name leaves the record as it was.
    if (!acdbIsValidSymbolName(name)) return Acad::eInvalidSymbolTableName;
    assertWriteEnabled();
    name_ = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeString(name_.c_str());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    ACHAR* name = nullptr;
    if (filer->readString(&name) == Acad::eOk) name_ = name;
    acutDelString(name);
    return filer->filerStatus();
}

// Sets the name directly, without the character check or write assertion of setName.
void AcDbObjectAccess::setReservedName(AcDbSymbolTableRecord* r, const ACHAR* name) { r->name_ = name; }

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) { cursor_.start(atBeginning, skipDeleted); }

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) { cursor_.step(forward, skipDeleted); }

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const { return cursor_.current(id); }

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                                     bool openErasedRec) const {
    record = nullptr;
    AcDbObjectId id;
    const Acad::ErrorStatus es = getRecordId(id);
    return es != Acad::eOk ? es : acdbOpenObject(record, id, mode, openErasedRec);
}

AcDbSymbolTable::AcDbSymbolTable() = default;

// Scans the list in order and ignores case, so "walls" finds "WALLS". recordId is null whenever
// nothing is found.
Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbObjectId& recordId, bool getErasedRecord) const {
    assertReadEnabled();
    recordId.setNull();
    if (name == nullptr) return Acad::eInvalidInput;
    // A live record wins over an erased one of the same name.
    for (const AcDbObjectId& id : recordIds_.items()) {
        const auto* record = AcDbSymbolTableRecord::cast(id.stub()->object.get());
        if (record == nullptr || strcasecmp(record->name().c_str(), name) != 0) continue;
        if (!record->isErased()) {
            recordId = id;
            return Acad::eOk;
        }
        // Keeps the first erased match but goes on searching, since a live record may follow.
        if (getErasedRecord && recordId.isNull()) recordId = id;
    }
    return recordId.isNull() ? Acad::eKeyNotFound : Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                         bool openErasedRec) const {
    record = nullptr;
    AcDbObjectId id;
    const Acad::ErrorStatus es = getAt(name, id, openErasedRec);
    return es != Acad::eOk ? es : acdbOpenObject(record, id, mode, openErasedRec);
}

bool AcDbSymbolTable::has(const ACHAR* name) const {
    AcDbObjectId id;
    return getAt(name, id) == Acad::eOk;
}

bool AcDbSymbolTable::has(AcDbObjectId id) const {
    const std::vector<AcDbObjectId>& ids = recordIds_.items();
    return std::find(ids.begin(), ids.end(), id) != ids.end() && !id.isErased();
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record) {
    if (record == nullptr) return Acad::eNullObjectPointer;
    if (!acdbIsValidSymbolName(record->name().c_str())) return Acad::eInvalidSymbolTableName;
    return addChecked(recordId, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record) {
    AcDbObjectId id;
    return add(id, record);
}

// Expects a non-null record whose name the caller has already checked. The remaining tests come
// before any change, so a refusal leaves both table and record as they were.
Acad::ErrorStatus AcDbSymbolTable::addChecked(AcDbObjectId& recordId, AcDbSymbolTableRecord* record) {
    if (!isDatabaseResident()) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (record->isDatabaseResident()) return Acad::eAlreadyInDb;
    if (!record->isKindOf(recordClass())) return Acad::eWrongObjectType;
    // Tables whose sharesNames answers true accept several records of one name.
    if (!sharesNames() && has(record->name().c_str())) return Acad::eDuplicateRecordName;
    assertWriteEnabled();
    const Acad::ErrorStatus es = database()->addAcDbObject(recordId, record, objectId());
    // Listed only once the database has accepted the record and supplied its id.
    if (es == Acad::eOk) recordIds_.append(recordId);
    return es;
}

// Host records are entered closed and outside any undo step: they are part of
// the drawing's frame, not of a command.
Acad::ErrorStatus AcDbSymbolTable::addReserved(AcDbObjectId& recordId, AcDbSymbolTableRecord* record) {
    // Enters the record directly, without the class, name and duplicate checks of addChecked, so
    // the caller must pass a suitable record.
    recordId = database()->impl().enter(record, objectId());
    recordIds_.append(recordId);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObjectAccess::addReserved(AcDbSymbolTable* t, AcDbObjectId& id, AcDbSymbolTableRecord* r) {
    return t->addReserved(id, r);
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const {
    return makeIterator(iterator, atBeginning, skipDeleted);
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    // Undo images file a mark in place of the full id list. dwgInFields must branch on the same
    // filer type, or it would read one form as the other.
    if (filer->filerType() == AcDb::kUndoFiler)
        recordIds_.writeMark(filer, AcDbObjectAccess::undoImagesKept(this));
    else
        acdbWriteOwnedIds(filer, recordIds_.items());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    if (filer->filerType() == AcDb::kUndoFiler) return recordIds_.readMark(filer);
    std::vector<AcDbObjectId> ids;
    const Acad::ErrorStatus es = acdbReadOwnedIds(filer, ids, recordClass());
    // The ids are gathered in a local list first, so a failed read keeps the table's present list.
    if (es == Acad::eOk) recordIds_.assign(std::move(ids));
    return es;
}
