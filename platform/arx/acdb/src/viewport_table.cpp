/*
 * Holds the view shown in a viewport of the drawing window together with the tile it fills, and
 * files both. Accessors assert read or write access around plain member copies, with no link
 * between one field and another. The read side depends on the drawing's format version: older
 * drawings carry the view but no tile, and get a tile covering the whole window.
 */
#include "acdb/viewport_table.h"

#include "acdb/dwg_filer.h"
#include "acdb/filed_checks.h"
#include "acrx/rx_class.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbViewportTableRecord, AcDbSymbolTableRecord, "VPORT")
ACRX_HOST_DEFINE_MEMBERS(AcDbViewportTable, AcDbSymbolTable, "VPORT_TABLE")

AcDbViewportTable::AcDbViewportTable() = default;
AcDbViewportTableRecord::AcDbViewportTableRecord() = default;

// The setters refuse a value the drawing file could not read back, as they have no status
// to return: the record keeps its view.

double AcDbViewportTableRecord::height() const {
    assertReadEnabled();
    return height_;
}
// The finite test comes before assertWriteEnabled here and in the setters below, so a refused
// value never requests write access. Zero and negative heights are finite and are stored as given.
void AcDbViewportTableRecord::setHeight(double height) {
    if (!acdbIsFinite(height)) return;
    assertWriteEnabled();
    height_ = height;
}
double AcDbViewportTableRecord::width() const {
    assertReadEnabled();
    return width_;
}
void AcDbViewportTableRecord::setWidth(double width) {
    if (!acdbIsFinite(width)) return;
    assertWriteEnabled();
    width_ = width;
}
AcGePoint2d AcDbViewportTableRecord::centerPoint() const {
    assertReadEnabled();
    return center_;
}
void AcDbViewportTableRecord::setCenterPoint(const AcGePoint2d& center) {
    if (!acdbIsFinite(center)) return;
    assertWriteEnabled();
    center_ = center;
}
AcGePoint3d AcDbViewportTableRecord::target() const {
    assertReadEnabled();
    return target_;
}
void AcDbViewportTableRecord::setTarget(const AcGePoint3d& target) {
    if (!acdbIsFinite(target)) return;
    assertWriteEnabled();
    target_ = target;
}
AcGeVector3d AcDbViewportTableRecord::viewDirection() const {
    assertReadEnabled();
    return viewDirection_;
}
// The vector keeps the length it is given; nothing here scales it to unit length, so callers that
// need a unit direction must normalise it themselves.
void AcDbViewportTableRecord::setViewDirection(const AcGeVector3d& d) {
    if (!acdbIsFinite(d)) return;
    assertWriteEnabled();
    viewDirection_ = d;
}
double AcDbViewportTableRecord::viewTwist() const {
    assertReadEnabled();
    return viewTwist_;
}
// The angle is not wrapped into one turn: 7.0 is stored and returned as 7.0.
void AcDbViewportTableRecord::setViewTwist(double angle) {
    if (!acdbIsFinite(angle)) return;
    assertWriteEnabled();
    viewTwist_ = angle;
}

AcGePoint2d AcDbViewportTableRecord::lowerLeftCorner() const {
    assertReadEnabled();
    return lowerLeft_;
}
// Independent of the upper right corner, so moving a tile takes a call to both corner setters.
void AcDbViewportTableRecord::setLowerLeftCorner(const AcGePoint2d& corner) {
    if (!acdbIsFinite(corner)) return;
    assertWriteEnabled();
    lowerLeft_ = corner;
}
AcGePoint2d AcDbViewportTableRecord::upperRightCorner() const {
    assertReadEnabled();
    return upperRight_;
}
void AcDbViewportTableRecord::setUpperRightCorner(const AcGePoint2d& corner) {
    if (!acdbIsFinite(corner)) return;
    assertWriteEnabled();
    upperRight_ = corner;
}

// The two corners come last so that the fields before them keep the same places as in formats
// without tiles. A new field must be added to dwgInFields at the same position.
Acad::ErrorStatus AcDbViewportTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeDouble(height_);
    filer->writeDouble(width_);
    filer->writePoint2d(center_);
    filer->writePoint3d(target_);
    filer->writeVector3d(viewDirection_);
    filer->writeDouble(viewTwist_);
    filer->writePoint2d(lowerLeft_);
    filer->writePoint2d(upperRight_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    double height = 0.0, width = 0.0, twist = 0.0;
    AcGePoint2d center;
    AcGePoint3d target;
    AcGeVector3d direction;
    filer->readDouble(&height);
    filer->readDouble(&width);
    filer->readPoint2d(&center);
    filer->readPoint3d(&target);
    filer->readVector3d(&direction);
    filer->readDouble(&twist);
    // Files before format 3 have no tiles: each record is the whole window.
    AcGePoint2d lowerLeft(0.0, 0.0), upperRight(1.0, 1.0);
    // Reading the corners from an older drawing would consume data that belongs to whatever
    // follows. A format 2 drawing skips both reads and keeps (0,0) and (1,1), which pass the
    // finite check below; a format 3 drawing replaces them.
    if (filer->drawingFormatVersion() >= 3) {
        filer->readPoint2d(&lowerLeft);
        filer->readPoint2d(&upperRight);
    }
    const bool sound = acdbIsFinite(height) && acdbIsFinite(width) && acdbIsFinite(center) && acdbIsFinite(target) &&
                       acdbIsFinite(direction) && acdbIsFinite(twist) && acdbIsFinite(lowerLeft) &&
                       acdbIsFinite(upperRight);
    // On failure none of the members below has been touched, so the record keeps its previous view
    // and tile together.
    if (const Acad::ErrorStatus status = acdbCheckedRead(filer, sound); status != Acad::eOk) return status;
    height_ = height;
    width_ = width;
    center_ = center;
    target_ = target;
    viewDirection_ = direction;
    viewTwist_ = twist;
    lowerLeft_ = lowerLeft;
    upperRight_ = upperRight;
    return Acad::eOk;
}
