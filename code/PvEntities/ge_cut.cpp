/*
 * Files cuts, each a set of planes, and manages the list that owns them. A list is written as a
 * count followed by its cuts, and a cut as a version, a plane count, then a point and a normal per
 * plane. Reading follows the same order into temporaries, which replace the current contents only
 * if the filer is still good at the end.
 */
#include <memory>

#include "PvEntities/GeCut.h"
#include "acdb/dwg_filer.h"
#include "filing.h"
#include "value_checks.h"

namespace {
constexpr Adesk::UInt16 kCutVersion = 1;
}

Acad::ErrorStatus CGeCut::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kCutVersion);
    filer->writeInt32(planes_.length());
    for (int i = 0; i < planes_.length(); ++i) {
        filer->writePoint3d(planes_[i].pointOnPlane());
        filer->writeVector3d(planes_[i].normal());
    }
    return filer->filerStatus();
}

Acad::ErrorStatus CGeCut::dwgInFields(AcDbDwgFiler* filer) {
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    Adesk::Int32 count = 0;
    // Each plane takes two filed values, point and normal, so a count of 3 is checked against at
    // least 6 values' worth of bytes.
    if (acdbReadCount(filer, count, 2 * kAcDbLeastValueBytes) != Acad::eOk) return filer->filerStatus();
    AcArray<AcGePlane> read;
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcGePoint3d point;
        AcGeVector3d normal;
        filer->readPoint3d(&point);
        filer->readVector3d(&normal);
        if (filer->filerStatus() != Acad::eOk) break;
        if (acdbCheckedRead(filer, acdbIsFinite(point) && acdbIsUnitNormal(normal)) != Acad::eOk) break;
        read.append(AcGePlane(point, normal));
    }
    if (filer->filerStatus() == Acad::eOk) planes_ = read;
    return filer->filerStatus();
}

bool CGeCutList::Add(const AcArray<AcGePlane>& planes) {
    // All planes are checked before anything is allocated, so one unsound plane leaves the list
    // unchanged. An empty array passes and adds a cut without planes.
    for (int i = 0; i < planes.length(); ++i) {
        if (!pventities::IsSoundPlane(planes[i])) return false;
    }
    cuts_.append(new CGeCut(planes));
    return true;
}

bool CGeCutList::Remove(int index) {
    if (!cuts_.isValid(index)) return false;
    // The array holds raw pointers, so the cut is deleted while its slot can still be read.
    delete cuts_[index];
    cuts_.removeAt(index);
    return true;
}

void CGeCutList::Clear() {
    for (int i = 0; i < cuts_.length(); ++i) delete cuts_[i];
    cuts_.setLogicalLength(0);
}

Acad::ErrorStatus CGeCutList::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeInt32(cuts_.length());
    for (int i = 0; i < cuts_.length(); ++i) cuts_[i]->dwgOutFields(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus CGeCutList::dwgInFields(AcDbDwgFiler* filer) {
    // Each cut: its version and its count of planes.
    Adesk::Int32 count = 0;
    if (acdbReadCount(filer, count, 2 * kAcDbLeastValueBytes) != Acad::eOk) return filer->filerStatus();
    CGeCutList read;
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        auto cut = std::make_unique<CGeCut>();
        if (cut->dwgInFields(filer) != Acad::eOk) break;
        // Until this release the unique_ptr owns the cut, so one that fails to read is freed on
        // leaving the loop.
        read.cuts_.append(cut.release());
    }
    if (filer->filerStatus() == Acad::eOk) Swap(read);
    return filer->filerStatus();
}
