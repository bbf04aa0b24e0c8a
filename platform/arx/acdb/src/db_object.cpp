/*
 * Controls how a database object is opened, changed and closed, and files the state that all
 * classes share: persistent reactors and the extension dictionary. A write open saves the object's
 * old state, sets the write flag, then notifies; the matching close clears the flags before it
 * notifies, so reactors meet an object they can open again. Undo, cancel and copying go through
 * dwgOut and dwgIn on a memory filer, so a class takes part by filing its fields. An object
 * without a stub is in no database: it counts as readable and writable, but close, cancel and
 * erase refuse it.
 */
#include "acdb/db_object.h"

#include <algorithm>
#include <atomic>

#include "acdb/dictionary.h"
#include "acdb/dwg_filer.h"
#include "acdb/filed_count.h"
#include "acdb/memory_filer.h"
#include "acdb/symbol_table.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "database_impl.h"

ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcDbObject, AcRxObject, "")

namespace {

// Null for an object in no database. The open, notify and erase steps use the result unchecked, so
// they need an object that has a stub.
AcDbDatabase::Impl* implOf(const AcDbObject* object) {
    AcDbDatabase* db = object->database();
    return db != nullptr ? &db->impl() : nullptr;
}

// The filer type matters: under the undo filer a class may file a short mark instead of its
// content, as AcDbDictionary does, so these bytes must be read back with the same filer type.
std::string snapshot(const AcDbObject* object) {
    AcDbMemoryFiler filer(AcDb::kUndoFiler, object->database());
    object->dwgOut(&filer);
    return filer.buffer();
}

}  // namespace

AcDbObject::AcDbObject() = default;
AcDbObject::~AcDbObject() = default;

AcDbObjectId AcDbObject::objectId() const { return AcDbObjectId(stub_); }

// Sets the object's own link to its owner and nothing else; the owner's list of what it holds is
// not touched.
Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId ownerId) {
    assertWriteEnabled();
    ownerId_ = ownerId;
    return Acad::eOk;
}

AcDbDatabase* AcDbObject::database() const { return stub_ != nullptr ? stub_->database : nullptr; }

void AcDbObject::getAcDbHandle(AcDbHandle& handle) const { handle = stub_ != nullptr ? stub_->handle : AcDbHandle(); }

bool AcDbObject::isReadEnabled() const { return stub_ == nullptr || readers_ > 0 || writeOpen_; }

bool AcDbObject::isWriteEnabled() const { return stub_ == nullptr || writeOpen_; }

// Setters call this before they change a field. In a database, a change without a write open
// aborts. With recordModified false the open is not marked modified, so that change alone brings
// no modified notification at close.
void AcDbObject::assertWriteEnabled(bool, bool recordModified) {
    if (stub_ == nullptr) {
        // Outside a database no write open stamps writeOpenMark_, so each change takes a mark of
        // its own here.
        unguardedChange_ = acdbNextFiledChangeMark();
    } else if (!writeOpen_) {
        acrx_abort("%s %s is changed without being open for write", isA()->name(), stub_->handle.asciiText().c_str());
    }
    if (recordModified) modified_ = true;
}

// Null also when no command records undo, so a caller has to test the result before it writes a
// partial record.
AcDbDwgFiler* AcDbObject::undoFiler() {
    if (stub_ == nullptr || !writeOpen_) return nullptr;
    return implOf(this)->recordPartialUndo(this);
}

// A class that writes partial records answers them; no other class has any.
Acad::ErrorStatus AcDbObject::applyPartialUndo(AcDbDwgFiler*, AcRxClass*) { return Acad::eWrongObjectType; }

// The write open: undo record and cancel snapshot first, then the notifications
// that must arrive before anything changes.
Acad::ErrorStatus AcDbObjectAccess::open(AcDbObject* o, AcDb::OpenMode mode) {
    // A notify open succeeds in any state and runs no subOpen. Reads stack up and keep writers
    // out: after two read opens readers_ is 2, and a write open gets eWasOpenForRead until both
    // are closed.
    switch (mode) {
        case AcDb::kForNotify: ++o->notifyOpens_; return Acad::eOk;
        case AcDb::kForRead:
            if (o->writeOpen_) return Acad::eWasOpenForWrite;
            ++o->readers_;
            o->subOpen(AcDb::kForRead);
            return Acad::eOk;
        case AcDb::kForWrite:
            if (o->writeOpen_) return Acad::eWasOpenForWrite;
            if (o->readers_ > 0) return Acad::eWasOpenForRead;
            break;
    }
    AcDbDatabase::Impl* db = implOf(o);
    dropKeptRecord(o);
    db->recordUndo(o);
    // Taken before the write flag is set and before subOpen can change anything, so cancel() goes
    // back to the state the open found.
    o->openSnapshot_ = snapshot(o);
    o->writeOpen_ = true;
    // Only changes made from here on count as modifying the object in this open.
    o->modified_ = false;
    o->subOpen(AcDb::kForWrite);
    o->notifying_ = true;
    forEachPersistentReactor(o, [o](AcDbObject* reactor) { reactor->openedForModify(o); });
    db->notifyOpenedForModify(o);
    o->notifying_ = false;
    return Acad::eOk;
}

