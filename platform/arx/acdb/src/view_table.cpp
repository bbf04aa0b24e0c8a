/*
 * Holds the camera settings of a saved view: the framed area, target, direction, lens length and
 * clipping, and files them to and from a drawing. The public setters hand their own member by
 * reference to one of two helpers, setFinite for numeric values and setFlag for booleans, so the
 * write rules live in one place. Reading collects the whole record in locals and commits it in one
 * go at the end.
 */
#include "acdb/dwg_filer.h"
#include "acdb/filed_checks.h"
#include "acdb/view_table_record.h"
#include "acrx/rx_class.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbViewTableRecord, AcDbSymbolTableRecord, "VIEW")
ACRX_HOST_DEFINE_MEMBERS(AcDbViewTable, AcDbSymbolTable, "VIEW_TABLE")

AcDbViewTable::AcDbViewTable() = default;
AcDbViewTableRecord::AcDbViewTableRecord() = default;

namespace {

// Sets a field from a setter: a value that is not finite is refused, the record unchanged.
template <typename Value>
void setFinite(AcDbViewTableRecord& record, Value& field, const Value& value) {
    // Tested ahead of assertWriteEnabled, so a refused value returns without asking for write
    // access. The field must be a member of the record passed in, as the assertion covers that
    // record only. Value is deduced from both arguments, so field and value must have the same
    // type.
    if (!acdbIsFinite(value)) return;
    record.assertWriteEnabled();
    field = value;
}

// Counterpart of setFinite for booleans, which have no non-finite state to refuse; the write
// assertion still has to come before the store.
template <typename Value>
void setFlag(AcDbViewTableRecord& record, Value& field, const Value& value) {
    record.assertWriteEnabled();
    field = value;
}

}  // namespace

AcGePoint2d AcDbViewTableRecord::centerPoint() const {
    assertReadEnabled();
    return center_;
}
void AcDbViewTableRecord::setCenterPoint(const AcGePoint2d& center) { setFinite(*this, center_, center); }
double AcDbViewTableRecord::height() const {
    assertReadEnabled();
    return height_;
}
void AcDbViewTableRecord::setHeight(double height) { setFinite(*this, height_, height); }
double AcDbViewTableRecord::width() const {
    assertReadEnabled();
    return width_;
}
void AcDbViewTableRecord::setWidth(double width) { setFinite(*this, width_, width); }
AcGePoint3d AcDbViewTableRecord::target() const {
    assertReadEnabled();
    return target_;
}
void AcDbViewTableRecord::setTarget(const AcGePoint3d& target) { setFinite(*this, target_, target); }
AcGeVector3d AcDbViewTableRecord::viewDirection() const {
    assertReadEnabled();
    return direction_;
}
void AcDbViewTableRecord::setViewDirection(const AcGeVector3d& direction) { setFinite(*this, direction_, direction); }
double AcDbViewTableRecord::lensLength() const {
    assertReadEnabled();
    return lensLength_;
}
void AcDbViewTableRecord::setLensLength(double length) { setFinite(*this, lensLength_, length); }
bool AcDbViewTableRecord::perspectiveEnabled() const {
    assertReadEnabled();
    return perspective_;
}
void AcDbViewTableRecord::setPerspectiveEnabled(bool on) { setFlag(*this, perspective_, on); }
bool AcDbViewTableRecord::frontClipEnabled() const {
    assertReadEnabled();
    return frontOn_;
}
// Changes the switch alone. The distance in front_ is kept while clipping is off, so turning it on
// again brings back the earlier plane.
void AcDbViewTableRecord::setFrontClipEnabled(bool on) { setFlag(*this, frontOn_, on); }
bool AcDbViewTableRecord::backClipEnabled() const {
    assertReadEnabled();
    return backOn_;
}
void AcDbViewTableRecord::setBackClipEnabled(bool on) { setFlag(*this, backOn_, on); }
bool AcDbViewTableRecord::frontClipAtEye() const {
    assertReadEnabled();
    return frontAtEye_;
}
void AcDbViewTableRecord::setFrontClipAtEye(bool atEye) { setFlag(*this, frontAtEye_, atEye); }
double AcDbViewTableRecord::frontClipDistance() const {
    assertReadEnabled();
    return front_;
}
void AcDbViewTableRecord::setFrontClipDistance(double distance) { setFinite(*this, front_, distance); }
double AcDbViewTableRecord::backClipDistance() const {
    assertReadEnabled();
    return back_;
}
void AcDbViewTableRecord::setBackClipDistance(double distance) { setFinite(*this, back_, distance); }

// The order here is the file layout and must match dwgInFields step for step. Height and width are
// neighbours of the same type, as are the four booleans, so a swap on one side would still read
// without a type mismatch and put values in the wrong members.
Acad::ErrorStatus AcDbViewTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writePoint2d(center_);
    filer->writeDouble(height_);
    filer->writeDouble(width_);
    filer->writePoint3d(target_);
    filer->writeVector3d(direction_);
    filer->writeDouble(lensLength_);
    filer->writeBool(perspective_);
    filer->writeBool(frontOn_);
    filer->writeBool(backOn_);
    filer->writeBool(frontAtEye_);
    filer->writeDouble(front_);
    filer->writeDouble(back_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    AcGePoint2d center;
    // Starting values give the finite check below something defined to test even if a read stores
    // nothing.
    double height = 0.0, width = 0.0, lensLength = 0.0, front = 0.0, back = 0.0;
    AcGePoint3d target;
    AcGeVector3d direction;
    bool perspective = false, frontOn = false, backOn = false, frontAtEye = true;
    filer->readPoint2d(&center);
    filer->readDouble(&height);
    filer->readDouble(&width);
    filer->readPoint3d(&target);
    filer->readVector3d(&direction);
    filer->readDouble(&lensLength);
    filer->readBool(&perspective);
    filer->readBool(&frontOn);
    filer->readBool(&backOn);
    filer->readBool(&frontAtEye);
    filer->readDouble(&front);
    filer->readDouble(&back);
    // Covers the eight numeric values; the four booleans have nothing to test. One bad number
    // rejects the whole record, so a NaN width also discards a good center.
    const bool sound = acdbIsFinite(center) && acdbIsFinite(height) && acdbIsFinite(width) && acdbIsFinite(target) &&
                       acdbIsFinite(direction) && acdbIsFinite(lensLength) && acdbIsFinite(front) && acdbIsFinite(back);
    // Returns before the first member is assigned, so this class's fields change all together or
    // not at all. The base class has already read its own part by this point, and that part is not
    // rolled back here.
    if (const Acad::ErrorStatus status = acdbCheckedRead(filer, sound); status != Acad::eOk) return status;
    center_ = center;
    height_ = height;
    width_ = width;
    target_ = target;
    direction_ = direction;
    lensLength_ = lensLength;
    perspective_ = perspective;
    frontOn_ = frontOn;
    backOn_ = backOn;
    frontAtEye_ = frontAtEye;
    front_ = front;
    back_ = back;
    return Acad::eOk;
}
