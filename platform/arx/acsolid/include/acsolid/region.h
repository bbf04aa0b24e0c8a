#pragma once
// A planar region: faces bounded by lines and arcs, possibly with holes, held as an
// exact boundary representation. Its normal is the normal of the plane its curves
// lay in and is carried through every transform, mirrors included: extrusion goes
// along it.

#include <memory>

#include "acdb/entity.h"
#include "acge/plane.h"
#include "acrx/ac_array.h"

namespace acsolid_detail {
class Shape;
}

namespace AcDb {
enum BoolOperType { kBoolUnite = 0, kBoolIntersect = 1, kBoolSubtract = 2 };
}

class AcDbRegion : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbRegion);

    AcDbRegion();
    ~AcDbRegion() override;

    // One new region (not in any database; the caller owns it) for each closed loop
    // the curves form: closed polylines and circles alone, lines, arcs and open
    // polylines joined end to end. Lines, arcs, circles and lightweight polylines
    // with bulges are taken. eInvalidInput, and no region, when a piece closes no
    // loop or a loop is not planar.
    static Acad::ErrorStatus createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions);

    // True while the region holds no face.
    bool isNull() const;
    Acad::ErrorStatus getArea(double& area) const;
    // The centroid of the region's area (our addition): the point an arc or polyline
    // path is moved to when the region is swept along it. eNotApplicable when empty.
    Acad::ErrorStatus getCentroid(AcGePoint3d& centroid) const;
    Acad::ErrorStatus getNormal(AcGeVector3d& normal) const;
    // The plane through the region's first boundary point with its normal.
    Acad::ErrorStatus getPlane(AcGePlane& plane) const;
    // Unites with or subtracts a region of the same plane (a ring is an outline less
    // its inner outline). A union into an empty region takes the other whole. On
    // success the other region is emptied; on failure both keep their shapes.
    Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, AcDbRegion* otherRegion);
    // Unites with or subtracts every region of the list (all of one plane with this
    // one) in one kernel step; the pieces the step leaves side by side merge into whole
    // faces, so a sweep of the result has no inner walls. Empty regions add and remove
    // nothing; a union into an empty region starts from the first it is given. On
    // success every region of the list is emptied; on failure nothing changes.
    // eInvalidInput for no regions, a null one, this one or one named twice, or a
    // region of another plane.
    Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, const AcArray<AcDbRegion*>& regions);

    // A new region of this one's class, common properties and normal that shares its
    // shape (see AcDb3dSolid::sharedCopy). The caller's.
    AcDbRegion* sharedCopy() const;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    // Lines, arcs and circles along every boundary, arcs counter-clockwise about the
    // region's normal, with the region's common properties.
    Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // The boundaries as polylines.
    Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;

    // The normal, then the faces as a length-prefixed binary B-rep byte string.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

    // The kernel shape, for the solid operations of this library.
    const acsolid_detail::Shape& shape() const { return *shape_; }

private:
    friend class AcDb3dSolid;  // sections are made into regions

    std::unique_ptr<acsolid_detail::Shape> shape_;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};