void AcDbObjectAccess::dropKeptRecord(AcDbObject* o) {
    o->writeOpenMark_ = acdbNextFiledChangeMark();
    AcDbStub* stub = o->stub_;
    if (stub == nullptr) return;
    // Swapping with a temporary gives the memory back at once; clear() may keep the capacity, for
    // each object ever saved.
    std::string().swap(stub->keptRecord);
    if (stub->database != nullptr &&
        (o->isKindOf(AcDbSymbolTable::desc()) || o->isKindOf(AcDbSymbolTableRecord::desc())))
        stub->database->impl().namesChange = acdbNextFiledChangeMark();
}

bool AcDbObjectAccess::undoImagesKept(const AcDbObject* o) {
    const AcDbDatabase::Impl* db = implOf(o);
    return o->writeOpen_ || (db != nullptr && db->keepsUndoImages());
}

// Ends a write open; the caller notifies once the object is in its next state.
AcDbEndedWrite AcDbObjectAccess::endWrite(AcDbObject* o) {
    // Runs while the object is still open for write, so an override may still change it, and such
    // a change is counted in the flags copied below.
    o->subClose();
    // A reader that looked while the object was open for write could not see it.
    if (AcDbDatabase::Impl* db = implOf(o)) db->noteChange();
    // Copied before the flags are cleared, since the notifications need them after the object has
    // left its write open.
    const AcDbEndedWrite ended{o->newObject_, o->modified_};
    o->writeOpen_ = false;
    o->modified_ = false;
    o->newObject_ = false;
    o->openSnapshot_.clear();
    return ended;
}

// Notifies what an ended write open did. The object is no longer open for write,
// so reactors may open it again (for write only if it is now fully closed).
void AcDbObjectAccess::notifyWriteEnded(AcDbObject* o, AcDbEndedWrite ended) {
    AcDbDatabase::Impl* db = implOf(o);
    // Noted for the command before any reactor runs; a new object counts even if no field was set
    // since it was entered.
    if (ended.wasNew || ended.wasModified) db->touch(o);
    o->notifying_ = true;
    // A new object is announced as appended only, even when it was also modified during that same
    // open.
    if (ended.wasNew) {
        db->notifyAppended(o);
    } else if (ended.wasModified) {
        forEachPersistentReactor(o, [o](AcDbObject* reactor) { reactor->modified(o); });
        db->notifyModified(o);
    }
    o->notifying_ = false;
}

// Ends one open per call, a write open first, then a read, then a notify open. With two readers
// and one notify open, three calls take readers_ to 1, then to 0, then notifyOpens_ to 0; a fourth
// returns eNotOpenForRead.
Acad::ErrorStatus AcDbObject::close() {
    if (stub_ == nullptr) return Acad::eNotInDatabase;
    if (writeOpen_) {
        // endWrite runs first, as the argument, so the write open is over by the time reactors are
        // called.
        AcDbObjectAccess::notifyWriteEnded(this, AcDbObjectAccess::endWrite(this));
        return Acad::eOk;
    }
    if (readers_ > 0) {
        --readers_;
        subClose();
        return Acad::eOk;
    }
    if (notifyOpens_ > 0) {
        // No subClose here, because a notify open ran no subOpen.
        --notifyOpens_;
        return Acad::eOk;
    }
    return Acad::eNotOpenForRead;
}

Acad::ErrorStatus AcDbObject::cancel() {
    if (stub_ == nullptr || !writeOpen_) return Acad::eNotOpenForWrite;
    // A new object has no earlier state to go back to, so cancelling it is a plain close, with its
    // appended notification.
    if (newObject_ || openSnapshot_.empty()) return close();
    AcDbMemoryFiler filer(AcDb::kUndoFiler, database());
    filer.setBuffer(std::move(openSnapshot_));
    // Must come before endWrite: reading the fields back asserts a write open. That also sets
    // modified_, which endWrite clears; its result is dropped, so reactors hear cancelled and not
    // modified.
    dwgIn(&filer);
    AcDbObjectAccess::endWrite(this);
    forEachPersistentReactor(this, [this](AcDbObject* reactor) { reactor->cancelled(this); });
    return filer.filerStatus();
}

