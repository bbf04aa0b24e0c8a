/*
 * Keeps a flat run of straight and arc segments as 2D vertices in the plane given by normal_ and
 * elevation_, and turns them into world geometry on demand. Adding or removing a vertex and
 * setting its point or bulge go through a copy of the list and takeVertices, which has
 * keepsSoundArcs try the arcs on a candidate polyline before storing them. segType decides what a
 * segment is, and path building, exploding and the segment getters branch on its answer. Filed
 * data is gathered in locals, put to the same arc test and then stored.
 */
#include "acdbgeom/polyline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "acdb/dwg_filer.h"
#include "acdb/filed_checks.h"
#include "acdb/filed_list.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acge/circ_arc2d.h"
#include "acge/circ_arc3d.h"
#include "acge/linear_ent2d.h"
#include "acge/linear_ent3d.h"
#include "curve_path.h"
#include "ecs.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, "LWPOLYLINE")

AcDbPolyline::AcDbPolyline() = default;

// numVerts only reserves room; the polyline starts with no vertices.
AcDbPolyline::AcDbPolyline(unsigned int numVerts) { vertices_.reserve(numVerts); }

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge,
                                            double startWidth, double endWidth) {
    // An index equal to the vertex count is valid and appends.
    if (index > vertices_.size()) return Acad::eInvalidIndex;
    if (!acdbIsFinite(point) || !acdbIsFinite(bulge) || !acdbIsFinite(startWidth) || !acdbIsFinite(endWidth))
        return Acad::eInvalidInput;
    // Without a bulge before or after there is no arc to keep sound: the vertex goes in
    // place, where a candidate list would copy every vertex for each one added.
    const auto hasBulge = [](const Vertex& v) { return v.bulge != 0.0; };
    if (bulge == 0.0 && std::none_of(vertices_.begin(), vertices_.end(), hasBulge)) {
        assertWriteEnabled();
        vertices_.insert(vertices_.begin() + index, Vertex{point, bulge, startWidth, endWidth});
        return Acad::eOk;
    }
    // With a bulge present, the new vertex splits a segment and can change an arc's chord, so the
    // whole new list is tested before it replaces the old one.
    std::vector<Vertex> vertices = vertices_;
    vertices.insert(vertices.begin() + index, Vertex{point, bulge, startWidth, endWidth});
    return takeVertices(std::move(vertices));
}

// Moves the vertices into a throwaway polyline with the given plane and closure, asks its
// hasSoundArcs, and moves them back, so the caller has its list again whether the answer is yes or
// no. Closure matters because it adds the segment from the last vertex to the first, which may
// itself be an arc.
bool AcDbPolyline::keepsSoundArcs(std::vector<Vertex>& vertices, bool closed, double elevation,
                                  const AcGeVector3d& normal) {
    // Only a bulge makes an arc (segType): straight segments need no candidate polyline,
    // which is most of the cost of adding a vertex to a plan rectangle or an outline.
    if (std::none_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.bulge != 0.0; })) return true;
    AcDbPolyline candidate;
    candidate.vertices_ = std::move(vertices);
    candidate.closed_ = closed;
    candidate.elevation_ = elevation;
    candidate.normal_ = normal;
    const bool sound = candidate.hasSoundArcs();
    vertices = std::move(candidate.vertices_);
    return sound;
}

// The last step of the vertex edits: the list is taken by value, tested against the present plane
// and closure, and stored only if its arcs hold. On refusal vertices_ is untouched and
// assertWriteEnabled has not been called.
Acad::ErrorStatus AcDbPolyline::takeVertices(std::vector<Vertex> vertices) {
    if (!keepsSoundArcs(vertices, closed_, elevation_, normal_)) return Acad::eInvalidInput;
    assertWriteEnabled();
    vertices_ = std::move(vertices);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
    if (index >= vertices_.size()) return Acad::eInvalidIndex;
    // The neighbours' new chord may take a bulge that makes no arc.
    std::vector<Vertex> vertices = vertices_;
    vertices.erase(vertices.begin() + index);
    return takeVertices(std::move(vertices));
}

Acad::ErrorStatus AcDbPolyline::reset(Adesk::Boolean reuse, unsigned int numVerts) {
    assertWriteEnabled();
    // With reuse the list can only shrink: five vertices and numVerts 2 keep the first two, while
    // numVerts 8 keeps all five and adds none.
    if (!reuse)
        vertices_.clear();
    else if (numVerts < vertices_.size())
        vertices_.resize(numVerts);
    return Acad::eOk;
}

