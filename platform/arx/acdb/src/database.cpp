/*
 * Owns a drawing's objects through stubs and gives out ids that point to those stubs. Objects come
 * in through Impl::enter(), which assigns handle, owner and lookup entry; addAcDbObject() adds the
 * write open and the undo record for objects handed in by callers. Some tables come with the
 * default drawing, while those for line types, UCSs and views are made when first needed. Changes
 * reach the reactors through one walk that lets the list change meanwhile. Destruction says
 * goodbye to the reactors first and then releases the objects in reverse order of entry.
 */
#include "acdb/database.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

#include "acdb/block_table.h"
#include "acdb/database_reactor.h"
#include "acdb/dictionary.h"
#include "acdb/entity.h"
#include "acdb/layer_table.h"
#include "acdb/linetype_table.h"
#include "acdb/open_object.h"
#include "acdb/ucs_table.h"
#include "acdb/view_table_record.h"
#include "acdb/viewport_table.h"
#include "acrx/rx_class.h"
#include "database_impl.h"

ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcDbDatabase, AcRxObject, "")

AcDbObjectId AcDbDatabase::Impl::enter(AcDbObject* object, AcDbObjectId ownerId, AcDbHandle handle) {
    // Ids, byHandle and the object itself keep this stub's address, so the container must not move
    // its elements when it grows.
    AcDbStub& stub = stubs.emplace_back();
    stub.database = self;
    if (handle.isNull()) handle = AcDbHandle(nextHandle++);
    // Keeps the seed above every handle entered. With a seed of 10, a null handle becomes 10 and
    // the seed 11; a given handle of 32 moves the seed to 33, and a given 5 leaves it at 10.
    nextHandle = std::max(nextHandle, handle.value() + 1);
    stub.handle = handle;
    // From here the stub owns the object, and callers must not delete it.
    stub.object.reset(object);
    AcDbObjectAccess::setStub(object, &stub);
    AcDbObjectAccess::setOwner(object, ownerId);
    // The handle must not be in use already: a second stub under the same value would replace the
    // first in this lookup.
    byHandle[handle.value()] = &stub;
    return AcDbObjectId(&stub);
}

AcDbStub* AcDbDatabase::Impl::stubOf(const AcDbHandle& handle) const {
    auto it = byHandle.find(handle.value());
    return it != byHandle.end() ? it->second : nullptr;
}

namespace {

// Reactors may remove themselves while notified: walk a copy. Every change is notified
// and a drawing has few reactors, if any: the copy is taken on the stack when it fits.
template <typename Fn>
void forEachReactor(const std::vector<AcDbDatabaseReactor*>& reactors, Fn fn) {
    if (reactors.empty()) return;
    constexpr std::size_t kOnStack = 8;
    std::array<AcDbDatabaseReactor*, kOnStack> small;
    std::vector<AcDbDatabaseReactor*> large;
    AcDbDatabaseReactor* const* copy = small.data();
    const std::size_t count = reactors.size();
    // Eight reactors still fit on the stack; a ninth sends the copy to the vector.
    if (count <= kOnStack) {
        std::copy(reactors.begin(), reactors.end(), small.begin());
    } else {
        large = reactors;
        copy = large.data();
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up again in the live list, because an earlier reactor may have removed, or even
        // destroyed, this one. A reactor added during the walk is not in the copy and first hears
        // the next change.
        if (std::find(reactors.begin(), reactors.end(), copy[i]) != reactors.end()) fn(copy[i]);
    }
}

}  // namespace

Adesk::UInt64 AcDbDatabase::Impl::nextChangeSerial() {
    // One counter serves all databases of the process, so two of them do not share a serial. The
    // first one given out is 1.
    static std::atomic<Adesk::UInt64> last{0};
    return ++last;
}

Adesk::UInt64 AcDbDatabase::changeSerial() const { return impl_->changeSerial; }

void AcDbDatabase::Impl::notifyAppended(const AcDbObject* object) const {
    // Called outside the reactor walk, so a change is noted even when no reactor is attached.
    noteChange();
    forEachReactor(reactors, [&](AcDbDatabaseReactor* r) { r->objectAppended(self, object); });
}

void AcDbDatabase::Impl::notifyOpenedForModify(const AcDbObject* object) const {
    noteChange();
    forEachReactor(reactors, [&](AcDbDatabaseReactor* r) { r->objectOpenedForModify(self, object); });
}

void AcDbDatabase::Impl::notifyModified(const AcDbObject* object) const {
    noteChange();
    forEachReactor(reactors, [&](AcDbDatabaseReactor* r) { r->objectModified(self, object); });
}

