/*
 * Places the entities of a block table record in the drawing by position, scale factors, rotation
 * and normal, which blockTransform() joins into one matrix. Extents, explosion and drawing all
 * walk the record through forEachBlockEntity(), which opens and closes the entities and stops a
 * block from being walked inside itself. The attributes are owned by the reference and hold their
 * own placement outside the block's matrix, so transformBy() moves them separately and worldDraw()
 * draws them after the matrix is popped. They are also filed with the reference, behind its own
 * fields.
 */
#include "acdbgeom/block_reference.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "acdb/block_table.h"
#include "acdb/dwg_filer.h"
#include "acdb/filed_checks.h"
#include "acdb/filed_count.h"
#include "acdb/gi_world_draw.h"
#include "acdb/memory_filer.h"
#include "acdb/open_object.h"
#include "acdbgeom/attribute.h"
#include "acrx/acut.h"
#include "ecs.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity, "INSERT")

AcDbBlockReference::AcDbBlockReference() = default;

AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
    : blockTableRecord_(blockTableRecord), position_(position) {}

AcDbObjectId AcDbBlockReference::blockTableRecord() const {
    assertReadEnabled();
    return blockTableRecord_;
}

AcGePoint3d AcDbBlockReference::position() const {
    assertReadEnabled();
    return position_;
}

Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& position) {
    if (!acdbIsFinite(position)) return Acad::eInvalidInput;
    assertWriteEnabled();
    position_ = position;
    return Acad::eOk;
}

// A zero factor would flatten the block and leave no way back from its matrix. Negative factors
// are accepted and mirror the block along that axis.
Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale) {
    if (scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0 || !acdbIsFinite(scale.sx) || !acdbIsFinite(scale.sy) ||
        !acdbIsFinite(scale.sz))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    scale_ = scale;
    return Acad::eOk;
}

double AcDbBlockReference::rotation() const {
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus AcDbBlockReference::setRotation(double rotation) {
    if (!acdbIsFinite(rotation)) return Acad::eInvalidInput;
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

AcGeVector3d AcDbBlockReference::normal() const {
    assertReadEnabled();
    return normal_;
}

// The rotation keeps its number and is measured afresh about the new normal, so the block may turn
// in space as well as tilt.
Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& normal) {
    const std::optional<AcGeVector3d> unit = acdbUnitNormalOf(normal);
    if (!unit) return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = *unit;
    return Acad::eOk;
}

// The matrix columns are the scaled block axes and the position, so the block's origin lands on
// position_. With normal +Z, position (10,0,0), rotation 90 degrees and scale 2, the block point
// (1,0,0) goes to (10,2,0).
AcGeMatrix3d AcDbBlockReference::blockTransform() const {
    const AcGeVector3d xAxis = acdbgeom_detail::ecsDirection(normal_, rotation_);
    const AcGeVector3d yAxis = normal_.crossProduct(xAxis);
    return AcGeMatrix3d().setCoordSystem(position_, xAxis * scale_.sx, yAxis * scale_.sy, normal_ * scale_.sz);
}

namespace {

// The blocks being walked on this thread, outermost first: a block that holds a
// reference to itself, directly or through others, would be walked for ever.
thread_local std::vector<AcDbObjectId> blocksBeingWalked;

// Marks a block as being walked for the lifetime of the object, so the mark goes on an early
// return or exception too. Copying is barred because a copy would take a second entry off the
// list.
class BlockWalk {
public:
    explicit BlockWalk(AcDbObjectId block) { blocksBeingWalked.push_back(block); }
    ~BlockWalk() { blocksBeingWalked.pop_back(); }
    BlockWalk(const BlockWalk&) = delete;
    BlockWalk& operator=(const BlockWalk&) = delete;
};

// Closes an opened entity however the visit ends.
struct CloseOnExit {
    AcDbEntity* entity;
    ~CloseOnExit() { entity->close(); }
};

}  // namespace

// Calls visit on the block's entities, opened for read, and stops at the first status other than
// eOk. Erased entities are passed over; a block already being walked on this thread gives
// eInvalidInput.
template <typename Visit>
Acad::ErrorStatus AcDbBlockReference::forEachBlockEntity(Visit visit) const {
    if (std::find(blocksBeingWalked.begin(), blocksBeingWalked.end(), blockTableRecord_) != blocksBeingWalked.end())
        return Acad::eInvalidInput;
    AcDbBlockTableRecord* record = nullptr;
    if (const Acad::ErrorStatus status = acdbOpenObject(record, blockTableRecord_, AcDb::kForRead); status != Acad::eOk)
        return status;
    // With the ids held here, the record can be closed before the visits, and none of the returns
    // below has to think of it.
    const std::vector<AcDbObjectId> ids = record->entityIds();
    record->close();
    // From here to the return the block counts as being walked, so a nested reference to it that a
    // visit reaches meets the check at the top.
    const BlockWalk walk(blockTableRecord_);
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        const Acad::ErrorStatus opened = acdbOpenAcDbEntity(entity, id, AcDb::kForRead);
        if (opened == Acad::eWasErased) continue;
        if (opened != Acad::eOk) return opened;
        // Made before the visit, so that the entity is closed when the visit fails as well.
        const CloseOnExit closer{entity};
        if (const Acad::ErrorStatus status = visit(entity); status != Acad::eOk) return status;
    }
    return Acad::eOk;
}

