#include "PvEntities/Body.h"

#include "acdb/dwg_filer.h"
#include "filing.h"

namespace {
constexpr Adesk::UInt16 kBodyVersion = 1;
}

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
