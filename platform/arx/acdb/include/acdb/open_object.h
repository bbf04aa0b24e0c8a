#pragma once
// Opening objects by id. Several readers or one writer: opening for read fails with
// eWasOpenForWrite while a writer holds the object; opening for write fails with
// eWasOpenForWrite or eWasOpenForRead while anyone holds it. Erased objects open
// only with openErased (eWasErased otherwise).

#include <cstddef>

#include "acdb/db_object.h"

class AcDbEntity;

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
// Opens only objects of the class (or derived); eNotThatKindOfClass otherwise.
Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, const AcRxClass* requiredClass,
                                 AcDb::OpenMode mode, bool openErased = false);

// Asks for the memory of the object the id names ahead of its open: a walk over many
// objects otherwise waits on each one's first touch. A hint only, for ids of a database
// (their slots fetched too); nothing for a null id. `bytes` from the object's start (its
// first cache line by default: a walk that reads fields further in asks for more).
void acdbPrefetchObject(AcDbObjectId id, std::size_t bytes = 1);
// The same for a walk over ids, standing at ids[at] of count: the object objectsAhead
// further on, and the slot of the one twice as far (so that its object is fetched from a
// slot at hand when the walk gets there). Nothing past the end.
void acdbPrefetchAhead(const AcDbObjectId* ids, std::size_t count, std::size_t at, std::size_t objectsAhead,
                       std::size_t bytes = 1);

template <typename T>
Acad::ErrorStatus acdbOpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                                 bool openErased = false) {
    AcDbObject* base = nullptr;
    object = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(base, id, T::desc(), mode, openErased);
    if (es == Acad::eOk) object = static_cast<T*>(base);
    return es;
}
