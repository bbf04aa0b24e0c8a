#pragma once
// Internals shared by the database's source files.

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "acdb/database.h"
#include "acdb/db_object.h"
#include "acdb/gi_recording_draw.h"
#include "acdb/memory_filer.h"

// The database's slot for one object: the id points here, so ids outlive erasure.
struct AcDbStub {
    AcDbDatabase* database = nullptr;
    AcDbHandle handle;
    std::unique_ptr<AcDbObject> object;
    // The digest of the bytes this object filed that were last found to read back (taken
    // in by a drawing read of the current format, or read back by a save's check); 0 for
    // none. A save files the object anew every time and checks only bytes that differ.
    Adesk::UInt64 checkedRecord = 0;
    // The record this object filed at a save, kept for later saves to write again while
    // nothing it files may have changed (filed_reuse.h); empty for none. A write open of
    // the object drops it.
    std::string keptRecord;
    Adesk::UInt64 keptAt = 0;  // the mark the keeping save took as it began
};

// The state of one object before a command first changed it.
struct AcDbUndoRecord {
    AcDbObjectId id;
    bool appended = false;  // the command created it: undo erases it
    bool erased = false;
    std::string state;  // dwgOut with the undo filer
    // A partial record the object wrote itself (undoFiler); its state above is unused.
    std::unique_ptr<AcDbMemoryFiler> partial;
};

struct AcDbDatabase::Impl {
    explicit Impl(AcDbDatabase* owner) : self(owner), changeSerial(nextChangeSerial()) {}
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    AcDbDatabase* self;
    // Creation order, side by side: a slot never moves (ids point at it), and walks over
    // the objects in that order read their slots from memory that lies together.
    std::deque<AcDbStub> stubs;
    std::unordered_map<Adesk::UInt64, AcDbStub*> byHandle;
    Adesk::UInt64 nextHandle = 1;

    AcDbObjectId blockTable, layerTable, viewportTable, namedObjects, modelSpace, paperSpace, clayer;
    AcDbObjectId linetypeTable, ucsTable, celtype, viewTable;
    mutable std::vector<AcDbDatabaseReactor*> reactors;
    std::string fileName;
    // The file this database's last save wrote, or the file of the current format it was
    // read from whole; empty for none. A save over that file reads it first, and writes
    // nothing when it holds, to the byte, what the save would write (drawing_file.cpp);
    // any other save writes at once. A save that begins empties it.
    std::string lastFile;
    // Drawn from one process-wide sequence, so a new or re-read drawing never repeats
    // a number a reader may hold; taken anew by every notified change.
    mutable Adesk::UInt64 changeSerial;
    static Adesk::UInt64 nextChangeSerial();
    void noteChange() const { changeSerial = nextChangeSerial(); }

    // The latest mark at which a symbol table or one of its records was opened for
    // write: an entity files its layer's name, so a rename changes records of objects
    // nobody opened, and no record kept before it is written again.
    Adesk::UInt64 namesChange = 0;

    bool commandActive = false;
    bool undoRecordingOff = false;
    bool keepEmptyStep = false;  // the running command's step is kept even when empty
    std::string commandName;
    std::vector<AcDbUndoRecord> currentStep;
    std::set<const AcDbStub*> recordedInStep;
    std::vector<std::vector<AcDbUndoRecord>> undoSteps;
    std::vector<AcDbObjectId> touched;  // appended or modified in the command, first-touch order
    std::set<const AcDbStub*> touchedSet;
    // Touched entities a flush of the command has drawn and nothing has touched since:
    // their drawing stands, so a later flush and the command's end pass them over
    // instead of drawing (and meshing) the same bodies again.
    std::set<const AcDbStub*> drawnSinceTouch;
    std::unordered_map<const AcDbStub*, std::unique_ptr<AcGiRecordingWorldDraw>> drawings;

    // Enters a new object under a new (or the given) handle, owned by ownerId.
    AcDbObjectId enter(AcDbObject* object, AcDbObjectId ownerId, AcDbHandle handle = AcDbHandle());
    AcDbStub* stubOf(const AcDbHandle& handle) const;

    // Notification fan-out, reactors in the order they were added.
    void notifyAppended(const AcDbObject* object) const;
    void notifyOpenedForModify(const AcDbObject* object) const;
    void notifyModified(const AcDbObject* object) const;
    void notifyErased(const AcDbObject* object, bool erasing) const;