// One open at a time: the read open ends before the write open begins, and comes
// back if the write open is refused.
Acad::ErrorStatus AcDbObject::upgradeOpen() {
    if (stub_ == nullptr) return Acad::eOk;
    if (writeOpen_) return Acad::eWasOpenForWrite;
    if (readers_ == 0) return Acad::eNotOpenForRead;
    // The caller's own read is the one allowed; any other reader would see the object change while
    // reading it.
    if (readers_ > 1) return Acad::eHadMultipleReaders;
    close();
    const Acad::ErrorStatus es = AcDbObjectAccess::open(this, AcDb::kForWrite);
    if (es != Acad::eOk) AcDbObjectAccess::open(this, AcDb::kForRead);
    return es;
}

// The caller holds the object open for read while the change is notified: a
// reactor may read it, and its write open is refused as for any reader's object.
Acad::ErrorStatus AcDbObject::downgradeOpen() {
    if (stub_ == nullptr || !writeOpen_) return Acad::eNotOpenForWrite;
    // Has to come before the read open, which is refused while writeOpen_ is set.
    const AcDbEndedWrite ended = AcDbObjectAccess::endWrite(this);
    AcDbObjectAccess::open(this, AcDb::kForRead);
    AcDbObjectAccess::notifyWriteEnded(this, ended);
    return Acad::eOk;
}

// Only flips a flag: the object stays in its stub, so ids still reach it and erase(false) brings
// it back. Asking for the state it already has is an error.
Acad::ErrorStatus AcDbObject::erase(Adesk::Boolean erasing) {
    if (stub_ == nullptr) return Acad::eNotInDatabase;
    if (!writeOpen_) return Acad::eNotOpenForWrite;
    if (erasing && erased_) return Acad::eWasErased;
    if (!erasing && !erased_) return Acad::eWasNotErased;
    // An override can refuse here, before the flag changes and before anyone is told.
    const Acad::ErrorStatus es = subErase(erasing);
    if (es != Acad::eOk) return es;
    erased_ = erasing;
    forEachPersistentReactor(this, [this, erasing](AcDbObject* reactor) { reactor->erased(this, erasing); });
    implOf(this)->notifyErased(this, erasing);
    return Acad::eOk;
}

// The defaults refuse nothing and do nothing; a class overrides them to follow its own opens,
// closes and erasure.
Acad::ErrorStatus AcDbObject::subErase(Adesk::Boolean) { return Acad::eOk; }
Acad::ErrorStatus AcDbObject::subOpen(AcDb::OpenMode) { return Acad::eOk; }
Acad::ErrorStatus AcDbObject::subClose() { return Acad::eOk; }

// Shared data first, then the class's fields. dwgIn reads in the same order, so the two must
// change together.
Acad::ErrorStatus AcDbObject::dwgOut(AcDbDwgFiler* filer) const {
    const Acad::ErrorStatus es = dwgOutHostData(filer);
    return es != Acad::eOk ? es : dwgOutFields(filer);
}

Acad::ErrorStatus AcDbObject::dwgIn(AcDbDwgFiler* filer) {
    const Acad::ErrorStatus es = dwgInHostData(filer);
    return es != Acad::eOk ? es : dwgInFields(filer);
}

// The base has no fields to file; it checks the open state and passes on the filer's status.
Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler*) const { return Acad::eOk; }
Adesk::UInt64 AcDbObject::filedStateChange() const { return kAcDbFiledStateUntracked; }

// One sequence for the whole process, atomic so that two threads never get the same mark. The
// first mark is 1, so 0 is free to mean none.
Adesk::UInt64 acdbNextFiledChangeMark() {
    static std::atomic<Adesk::UInt64> last{0};
    return ++last;
}
Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler*) { return Acad::eOk; }

