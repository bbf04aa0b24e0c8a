/*
 * Stores one line of text as an entity: position, alignment point, height, rotation, width factor,
 * slant, justification modes, normal and string. Setters that check their argument do so before
 * asking for write access, so refused input leaves the object as it was. Changing the string,
 * size, modes or alignment point does not move the text; adjustAlignment must be called afterwards
 * to recompute the position. Width and baseline direction are derived on demand from the stored
 * fields, and alignment, transformation, extents and drawing build on them.
 */
#include "acdbgeom/text.h"

#include "acdb/dwg_filer.h"
#include "acdb/filed_checks.h"
#include "acdb/gi_world_draw.h"
#include "acrx/acut.h"
#include "ecs.h"
#include "win32/codepage.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbText, AcDbEntity, "TEXT")

AcDbText::AcDbText() = default;

// Both points start equal, and a null string becomes an empty one. The object id is accepted but
// ignored.
AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId, double height, double rotation)
    : position_(position),
      alignmentPoint_(position),
      text_(text != nullptr ? text : ""),
      height_(height),
      rotation_(rotation) {}

AcGePoint3d AcDbText::position() const {
    assertReadEnabled();
    return position_;
}

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& position) {
    if (!acdbIsFinite(position)) return Acad::eInvalidInput;
    assertWriteEnabled();
    position_ = position;
    return Acad::eOk;
}

AcGePoint3d AcDbText::alignmentPoint() const {
    assertReadEnabled();
    return alignmentPoint_;
}

Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& point) {
    if (!acdbIsFinite(point)) return Acad::eInvalidInput;
    assertWriteEnabled();
    alignmentPoint_ = point;
    return Acad::eOk;
}

// The caller receives its own copy and has to release it with acutDelString.
ACHAR* AcDbText::textString() const {
    assertReadEnabled();
    return acutNewString(text_.c_str());
}

// Points into text_ itself, so the pointer is good only until the string changes or the entity
// goes away.
const ACHAR* AcDbText::textStringConst() const {
    assertReadEnabled();
    return text_.c_str();
}

Acad::ErrorStatus AcDbText::setTextString(const ACHAR* text) {
    if (text == nullptr) return Acad::eInvalidInput;
    assertWriteEnabled();
    text_ = text;
    return Acad::eOk;
}

double AcDbText::height() const {
    assertReadEnabled();
    return height_;
}

Acad::ErrorStatus AcDbText::setHeight(double height) {
    // Written as a negated comparison so that NaN fails too; zero height is accepted.
    if (!(height >= 0.0) || !acdbIsFinite(height)) return Acad::eInvalidInput;
    assertWriteEnabled();
    height_ = height;
    return Acad::eOk;
}

