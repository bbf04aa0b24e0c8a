/*
 * Keeps a viewport's height, width and centre, plus a number that doubles as its on/off state: a
 * positive number means on. Sizes and centre are checked both when set and when read from a filer,
 * and they are what gets filed. The number comes from a counter shared by all viewports of the
 * session and is not written out.
 */
#include "acdbgeom/viewport.h"

#include "acdb/dwg_filer.h"
#include "acdb/filed_checks.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbViewport, AcDbEntity, "VIEWPORT")

namespace {
// Numbers are handed out once per session, as windows are opened.
Adesk::Int16 g_lastNumber = 2;

// Shared by the setters and dwgInFields, so both accept zero and refuse negative, infinite and NaN
// sizes.
bool isSize(double value) { return acdbIsFinite(value) && value >= 0.0; }
}  // namespace

AcDbViewport::AcDbViewport() = default;

double AcDbViewport::height() const {
    assertReadEnabled();
    return height_;
}
Acad::ErrorStatus AcDbViewport::setHeight(double height) {
    if (!isSize(height)) return Acad::eInvalidInput;
    assertWriteEnabled();
    height_ = height;
    return Acad::eOk;
}
double AcDbViewport::width() const {
    assertReadEnabled();
    return width_;
}
Acad::ErrorStatus AcDbViewport::setWidth(double width) {
    if (!isSize(width)) return Acad::eInvalidInput;
    assertWriteEnabled();
    width_ = width;
    return Acad::eOk;
}
AcGePoint3d AcDbViewport::centerPoint() const {
    assertReadEnabled();
    return center_;
}
Acad::ErrorStatus AcDbViewport::setCenterPoint(const AcGePoint3d& center) {
    if (!acdbIsFinite(center)) return Acad::eInvalidInput;
    assertWriteEnabled();
    center_ = center;
    return Acad::eOk;
}

bool AcDbViewport::isOn() const {
    assertReadEnabled();
    return number_ > 0;
}
Acad::ErrorStatus AcDbViewport::setOn() {
    assertWriteEnabled();
    // The counter starts at 2, so the first viewport switched on gets 3 and the next 4. One that
    // already has a number keeps it when called again.
    if (number_ < 0) number_ = ++g_lastNumber;
    return Acad::eOk;
}
Adesk::Int16 AcDbViewport::number() const {
    assertReadEnabled();
    return number_;
}

Acad::ErrorStatus AcDbViewport::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer); status != Acad::eOk) return status;
    filer->writeDouble(height_);
    filer->writeDouble(width_);
    filer->writePoint3d(center_);
    return filer->filerStatus();
}

// The number is the session's: a viewport read from a file is off until switched on.
Acad::ErrorStatus AcDbViewport::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer); status != Acad::eOk) return status;
    double height = 0.0, width = 0.0;
    AcGePoint3d center;
    filer->readDouble(&height);
    filer->readDouble(&width);
    filer->readPoint3d(&center);
    // The members are assigned only once the whole record passes, so a bad size or centre leaves
    // the old geometry in place.
    if (const Acad::ErrorStatus status =
            acdbCheckedRead(filer, isSize(height) && isSize(width) && acdbIsFinite(center));
        status != Acad::eOk)
        return status;
    height_ = height;
    width_ = width;
    center_ = center;
    return Acad::eOk;
}
