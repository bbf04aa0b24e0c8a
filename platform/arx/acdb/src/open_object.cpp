/*
 * Turns an object id into an opened pointer after checking its slot, erasure and class, and offers
 * cache hints for loops that are about to open many objects.
 */
#include "acdb/open_object.h"

#include "acdb/entity.h"
#include "acrx/rx_class.h"
#include "database_impl.h"

Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, const AcRxClass* requiredClass,
                                 AcDb::OpenMode mode, bool openErased) {
    // Cleared first, so every failure leaves the caller a null pointer.
    object = nullptr;
    // What AcDbObjectId::isValid asks, read from the slot at hand: an open is the most
    // frequent call of a run.
    const AcDbStub* stub = id.stub();
    if (stub == nullptr) return Acad::eNullObjectId;
    if (stub->database == nullptr || !stub->object) return Acad::eInvalidInput;
    AcDbObject* candidate = stub->object.get();
    if (candidate->isErased() && !openErased) return Acad::eWasErased;
    if (requiredClass != nullptr && !candidate->isKindOf(requiredClass)) return Acad::eNotThatKindOfClass;
    // Opening comes last: a refusal by the checks above does not touch the object's open state.
    const Acad::ErrorStatus es = AcDbObjectAccess::open(candidate, mode);
    if (es == Acad::eOk) object = candidate;
    return es;
}

void acdbPrefetchObject(AcDbObjectId id, std::size_t bytes) {
    constexpr std::size_t kLine = 64;
    const AcDbStub* stub = id.stub();
    if (stub == nullptr) return;
    const char* const start = reinterpret_cast<const char*>(stub->object.get());
    __builtin_prefetch(start);
    for (std::size_t offset = kLine; offset < bytes; offset += kLine) __builtin_prefetch(start + offset);
}

// Slots are fetched twice as far ahead as objects, because finding an object's address means
// reading its slot. At index 10 with objectsAhead 4, this requests the slot of item 18 and the
// object of item 14, whose slot was requested four steps earlier.
void acdbPrefetchAhead(const AcDbObjectId* ids, std::size_t count, std::size_t at, std::size_t objectsAhead,
                       std::size_t bytes) {
    if (at + 2 * objectsAhead < count) __builtin_prefetch(ids[at + 2 * objectsAhead].stub());
    if (at + objectsAhead < count) acdbPrefetchObject(ids[at + objectsAhead], bytes);
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    return acdbOpenObject(object, id, nullptr, mode, openErased);
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    return acdbOpenObject(entity, id, mode, openErased);
}