void AcDbDatabase::Impl::notifyErased(const AcDbObject* object, bool erasing) const {
    noteChange();
    // The flag is false when an object comes back, as when undo reverses an erase.
    forEachReactor(reactors, [&](AcDbDatabaseReactor* r) { r->objectErased(self, object, erasing); });
}

namespace {

AcDbObjectId addReservedRecord(AcDbSymbolTable* table, AcDbSymbolTableRecord* record, const ACHAR* name) {
    AcDbObjectAccess::setReservedName(record, name);
    AcDbObjectId id;
    AcDbObjectAccess::addReserved(table, id, record);
    return id;
}

}  // namespace

AcDbObjectId AcDbDatabase::Impl::linetypeTableId() {
    if (!linetypeTable.isNull()) return linetypeTable;
    auto* linetypes = new AcDbLinetypeTable();
    // Stored before the records are added, so a call that comes back here meanwhile finds this
    // table and does not build a second one.
    linetypeTable = enter(linetypes, AcDbObjectId());
    for (const ACHAR* name : {kLinetypeByBlock, kLinetypeByLayer, kLinetypeContinuous})
        addReservedRecord(linetypes, new AcDbLinetypeTableRecord(), name);
    return linetypeTable;
}

AcDbObjectId AcDbDatabase::Impl::ucsTableId() {
    if (ucsTable.isNull()) ucsTable = enter(new AcDbUCSTable(), AcDbObjectId());
    return ucsTable;
}

AcDbObjectId AcDbDatabase::Impl::viewTableId(bool create) {
    // Without a table and without leave to create one, the result is a null id, which
    // getViewTable() turns into an error.
    if (viewTable.isNull() && create) viewTable = enter(new AcDbViewTable(), AcDbObjectId());
    return viewTable;
}

// Tables are entered before their records, which need a table to join and are destroyed before it.
// The order also decides the handles, since enter() numbers objects in sequence.
void AcDbDatabase::Impl::buildDefaultDrawing() {
    auto* blocks = new AcDbBlockTable();
    blockTable = enter(blocks, AcDbObjectId());
    auto* layers = new AcDbLayerTable();
    layerTable = enter(layers, AcDbObjectId());
    auto* viewports = new AcDbViewportTable();
    viewportTable = enter(viewports, AcDbObjectId());
    namedObjects = enter(new AcDbDictionary(), AcDbObjectId());
    modelSpace = addReservedRecord(blocks, new AcDbBlockTableRecord(), ACDB_MODEL_SPACE);
    paperSpace = addReservedRecord(blocks, new AcDbBlockTableRecord(), ACDB_PAPER_SPACE);
    clayer = addReservedRecord(layers, new AcDbLayerTableRecord(), "0");
    addReservedRecord(viewports, new AcDbViewportTableRecord(), "*Active");
}

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool) : impl_(std::make_unique<Impl>(this)) {
    if (buildDefaultDrawing) impl_->buildDefaultDrawing();
}

AcDbDatabase::~AcDbDatabase() {
    // Sent while the contents still exist, so a reactor can read the database, or remove itself,
    // in goodbye().
    forEachReactor(impl_->reactors, [&](AcDbDatabaseReactor* r) { r->goodbye(this); });
    impl_.reset();
}

AcDbDatabase::Impl::~Impl() {
    // The drawings are keyed by stub address, so they go before the stubs do.
    drawings.clear();
    // Objects go latest first: owners outlive what they own.
    while (!stubs.empty()) {
        // The object is destroyed while its stub is still in place; only then is the stub removed.
        stubs.back().object.reset();
        stubs.pop_back();
    }
}

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode) {
    return acdbOpenObject(table, impl_->blockTable, mode);
}

Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode) {
    return acdbOpenObject(table, impl_->layerTable, mode);
}

Acad::ErrorStatus AcDbDatabase::getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode) {
    return acdbOpenObject(table, impl_->viewportTable, mode);
}

Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode) {
    // Even an open for read makes the table, with its three standing records, when the drawing has
    // none.
    return acdbOpenObject(table, impl_->linetypeTableId(), mode);
}

Acad::ErrorStatus AcDbDatabase::getUCSTable(AcDbUCSTable*& table, AcDb::OpenMode mode) {
    return acdbOpenObject(table, impl_->ucsTableId(), mode);
}