// Measures a placed copy of the entity instead of turning the entity's own box, which could come
// out too large: a circle of radius 1 turned by 45 degrees still has a box 2 wide, while its
// turned box would need 2.83. A nested reference measures its own block the same way. extents is
// written on success alone.
Acad::ErrorStatus AcDbBlockReference::geomExtentsBestFit(AcDbExtents& extents, const AcGeMatrix3d& parentXform) const {
    const AcGeMatrix3d placement = parentXform * blockTransform();
    AcDbExtents total;
    const Acad::ErrorStatus status = forEachBlockEntity([&](AcDbEntity* entity) {
        AcDbEntity* placed = nullptr;
        if (const Acad::ErrorStatus copied = entity->getTransformedCopy(placement, placed); copied != Acad::eOk)
            return copied;
        AcDbExtents own;
        const Acad::ErrorStatus measured = placed->getGeomExtents(own);
        // The copy belongs to this walk and is deleted before its status is judged, so no outcome
        // leaks it.
        delete placed;
        if (measured == Acad::eOk) total.addExt(own);
        // An entity with no extents of its own adds nothing to the box.
        return measured == Acad::eInvalidExtents ? Acad::eOk : measured;
    });
    if (status != Acad::eOk) return status;
    // A block with nothing to measure reports eInvalidExtents, which the walk of an enclosing
    // block takes as nothing to add.
    if (total.isEmpty()) return Acad::eInvalidExtents;
    extents = total;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::getGeomExtents(AcDbExtents& extents) const { return geomExtentsBestFit(extents); }

// Goes one level deep: a nested reference comes out as a placed reference, not as its contents. On
// success the caller owns the pieces.
Acad::ErrorStatus AcDbBlockReference::explode(AcDbVoidPtrArray& entitySet) const {
    const AcGeMatrix3d placement = blockTransform();
    AcDbVoidPtrArray pieces;
    const Acad::ErrorStatus status = forEachBlockEntity([&](AcDbEntity* entity) {
        AcDbEntity* placed = nullptr;
        const Acad::ErrorStatus copied = entity->getTransformedCopy(placement, placed);
        if (copied == Acad::eOk) pieces.append(placed);
        return copied;
    });
    // The copies were gathered in a private array, so a failure partway can delete them and leave
    // entitySet as it was.
    if (status != Acad::eOk) {
        for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
        return status;
    }
    entitySet.append(pieces);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::transformBy(const AcGeMatrix3d& xform) {
    const AcGeMatrix3d frame = blockTransform();
    AcGeVector3d xAxis(frame.entry[0][0], frame.entry[1][0], frame.entry[2][0]);
    AcGeVector3d yAxis(frame.entry[0][1], frame.entry[1][1], frame.entry[2][1]);
    AcGeVector3d zAxis(frame.entry[0][2], frame.entry[1][2], frame.entry[2][2]);
    xAxis.transformBy(xform);
    yAxis.transformBy(xform);
    zAxis.transformBy(xform);
    // The translation is cleared so that the test below judges the linear part alone.
    AcGeMatrix3d linear = xform;
    linear.entry[0][3] = linear.entry[1][3] = linear.entry[2][3] = 0.0;
    // One uniform factor, with or without mirroring, can be carried by the stored fields and the
    // attributes; an uneven stretch is refused before anything has changed.
    if (!linear.isUniScaledOrtho(AcGeTol(1e-10, 1e-9))) return Acad::eNotApplicable;
    assertWriteEnabled();
    const double factor = xform.scale();
    const AcGeVector3d normal = xAxis.crossProduct(yAxis).normal();
    // The attributes lie in the same space as the reference itself, not in the block's, so they
    // take xform directly.
    for (const auto& attribute : attributes_) attribute->transformBy(xform);
    position_.transformBy(xform);
    rotation_ = acdbgeom_detail::ecsAngleOf(normal, xAxis);
    // A mirroring turns the block's own Z axis against the new normal.
    scale_ = AcGeScale3d(scale_.sx * factor, scale_.sy * factor,
                         scale_.sz * factor * (zAxis.dotProduct(normal) < 0.0 ? -1.0 : 1.0));
    normal_ = normal;
    return Acad::eOk;
}

// Entities are drawn in block coordinates under the pushed matrix, so nested references stack
// their matrices.
Adesk::Boolean AcDbBlockReference::worldDraw(AcGiWorldDraw* mode) {
    AcGiWorldGeometry& geometry = mode->geometry();
    geometry.pushModelTransform(blockTransform());
    // The status of the walk is not used: a block that cannot be walked adds no graphics, and what
    // was drawn before a failure stays.
    forEachBlockEntity([&](AcDbEntity* entity) {
        entity->worldDraw(mode);
        return Acad::eOk;
    });
    // Must come before the attributes, which would otherwise be placed by the block's matrix a
    // second time.
    geometry.popModelTransform();
    for (const auto& attribute : attributes_) {
        if (!attribute->isInvisible() && attribute->textStringConst()[0] != '\0') attribute->worldDraw(mode);
    }
    return true;
}

// Defined here, where AcDbAttribute is a complete type, as unique_ptr needs to delete the
// attributes.
AcDbBlockReference::~AcDbBlockReference() = default;

// Takes ownership: the caller must not delete the attribute or append it again. A null pointer is
// refused and nothing is taken.
Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbAttribute* attribute) {
    if (attribute == nullptr) return Acad::eInvalidInput;
    assertWriteEnabled();
    attributes_.emplace_back(attribute);
    recordGraphicsModified();
    return Acad::eOk;
}

// Gives null for an index out of range. The attribute stays owned by the reference, and a later
// dwgInFields() that succeeds replaces the whole list, ending the life of the pointer.
const AcDbAttribute* AcDbBlockReference::attributeAt(int index) const {
    return index >= 0 && index < attributeCount() ? attributes_[index].get() : nullptr;
}

Acad::ErrorStatus AcDbBlockReference::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer); status != Acad::eOk) return status;
    filer->writeHardPointerId(blockTableRecord_);
    filer->writePoint3d(position_);
    filer->writeDouble(scale_.sx);
    filer->writeDouble(scale_.sy);
    filer->writeDouble(scale_.sz);
    filer->writeDouble(rotation_);
    filer->writeVector3d(normal_);
    // Attributes follow only when there are any, so drawings without them keep their bytes.
    if (!attributes_.empty()) {
        // The count is followed by six values per attribute, in the order readAttributes()
        // expects.
        filer->writeInt32(static_cast<Adesk::Int32>(attributes_.size()));
        for (const auto& attribute : attributes_) {
            filer->writeString(attribute->tagConst());
            filer->writeString(attribute->textStringConst());
            filer->writePoint3d(attribute->position());
            filer->writeDouble(attribute->height());
            filer->writeDouble(attribute->rotation());
            filer->writeBool(attribute->isInvisible());
        }
    }
    return filer->filerStatus();
}

