/*
 * Keeps a flat region as a kernel shape made of faces with a unit normal beside it, and answers
 * its measures, drawing and filing from the two. Regions start from closed curves and can then be
 * united, subtracted, moved or broken back into curves. A null shape stands for an empty region.
 * Steps that change a region work the new shape out in a local first and store it once they have
 * succeeded, so a kernel failure leaves the old shape and normal in place.
 */
#include "acsolid/region.h"

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "acdb/dwg_filer.h"
#include "shape.h"

using namespace acsolid_detail;

ACRX_HOST_DEFINE_MEMBERS(AcDbRegion, AcDbEntity, "REGION")

AcDbRegion::AcDbRegion() : shape_(std::make_unique<Shape>()) {}

// Defined here because deleting the held Shape needs its full definition, which shape.h gives.
AcDbRegion::~AcDbRegion() = default;

// The faces are worked out before the first region is made, so a failure appends nothing. The
// regions are handed over as plain pointers that the caller must take charge of.
Acad::ErrorStatus AcDbRegion::createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions) {
    std::vector<PlanarFace> faces;
    if (const Acad::ErrorStatus status = facesFromCurves(curveSegments, faces); status != Acad::eOk) return status;
    for (const PlanarFace& face : faces) {
        auto* region = new AcDbRegion;
        region->shape_->value = face.face;
        region->normal_ = face.normal;
        regions.append(region);
    }
    return Acad::eOk;
}

bool AcDbRegion::isNull() const {
    assertReadEnabled();
    return shape_->value.IsNull();
}

Acad::ErrorStatus AcDbRegion::getArea(double& area) const {
    assertReadEnabled();
    return guarded([&] {
        area = surfaceArea(shape_->value);
        return Acad::eOk;
    });
}

Acad::ErrorStatus AcDbRegion::getCentroid(AcGePoint3d& centroid) const {
    assertReadEnabled();
    if (shape_->value.IsNull()) return Acad::eNotApplicable;
    return guarded([&] {
        centroid = areaCentroid(shape_->value);
        return Acad::eOk;
    });
}

// An empty region still answers, with the normal it last held, where getCentroid refuses.
Acad::ErrorStatus AcDbRegion::getNormal(AcGeVector3d& normal) const {
    assertReadEnabled();
    normal = normal_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getPlane(AcGePlane& plane) const {
    assertReadEnabled();
    // The first vertex met serves as the plane's origin, so the origin may shift after a boolean.
    // An empty region has no vertex to give.
    TopExp_Explorer vertex(shape_->value, TopAbs_VERTEX);
    if (!vertex.More()) return Acad::eNotApplicable;
    plane = AcGePlane(toPoint(BRep_Tool::Pnt(TopoDS::Vertex(vertex.Current()))), normal_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::booleanOper(AcDb::BoolOperType operation, AcDbRegion* otherRegion) {
    // The other region is emptied at the end, so a region combined with itself would lose its own
    // shape.
    if (otherRegion == nullptr || otherRegion == this) return Acad::eInvalidInput;
    if (operation != AcDb::kBoolUnite && operation != AcDb::kBoolSubtract) return Acad::eNotApplicable;
    if (isNull() || otherRegion->isNull()) {
        // Nothing to combine with: a union into an empty region takes the other one whole.
        if (operation == AcDb::kBoolUnite && isNull()) {
            assertWriteEnabled();
            shape_->value = otherRegion->shape_->value;
            normal_ = otherRegion->normal_;
        }
        // The other region is used up even when it added nothing: empty less full leaves both
        // empty.
        otherRegion->assertWriteEnabled();
        otherRegion->shape_->value.Nullify();
        return Acad::eOk;
    }
    AcGePlane mine, theirs;
    if (getPlane(mine) != Acad::eOk || otherRegion->getPlane(theirs) != Acad::eOk || !mine.isCoplanarTo(theirs))
        return Acad::eInvalidInput;
    TopoDS_Shape result;
    const Acad::ErrorStatus status = combined(operation == AcDb::kBoolUnite ? Boolean::kUnite : Boolean::kSubtract,
                                              shape_->value, otherRegion->shape_->value, result);
    if (status != Acad::eOk) return status;
    // Subtracting everything leaves an empty region; anything else must be faces.
    if (TopExp_Explorer(result, TopAbs_FACE).More() && !holdsOnly(result, TopAbs_FACE)) return kModelingFailure;
    assertWriteEnabled();
    otherRegion->assertWriteEnabled();
    // A result without faces may still be a shape that is not null; storing a null one lets
    // isNull() report the region as empty.
    shape_->value = TopExp_Explorer(result, TopAbs_FACE).More() ? result : TopoDS_Shape();
    otherRegion->shape_->value.Nullify();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::transformBy(const AcGeMatrix3d& xform) {
    TopoDS_Shape moved;
    if (const Acad::ErrorStatus status = transformed(shape_->value, xform, moved); status != Acad::eOk) return status;
    AcGeVector3d normal = normal_;
    // The shape's move refuses uneven scales, so the normal can be carried as a plain vector. A
    // scale by 3 turns (0,0,1) into (0,0,3), which normal() brings back to length 1.
    normal.transformBy(xform);
    assertWriteEnabled();
    shape_->value = moved;
    normal_ = normal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::explode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    if (shape_->value.IsNull()) return Acad::eCannotExplodeEntity;
    AcDbVoidPtrArray curves;
    if (const Acad::ErrorStatus status = boundaryCurves(shape_->value, normal_, curves); status != Acad::eOk)
        return status;
    for (int i = 0; i < curves.length(); ++i) static_cast<AcDbEntity*>(curves[i])->setPropertiesFrom(this);
    // Appended last, so a failure leaves the caller's array as it was.
    entitySet.append(curves);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    return boundingBox(shape_->value, extents);
}

Adesk::Boolean AcDbRegion::worldDraw(AcGiWorldDraw* mode) {
    assertReadEnabled();
    // Only edges are drawn, without triangulated faces; later drawings as a box answer kAsBoxAgain
    // and stay silent.
    if (drawShape(*shape_, mode, false) == Drawn::kAsBoxFirst)
        reportBody(*this, "a region too costly to draw in full is drawn as its box.");
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbRegion::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer); status != Acad::eOk) return status;
    filer->writeVector3d(normal_);
    return fileOutShape(filer, shape_->value);
}

// Reads in the order dwgOutFields writes: base fields, normal, shape. A zero normal is refused, as
// it has no direction to scale to unit length.
Acad::ErrorStatus AcDbRegion::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer); status != Acad::eOk) return status;
    AcGeVector3d normal;
    if (filer->readVector3d(&normal) != Acad::eOk) return filer->filerStatus();
    if (normal.isZeroLength()) return Acad::eDwgObjectImproperlyRead;
    TopoDS_Shape read;
    if (const Acad::ErrorStatus status = fileInShape(filer, TopAbs_FACE, read); status != Acad::eOk) return status;
    shape_->value = read;
    normal_ = normal.normal();
    return Acad::eOk;
}
