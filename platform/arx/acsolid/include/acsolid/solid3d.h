#pragma once
// A 3D solid held as an exact boundary representation (planes, cylinders, cones,
// spheres, surfaces of revolution and sweeps). Areas, extents, vertices and
// sections are computed on that exact shape; only drawing uses a tessellation.
//
// Every operation either succeeds or leaves the solid as it was: a failed kernel
// step answers an error status (eInvalidInput for unusable input, eNotApplicable
// when the modelling itself fails) and never throws through this interface.

#include <memory>
#include <string>

#include "acsolid/region.h"
#include "acge/ge_arrays.h"

class AcDbCurve;
class TopoDS_Shape;

class AcDb3dSolid : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDb3dSolid);

    AcDb3dSolid();
    ~AcDb3dSolid() override;

    // True while the solid holds no shape.
    bool isNull() const;

    // Primitives centred at the origin: a box of the three lengths along X, Y and Z;
    // a frustum along Z (circular: xRadius and yRadius must be equal; a top radius of
    // 0 gives a cone); a sphere.
    Acad::ErrorStatus createBox(double xLen, double yLen, double zLen);
    Acad::ErrorStatus createFrustum(double height, double xRadius, double yRadius, double topXRadius);
    Acad::ErrorStatus createSphere(double radius);

    // The region swept by height along its normal (a negative height goes the other
    // way). A taper is not offered (eNotApplicable).
    Acad::ErrorStatus extrude(const AcDbRegion* region, double height, double taperAngle = 0.0);
    // The region swept along a line (translated by end - start, wherever the line
    // lies), an arc or a lightweight polyline. Arc and polyline paths are first moved
    // so that they start at the region's centroid; the region keeps its angle to the
    // path. The path need not be in a database. A sweep that would cross itself (the
    // region reaching an arc's axis) or a region parallel to the path fails.
    Acad::ErrorStatus extrudeAlongPath(const AcDbRegion* region, const AcDbCurve* path, double taperAngle = 0.0);

    // Union (kBoolUnite), subtraction (kBoolSubtract) or intersection (kBoolIntersect)
    // of another solid, which is emptied on success. Solids that share no volume
    // intersect in an empty solid.
    Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, AcDb3dSolid* solid);
    // Union (kBoolUnite) or subtraction (kBoolSubtract) of several solids in one
    // kernel step: the same solid as taking them one at a time, in a fraction of the
    // time. Each is emptied on success; on failure nothing changes. eInvalidInput for
    // an intersection (the kernel would keep what lies in any of them), for no solids,
    // and for a null solid, this one or one named twice among them.
    Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, const AcArray<AcDb3dSolid*>& solids);
    // Keeps the part on the side the plane's normal points to; with getNegHalfToo the
    // other part becomes a new solid of this class (null when there is none). A plane
    // that misses the solid keeps all or nothing.
    Acad::ErrorStatus getSlice(const AcGePlane& plane, Adesk::Boolean getNegHalfToo, AcDb3dSolid*& negHalfSolid);
    // Splits a solid of several disjoint lumps: this one keeps the first, each other
    // becomes a new solid of this class appended to newSolids (the caller's). A solid of
    // one lump stays as it is and appends nothing; eNotApplicable for no shape.
    Acad::ErrorStatus separateBody(AcArray<AcDb3dSolid*>& newSolids);
    // Whether the two solids share volume (touching is no interference). The common
    // solid is not offered: createNewSolid must be false.
    Acad::ErrorStatus checkInterference(const AcDb3dSolid* otherSolid, Adesk::Boolean createNewSolid,
                                        Adesk::Boolean& solidsInterfere, AcDb3dSolid*& commonVolumeSolid) const;
    // The exact surface area.
    Acad::ErrorStatus getArea(double& area) const;
    // The exact volume and the centre of that volume; eNotApplicable for no shape.
    Acad::ErrorStatus getMassProp(double& volume, AcGePoint3d& centroid) const;
    // The cut of the solid by the plane as a new region with the plane's normal;
    // eNotApplicable (and null) when the plane misses the solid.
    Acad::ErrorStatus getSection(const AcGePlane& plane, AcDbRegion*& sectionRegion) const;
    // Every vertex of the boundary once, in traversal order.
    Acad::ErrorStatus getVertices(AcGePoint3dArray& vertices) const;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // End: the vertices; mid: edge midpoints; centre: centres of circular edges.
    Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::IntPtr gsSelectionMark,
                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                     AcDbIntArray& geomIds) const override;
    // Rigid motions, mirrors and uniform scales; eInvalidInput for other maps.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    // The edges as polylines, then the faces as one triangulated shell.
    Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;

    // The shape as a length-prefixed binary B-rep byte string (empty for no shape).
    // Reading checks the bytes' sum and header and keeps them; the kernel reads them
    // when the shape is first needed, and they are filed out again as they came
    // while the shape is unchanged.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

    // A new solid of this one's class and common properties that shares its shape
    // rather than copying it: the kernel's shapes are never changed once made (every
    // operation makes a new one), so neither solid sees what is done to the other. A
    // copy of any size costs the same; clone() goes through a copy filer. The caller's.
    AcDb3dSolid* sharedCopy() const;
    // Takes the source's shape as its own, shared as by sharedCopy, keeping its own class
    // and properties: a solid of one class made of another's shape.
    void shareShapeOf(const AcDb3dSolid& source);

    // Where the shape's own record lies in memory, or the solid's when it holds no shape
    // read yet: a solid's memory is mostly its shape's, which lies in the heap of the
    // thread that made the shape (not always the solid's: a union keeps its first
    // argument's solid). For freeing solids by heap; never read through.
    const void* shapeAddress() const;

    // The kernel shape, for this library's own operations.
    const acsolid_detail::Shape& shape() const;
    // The mark (acdbNextFiledChangeMark) of the shape's latest change, or of the solid's
    // making: an owner that files the solid in its own record follows its changes by it.
    Adesk::UInt64 shapeChangeMark() const { return shapeChange_; }

private:
    // Takes the shape an operation made when it succeeded; the status either way.
    Acad::ErrorStatus adopt(Acad::ErrorStatus status, const acsolid_detail::Shape& made);
    // The shape, made from the filed bytes first when they have not been read yet.
    const TopoDS_Shape& body() const;
    // A new shape; the bytes of the old one no longer stand for it.
    void setBody(const TopoDS_Shape& shape);

    std::unique_ptr<acsolid_detail::Shape> shape_;
    // The B-rep bytes of the shape as last filed in or out, kept while the shape is
    // unchanged (empty when there are none); unread while the shape is still only in them.
    mutable std::string filed_;
    // Their checksum, worked out once.
    mutable Adesk::UInt64 filedSum_ = 0;
    mutable bool unread_ = false;
    // Their sum is left to the end of the drawing file's read that read them, which has
    // not yet checked it (see the library's pending_sums.h).
    bool sumPending_ = false;
    Adesk::UInt64 shapeChange_ = acdbNextFiledChangeMark();
};
