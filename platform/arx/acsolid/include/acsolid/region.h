#pragma once
// A planar region: faces bounded by lines and arcs, possibly with holes, held as an
// exact boundary representation. Its normal is the normal of the plane its curves
// lay in and is carried through every transform, mirrors included: extrusion goes
// along it.

#include <memory>

#include "acdb/entity.h"
#include "acge/plane.h"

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
    Acad::ErrorStatus getNormal(AcGeVector3d& normal) const;
    // The plane through the region's first boundary point with its normal.
    Acad::ErrorStatus getPlane(AcGePlane& plane) const;
    // Unites with or subtracts a region of the same plane (a ring is an outline less
    // its inner outline). A union into an empty region takes the other whole. On
    // success the other region is emptied; on failure both keep their shapes.
    Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, AcDbRegion* otherRegion);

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