double AcDbText::rotation() const {
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus AcDbText::setRotation(double rotation) {
    if (!acdbIsFinite(rotation)) return Acad::eInvalidInput;
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

double AcDbText::widthFactor() const {
    assertReadEnabled();
    return widthFactor_;
}

Acad::ErrorStatus AcDbText::setWidthFactor(double factor) {
    // Unlike the height, zero is refused here.
    if (!(factor > 0.0) || !acdbIsFinite(factor)) return Acad::eInvalidInput;
    assertWriteEnabled();
    widthFactor_ = factor;
    return Acad::eOk;
}

double AcDbText::oblique() const {
    assertReadEnabled();
    return oblique_;
}

Acad::ErrorStatus AcDbText::setOblique(double angle) {
    if (!acdbIsFinite(angle)) return Acad::eInvalidInput;
    assertWriteEnabled();
    oblique_ = angle;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode) {
    assertWriteEnabled();
    horizontalMode_ = mode;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode) {
    assertWriteEnabled();
    verticalMode_ = mode;
    return Acad::eOk;
}

AcGeVector3d AcDbText::normal() const {
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& normal) {
    // The stored normal must have unit length: the up vectors are cross products with it, and
    // dwgInFields refuses any other.
    const std::optional<AcGeVector3d> unit = acdbUnitNormalOf(normal);
    if (!unit) return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = *unit;
    return Acad::eOk;
}

double AcDbText::textWidth() const {
    assertReadEnabled();
    // An estimate from the length of the string in GBK, not from the glyphs of a font. It grows
    // linearly with height and width factor, so doubling either doubles the width.
    return static_cast<double>(pv::codepage::GbkLength(text_)) * kCharWidthFactor * height_ * widthFactor_;
}

AcGeVector3d AcDbText::baselineDirection() const { return acdbgeom_detail::ecsDirection(normal_, rotation_); }

// Derives position_ from alignmentPoint_ by stepping back along the baseline and down from the top
// of the text. With centre and top modes, width 10 and height 2, the steps are -5 and -2: an
// alignment point of (20, 10) on a baseline along +X gives position (15, 8). The database argument
// is unused.
Acad::ErrorStatus AcDbText::adjustAlignment(AcDbDatabase*) {
    // Aligned and fitted text run from the position: only the offset modes move it.
    double along = 0.0;
    if (horizontalMode_ == AcDb::kTextCenter || horizontalMode_ == AcDb::kTextMid)
        along = -0.5 * textWidth();
    else if (horizontalMode_ == AcDb::kTextRight)
        along = -textWidth();
    double up = 0.0;
    // The horizontal mode kTextMid centres in both directions, so it takes precedence over the
    // vertical mode here.
    if (verticalMode_ == AcDb::kTextVertMid || horizontalMode_ == AcDb::kTextMid)
        up = -0.5 * height_;
    else if (verticalMode_ == AcDb::kTextTop)
        up = -height_;
    const bool leftBaseline = horizontalMode_ == AcDb::kTextLeft && verticalMode_ == AcDb::kTextBase;
    // These modes return before write access is asked for, and position_ stays as set.
    if (leftBaseline || horizontalMode_ == AcDb::kTextAlign || horizontalMode_ == AcDb::kTextFit) return Acad::eOk;
    assertWriteEnabled();
    const AcGeVector3d direction = baselineDirection();
    position_ = alignmentPoint_ + direction * along + normal_.crossProduct(direction) * up;
    return Acad::eOk;
}

// Carries the baseline and up vectors through the matrix and reads the new size and orientation
// off them. A uniform scale by 2 doubles the height and keeps the width factor; a stretch by 3
// along the baseline alone keeps the height and triples the width factor. Mirroring across the up
// direction reverses the cross product, so the normal flips.
Acad::ErrorStatus AcDbText::transformBy(const AcGeMatrix3d& xform) {
    AcGeVector3d direction = baselineDirection();
    AcGeVector3d up = normal_.crossProduct(direction);
    direction.transformBy(xform);
    up.transformBy(xform);
    const AcGeVector3d newNormal = direction.crossProduct(up);
    // A matrix that flattens either vector, or makes them parallel, is refused before anything
    // changes. Past this point up.length() cannot be zero, so the division below holds.
    if (newNormal.isZeroLength()) return Acad::eDegenerateGeometry;
    assertWriteEnabled();
    position_.transformBy(xform);
    alignmentPoint_.transformBy(xform);
    normal_ = newNormal.normal();
    widthFactor_ *= direction.length() / up.length();
    height_ *= up.length();
    // Needs the new normal_ assigned above, since the angle is measured in that normal's plane.
    rotation_ = acdbgeom_detail::ecsAngleOf(normal_, direction);
    return Acad::eOk;
}

// All four corners are added because rotation can make any of them the extreme one. Text of width
// 10 and height 2 turned by 90 degrees in the XY plane spans x from -2 to 0 and y from 0 to 10
// relative to its position.
Acad::ErrorStatus AcDbText::getGeomExtents(AcDbExtents& extents) const {
    const AcGeVector3d direction = baselineDirection() * textWidth();
    const AcGeVector3d up = normal_.crossProduct(baselineDirection()) * height_;
    extents = AcDbExtents();
    extents.addPoint(position_);
    extents.addPoint(position_ + direction);
    extents.addPoint(position_ + up);
    extents.addPoint(position_ + direction + up);
    return Acad::eOk;
}

Adesk::Boolean AcDbText::worldDraw(AcGiWorldDraw* mode) {
    // Draws from position_ alone; the alignment point shows only through an earlier
    // adjustAlignment.
    mode->geometry().text(position_, normal_, baselineDirection(), height_, widthFactor_, oblique_, text_.c_str());
    return true;
}

// The order and types of these writes are the stored format, and dwgInFields must read them in the
// same sequence.
Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer); status != Acad::eOk) return status;
    filer->writePoint3d(position_);
    filer->writePoint3d(alignmentPoint_);
    filer->writeDouble(height_);
    filer->writeDouble(rotation_);
    filer->writeDouble(widthFactor_);
    filer->writeDouble(oblique_);
    filer->writeInt16(static_cast<Adesk::Int16>(horizontalMode_));
    filer->writeInt16(static_cast<Adesk::Int16>(verticalMode_));
    filer->writeVector3d(normal_);
    filer->writeString(text_.c_str());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer); status != Acad::eOk) return status;
    // Everything is read into locals first, so a failed or unsound record leaves this class's
    // fields untouched.
    AcGePoint3d position, alignmentPoint;
    double height = 0.0, rotation = 0.0, widthFactor = 1.0, oblique = 0.0;
    Adesk::Int16 horizontal = 0;
    Adesk::Int16 vertical = 0;
    AcGeVector3d normal;
    ACHAR* text = nullptr;
    filer->readPoint3d(&position);
    filer->readPoint3d(&alignmentPoint);
    filer->readDouble(&height);
    filer->readDouble(&rotation);
    filer->readDouble(&widthFactor);
    filer->readDouble(&oblique);
    filer->readInt16(&horizontal);
    filer->readInt16(&vertical);
    filer->readVector3d(&normal);
    filer->readString(&text);
    // Repeats the limits of the setters, and checks the mode numbers against the first and last
    // enumerators before they are cast to the enums.
    const bool sound = acdbIsFinite(position) && acdbIsFinite(alignmentPoint) && acdbIsFinite(height) &&
                       height >= 0.0 && acdbIsFinite(rotation) && acdbIsFinite(widthFactor) && widthFactor > 0.0 &&
                       acdbIsFinite(oblique) && horizontal >= AcDb::kTextLeft && horizontal <= AcDb::kTextFit &&
                       vertical >= AcDb::kTextBase && vertical <= AcDb::kTextTop && acdbIsUnitNormal(normal);
    if (const Acad::ErrorStatus status = acdbCheckedRead(filer, sound); status != Acad::eOk) {
        // The string handed over by the filer is released on this path as well as after the copy
        // below.
        acutDelString(text);
        return status;
    }
    position_ = position;
    alignmentPoint_ = alignmentPoint;
    height_ = height;
    rotation_ = rotation;
    widthFactor_ = widthFactor;
    oblique_ = oblique;
    horizontalMode_ = static_cast<AcDb::TextHorzMode>(horizontal);
    verticalMode_ = static_cast<AcDb::TextVertMode>(vertical);
    normal_ = normal;
    text_ = text != nullptr ? text : "";
    acutDelString(text);
    return Acad::eOk;
}
