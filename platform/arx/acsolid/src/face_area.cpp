// A plane's parameters measure lengths: the area of a plane face is the area of its
// domain, and a domain bounded by straight pieces of its parameter lines is a polygon,
// whose area its corners give. The kernel's integration evaluates the surface and its
// normal at Gauss points along every edge for the same figure, which made the areas of
// a calculation's thin skins a large share of its work.

#include "face_area.h"

#include <cmath>
#include <utility>

#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Pnt2d.hxx>

namespace acsolid_detail {

bool planePolygonArea(const TopoDS_Face& face, double& area) {
    TopLoc_Location location;
    const Handle(Geom_Surface)& surface = BRep_Tool::Surface(face, location);
    // A placement that scales would scale the area too.
    if (surface.IsNull() || surface->DynamicType() != STANDARD_TYPE(Geom_Plane) ||
        std::abs(location.Transformation().ScaleFactor()) != 1.0)
        return false;
    // Each edge in the direction the face's boundary runs, corners taken relative to the
    // first one so that far coordinates do not cancel.
    const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
    bool first = true;
    gp_Pnt2d origin;
    double twice = 0.0;
    for (TopExp_Explorer it(forward, TopAbs_EDGE); it.More(); it.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(it.Current());
        const TopAbs_Orientation orientation = edge.Orientation();
        if (orientation != TopAbs_FORWARD && orientation != TopAbs_REVERSED) return false;
        double from = 0.0, to = 0.0;
        const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(edge, forward, from, to);
        if (!isLinePiece<Geom2d_Line, Geom2d_TrimmedCurve>(curve)) return false;
        gp_Pnt2d a = curve->Value(from), b = curve->Value(to);
        if (orientation == TopAbs_REVERSED) std::swap(a, b);
        if (first) {
            origin = a;
            first = false;
        }
        const double ax = a.X() - origin.X(), ay = a.Y() - origin.Y();
        const double bx = b.X() - origin.X(), by = b.Y() - origin.Y();
        twice += ax * by - bx * ay;
    }
    if (first) return false;
    area = std::abs(twice) / 2.0;
    return true;
}

double facesArea(const TopoDS_Shape& shape) {
    double sum = 0.0;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        const TopoDS_Face& face = TopoDS::Face(it.Current());
        double area = 0.0;
        if (!planePolygonArea(face, area)) {
            GProp_GProps props;
            BRepGProp::SurfaceProperties(face, props);
            area = props.Mass();
        }
        sum += area;
    }
    return sum;
}

}  // namespace acsolid_detail
