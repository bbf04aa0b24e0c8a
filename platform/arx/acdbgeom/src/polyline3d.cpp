/*
 * Keeps a run of straight segments through world points, optionally closed, with no plane, bulge
 * or width. buildPath gives segment i the parameters i to i + 1, and explode takes its lines from
 * that same path, so the two agree on what the segments are. Projection works on a new copy that
 * passes to the caller. Filed data is read into locals and stored once it passes the checks.
 */
#include "acdbgeom/polyline3d.h"

#include <algorithm>

#include "acdb/dwg_filer.h"
#include "acdb/filed_checks.h"
#include "acdb/filed_list.h"
#include "acdbgeom/line.h"
#include "curve_path.h"
#include "ecs.h"

ACRX_HOST_DEFINE_MEMBERS(AcDb3dPolyline, AcDbCurve, "POLYLINE")

AcDb3dPolyline::AcDb3dPolyline() = default;

// The type argument is unnamed and has no effect; the vertices are copied as given.
AcDb3dPolyline::AcDb3dPolyline(AcDb::Poly3dType, const AcGePoint3dArray& vertices, Adesk::Boolean closed)
    : vertices_(vertices.begin(), vertices.end()), closed_(closed) {}

Adesk::Boolean AcDb3dPolyline::isClosed() const {
    assertReadEnabled();
    return closed_;
}

unsigned int AcDb3dPolyline::numVerts() const {
    assertReadEnabled();
    return static_cast<unsigned int>(vertices_.size());
}

Acad::ErrorStatus AcDb3dPolyline::getPointAt(unsigned int index, AcGePoint3d& point) const {
    assertReadEnabled();
    if (index >= vertices_.size()) return Acad::eInvalidIndex;
    point = vertices_[index];
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::appendVertex(const AcGePoint3d& point) {
    // A refused point returns before write access is asserted, so the polyline stays as it was.
    if (!acdbIsFinite(point)) return Acad::eInvalidInput;
    assertWriteEnabled();
    vertices_.push_back(point);
    return Acad::eOk;
}

bool AcDb3dPolyline::buildPath(acdbgeom_detail::CurvePath& path) const {
    if (vertices_.empty()) return false;
    // A single vertex gives a piece of no length at parameter 0, whether or not the polyline is
    // closed.
    if (vertices_.size() == 1) {
        path.addLine(vertices_.front(), vertices_.front(), 0.0, 0.0);
        return true;
    }
    // Three vertices make two segments when open and three when closed; the remainder below sends
    // the last one from vertex 2 back to vertex 0.
    const std::size_t segments = closed_ ? vertices_.size() : vertices_.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const double startParam = static_cast<double>(i);
        path.addLine(vertices_[i], vertices_[(i + 1) % vertices_.size()], startParam, startParam + 1.0);
    }
    path.setClosed(closed_);
    return true;
}

Acad::ErrorStatus AcDb3dPolyline::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projectionDirection,
                                                    AcDbCurve*& projectedCurve) const {
    // Refused before anything is allocated when the direction runs parallel to the plane.
    const auto projection = acdbgeom_detail::projectionOnto(plane, projectionDirection);
    if (!projection) return Acad::eInvalidInput;
    auto* copy = new AcDb3dPolyline();
    copy->vertices_ = vertices_;
    copy->closed_ = closed_;
    for (AcGePoint3d& vertex : copy->vertices_) vertex.transformBy(*projection);
    copy->setPropertiesFrom(this);
    projectedCurve = copy;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::transformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    // Straight segments stay straight under the matrix, so no map is refused here, unlike in
    // AcDbPolyline::transformBy, which has arcs to keep.
    for (AcGePoint3d& vertex : vertices_) vertex.transformBy(xform);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::explode(AcDbVoidPtrArray& entitySet) const {
    acdbgeom_detail::CurvePath path;
    // An empty polyline has no path; it explodes into nothing and still succeeds.
    if (!buildPath(path)) return Acad::eOk;
    for (const acdbgeom_detail::PathPiece& piece : path.pieces()) {
        // Repeated vertices and a lone vertex make pieces of no length, which become no line.
        if (piece.line.length() == 0.0) continue;
        auto* line = new AcDbLine(piece.line.startPoint(), piece.line.endPoint());
        line->setPropertiesFrom(this);
        entitySet.append(line);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer); status != Acad::eOk) return status;
    // The closed flag comes before the count here, the reverse of AcDbPolyline, and dwgInFields
    // must read them in this order.
    filer->writeInt8(closed_ ? 1 : 0);
    filer->writeInt32(static_cast<Adesk::Int32>(vertices_.size()));
    for (const AcGePoint3d& vertex : vertices_) filer->writePoint3d(vertex);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer); status != Acad::eOk) return status;
    Adesk::Int8 closed = 0;
    Adesk::Int32 count = 0;
    filer->readInt8(&closed);
    filer->readInt32(&count);
    std::vector<AcGePoint3d> vertices;
    if (const Acad::ErrorStatus status = acdbReadFiledList(
            filer, count, 1, vertices, [](AcDbDwgFiler* f, AcGePoint3d& vertex) { f->readPoint3d(&vertex); });
        status != Acad::eOk)
        return status;
    const bool sound =
        std::all_of(vertices.begin(), vertices.end(), [](const AcGePoint3d& vertex) { return acdbIsFinite(vertex); });
    if (const Acad::ErrorStatus status = acdbCheckedRead(filer, sound); status != Acad::eOk) return status;
    // Reached only after the list was read and each vertex found finite, so a failed read leaves
    // the old vertices and flag in place.
    vertices_ = std::move(vertices);
    closed_ = closed != 0;
    return Acad::eOk;
}
