/*
 * Stores a coordinate system as an origin and two axis vectors, and turns them into a matrix on
 * request. The getters and setters pass the vectors through as given; only ucsToWorld makes them
 * unit length and perpendicular. Filing handles the base record first, then the three fields in
 * the same order on both sides.
 */
#include "acdb/ucs_table.h"

#include "acdb/dwg_filer.h"
#include "acdb/filed_checks.h"
#include "acge/matrix3d.h"
#include "acrx/rx_class.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbUCSTableRecord, AcDbSymbolTableRecord, "UCS")
ACRX_HOST_DEFINE_MEMBERS(AcDbUCSTable, AcDbSymbolTable, "UCS_TABLE")

AcDbUCSTable::AcDbUCSTable() = default;
AcDbUCSTableRecord::AcDbUCSTableRecord() = default;

// The setters refuse a value the drawing file could not read back, as they have no
// status to return: the record keeps its value.

AcGePoint3d AcDbUCSTableRecord::origin() const {
    assertReadEnabled();
    return origin_;
}
void AcDbUCSTableRecord::setOrigin(const AcGePoint3d& origin) {
    if (!acdbIsFinite(origin)) return;
    assertWriteEnabled();
    origin_ = origin;
}
AcGeVector3d AcDbUCSTableRecord::xAxis() const {
    assertReadEnabled();
    return xAxis_;
}
void AcDbUCSTableRecord::setXAxis(const AcGeVector3d& axis) {
    if (!acdbIsFinite(axis)) return;
    assertWriteEnabled();
    xAxis_ = axis;
}
AcGeVector3d AcDbUCSTableRecord::yAxis() const {
    assertReadEnabled();
    return yAxis_;
}
void AcDbUCSTableRecord::setYAxis(const AcGeVector3d& axis) {
    if (!acdbIsFinite(axis)) return;
    assertWriteEnabled();
    yAxis_ = axis;
}

// Keeps the direction of xAxis_ and adjusts y to fit: z is the unit cross product of x and yAxis_,
// and y is rebuilt as z cross x. With xAxis_ (2,0,0) and yAxis_ (1,1,0), x becomes (1,0,0), z
// (0,0,1) and y (0,1,0). On false the matrix is left untouched.
bool AcDbUCSTableRecord::ucsToWorld(AcGeMatrix3d& matrix) const {
    assertReadEnabled();
    const std::optional<AcGeVector3d> x = acdbUnitNormalOf(xAxis_);
    if (!x) return false;
    const std::optional<AcGeVector3d> z = acdbUnitNormalOf(x->crossProduct(yAxis_));
    if (!z) return false;
    matrix.setCoordSystem(origin_, *x, z->crossProduct(*x), *z);
    return true;
}

Acad::ErrorStatus AcDbUCSTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writePoint3d(origin_);
    filer->writeVector3d(xAxis_);
    filer->writeVector3d(yAxis_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbUCSTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    AcGePoint3d origin;
    AcGeVector3d xAxis, yAxis;
    filer->readPoint3d(&origin);
    filer->readVector3d(&xAxis);
    filer->readVector3d(&yAxis);
    // The values sit in locals until this check passes, so a failed read leaves the three members
    // as they were.
    const Acad::ErrorStatus es =
        acdbCheckedRead(filer, acdbIsFinite(origin) && acdbIsFinite(xAxis) && acdbIsFinite(yAxis));
    if (es == Acad::eOk) {
        origin_ = origin;
        xAxis_ = xAxis;
        yAxis_ = yAxis;
    }
    return es;
}
