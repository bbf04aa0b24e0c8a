/*
 * Supplies the shared steps for filing a record: its header, its text, its failure status, checks
 * on curves and the owner of a filed solid. The readers report through the filer's own status, so
 * a caller can test that once after several reads.
 */
#include "filing.h"

#include <string>

#include "acdbgeom/curve.h"
#include "value_checks.h"

namespace pventities {

void WriteClassHeader(const AcDbObject* object, AcDbDwgFiler* filer, Adesk::UInt16 version) {
    if (filer->filerType() == AcDb::kWblockCloneFiler) {
        // A null object still writes a null id, because ReadClassHeader expects a pointer ahead of
        // the version in every wblock clone.
        filer->writeHardPointerId(object != nullptr ? object->ownerId() : AcDbObjectId::kNull);
    }
    filer->writeUInt16(version);
}

Acad::ErrorStatus ReadClassHeader(AcDbDwgFiler* filer, Adesk::UInt16& version) {
    if (filer->filerType() == AcDb::kWblockCloneFiler) {
        AcDbHardPointerId owner;
        filer->readHardPointerId(&owner);
    }
    filer->readUInt16(&version);
    return filer->filerStatus();
}

Acad::ErrorStatus Refuse(AcDbDwgFiler* filer, Acad::ErrorStatus status) {
    // The first failure is kept; a later refusal doesn't replace its status.
    if (filer->filerStatus() == Acad::eOk) filer->setFilerStatus(status);
    return filer->filerStatus();
}

Acad::ErrorStatus ReadText(AcDbDwgFiler* filer, CString& text) {
    std::string read;
    // On a failed read the caller's text stays as it was.
    if (filer->readText(&read) == Acad::eOk) text = CString(std::move(read));
    return filer->filerStatus();
}

bool IsFileableCurve(const AcDbCurve* curve) { return curve != nullptr && acdbReadBack(curve) == Acad::eOk; }

bool IsFileablePath(const AcDbCurve* curve) {
    if (!IsFileableCurve(curve)) return false;
    AcGePoint3d start, end;
    return curve->getStartPoint(start) == Acad::eOk && curve->getEndPoint(end) == Acad::eOk && acdbIsFinite(start) &&
           acdbIsFinite(end);
}

void OwnFiledSolid(AcDbObject* solid, const AcDbObject* filedBy) {
    if (solid != nullptr && filedBy != nullptr) solid->setOwnerId(filedBy->objectId());
}

}  // namespace pventities
