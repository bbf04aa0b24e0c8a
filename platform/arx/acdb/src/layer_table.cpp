/*
 * Holds a layer's colour and its off, frozen and locked flags, behind accessors that assert the
 * record's open mode before touching them. Filing puts these values after the base record's
 * fields. No tags are filed with them, so dwgInFields must keep the order and widths of
 * dwgOutFields, and a field added to one needs its match in the other.
 */
#include "acdb/layer_table.h"

#include "acdb/dwg_filer.h"
#include "acrx/rx_class.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord, "LAYER")
ACRX_HOST_DEFINE_MEMBERS(AcDbLayerTable, AcDbSymbolTable, "LAYER_TABLE")

AcDbLayerTable::AcDbLayerTable() = default;
AcDbLayerTableRecord::AcDbLayerTableRecord() = default;

AcCmColor AcDbLayerTableRecord::color() const {
    assertReadEnabled();
    return color_;
}
void AcDbLayerTableRecord::setColor(const AcCmColor& color) {
    assertWriteEnabled();
    color_ = color;
}
bool AcDbLayerTableRecord::isOff() const {
    assertReadEnabled();
    return off_;
}
void AcDbLayerTableRecord::setIsOff(bool off) {
    assertWriteEnabled();
    off_ = off;
}
bool AcDbLayerTableRecord::isFrozen() const {
    assertReadEnabled();
    return frozen_;
}
void AcDbLayerTableRecord::setIsFrozen(bool frozen) {
    assertWriteEnabled();
    frozen_ = frozen;
}
bool AcDbLayerTableRecord::isLocked() const {
    assertReadEnabled();
    return locked_;
}
void AcDbLayerTableRecord::setIsLocked(bool locked) {
    assertWriteEnabled();
    locked_ = locked;
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    // The colour is filed as its index alone.
    filer->writeUInt16(color_.colorIndex());
    filer->writeBool(off_);
    filer->writeBool(frozen_);
    filer->writeBool(locked_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    // The index setColorIndex gets if the read leaves the variable as it was.
    Adesk::UInt16 index = 7;
    filer->readUInt16(&index);
    filer->readBool(&off_);
    filer->readBool(&frozen_);
    filer->readBool(&locked_);
    color_.setColorIndex(index);
    return filer->filerStatus();
}
