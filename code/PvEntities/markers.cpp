#include "PvEntities/Markers.h"

#include "acdb/memory_filer.h"
#include "filing.h"

ACRX_DXF_DEFINE_MEMBERS(PvCompositeBrace, PvSteelData, 25, 76, 0, PVCOMPOSITEBRACE, PvEntities)
ACRX_DXF_DEFINE_MEMBERS(PvCoordinate, AcDbEntity, 25, 76, 0, PVCOORDINATE, PvEntities)
ACRX_DXF_DEFINE_MEMBERS(PvTransparentPlane, PvSteelData, 25, 76, 0, PvTRANSPARENTPLANE, PvEntities)

namespace {
constexpr Adesk::UInt16 kMarkerVersion = 1;
}

// ---- PvCompositeBrace: the base part first, then the sub-brace handles.

void PvCompositeBrace::SetSubBraces(const AcArray<AcDbHandle>& handles) {
    assertWriteEnabled();
    subBraces_ = handles;
}

Acad::ErrorStatus PvCompositeBrace::dwgOutFields(AcDbDwgFiler* filer) const {
    const Acad::ErrorStatus es = PvSteelData::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeInt32(subBraces_.length());
    for (int i = 0; i < subBraces_.length(); ++i) filer->writeAcDbHandle(subBraces_[i]);
    return filer->filerStatus();
}

Acad::ErrorStatus PvCompositeBrace::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    // The base part reads (and takes over) first, as the record is laid out; when the
    // handles after it fail, the base part is put back as it was.
    AcDbMemoryFiler before(AcDb::kCopyFiler);
    PvSteelData::dwgOutFields(&before);
    const Acad::ErrorStatus es = PvSteelData::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::Int32 count = 0;
    AcArray<AcDbHandle> handles;
    if (pventities::ReadCount(filer, count) == Acad::eOk) {
        for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
            AcDbHandle handle;
            if (filer->readAcDbHandle(&handle) == Acad::eOk) handles.append(handle);
        }
    }
    if (filer->filerStatus() != Acad::eOk) {
        before.rewind();
        PvSteelData::dwgInFields(&before);
        return filer->filerStatus();
    }
    subBraces_ = handles;
    return Acad::eOk;
}

// ---- PvCoordinate: its version alone; layer, colour and visibility travel with the
// host's per-object data.

Acad::ErrorStatus PvCoordinate::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kMarkerVersion);
    return filer->filerStatus();
}

Acad::ErrorStatus PvCoordinate::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    return filer->filerStatus();
}

// ---- PvTransparentPlane

void PvTransparentPlane::SetPlane(const AcGePlane& plane) {
    assertWriteEnabled();
    fields_.plane = plane;
}

void PvTransparentPlane::Fields::Write(AcDbDwgFiler* filer) const {
    filer->writePoint3d(plane.pointOnPlane());
    filer->writeVector3d(plane.normal());
}

Acad::ErrorStatus PvTransparentPlane::Fields::Read(AcDbDwgFiler* filer) {
    AcGePoint3d point;
    AcGeVector3d normal;
    filer->readPoint3d(&point);
    filer->readVector3d(&normal);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (normal.isZeroLength()) return pventities::Refuse(filer, Acad::eDwgObjectImproperlyRead);
    plane = AcGePlane(point, normal);
    return Acad::eOk;
}

// The work plane's record has no owner pointer: its version, its plane, then the base.
Acad::ErrorStatus PvTransparentPlane::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kMarkerVersion);
    fields_.Write(filer);
    return PvSteelData::dwgOutFields(filer);
}

Acad::ErrorStatus PvTransparentPlane::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    return pventities::ReadFieldsThenBase(filer, false, fields_,
                                          [this](AcDbDwgFiler* f) { return PvSteelData::dwgInFields(f); });
}
