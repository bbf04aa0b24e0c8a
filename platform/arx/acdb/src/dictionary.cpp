/*
 * Holds named references to objects as a list of name and id pairs, searched from the front
 * without regard to case. The list keeps a journal: an undo image files only a mark in it, while
 * files and copies carry the entries themselves. Erasing an object leaves its entry in place, so
 * unerasing brings it back under its name; counting and iterating pass over such entries, but
 * lookups by name still find them. Setting an object that is in no database yet also enters it,
 * owned by the dictionary.
 */
#include "acdb/dictionary.h"

#include <algorithm>
#include <strings.h>

#include "acdb/database.h"
#include "acdb/dwg_filer.h"
#include "acdb/filed_count.h"
#include "acdb/memory_filer.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "database_impl.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, "DICTIONARY")

AcDbDictionary::AcDbDictionary() = default;

// A null name matches nothing and gives the end iterator, so callers need no check of their own.
std::vector<AcDbDictionary::Entry>::const_iterator AcDbDictionary::find(const ACHAR* name) const {
    const std::vector<Entry>& entries = entries_.items();
    return std::find_if(entries.begin(), entries.end(), [name](const auto& entry) {
        return name != nullptr && strcasecmp(entry.first.c_str(), name) == 0;
    });
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* name, AcDbObjectId& id) const {
    assertReadEnabled();
    auto it = find(name);
    const bool found = it != entries_.items().end();
    // A miss sets the id to null rather than leaving the caller's old value. A hit may be the id
    // of an erased object.
    id = found ? it->second : AcDbObjectId();
    return found ? Acad::eOk : Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* name, AcDbObject*& object, AcDb::OpenMode mode) const {
    object = nullptr;
    AcDbObjectId id;
    const Acad::ErrorStatus es = getAt(name, id);
    return es != Acad::eOk ? es : acdbOpenAcDbObject(object, id, mode);
}

bool AcDbDictionary::has(const ACHAR* name) const { return find(name) != entries_.items().end(); }

bool AcDbDictionary::has(AcDbObjectId id) const {
    const std::vector<Entry>& entries = entries_.items();
    return std::any_of(entries.begin(), entries.end(), [id](const auto& e) { return e.second == id; });
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* name, AcDbObject* newValue, AcDbObjectId& newId) {
    if (name == nullptr || *name == '\0') return Acad::eInvalidKey;
    if (newValue == nullptr) return Acad::eNullObjectPointer;
    if (!isDatabaseResident()) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    // "Walls" is refused when "WALLS" is there, and the name of an erased object is still taken
    // until its entry is removed.
    if (has(name)) return Acad::eDuplicateKey;
    // An object already in this database keeps its owner and only gains an entry here.
    if (newValue->isDatabaseResident()) {
        if (newValue->database() != database()) return Acad::eWrongDatabase;
        newId = newValue->objectId();
    } else {
        const Acad::ErrorStatus es = database()->addAcDbObject(newId, newValue, objectId());
        if (es != Acad::eOk) return es;
    }
    // Comes after all the refusals, so a failed call does not mark the dictionary modified.
    assertWriteEnabled();
    entries_.append(Entry(name, newId));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* name) {
    AcDbObjectId removed;
    return remove(name, removed);
}

// Takes out the entry only; the object itself is not erased. An unknown name is reported before
// the open state is looked at, and removedId is set only on success.
Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* name, AcDbObjectId& removedId) {
    auto it = find(name);
    if (it == entries_.items().end()) return Acad::eKeyNotFound;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    assertWriteEnabled();
    // Copied out first, because eraseAt leaves the iterator invalid.
    removedId = it->second;
    entries_.eraseAt(static_cast<std::size_t>(it - entries_.items().begin()));
    return Acad::eOk;
}

// Can be less than the number of entries held: three entries, one of them erased, count as 2.
int AcDbDictionary::numEntries() const {
    assertReadEnabled();
    const std::vector<Entry>& entries = entries_.items();
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e.second.isErased(); }));
}

// The iterator gets its own copy of the live entries, so the dictionary may change during a walk
// without disturbing it. The caller deletes the iterator.
AcDbDictionaryIterator* AcDbDictionary::newIterator() const {
    assertReadEnabled();
    std::vector<Entry> live;
    for (const auto& entry : entries_.items()) {
        if (!entry.second.isErased()) live.push_back(entry);
    }
    return new AcDbDictionaryIterator(std::move(live));
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    if (filer->filerType() == AcDb::kUndoFiler) {
        entries_.writeMark(filer, AcDbObjectAccess::undoImagesKept(this));
    } else {
        // Counts every entry, erased ones included, to match the loop below; numEntries() would
        // give too small a number.
        filer->writeInt32(static_cast<Adesk::Int32>(entries_.size()));
        for (const auto& [name, id] : entries_.items()) {
            filer->writeString(name.c_str());
            filer->writeHardOwnershipId(id);
        }
    }
    // Written only when set, so a dictionary without the flag files nothing after its entries;
    // dwgInFields takes the missing value as false.
    if (treatElementsAsHard_) filer->writeBool(true);
    return filer->filerStatus();
}

void AcDbDictionary::setTreatElementsAsHard(bool doIt) {
    assertWriteEnabled();
    treatElementsAsHard_ = doIt;
}

namespace {

// The counted entries of a file or a copy; entries of objects that were not saved are dropped.
std::vector<std::pair<std::string, AcDbObjectId>> readEntries(AcDbDwgFiler* filer) {
    Adesk::Int32 count = 0;
    // An entry is at least two values, a name and an id, hence twice the least size. If the count
    // cannot be read the loop ends at once through the filer's status.
    acdbReadCount(filer, count, 2 * kAcDbLeastValueBytes);
    std::vector<std::pair<std::string, AcDbObjectId>> entries;
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        ACHAR* name = nullptr;
        AcDbHardOwnershipId id;
        filer->readString(&name);
        filer->readHardOwnershipId(&id);
        if (name != nullptr && !id.isNull()) entries.emplace_back(name, id);
        // The filer allocates each name, so it is freed on every turn, also when the entry was
        // dropped.
        acutDelString(name);
    }
    return entries;
}

}  // namespace

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    // An undo image holds a mark in the journal of entries, not the entries.
    const bool undoing = filer->filerType() == AcDb::kUndoFiler;
    std::vector<Entry> entries;
    if (undoing)
        entries_.readMark(filer);
    else
        entries = readEntries(filer);
    bool hard = false;
    // Something left in the buffer after the entries or the mark can only be the flag, so the end
    // has to be tested before reading.
    if (const auto* memory = dynamic_cast<const AcDbMemoryFiler*>(filer); memory != nullptr && !memory->atEnd())
        filer->readBool(&hard);
    // Entries read from a file or a copy replace the old ones only if the whole read succeeded.
    // When undoing, readMark has already dealt with them, and assigning the empty local list would
    // wipe them.
    if (filer->filerStatus() == Acad::eOk) {
        if (!undoing) entries_.assign(std::move(entries));
        treatElementsAsHard_ = hard;
    }
    return filer->filerStatus();
}