unsigned int AcDbPolyline::numVerts() const {
    assertReadEnabled();
    return static_cast<unsigned int>(vertices_.size());
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& point) const {
    assertReadEnabled();
    if (index >= vertices_.size()) return Acad::eInvalidIndex;
    point = vertices_[index].point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& point) const {
    assertReadEnabled();
    if (index >= vertices_.size()) return Acad::eInvalidIndex;
    point = toWorld(vertices_[index].point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& point) {
    if (index >= vertices_.size()) return Acad::eInvalidIndex;
    if (!acdbIsFinite(point)) return Acad::eInvalidInput;
    // Moving one vertex changes the chords on both sides of it, so the previous vertex's bulge may
    // be affected as well as its own.
    std::vector<Vertex> vertices = vertices_;
    vertices[index].point = point;
    return takeVertices(std::move(vertices));
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
    assertReadEnabled();
    if (index >= vertices_.size()) return Acad::eInvalidIndex;
    bulge = vertices_[index].bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
    if (index >= vertices_.size()) return Acad::eInvalidIndex;
    if (!acdbIsFinite(bulge)) return Acad::eInvalidInput;
    std::vector<Vertex> vertices = vertices_;
    vertices[index].bulge = bulge;
    return takeVertices(std::move(vertices));
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
    assertReadEnabled();
    if (index >= vertices_.size()) return Acad::eInvalidIndex;
    startWidth = vertices_[index].startWidth;
    endWidth = vertices_[index].endWidth;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
    if (index >= vertices_.size()) return Acad::eInvalidIndex;
    if (!acdbIsFinite(startWidth) || !acdbIsFinite(endWidth)) return Acad::eInvalidInput;
    // Widths play no part in an arc's centre or radius, so they are stored in place without a
    // candidate list.
    assertWriteEnabled();
    vertices_[index].startWidth = startWidth;
    vertices_[index].endWidth = endWidth;
    return Acad::eOk;
}

Adesk::Boolean AcDbPolyline::isClosed() const {
    assertReadEnabled();
    return closed_;
}

void AcDbPolyline::setClosed(Adesk::Boolean closed) {
    assertWriteEnabled();
    closed_ = closed;
}

Adesk::Boolean AcDbPolyline::isOnlyLines() const {
    assertReadEnabled();
    // Looks at the vertices and not the segments, so a bulge on the last vertex of an open
    // polyline counts although no segment uses it.
    for (const Vertex& vertex : vertices_)
        if (vertex.bulge != 0.0) return false;
    return true;
}

AcGeVector3d AcDbPolyline::normal() const {
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal) {
    const std::optional<AcGeVector3d> unit = acdbUnitNormalOf(normal);
    // The plane carries the arcs: a finite one can still put a centre beyond the largest number.
    std::vector<Vertex> vertices = vertices_;
    // The missing unit normal is tested first, since *unit is read only when there is one.
    if (!unit || !keepsSoundArcs(vertices, closed_, elevation_, *unit)) return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = *unit;
    return Acad::eOk;
}

double AcDbPolyline::elevation() const {
    assertReadEnabled();
    return elevation_;
}

Acad::ErrorStatus AcDbPolyline::setElevation(double elevation) {
    // A copy, because keepsSoundArcs moves the list out and back and so needs one it may change;
    // this object's own list stays untouched until write access is asserted.
    std::vector<Vertex> vertices = vertices_;
    if (!acdbIsFinite(elevation) || !keepsSoundArcs(vertices, closed_, elevation, normal_)) return Acad::eInvalidInput;
    assertWriteEnabled();
    elevation_ = elevation;
    return Acad::eOk;
}

// Four vertices make three segments when open and four when closed. Two closed vertices make two
// segments, out and back; fewer than two make none.
unsigned int AcDbPolyline::numSegments() const {
    const auto count = static_cast<unsigned int>(vertices_.size());
    if (count < 2) return 0;
    return closed_ ? count : count - 1;
}

// Wraps from the last vertex to the first, which gives the closing segment its end.
unsigned int AcDbPolyline::nextIndex(unsigned int index) const { return index + 1 == vertices_.size() ? 0 : index + 1; }

AcGeMatrix3d AcDbPolyline::ecsToWorld() const { return AcGeMatrix3d::planeToWorld(normal_); }

AcGePoint3d AcDbPolyline::toWorld(const AcGePoint2d& point) const { return toWorld(point, ecsToWorld()); }

AcGePoint3d AcDbPolyline::toWorld(const AcGePoint2d& point, const AcGeMatrix3d& ecs) const {
    // The elevation is the height along the normal in plane coordinates, so it goes in as z before
    // the turn into world space.
    return AcGePoint3d(point.x, point.y, elevation_).transformBy(ecs);
}

// The order of the tests matters. A lone vertex is kPoint whatever the index, and coincident ends
// are found before the bulge is looked at, so a bulge over a chord of no length does not count as
// an arc. Callers rely on kArc meaning a valid index, distinct ends and a nonzero bulge.
AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
    assertReadEnabled();
    if (vertices_.empty()) return kEmpty;
    if (vertices_.size() == 1) return kPoint;
    if (index >= numSegments()) return kEmpty;
    const Vertex& from = vertices_[index];
    if (from.point.isEqualTo(vertices_[nextIndex(index)].point)) return kCoincident;
    return from.bulge != 0.0 ? kArc : kLine;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg2d& line) const {
    assertReadEnabled();
    if (index >= numSegments()) return Acad::eInvalidIndex;
    // Only arcs are refused: a coincident segment comes back as a line of no length.
    if (segType(index) == kArc) return Acad::eNotApplicable;
    line.set(vertices_[index].point, vertices_[nextIndex(index)].point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg3d& line) const {
    assertReadEnabled();
    if (index >= numSegments()) return Acad::eInvalidIndex;
    if (segType(index) == kArc) return Acad::eNotApplicable;
    line.set(toWorld(vertices_[index].point), toWorld(vertices_[nextIndex(index)].point));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const {
    assertReadEnabled();
    if (index >= numSegments()) return Acad::eInvalidIndex;
    if (segType(index) != kArc) return Acad::eNotApplicable;
    // The bulge is the tangent of a quarter of the arc's included angle, positive for
    // counter-clockwise. From (0,0) to (2,0), a bulge of 1 is a half circle about (1,0) with
    // radius 1.
    arc.set(vertices_[index].point, vertices_[nextIndex(index)].point, vertices_[index].bulge);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const {
    AcGeCircArc2d flat;
    if (const Acad::ErrorStatus status = getArcSegAt(index, flat); status != Acad::eOk) return status;
    const AcGePoint3d center = toWorld(flat.center());
    // A clockwise arc is expressed by turning the normal over, so its sweep still runs forward
    // from the start vertex. The vector from the centre to that vertex is the reference direction,
    // which is why the start angle is 0.
    const AcGeVector3d normal = flat.isClockWise() ? -normal_ : normal_;
    arc.set(center, normal, toWorld(vertices_[index].point) - center, flat.radius(), 0.0, flat.endAng());
    return Acad::eOk;
}

bool AcDbPolyline::hasSoundArcs() const {
    for (unsigned int i = 0; i < numSegments(); ++i) {
        if (segType(i) != kArc) continue;
        try {
            AcGeCircArc3d arc;
            // The status needs no check: segType has just confirmed an arc at a valid index. What
            // remains is a thrown invalid_argument or a centre or radius that is not finite, and
            // both count as unsound.
            getArcSegAt(i, arc);
            if (!acdbIsFinite(arc.center()) || !acdbIsFinite(arc.radius())) return false;
        } catch (const std::invalid_argument&) {
            return false;
        }
    }
    return true;
}

bool AcDbPolyline::buildPath(acdbgeom_detail::CurvePath& path) const {
    if (vertices_.empty()) return false;
    // A single vertex becomes a piece of no length at parameter 0, so the curve still has a point
    // to give.
    if (vertices_.size() == 1) {
        const AcGePoint3d only = toWorld(vertices_.front().point);
        path.addLine(only, only, 0.0, 0.0);
        return true;
    }
    // The plane's matrix once for every point: it cost more than the rest of the path (a
    // grid position asks the extents of a plan rectangle of every column and node).
    const AcGeMatrix3d ecs = ecsToWorld();
    for (unsigned int i = 0; i < numSegments(); ++i) {
        // Segment i covers the parameters i to i + 1, so whole numbers fall on vertices and 1.5
        // lies within the second segment.
        const double startParam = i;
        if (segType(i) == kArc) {
            AcGeCircArc3d arc;
            getArcSegAt(i, arc);
            path.addArc(arc, startParam, startParam + 1.0);
        } else {
            // Coincident vertices also add a piece, of no length; skipping them would shift the
            // parameters of the segments that follow.
            path.addLine(toWorld(vertices_[i].point, ecs), toWorld(vertices_[nextIndex(i)].point, ecs), startParam,
                         startParam + 1.0);
        }
    }
    path.setClosed(closed_);
    return true;
}

Acad::ErrorStatus AcDbPolyline::transformBy(const AcGeMatrix3d& xform) {
    // The images of the plane's axes give the new plane; arcs survive only a map that
    // keeps angles (a mirroring turns the normal over and keeps every bulge).
    const AcGeMatrix3d toWorldNow = ecsToWorld();
    // The first two columns of the matrix are the plane's X and Y axes in world space.
    AcGeVector3d xAxis(toWorldNow.entry[0][0], toWorldNow.entry[1][0], toWorldNow.entry[2][0]);
    AcGeVector3d yAxis(toWorldNow.entry[0][1], toWorldNow.entry[1][1], toWorldNow.entry[2][1]);
    xAxis.transformBy(xform);
    yAxis.transformBy(xform);
    // The product of the mapped axes is the new normal's direction. It vanishes when the map
    // squashes the plane into a line or a point, and nothing has been changed by then.
    const AcGeVector3d newNormal = xAxis.crossProduct(yAxis);
    if (newNormal.isZeroLength()) return Acad::eDegenerateGeometry;
    const double scale = xAxis.length();
    // Angles are kept when the mapped axes are equally long and perpendicular, within a tolerance
    // relative to their length. For a plane facing Z, a uniform scaling by 2 gives lengths 2 and 2
    // and passes; doubling X alone gives 2 and 1 and fails.
    const bool keepsAngles =
        std::fabs(yAxis.length() - scale) <= 1e-9 * scale && std::fabs(xAxis.dotProduct(yAxis)) <= 1e-9 * scale * scale;
    if (!keepsAngles && !isOnlyLines()) return Acad::eNotApplicable;
    assertWriteEnabled();
    // Takes an old world point through xform and straight into the coordinates of the new plane.
    const AcGeMatrix3d toNewPlane = AcGeMatrix3d::worldToPlane(newNormal.normal()) * xform;
    // Saved because elevation_ is overwritten before the loop, which still has to place the
    // vertices at the old height. toWorldNow likewise holds the frame of the old normal.
    const double oldElevation = elevation_;
    AcGePoint3d origin(0.0, 0.0, oldElevation);
    // One point is enough: the new normal is perpendicular to both mapped axes, so every point of
    // the old plane lands at the same height along it.
    elevation_ = origin.transformBy(toWorldNow).transformBy(toNewPlane).z;
    for (Vertex& vertex : vertices_) {
        AcGePoint3d point(vertex.point.x, vertex.point.y, oldElevation);
        point.transformBy(toWorldNow).transformBy(toNewPlane);
        vertex.point.set(point.x, point.y);
        // Widths have a single scale factor only when both axes stretch alike; otherwise they stay
        // as they are. Widths that are zero or negative are not scaled either.
        if (keepsAngles) {
            if (vertex.startWidth > 0.0) vertex.startWidth *= scale;
            if (vertex.endWidth > 0.0) vertex.endWidth *= scale;
        }
    }
    normal_ = newNormal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projectionDirection,
                                                  AcDbCurve*& projectedCurve) const {
    const auto projection = acdbgeom_detail::projectionOnto(plane, projectionDirection);
    if (!projection) return Acad::eInvalidInput;
    // The projection is applied to a copy through transformBy, which brings its limits along: a
    // plane seen edge-on gives eDegenerateGeometry, and a polyline with bulges gives
    // eNotApplicable unless the projection keeps angles. The copy is deleted on failure and passes
    // to the caller on success.
    auto* copy = new AcDbPolyline();
    copy->vertices_ = vertices_;
    copy->closed_ = closed_;
    copy->elevation_ = elevation_;
    copy->normal_ = normal_;
    if (const Acad::ErrorStatus status = copy->transformBy(*projection); status != Acad::eOk) {
        delete copy;
        return status;
    }
    copy->setPropertiesFrom(this);
    projectedCurve = copy;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projectedCurve) const {
    return getProjectedCurve(plane, plane.normal(), projectedCurve);
}

Acad::ErrorStatus AcDbPolyline::explode(AcDbVoidPtrArray& entitySet) const {
    for (unsigned int i = 0; i < numSegments(); ++i) {
        const SegType type = segType(i);
        AcDbCurve* piece = nullptr;
        if (type == kLine) {
            auto* line = new AcDbLine(toWorld(vertices_[i].point), toWorld(vertices_[nextIndex(i)].point));
            line->setNormal(normal_);
            piece = line;
        } else if (type == kArc) {
            // Arcs keep the polyline's normal: a clockwise segment runs from its end vertex.
            AcGeCircArc2d flat;
            getArcSegAt(i, flat);
            // Angles in the plane from the centre to the two vertices. From (0,0) to (2,0) with
            // bulge -1 the centre is (1,0), the start lies at pi and the end at 0; swapped, the
            // arc runs counter-clockwise from 0 to pi over the same upper half.
            const double toStart = (vertices_[i].point - flat.center()).angle();
            const double toEnd = (vertices_[nextIndex(i)].point - flat.center()).angle();
            piece = flat.isClockWise() ? new AcDbArc(toWorld(flat.center()), normal_, flat.radius(), toEnd, toStart)
                                       : new AcDbArc(toWorld(flat.center()), normal_, flat.radius(), toStart, toEnd);
        } else {
            continue;  // coincident vertices make no piece
        }
        piece->setPropertiesFrom(this);
        // The pieces are new objects handed over to the caller through the array.
        entitySet.append(piece);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    // One grip for each vertex in order, so a grip index is a vertex index in moveGripPointsAt.
    for (const Vertex& vertex : vertices_) gripPoints.append(toWorld(vertex.point));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    // Every index is tested before anything moves, so one bad index leaves the whole polyline as
    // it was.
    for (int index : indices)
        if (index < 0 || static_cast<unsigned int>(index) >= vertices_.size()) return Acad::eInvalidIndex;
    assertWriteEnabled();
    // Grips move within the polyline's plane.
    AcGeVector3d inPlane = offset;
    inPlane.transformBy(AcGeMatrix3d::worldToPlane(normal_));
    // The part of the offset along the normal is dropped, so the elevation stays as it is.
    for (int index : indices) vertices_[static_cast<unsigned int>(index)].point += AcGeVector2d(inPlane.x, inPlane.y);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer); status != Acad::eOk) return status;
    // The count, flag, elevation and normal come before the vertices, and dwgInFields reads them
    // in this same order.
    filer->writeInt32(static_cast<Adesk::Int32>(vertices_.size()));
    filer->writeInt8(closed_ ? 1 : 0);
    filer->writeDouble(elevation_);
    filer->writeVector3d(normal_);
    for (const Vertex& vertex : vertices_) {
        filer->writePoint2d(vertex.point);
        filer->writeDouble(vertex.bulge);
        filer->writeDouble(vertex.startWidth);
        filer->writeDouble(vertex.endWidth);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer); status != Acad::eOk) return status;
    // Everything is read into locals and assigned at the end, so a failure on the way leaves this
    // class's fields unchanged.
    Adesk::Int32 count = 0;
    Adesk::Int8 closed = 0;
    double elevation = 0.0;
    AcGeVector3d normal;
    filer->readInt32(&count);
    filer->readInt8(&closed);
    filer->readDouble(&elevation);
    filer->readVector3d(&normal);
    std::vector<Vertex> vertices;
    if (const Acad::ErrorStatus status = acdbReadFiledList(filer, count, 4, vertices,
                                                           [](AcDbDwgFiler* f, Vertex& vertex) {
                                                               f->readPoint2d(&vertex.point);
                                                               f->readDouble(&vertex.bulge);
                                                               f->readDouble(&vertex.startWidth);
                                                               f->readDouble(&vertex.endWidth);
                                                           });
        status != Acad::eOk)
        return status;
    // Finite numbers and a unit normal are settled first; the && in the check below then keeps
    // keepsSoundArcs from building arcs on values that failed.
    const bool sound = acdbIsFinite(elevation) && acdbIsUnitNormal(normal) &&
                       std::all_of(vertices.begin(), vertices.end(), [](const Vertex& vertex) {
                           return acdbIsFinite(vertex.point) && acdbIsFinite(vertex.bulge) &&
                                  acdbIsFinite(vertex.startWidth) && acdbIsFinite(vertex.endWidth);
                       });
    // The arcs are checked as they will be drawn.
    if (const Acad::ErrorStatus status =
            acdbCheckedRead(filer, sound && keepsSoundArcs(vertices, closed != 0, elevation, normal));
        status != Acad::eOk)
        return status;
    vertices_ = std::move(vertices);
    closed_ = closed != 0;
    elevation_ = elevation;
    normal_ = normal;
    return Acad::eOk;
}
