#pragma once
// The base of everything a drawing database holds.
//
// Open rules: any number of readers or one writer. Objects not in a database count
// as open for write. Database objects stay resident after close, so pointers to them
// stay readable while the object lives in its database; writing needs an open for
// write (assertWriteEnabled ends the program otherwise, as a programming error).
//
// Filing: dwgOutFields/dwgInFields carry a class's own fields only, exactly as each
// class defines them. The host's per-object data (persistent reactors, extension
// dictionary, and for entities layer, colour and visibility) is filed around them
// by dwgOut/dwgIn.

#include <string>
#include <vector>

#include "acdb/acdb_enums.h"
#include "acdb/handle.h"
#include "acdb/object_id.h"
#include "acrx/ac_array.h"
#include "acrx/error_status.h"
#include "acrx/rx_object.h"

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbEntity;
class AcDbObjectAccess;

class AcDbObject : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbObject);

    ~AcDbObject() override;

    // Identity and ownership.
    AcDbObjectId objectId() const;
    AcDbObjectId ownerId() const { return ownerId_; }
    virtual Acad::ErrorStatus setOwnerId(AcDbObjectId ownerId);
    AcDbDatabase* database() const;
    void getAcDbHandle(AcDbHandle& handle) const;
    bool isDatabaseResident() const { return stub_ != nullptr; }

    // Open state.
    Acad::ErrorStatus close();
    // Closes a write open and throws away the changes made since the object was opened.
    Acad::ErrorStatus cancel();
    // Turns the only read open into a write open (ending the one, then beginning the
    // other, with the write open's undo record and openedForModify notifications).
    Acad::ErrorStatus upgradeOpen();
    // Turns the write open into a read open, then notifies the change: reactors find
    // the object open for read.
    Acad::ErrorStatus downgradeOpen();
    bool isReadEnabled() const;
    bool isWriteEnabled() const;
    // Reading a resident object is always allowed, open or not.
    void assertReadEnabled() const {}
    // Ends the program when a database object is written without an open for write.
    // recordModified marks the object so that closing it notifies the modification.
    void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
    // True while an undo restores this object, up to and including the
    // notifications of its close.
    bool isUndoing() const { return undoing_; }
    // Partial undo: what an object keeps for undo beyond its own filed state (a value
    // held outside the drawing that a change of it goes with). While the object is open
    // for write in a command that records undo, each call starts a new record, placed
    // after everything the command recorded so far, and returns its filer (null
    // otherwise); the writer files its class name first (writeString(desc()->name())),
    // then its own items. UNDO replays the records in reverse, so a record written after
    // a change comes back before the objects that change touched: it calls
    // applyPartialUndo with the filer read past the name and the class that wrote it.
    AcDbDwgFiler* undoFiler();
    virtual Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj);

    // Erasing needs an open for write; erasing twice or unerasing an object that is
    // not erased fails (eWasErased, eWasNotErased).
    Acad::ErrorStatus erase(Adesk::Boolean erasing = true);
    bool isErased() const { return erased_; }

    // Filing.
    Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
    virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
    // The latest mark (acdbNextFiledChangeMark) at which what this object files may have
    // changed other than under a write open of its own: a save writes the record it kept
    // of the object at an earlier save again while no change came after it. A class
    // answers only when every such change of its record is marked; the default, the
    // largest mark, has the object filed anew at every save.
    virtual Adesk::UInt64 filedStateChange() const;
    // The mark (acdbNextFiledChangeMark) of the latest change assertWriteEnabled let
    // through on this object while it was in no database, where no open guards it (a
    // part a database object keeps and files inside its own record); 0 for none.
    Adesk::UInt64 unguardedChangeMark() const { return unguardedChange_; }
    // The mark (acdbNextFiledChangeMark) taken at this object's latest open for write,
    // the host's own restores (undo, a drawing read) included; 0 before any. With
    // filedStateChange, whose later marks stand for the changes made otherwise, it tells
    // whether anything the object files may have changed since a given mark.
    Adesk::UInt64 writeOpenMark() const { return writeOpenMark_; }

    // A new object of the same class with this one's filed state (through the copy
    // filer); not in any database.
    AcRxObject* clone() const override;
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

    // Persistent reactors: objects notified of this object's changes, kept in
    // insertion order and filed with the object.
    void addPersistentReactor(AcDbObjectId reactorId);
    Acad::ErrorStatus removePersistentReactor(AcDbObjectId reactorId);
    bool hasPersistentReactor(AcDbObjectId reactorId) const;
    // One entry per persistent reactor, usable with acdbIsPersistentReactor and
    // acdbPersistentReactorObjectId. Null when there are none.
    const AcDbVoidPtrArray* reactors() const;

    // The extension dictionary, owned by this object; created on demand.
    AcDbObjectId extensionDictionary() const { return extensionDictionary_; }
    Acad::ErrorStatus createExtensionDictionary();

    // Notifications this object receives as a persistent reactor of dbObj.
    virtual void openedForModify(const AcDbObject* dbObj);
    virtual void modified(const AcDbObject* dbObj);
    virtual void erased(const AcDbObject* dbObj, Adesk::Boolean erasing = true);
    // Sent during cloning, before ids are translated, with newObj open for write.
    virtual void copied(const AcDbObject* dbObj, const AcDbObject* newObj);
    virtual void modifyUndone(const AcDbObject* dbObj);
    virtual void cancelled(const AcDbObject* dbObj);
    virtual void goodbye(const AcDbObject* dbObj);

protected:
    AcDbObject();

    // Hooks: subErase runs before the erase state changes and may refuse it;
    // subOpen/subClose run once for every open and every close, in pairs (an
    // upgrade or downgrade closes one open and begins the next).
    virtual Acad::ErrorStatus subErase(Adesk::Boolean erasing);
    virtual Acad::ErrorStatus subOpen(AcDb::OpenMode mode);
    virtual Acad::ErrorStatus subClose();

    // The host's per-object data filed around the class fields (see above).
    virtual Acad::ErrorStatus dwgOutHostData(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus dwgInHostData(AcDbDwgFiler* filer);

private:
    friend class AcDbObjectAccess;

    AcDbStub* stub_ = nullptr;
    AcDbObjectId ownerId_;
    AcDbObjectId extensionDictionary_;
    std::vector<AcDbObjectId> reactorIds_;
    mutable AcDbVoidPtrArray reactorView_;
    int readers_ = 0;
    int notifyOpens_ = 0;
    bool writeOpen_ = false;
    bool modified_ = false;
    bool newObject_ = false;
    bool notifying_ = false;
    bool undoing_ = false;
    bool erased_ = false;
    Adesk::UInt64 unguardedChange_ = 0;
    Adesk::UInt64 writeOpenMark_ = 0;
    std::string openSnapshot_;  // the state at the write open, for cancel
};

AcDbObjectId acdbPersistentReactorObjectId(void* reactor);

// A new mark from one process-wide rising sequence: a class stamps a change of its
// filed state with one, and a save keeps a record with the one taken as it began.
Adesk::UInt64 acdbNextFiledChangeMark();
// The mark of a class whose filed state is not followed (see filedStateChange).
constexpr Adesk::UInt64 kAcDbFiledStateUntracked = ~Adesk::UInt64{0};
