#include "acdb/filed_checks.h"

#include <memory>

#include "acdb/db_object.h"
#include "acdb/memory_filer.h"
#include "acrx/rx_class.h"

Acad::ErrorStatus acdbReadBack(const AcDbObject* object, AcDbMemoryFiler& written) {
    if (object == nullptr) return Acad::eNullObjectPointer;
    std::unique_ptr<AcRxObject> created(object->isA()->create());
    AcDbObject* copy = AcDbObject::cast(created.get());
    if (copy == nullptr) return Acad::eWrongObjectType;
    written.rewind();
    written.setWrittenHere(true);
    return copy->dwgIn(&written);
}

Acad::ErrorStatus acdbReadBack(const AcDbObject* object, const std::string& bytes, AcDbDatabase* database) {
    AcDbMemoryFiler filer(AcDb::kFileFiler, database);
    filer.setBuffer(bytes);
    return acdbReadBack(object, filer);
}

Acad::ErrorStatus acdbReadBack(const AcDbObject* object) {
    if (object == nullptr) return Acad::eNullObjectPointer;
    AcDbMemoryFiler filer(AcDb::kFileFiler, object->database());
    const Acad::ErrorStatus es = object->dwgOut(&filer);
    return es != Acad::eOk ? es : acdbReadBack(object, filer);
}
