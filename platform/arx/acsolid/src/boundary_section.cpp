#include "boundary_section.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <vector>

namespace acsolid_detail {

namespace {

// Model units are millimetres: a point this near the plane lies in it.
constexpr double kOnPlane = 1e-6;
constexpr double kParallel = 1e-9;  // radians

// Either way along the normal.
bool alongNormal(const gp_Dir& direction, const gp_Dir& normal) { return direction.IsParallel(normal, kParallel); }

// Whether a linear function along the normal takes its extremes over the face at its
// edges, and over each edge at its vertices: planes, cylinders about the normal, lines,
// and circles square to the normal. Then the vertices bound the solid along the normal.
bool verticesBound(const TopoDS_Shape& solid, const gp_Dir& normal) {
    for (TopExp_Explorer face(solid, TopAbs_FACE); face.More(); face.Next()) {
        const BRepAdaptor_Surface surface(TopoDS::Face(face.Current()), false);
        if (surface.GetType() == GeomAbs_Plane) continue;
        if (surface.GetType() == GeomAbs_Cylinder && alongNormal(surface.Cylinder().Axis().Direction(), normal))
            continue;
        return false;
    }
    for (TopExp_Explorer edge(solid, TopAbs_EDGE); edge.More(); edge.Next()) {
        if (BRep_Tool::Degenerated(TopoDS::Edge(edge.Current()))) continue;
        const BRepAdaptor_Curve curve(TopoDS::Edge(edge.Current()));
        if (curve.GetType() == GeomAbs_Line) continue;
        if (curve.GetType() == GeomAbs_Circle && alongNormal(curve.Circle().Axis().Direction(), normal)) continue;
        return false;
    }
    return true;
}

// Whether every vertex of the shape lies in the plane.
bool inPlane(const TopoDS_Shape& shape, const gp_Pln& plane) {
    for (TopExp_Explorer vertex(shape, TopAbs_VERTEX); vertex.More(); vertex.Next()) {
        if (plane.Distance(BRep_Tool::Pnt(TopoDS::Vertex(vertex.Current()))) > kOnPlane) return false;
    }
    return true;
}

}  // namespace

bool sectionOnBoundary(const TopoDS_Shape& solid, const gp_Pln& plane, TopoDS_Shape& faces) {
    const gp_Dir normal = plane.Axis().Direction();
    const gp_Pnt origin = plane.Location();
    bool above = false, below = false;
    for (TopExp_Explorer vertex(solid, TopAbs_VERTEX); vertex.More(); vertex.Next()) {
        const double height = gp_Vec(origin, BRep_Tool::Pnt(TopoDS::Vertex(vertex.Current()))).Dot(normal);
        above = above || height > kOnPlane;
        below = below || height < -kOnPlane;
        if (above && below) return false;
    }
    std::vector<TopoDS_Face> touching;
    for (TopExp_Explorer face(solid, TopAbs_FACE); face.More(); face.Next()) {
        const TopoDS_Face& candidate = TopoDS::Face(face.Current());
        const BRepAdaptor_Surface surface(candidate, false);
        if (surface.GetType() != GeomAbs_Plane || !alongNormal(surface.Plane().Axis().Direction(), normal) ||
            !inPlane(candidate, plane))
            continue;
        touching.push_back(candidate);
    }
    if (touching.empty() || !verticesBound(solid, normal)) return false;
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (TopoDS_Face face : touching) {
        // A face's own normal points out of the solid; the section faces along the plane.
        gp_Dir faceNormal = BRepAdaptor_Surface(face, false).Plane().Axis().Direction();
        if (face.Orientation() == TopAbs_REVERSED) faceNormal.Reverse();
        if (faceNormal.Dot(normal) < 0) face.Reverse();
        builder.Add(compound, face);
    }
    faces = compound;
    return true;
}

}  // namespace acsolid_detail