namespace {

// The largest attribute count the reader accepts.
constexpr Adesk::Int32 kMaxAttributes = 100000;

// The attributes after the reference's own fields, when the bytes go on.
Acad::ErrorStatus readAttributes(AcDbDwgFiler* filer, std::vector<std::unique_ptr<AcDbAttribute>>& attributes) {
    // The list has no marker when it is absent, so its presence is told by bytes remaining, which
    // is asked of a memory filer. Any other filer, or one at its end, leaves the list empty
    // without an error.
    const auto* memory = dynamic_cast<const AcDbMemoryFiler*>(filer);
    if (memory == nullptr || memory->atEnd()) return Acad::eOk;
    Adesk::Int32 count = 0;
    // The 6 is the number of values read per attribute below and must follow a change to that
    // record.
    if (const Acad::ErrorStatus status = acdbReadCount(filer, count, 6 * kAcDbLeastValueBytes); status != Acad::eOk)
        return status;
    // A count of zero is refused as well, because the writer leaves the list out altogether when
    // there are no attributes.
    if (const Acad::ErrorStatus status = acdbCheckedRead(filer, count > 0 && count <= kMaxAttributes);
        status != Acad::eOk)
        return status;
    for (Adesk::Int32 i = 0; i < count; ++i) {
        ACHAR *tag = nullptr, *text = nullptr;
        AcGePoint3d position;
        double height = 0.0, rotation = 0.0;
        bool invisible = false;
        filer->readString(&tag);
        filer->readString(&text);
        filer->readPoint3d(&position);
        filer->readDouble(&height);
        filer->readDouble(&rotation);
        filer->readBool(&invisible);
        const bool sound = acdbIsFinite(position) && acdbIsFinite(height) && height >= 0.0 && acdbIsFinite(rotation);
        Acad::ErrorStatus status = acdbCheckedRead(filer, sound);
        if (status == Acad::eOk) {
            // The constructor takes no rotation or visibility, so these are set afterwards.
            auto attribute = std::make_unique<AcDbAttribute>(position, text, tag, AcDbObjectId::kNull, height);
            attribute->setRotation(rotation);
            attribute->setInvisible(invisible);
            attributes.push_back(std::move(attribute));
        }
        // The attribute holds its own strings, so the ones read are freed on both paths, before
        // the status can end the loop.
        acutDelString(tag);
        acutDelString(text);
        if (status != Acad::eOk) return status;
    }
    return Acad::eOk;
}

}  // namespace