Acad::ErrorStatus AcDbDatabase::getViewTable(AcDbViewTable*& table, AcDb::OpenMode mode) {
    table = nullptr;
    // Only an open for write may create the table; in other modes a drawing without one answers
    // eNullObjectId and a null pointer.
    const AcDbObjectId id = impl_->viewTableId(mode == AcDb::kForWrite);
    if (id.isNull()) return Acad::eNullObjectId;
    return acdbOpenObject(table, id, mode);
}

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode) {
    return acdbOpenObject(dictionary, impl_->namedObjects, mode);
}

AcDbObjectId AcDbDatabase::layerTableId() const { return impl_->layerTable; }
// Const, yet the first call may add the table to the drawing: constness does not reach through
// impl_.
AcDbObjectId AcDbDatabase::linetypeTableId() const { return impl_->linetypeTableId(); }
AcDbObjectId AcDbDatabase::UCSTableId() const { return impl_->ucsTableId(); }
AcDbObjectId AcDbDatabase::namedObjectsDictionaryId() const { return impl_->namedObjects; }
AcDbObjectId AcDbDatabase::modelSpaceId() const { return impl_->modelSpace; }
AcDbObjectId AcDbDatabase::clayer() const { return impl_->clayer; }

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layerId) {
    // The validity test has to come first, since the cast reads through the stub. The cast then
    // refuses ids of anything but a layer record.
    if (!layerId.isValid() || layerId.database() != this ||
        AcDbLayerTableRecord::cast(layerId.stub()->object.get()) == nullptr) {
        return Acad::eInvalidInput;
    }
    impl_->clayer = layerId;
    return Acad::eOk;
}

AcDbObjectId AcDbDatabase::celtype() const {
    // Answers from the stored value, so that asking for the current line type does not create the
    // table.
    if (impl_->linetypeTable.isNull()) return impl_->celtype;
    // An erased choice is passed over but not cleared, so it counts again if the erase is undone.
    if (!impl_->celtype.isNull() && !impl_->celtype.isErased()) return impl_->celtype;
    AcDbObjectId byLayer;
    // Reads through the resident pointer without opening the table, so it also works while someone
    // holds it open for write.
    AcDbLinetypeTable::cast(impl_->linetypeTable.stub()->object.get())->getAt(kLinetypeByLayer, byLayer);
    return byLayer;
}

Acad::ErrorStatus AcDbDatabase::setCeltype(AcDbObjectId linetypeId) {
    if (!linetypeId.isValid() || linetypeId.isErased() || linetypeId.database() != this ||
        AcDbLinetypeTableRecord::cast(linetypeId.stub()->object.get()) == nullptr) {
        return Acad::eInvalidInput;
    }
    impl_->celtype = linetypeId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& objectId, AcDbObject* object, AcDbObjectId ownerId) {
    if (object == nullptr) return Acad::eNullObjectPointer;
    // Refused before enter() runs, so an object cannot get a second stub and owner.
    if (object->isDatabaseResident()) return Acad::eAlreadyInDb;
    objectId = impl_->enter(object, ownerId);
    // The object is left open for write, and the caller has to close it.
    AcDbObjectAccess::forceWriteOpen(object);
    AcDbObjectAccess::setNew(object, true);
    if (auto* entity = AcDbEntity::cast(object)) AcDbObjectAccess::adoptLayer(entity, this);
    // Recorded without any state, since undoing an append only has to erase the object. Later
    // changes in the same command then need no full record of their own.
    impl_->recordAppended(object);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& objectId, bool, const AcDbHandle& handle,
                                                Adesk::UInt32) const {
    // The unnamed arguments have no effect: an unknown handle gives a null id and eUnknownHandle,
    // and nothing is created.
    AcDbStub* stub = impl_->stubOf(handle);
    objectId = AcDbObjectId(stub);
    return stub != nullptr ? Acad::eOk : Acad::eUnknownHandle;
}

// This is the next handle to be given out, not the last one used.
AcDbHandle AcDbDatabase::handseed() const { return AcDbHandle(impl_->nextHandle); }

void AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor) const {
    auto& list = impl_->reactors;
    // A null or already listed reactor is ignored, so each is told once per change and one removal
    // is enough.
    if (reactor != nullptr && std::find(list.begin(), list.end(), reactor) == list.end()) list.push_back(reactor);
}

void AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor) const {
    auto& list = impl_->reactors;
    list.erase(std::remove(list.begin(), list.end(), reactor), list.end());
}

Acad::ErrorStatus AcDbDatabase::getFilename(const ACHAR*& fileName) const {
    // The pointer is into the database's own string: the caller must not free it, nor keep it past
    // a change of name or the end of the database.
    fileName = impl_->fileName.c_str();
    return Acad::eOk;
}
