/*
 * Derives all geometry of the post from position_ and kHalfSize: a circle to draw, a box for the
 * extents and two crossing lines when exploded. Setters and transformBy assert write access before
 * they change a field, while the filing pair moves the fields in one fixed order. The reactor
 * callbacks change nothing and only print handles, so a transcript shows who was told what.
 */
#include "editor_test_entities.h"

#include "acdb/dwg_filer.h"
#include "acdb/extents.h"
#include "acdb/gi_world_draw.h"
#include "acdbgeom/line.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"

ACRX_DXF_DEFINE_MEMBERS(EdTestPost, AcDbEntity, 25, 76, 0, EDTESTPOST, ArxEditorTestModule)

namespace {
constexpr Adesk::UInt16 kFieldsVersion = 1;
constexpr double kHalfSize = 0.5;

std::string handleOf(const AcDbObject* object) { return object->objectId().handle().asciiText(); }
}  // namespace

void EdTestPost::set(const AcGePoint3d& position, Adesk::Int32 tag) {
    // Must come before the assignments, since it also lets the database record the old state for
    // undo.
    assertWriteEnabled();
    position_ = position;
    tag_ = tag;
}

void EdTestPost::setTag(Adesk::Int32 tag) {
    assertWriteEnabled();
    tag_ = tag;
}

Adesk::Boolean EdTestPost::worldDraw(AcGiWorldDraw* draw) {
    // Counts without asserting write access, because drawing is no change to the entity.
    ++drawCount_;
    draw->geometry().circle(position_, kHalfSize, AcGeVector3d::kZAxis);
    return true;
}

Acad::ErrorStatus EdTestPost::getGeomExtents(AcDbExtents& extents) const {
    const AcGeVector3d half(kHalfSize, kHalfSize, 0);
    // A post at (3,1,0) gives the box from (2.5,0.5,0) to (3.5,1.5,0), which just encloses the
    // circle.
    extents = AcDbExtents(position_ - half, position_ + half);
    return Acad::eOk;
}

Acad::ErrorStatus EdTestPost::transformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    position_.transformBy(xform);
    return Acad::eOk;
}

Acad::ErrorStatus EdTestPost::explode(AcDbVoidPtrArray& entitySet) const {
    const AcGeVector3d dx(kHalfSize, 0, 0), dy(0, kHalfSize, 0);
    // The new lines belong to no database; whoever asked for the explosion owns them.
    entitySet.append(new AcDbLine(position_ - dx, position_ + dx));
    entitySet.append(new AcDbLine(position_ - dy, position_ + dy));
    return Acad::eOk;
}

Acad::ErrorStatus EdTestPost::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    filer->writeUInt16(kFieldsVersion);
    filer->writePoint3d(position_);
    filer->writeInt32(tag_);
    return filer->filerStatus();
}

Acad::ErrorStatus EdTestPost::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    // The fields carry no tags, so they must be read in the order dwgOutFields writes them,
    // version included.
    filer->readUInt16(&version);
    filer->readPoint3d(&position_);
    filer->readInt32(&tag_);
    return filer->filerStatus();
}

void EdTestPost::copied(const AcDbObject* dbObj, const AcDbObject* newObj) {
    acutPrintf("post %s heard: copied %s -> %s, clone open for write: %s\n", handleOf(this).c_str(),
               handleOf(dbObj).c_str(), handleOf(newObj).c_str(), newObj->isWriteEnabled() ? "yes" : "no");
}

void EdTestPost::modifyUndone(const AcDbObject* dbObj) {
    acutPrintf("post %s heard: undone %s\n", handleOf(this).c_str(), handleOf(dbObj).c_str());
}

void EdTestPost::erased(const AcDbObject* dbObj, Adesk::Boolean erasing) {
    acutPrintf("post %s heard: %s %s\n", handleOf(this).c_str(), erasing ? "erased" : "unerased",
               handleOf(dbObj).c_str());
}