// Reads the fields in the order dwgOutFields() writes them and holds them in locals until the
// check has passed.
Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer); status != Acad::eOk) return status;
    AcDbHardPointerId record;
    AcGePoint3d position;
    AcGeScale3d scale;
    double rotation = 0.0;
    AcGeVector3d normal;
    filer->readHardPointerId(&record);
    filer->readPoint3d(&position);
    filer->readDouble(&scale.sx);
    filer->readDouble(&scale.sy);
    filer->readDouble(&scale.sz);
    filer->readDouble(&rotation);
    filer->readVector3d(&normal);
    // The same rule as setScaleFactors(): finite and not zero, with negative factors allowed.
    auto isFactor = [](double factor) { return acdbIsFinite(factor) && factor != 0.0; };
    const bool sound = acdbIsFinite(position) && isFactor(scale.sx) && isFactor(scale.sy) && isFactor(scale.sz) &&
                       acdbIsFinite(rotation) && acdbIsUnitNormal(normal);
    if (const Acad::ErrorStatus status = acdbCheckedRead(filer, sound); status != Acad::eOk) return status;
    // The attributes are read before any field is assigned, so a bad one, even the last, leaves
    // the reference's own fields and its old attributes in place.
    std::vector<std::unique_ptr<AcDbAttribute>> attributes;
    if (const Acad::ErrorStatus status = readAttributes(filer, attributes); status != Acad::eOk) return status;
    blockTableRecord_ = record;
    attributes_ = std::move(attributes);
    position_ = position;
    scale_ = scale;
    rotation_ = rotation;
    normal_ = normal;
    return Acad::eOk;
}
