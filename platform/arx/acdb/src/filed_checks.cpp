/*
 * Checks that what an object files can be read again, by reading its bytes into a throwaway object
 * of the same class. Two overloads only fill a filer, from given bytes or from the object's own
 * dwgOut, and hand it to the third, which does the reading. acdbTransformChecked runs that check
 * after a transformation.
 */
#include "acdb/filed_checks.h"

#include <memory>

#include "acdb/db_object.h"
#include "acdb/entity.h"
#include "acdb/memory_filer.h"
#include "acrx/rx_class.h"

Acad::ErrorStatus acdbReadBack(const AcDbObject* object, AcDbMemoryFiler& written) {
    if (object == nullptr) return Acad::eNullObjectPointer;
    // isA() names the runtime class, so the copy reads the derived fields too.
    std::unique_ptr<AcRxObject> created(object->isA()->create());
    AcDbObject* copy = AcDbObject::cast(created.get());
    if (copy == nullptr) return Acad::eWrongObjectType;
    written.rewind();
    written.setWrittenHere(true);
    written.setReadsIntoDroppedCopy(true);
    const Acad::ErrorStatus es = copy->dwgIn(&written);
    // The filer belongs to the caller and outlives the copy, so the flag covers just this one
    // read.
    written.setReadsIntoDroppedCopy(false);
    return es;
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

Acad::ErrorStatus acdbTransformChecked(AcDbEntity* entity, const AcGeMatrix3d& xform) {
    if (entity == nullptr) return Acad::eNullObjectPointer;
    // The entity as it was, in the undo stream a cancelled open restores from.
    AcDbMemoryFiler before(AcDb::kUndoFiler, entity->database());
    // Filed before transformBy, since bytes taken afterwards would hold the new geometry.
    if (const Acad::ErrorStatus es = entity->dwgOut(&before); es != Acad::eOk) return es;
    if (const Acad::ErrorStatus es = entity->transformBy(xform); es != Acad::eOk) return es;
    if (acdbReadBack(entity) == Acad::eOk) return Acad::eOk;
    before.rewind();
    entity->dwgIn(&before);
    return Acad::eInvalidInput;
}
