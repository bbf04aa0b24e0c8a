// The command bracket of a database: undo recording and replay, and the
// regeneration of what a command touched.

#include <exception>

#include "acdb/block_table.h"
#include "acdb/command_undo.h"
#include "acdb/database.h"
#include "acdb/entity.h"
#include "acdb/memory_filer.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "database_impl.h"

void AcDbDatabase::Impl::recordUndo(const AcDbObject* object) {
    const AcDbStub* stub = AcDbObjectAccess::stub(object);
    if (!commandActive || undoRecordingOff || !recordedInStep.insert(stub).second) return;
    AcDbMemoryFiler filer(AcDb::kUndoFiler, self);
    object->dwgOut(&filer);
    currentStep.push_back(AcDbUndoRecord{object->objectId(), false, object->isErased(), filer.buffer(), nullptr});
}

void AcDbDatabase::Impl::recordAppended(const AcDbObject* object) {
    const AcDbStub* stub = AcDbObjectAccess::stub(object);
    if (!commandActive || undoRecordingOff || !recordedInStep.insert(stub).second) return;
    currentStep.push_back(AcDbUndoRecord{object->objectId(), true, false, {}, nullptr});
}

AcDbDwgFiler* AcDbDatabase::Impl::recordPartialUndo(const AcDbObject* object) {
    if (!commandActive || undoRecordingOff) return nullptr;
    currentStep.push_back(AcDbUndoRecord{
        object->objectId(), false, object->isErased(), {}, std::make_unique<AcDbMemoryFiler>(AcDb::kUndoFiler, self)});
    return currentStep.back().partial.get();
}

void AcDbDatabase::Impl::touch(const AcDbObject* object) {
    if (!commandActive || AcDbEntity::cast(object) == nullptr) return;
    const AcDbStub* stub = AcDbObjectAccess::stub(object);
    if (touchedSet.insert(stub).second) touched.push_back(object->objectId());
    drawnSinceTouch.erase(stub);  // changed after a flush drew it: drawn again
}

void AcDbDatabase::Impl::drawTouched() {
    for (const AcDbObjectId& id : touched) {
        // Marked before it is drawn: a drawing that touches its entity leaves it to be
        // drawn again.
        if (drawnSinceTouch.insert(id.stub()).second) draw(id.stub());
    }
}

// The host draws through the resident pointer: regeneration is not a change and
// must work while a command still holds an entity open.
void AcDbDatabase::Impl::draw(AcDbStub* stub) {
    auto* entity = AcDbEntity::cast(stub->object.get());
    if (entity == nullptr) return;
    if (entity->isErased()) {
        drawings.erase(stub);
        return;
    }
    auto recording = std::make_unique<AcGiRecordingWorldDraw>();
    try {
        entity->worldDraw(recording.get());
    } catch (const std::exception& failure) {
        // One entity that cannot draw itself must not end the session: it is
        // reported and left without a drawing, and regeneration goes on.
        drawings.erase(stub);
        acutPrintf("\n%s %s could not be drawn: %s\n", entity->isA()->name(), stub->handle.asciiText().c_str(),
                   failure.what());
        return;
    }
    drawings[stub] = std::move(recording);
}

void AcDbDatabase::beginCommand(const ACHAR* commandName) {
    if (impl_->commandActive) endCommand();  // a command never nests in another
    impl_->commandActive = true;
    impl_->commandName = commandName != nullptr ? commandName : "";
}

void AcDbDatabase::endCommand() {
    if (!impl_->commandActive) return;
    impl_->commandActive = false;
    impl_->drawTouched();
    impl_->touched.clear();
    impl_->touchedSet.clear();
    impl_->drawnSinceTouch.clear();
    impl_->recordedInStep.clear();
    if (!impl_->currentStep.empty() || impl_->keepEmptyStep) impl_->undoSteps.push_back(std::move(impl_->currentStep));
    impl_->currentStep.clear();
    impl_->keepEmptyStep = false;
}

bool AcDbDatabase::isCommandActive() const { return impl_->commandActive; }

void AcDbDatabase::flushGraphics() { impl_->drawTouched(); }

void AcDbDatabase::disableUndoRecording(bool disable) { impl_->undoRecordingOff = disable; }

bool AcDbDatabase::undoRecording() const { return !impl_->undoRecordingOff; }

