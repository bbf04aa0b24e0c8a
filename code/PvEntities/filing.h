#pragma once
// Reading and writing the pieces every class of the module files alike. Every count
// read is held to the stream first (acdbReadCount, acdb/filed_count.h).

#include "acdb/db_object.h"
#include "acdb/dwg_filer.h"
#include "acdb/filed_count.h"
#include "mfc/cstring.h"

namespace pventities {

// The owner pointer (written only for a wblock clone), then the class version.
void WriteClassHeader(const AcDbObject* object, AcDbDwgFiler* filer, Adesk::UInt16 version);
// Reads (and drops) the owner pointer of a wblock clone, then the version.
Acad::ErrorStatus ReadClassHeader(AcDbDwgFiler* filer, Adesk::UInt16& version);

// Marks the filer failed with the status (when it has not failed already) and returns
// the filer's status.
Acad::ErrorStatus Refuse(AcDbDwgFiler* filer, Acad::ErrorStatus status);

Acad::ErrorStatus ReadText(AcDbDwgFiler* filer, CString& text);

// Makes the object whose record files a solid of its own (a member's body) the solid's
// owner, so that a solid whose filed bytes turn out to hold no solid when it is first
// needed names the drawing's object they came in. Either may be null.
void OwnFiledSolid(AcDbObject* solid, const AcDbObject* filedBy);

// Reads a record laid out as a class's version, its own fields (a Fields value with
// Read), then its base's part (readBase). The fields are taken over only when the base
// part has read too, so a failed read leaves them as they were. withOwner: the record
// opens with the owner pointer of a wblock clone.
template <typename Fields, typename ReadBase>
Acad::ErrorStatus ReadFieldsThenBase(AcDbDwgFiler* filer, bool withOwner, Fields& fields, ReadBase readBase) {
    Adesk::UInt16 version = 0;
    if (withOwner) {
        ReadClassHeader(filer, version);
    } else {
        filer->readUInt16(&version);
    }
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    Fields read = fields;
    if (read.Read(filer) != Acad::eOk) return filer->filerStatus();
    const Acad::ErrorStatus es = readBase(filer);
    if (es != Acad::eOk) return es;
    fields = std::move(read);
    return Acad::eOk;
}

}  // namespace pventities