    // Command bookkeeping called by the open and close logic.
    void recordUndo(const AcDbObject* object);
    void recordAppended(const AcDbObject* object);
    // A new partial record of the object, after everything the step holds so far; null
    // when no command records undo.
    AcDbDwgFiler* recordPartialUndo(const AcDbObject* object);
    void touch(const AcDbObject* object);
    // Whether an undo step (done or in progress) holds images of objects.
    bool keepsUndoImages() const { return !currentStep.empty() || !undoSteps.empty(); }

    void draw(AcDbStub* stub);
    // Draws the command's touched entities, each once until it is touched again.
    void drawTouched();
    void buildDefaultDrawing();
    // The line-type and UCS tables come into being when first asked for, so that a
    // drawing without them keeps its handles and its file.
    AcDbObjectId linetypeTableId();
    AcDbObjectId ucsTableId();
    // The view table comes with the first view saved: a drawing whose views are only
    // listed keeps its handles and its file (null until then).
    AcDbObjectId viewTableId(bool create);
};

// What a write open did, as its end reports it for the notifications.
struct AcDbEndedWrite {
    bool wasNew = false;
    bool wasModified = false;
};

// The access the database implementation needs to the objects' private state.
class AcDbObjectAccess {
public:
    static AcDbStub* stub(const AcDbObject* o) { return o->stub_; }
    static void setStub(AcDbObject* o, AcDbStub* s) { o->stub_ = s; }
    static void setOwner(AcDbObject* o, AcDbObjectId owner) { o->ownerId_ = owner; }
    static void setNew(AcDbObject* o, bool isNew) { o->newObject_ = isNew; }
    static void setUndoing(AcDbObject* o, bool undoing) { o->undoing_ = undoing; }
    static void setErased(AcDbObject* o, bool erased) { o->erased_ = erased; }
    static void setModified(AcDbObject* o, bool modified) { o->modified_ = modified; }
    static bool isWriteOpen(const AcDbObject* o) { return o->writeOpen_; }
    static int readers(const AcDbObject* o) { return o->readers_; }
    // The open step of acdbOpenObject, with the open rules.
    static Acad::ErrorStatus open(AcDbObject* o, AcDb::OpenMode mode);
    // Ends a write open (subClose, open state cleared) without notifying anyone.
    static AcDbEndedWrite endWrite(AcDbObject* o);
    // The appended or modified notifications of an ended write open.
    static void notifyWriteEnded(AcDbObject* o, AcDbEndedWrite ended);
    // Opens for write regardless of the rules, for the host's own restore steps.
    static void forceWriteOpen(AcDbObject* o) {
        dropKeptRecord(o);
        o->writeOpen_ = true;
        o->subOpen(AcDb::kForWrite);
    }
    // At every write open: the object takes a new write-open mark, the record kept of it
    // no longer stands for it, and one of a table's names moves the records of every
    // entity (namesChange).
    static void dropKeptRecord(AcDbObject* o);
    // Whether an image of the object may still be restored: the cancel image of its
    // write open, or any image of an undo step.
    static bool undoImagesKept(const AcDbObject* o);
    // Leaves a restored object closed without notifying anyone (drawing files).
    static void forceClose(AcDbObject* o) { endWrite(o); }
    static std::vector<AcDbObjectId>& entityIds(class AcDbBlockTableRecord* r);
    static void adoptLayer(class AcDbEntity* e, AcDbDatabase* db);
    static void setReservedName(class AcDbSymbolTableRecord* r, const ACHAR* name);
    static Acad::ErrorStatus addReserved(class AcDbSymbolTable* t, AcDbObjectId& id, class AcDbSymbolTableRecord* r);
};

// Sends fn(reactor) to each live persistent reactor of object, in insertion order.
template <typename Fn>
void forEachPersistentReactor(const AcDbObject* object, Fn fn) {
    const AcDbVoidPtrArray* list = object->reactors();
    if (list == nullptr) return;
    const AcDbVoidPtrArray copy = *list;  // a reactor may change the list
    for (void* entry : copy) {
        AcDbObjectId id = acdbPersistentReactorObjectId(entry);
        AcDbStub* s = id.stub();
        if (s == nullptr || !s->object || s->object->isErased()) continue;
        fn(s->object.get());
    }
}