void acdbKeepEmptyUndoStep(AcDbDatabase* db) {
    if (db == nullptr) return;
    AcDbDatabase::Impl& impl = db->impl();
    if (impl.commandActive && !impl.undoRecordingOff) impl.keepEmptyStep = true;
}

int AcDbDatabase::undoStepCount() const { return static_cast<int>(impl_->undoSteps.size()); }

namespace {

// eOk when no object of the step is open; otherwise the status of the first open
// one (an object open for write says so before one open for read).
Acad::ErrorStatus openStateOf(const std::vector<AcDbUndoRecord>& step) {
    Acad::ErrorStatus status = Acad::eOk;
    for (const AcDbUndoRecord& record : step) {
        const AcDbObject* object = record.id.stub()->object.get();
        if (AcDbObjectAccess::isWriteOpen(object)) return Acad::eWasOpenForWrite;
        if (AcDbObjectAccess::readers(object) > 0) status = Acad::eWasOpenForRead;
    }
    return status;
}

// Hands a partial record back to its object: the record names the class that wrote
// it first, and that class of the object's own (or one of its bases) reads the rest.
Acad::ErrorStatus applyPartialRecord(AcDbObject* object, AcDbMemoryFiler& filer) {
    filer.rewind();
    std::string writer;
    if (filer.readText(&writer) != Acad::eOk) return filer.filerStatus();
    for (AcRxClass* cls = object->isA(); cls != nullptr; cls = cls->myParent()) {
        if (writer == cls->name()) return object->applyPartialUndo(&filer, cls);
    }
    return Acad::eWrongObjectType;
}

}  // namespace

// An undo step is replayed whole or not at all: restoring an object under a
// holder's open would change it behind that open's back, and skipping it would
// lose its record. So an open object refuses the undo and the step stays.
Acad::ErrorStatus AcDbDatabase::undo() {
    if (impl_->commandActive || impl_->undoSteps.empty()) return Acad::eNotApplicable;
    const Acad::ErrorStatus openState = openStateOf(impl_->undoSteps.back());
    if (openState != Acad::eOk) return openState;
    std::vector<AcDbUndoRecord> step = std::move(impl_->undoSteps.back());
    impl_->undoSteps.pop_back();

    Acad::ErrorStatus result = Acad::eOk;
    for (auto record = step.rbegin(); record != step.rend(); ++record) {
        AcDbStub* stub = record->id.stub();
        AcDbObject* object = stub->object.get();
        const bool targetErased = record->appended || record->erased;
        AcDbObjectAccess::setUndoing(object, true);
        AcDbObjectAccess::forceWriteOpen(object);
        if (record->partial) {
            const Acad::ErrorStatus es = applyPartialRecord(object, *record->partial);
            if (es != Acad::eOk) result = es;
        } else if (!record->appended) {
            AcDbMemoryFiler filer(AcDb::kUndoFiler, this);
            filer.setBuffer(record->state);
            const Acad::ErrorStatus es = object->dwgIn(&filer);
            if (es != Acad::eOk) result = es;
        }
        // A partial record restores what its object wrote, never the erase state.
        if (!record->partial && object->isErased() != targetErased) {
            AcDbObjectAccess::setErased(object, targetErased);
            forEachPersistentReactor(object, [&](AcDbObject* r) { r->erased(object, targetErased); });
            impl_->notifyErased(object, targetErased);
        }
        forEachPersistentReactor(object, [&](AcDbObject* r) { r->modifyUndone(object); });
        AcDbObjectAccess::setModified(object, true);
        object->close();
        AcDbObjectAccess::setUndoing(object, false);
    }
    // Drawn once the whole step is back: an entity drawn earlier would be built
    // from objects it depends on that are not restored yet.
    for (auto record = step.rbegin(); record != step.rend(); ++record) impl_->draw(record->id.stub());
    return result;
}

void AcDbDatabase::regenerateAll() {
    const AcDbObjectId ms = impl_->modelSpace;
    const auto* space = ms.isValid() ? AcDbBlockTableRecord::cast(ms.stub()->object.get()) : nullptr;
    if (space == nullptr) return;
    for (const AcDbObjectId& id : space->entityIds()) impl_->draw(id.stub());
}

const AcGiRecordingWorldDraw* AcDbDatabase::lastDrawing(AcDbObjectId entityId) const {
    auto it = impl_->drawings.find(entityId.stub());
    return it != impl_->drawings.end() ? it->second.get() : nullptr;
}
