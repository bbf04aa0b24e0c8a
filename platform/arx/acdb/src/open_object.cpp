#include "acdb/open_object.h"

#include "acdb/entity.h"
#include "acrx/rx_class.h"
#include "database_impl.h"

Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, const AcRxClass* requiredClass,
                                 AcDb::OpenMode mode, bool openErased) {
    object = nullptr;
    if (id.isNull()) return Acad::eNullObjectId;
    if (!id.isValid()) return Acad::eInvalidInput;
    AcDbObject* candidate = id.stub()->object.get();
    if (candidate->isErased() && !openErased) return Acad::eWasErased;
    if (requiredClass != nullptr && !candidate->isKindOf(requiredClass)) return Acad::eNotThatKindOfClass;
    const Acad::ErrorStatus es = AcDbObjectAccess::open(candidate, mode);
    if (es == Acad::eOk) object = candidate;
    return es;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    return acdbOpenObject(object, id, nullptr, mode, openErased);
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    return acdbOpenObject(entity, id, mode, openErased);
}
