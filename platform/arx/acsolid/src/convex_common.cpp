#include "acsolid/convex_common.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include "acsolid/boolean_fuzz.h"
#include "acsolid/solid3d.h"
#include "face_area.h"
#include "shape.h"

namespace acsolid {

namespace {

using Polygon = std::vector<gp_XYZ>;

// The plane n·p = offset with its outward unit normal n.
struct Plane {
    gp_XYZ normal;
    double offset = 0;

    double distance(const gp_XYZ& point) const { return normal.Dot(point) - offset; }
    // The same plane facing the same way (`way` 1) or the other way (-1), within `tolerance`.
    bool same(const Plane& other, int way, double tolerance) const {
        return normal.Dot(other.normal) * way > 1.0 - 1e-12 && std::abs(offset - way * other.offset) <= tolerance;
    }
};

struct Face {
    Plane plane;
    Polygon corners;
};

struct Polyhedron {
    std::vector<Face> faces;
    std::vector<Plane> planes;  // each plane of the faces once

    // Whether one of the planes is `plane`, facing `way` (see Plane::same).
    bool has(const Plane& plane, int way, double tolerance) const {
        return std::any_of(planes.begin(), planes.end(),
                           [&](const Plane& mine) { return mine.same(plane, way, tolerance); });
    }
};

// A face as its plane facing out of the solid and its corners in order: false for a face
// that is not a plane, has a hole or a curved edge.
bool planeFace(const TopoDS_Face& face, Face& made) {
    TopLoc_Location location;
    const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face, location));
    if (plane.IsNull()) return false;
    TopExp_Explorer wires(face, TopAbs_WIRE);
    if (!wires.More()) return false;
    const TopoDS_Wire wire = TopoDS::Wire(wires.Current());
    wires.Next();
    if (wires.More()) return false;
    for (BRepTools_WireExplorer edges(wire, face); edges.More(); edges.Next()) {
        TopLoc_Location at;
        double from = 0, to = 0;
        if (!acsolid_detail::isLinePiece<Geom_Line, Geom_TrimmedCurve>(BRep_Tool::Curve(edges.Current(), at, from, to)))
            return false;
        made.corners.push_back(BRep_Tool::Pnt(edges.CurrentVertex()).XYZ());
    }
    if (made.corners.size() < 3) return false;
    gp_Dir normal = plane->Position().Direction().Transformed(location.Transformation());
    if (face.Orientation() == TopAbs_REVERSED) normal.Reverse();
    made.plane.normal = normal.XYZ();
    made.plane.offset = made.plane.normal.Dot(made.corners.front());
    return true;
}

// The shape as a convex polyhedron: one solid of one shell, every face a plane polygon,
// every vertex on the inner side of every face's plane. Nothing for another shape.
std::optional<Polyhedron> convexPolyhedron(const TopoDS_Shape& shape, double tolerance) {
    TopExp_Explorer solids(shape, TopAbs_SOLID);
    if (!solids.More()) return std::nullopt;
    const TopoDS_Shape solid = solids.Current();
    solids.Next();
    TopExp_Explorer shells(solid, TopAbs_SHELL);
    if (solids.More() || !shells.More() || (shells.Next(), shells.More())) return std::nullopt;
    Polyhedron made;
    for (TopExp_Explorer it(solid, TopAbs_FACE); it.More(); it.Next()) {
        Face face;
        if (!planeFace(TopoDS::Face(it.Current()), face)) return std::nullopt;
        made.faces.push_back(std::move(face));
    }
    if (made.faces.size() < 4) return std::nullopt;
    TopTools_IndexedMapOfShape vertices;
    TopExp::MapShapes(solid, TopAbs_VERTEX, vertices);
    for (const Face& face : made.faces) {
        for (int i = 1; i <= vertices.Extent(); ++i)
            if (face.plane.distance(BRep_Tool::Pnt(TopoDS::Vertex(vertices(i))).XYZ()) > tolerance) return std::nullopt;
        if (!made.has(face.plane, 1, tolerance)) made.planes.push_back(face.plane);
    }
    return made;
}

// The part of the polygon on the inner side of the plane; corners within `tolerance` of
// it count as on it.
Polygon clipped(const Polygon& polygon, const Plane& plane, double tolerance) {
    Polygon kept;
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const gp_XYZ& from = polygon[i];
        const gp_XYZ& to = polygon[(i + 1) % count];
        double a = plane.distance(from), b = plane.distance(to);
        if (std::abs(a) <= tolerance) a = 0;
        if (std::abs(b) <= tolerance) b = 0;
        if (a <= 0) kept.push_back(from);
        if ((a < 0 && b > 0) || (a > 0 && b < 0)) kept.push_back(from + (to - from) * (a / (a - b)));
    }
    return kept;
}

// The polygon's area, its corners taken from the first so that far coordinates do not
// cancel.
double area(const Polygon& polygon) {
    gp_XYZ twice(0, 0, 0);
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
        twice += (polygon[i] - polygon.front()).Crossed(polygon[i + 1] - polygon.front());
    return twice.Modulus() / 2.0;
}

struct Sums {
    gp_XYZ origin;  // a corner of the first solid, so that far coordinates do not cancel
    double area = 0;
    double volume = 0;  // by the divergence theorem, from each face's plane and area
};

// The faces of `from` clipped by the planes of `by`, but those on a plane of `skip`
// facing the same way.
void addClipped(const Polyhedron& from, const Polyhedron& by, const Polyhedron* skip, double tolerance, Sums& sums) {
    for (const Face& face : from.faces) {
        if (skip != nullptr && skip->has(face.plane, 1, tolerance)) continue;
        Polygon polygon = face.corners;
        for (const Plane& plane : by.planes) {
            polygon = clipped(polygon, plane, tolerance);
            if (polygon.size() < 3) break;
        }
        if (polygon.size() < 3) continue;
        const double piece = area(polygon);
        sums.area += piece;
        sums.volume += face.plane.normal.Dot(polygon.front() - sums.origin) * piece / 3.0;
    }
}

}  // namespace

std::optional<double> convexCommonArea(const AcDb3dSolid& a, const AcDb3dSolid& b) {
    if (a.isNull() || b.isNull()) return std::nullopt;
    const double tolerance = std::max(Precision::Confusion(), booleanFuzz());
    std::optional<double> common;
    acsolid_detail::guarded([&] {
        const std::optional<Polyhedron> first = convexPolyhedron(a.shape().value, tolerance);
        const std::optional<Polyhedron> second = first ? convexPolyhedron(b.shape().value, tolerance) : std::nullopt;
        if (!second) return Acad::eNotApplicable;
        // A face of one on a face of the other facing the other way: the two lie on
        // either side of that plane and share at most a face.
        if (std::any_of(first->planes.begin(), first->planes.end(),
                        [&](const Plane& plane) { return second->has(plane, -1, tolerance); })) {
            common = 0.0;
            return Acad::eOk;
        }
        Sums sums;
        sums.origin = first->faces.front().corners.front();
        addClipped(*first, *second, nullptr, tolerance, sums);
        addClipped(*second, *first, &*first, tolerance, sums);
        // No thicker than the tolerance: the kernel gives no solid.
        common = sums.volume > tolerance * sums.area / 2 ? sums.area : 0.0;
        return Acad::eOk;
    });
    return common;
}

}  // namespace acsolid