// With two reactors this files the count 2, the two ids as soft pointers, which own nothing, then
// the dictionary's id as a hard owner, null if there is none.
Acad::ErrorStatus AcDbObject::dwgOutHostData(AcDbDwgFiler* filer) const {
    filer->writeInt32(static_cast<Adesk::Int32>(reactorIds_.size()));
    for (const AcDbObjectId& id : reactorIds_) filer->writeSoftPointerId(id);
    filer->writeHardOwnershipId(extensionDictionary_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInHostData(AcDbDwgFiler* filer) {
    Adesk::Int32 count = 0;
    if (acdbReadCount(filer, count, kAcDbLeastValueBytes) != Acad::eOk) return filer->filerStatus();
    std::vector<AcDbObjectId> reactors;
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId id;
        filer->readSoftPointerId(&id);
        if (!id.isNull()) reactors.push_back(id);  // references that did not come along
    }
    AcDbHardOwnershipId dictionary;
    filer->readHardOwnershipId(&dictionary);
    // Both members are set only past this check, so a failed read leaves the old reactors and
    // dictionary in place.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    reactorIds_ = std::move(reactors);
    // A clone gets no share in its source's extension dictionary.
    const AcDb::FilerType type = filer->filerType();
    // The id was still read above even when it is not kept, so that the class's fields after it
    // are read from the right place.
    if (type != AcDb::kCopyFiler && type != AcDb::kDeepCloneFiler && type != AcDb::kWblockCloneFiler &&
        type != AcDb::kIdXlateFiler) {
        extensionDictionary_ = dictionary;
    }
    return Acad::eOk;
}

// The copy is made by the runtime class and has no stub, so it can be filled without a write open.
// It belongs to the caller; null if the class cannot create objects or the copying failed.
AcRxObject* AcDbObject::clone() const {
    AcRxObject* created = isA()->create();
    AcDbObject* copy = AcDbObject::cast(created);
    if (copy == nullptr) {
        delete created;
        return nullptr;
    }
    if (copy->copyFrom(this) != Acad::eOk) {
        delete copy;
        return nullptr;
    }
    return copy;
}

Acad::ErrorStatus AcDbObject::copyFrom(const AcRxObject* other) {
    const AcDbObject* source = AcDbObject::cast(other);
    // The class must match exactly, not just derive from the same base, because the target reads
    // back field by field what the source files.
    if (source == nullptr || source->isA() != isA()) return Acad::eNotThatKindOfClass;
    AcDbMemoryFiler filer(AcDb::kCopyFiler, source->database());
    source->dwgOut(&filer);
    filer.rewind();
    return dwgIn(&filer);
}

// A reactor already listed is not added twice, so it hears each event once; the object counts as
// modified either way.
void AcDbObject::addPersistentReactor(AcDbObjectId reactorId) {
    assertWriteEnabled();
    if (!hasPersistentReactor(reactorId)) reactorIds_.push_back(reactorId);
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId reactorId) {
    assertWriteEnabled();
    auto it = std::find(reactorIds_.begin(), reactorIds_.end(), reactorId);
    if (it == reactorIds_.end()) return Acad::eKeyNotFound;
    reactorIds_.erase(it);
    return Acad::eOk;
}

bool AcDbObject::hasPersistentReactor(AcDbObjectId reactorId) const {
    return std::find(reactorIds_.begin(), reactorIds_.end(), reactorId) != reactorIds_.end();
}

// Rebuilds one member array on each call, so the result is good only until the next call; a caller
// that runs other code in between copies it first, as forEachPersistentReactor does. The entries
// are stubs, which acdbPersistentReactorObjectId turns back into ids. Null means no reactors.
const AcDbVoidPtrArray* AcDbObject::reactors() const {
    if (reactorIds_.empty()) return nullptr;
    reactorView_.removeAll();
    for (const AcDbObjectId& id : reactorIds_) reactorView_.append(id.stub());
    return &reactorView_;
}

AcDbObjectId acdbPersistentReactorObjectId(void* reactor) { return AcDbObjectId(static_cast<AcDbStub*>(reactor)); }

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
    if (stub_ == nullptr) return Acad::eNotInDatabase;
    if (!extensionDictionary_.isNull()) return Acad::eAlreadyInDb;
    if (!writeOpen_) return Acad::eNotOpenForWrite;
    auto* dictionary = new AcDbDictionary();
    AcDbObjectId id;
    const Acad::ErrorStatus es = database()->addAcDbObject(id, dictionary, objectId());
    if (es != Acad::eOk) {
        // The database did not take the dictionary, so it is still ours to free.
        delete dictionary;
        return es;
    }
    dictionary->close();
    // Marks this object modified only now, when the dictionary exists and there is an id to store.
    assertWriteEnabled();
    extensionDictionary_ = id;
    return Acad::eOk;
}

// Default reactions for an object used as a persistent reactor: it ignores what it does not
// override.
void AcDbObject::openedForModify(const AcDbObject*) {}
void AcDbObject::modified(const AcDbObject*) {}
void AcDbObject::erased(const AcDbObject*, Adesk::Boolean) {}
void AcDbObject::copied(const AcDbObject*, const AcDbObject*) {}
void AcDbObject::modifyUndone(const AcDbObject*) {}
void AcDbObject::cancelled(const AcDbObject*) {}
void AcDbObject::goodbye(const AcDbObject*) {}
