#pragma once
// An insertion of a block: the block's entities drawn through the reference's transform
// (scale, then rotation about the normal, then the normal's plane, then the position).
// The block's own base point is its origin.

#include <memory>
#include <vector>

#include "acdb/entity.h"
#include "acge/scale3d.h"

class AcDbAttribute;

class AcDbBlockReference : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockReference);

    AcDbBlockReference();
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);
    ~AcDbBlockReference() override;

    AcDbObjectId blockTableRecord() const;

    // The reference's attributes, in the order appended. appendAttribute takes the
    // attribute (in no database) into the reference; eInvalidInput for null.
    Acad::ErrorStatus appendAttribute(AcDbAttribute* attribute);
    int attributeCount() const { return static_cast<int>(attributes_.size()); }
    const AcDbAttribute* attributeAt(int index) const;

    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    // eInvalidInput when a factor is zero.
    Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    // Block coordinates to world coordinates.
    AcGeMatrix3d blockTransform() const;

    // The box of the block's entities as this reference places them (then parentXform).
    Acad::ErrorStatus geomExtentsBestFit(AcDbExtents& extents,
                                         const AcGeMatrix3d& parentXform = AcGeMatrix3d::kIdentity) const;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // Copies of the block's entities placed in the world; the caller owns them.
    Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const override;
    // Keeps angles only: a stretched reference has no scale factors to show it.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    // Calls visit with each entity of the block, open for read, in block order.
    template <typename Visit>
    Acad::ErrorStatus forEachBlockEntity(Visit visit) const;

    AcDbObjectId blockTableRecord_;
    std::vector<std::unique_ptr<AcDbAttribute>> attributes_;
    AcGePoint3d position_;
    AcGeScale3d scale_;
    double rotation_ = 0.0;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};
