#include "PvEntities/Body.h"

#include <atomic>

#include "acdb/dwg_filer.h"
#include "filing.h"

namespace {
constexpr Adesk::UInt16 kBodyVersion = 1;
// Bodies mark on worker threads too; any later mark differs from one read before it.
std::atomic<Adesk::UInt64> gLatestFiledChange{0};
}  // namespace

void PvBody::MarkFiledChange() const {
    filedChange_ = acdbNextFiledChangeMark();
    gLatestFiledChange.store(filedChange_, std::memory_order_relaxed);
}

Adesk::UInt64 PvBody::LatestFiledChange() { return gLatestFiledChange.load(std::memory_order_relaxed); }

Acad::ErrorStatus PvBody::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kBodyVersion);
    filer->writeInt8(0);
    return filer->filerStatus();
}

Acad::ErrorStatus PvBody::dwgInFields(AcDbDwgFiler* filer) {
    Adesk::UInt16 version = 0;
    Adesk::Int8 hasSolid = 0;
    filer->readUInt16(&version);
    filer->readInt8(&hasSolid);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // This body holds no solid; the bodies that build one read their own data.
    if (hasSolid != 0) return pventities::Refuse(filer, Acad::eDwgObjectImproperlyRead);
    return Acad::eOk;
}
