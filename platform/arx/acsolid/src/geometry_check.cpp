/*
 * Decides whether the numbers in a shape's geometry are fit for the kernel, stopping at the first
 * that is not. Each public method of GeometryCheck finds the concrete kind of its object, tests
 * that kind's numbers and follows trimmed, offset and swept geometry down to its basis. Helpers
 * templated on Kinds3d or Kinds2d let curves in space and in a surface's parameters share one set
 * of rules. The methods share the record of checked objects, where an object is entered before its
 * test, so a caller must stop at the first false: asked again, the same object answers true.
 */
#include "geometry_check.h"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

namespace acsolid_detail {

namespace {

// Points, directions and vectors of either dimension.
bool soundPoint(const gp_XYZ& value) {
    return isSoundNumber(value.X()) && isSoundNumber(value.Y()) && isSoundNumber(value.Z());
}
bool soundPoint(const gp_XY& value) { return isSoundNumber(value.X()) && isSoundNumber(value.Y()); }
// Takes the types in space, which give their numbers through XYZ(). The two overloads below are
// for plane types, which have XY() instead.
template <typename Point>
bool soundPoint(const Point& value) {
    return soundPoint(value.XYZ());
}
bool soundPoint(const gp_Pnt2d& value) { return soundPoint(value.XY()); }
bool soundPoint(const gp_Dir2d& value) { return soundPoint(value.XY()); }

template <typename Placement>
bool soundPlacement(const Placement& placement) {
    return soundPoint(placement.Location()) && soundPoint(placement.Direction()) &&
           soundPoint(placement.XDirection()) && soundPoint(placement.YDirection());
}
// A plane placement has no main direction to test, only its two axes.
bool soundPlacement(const gp_Ax22d& placement) {
    return soundPoint(placement.Location()) && soundPoint(placement.XDirection()) && soundPoint(placement.YDirection());
}

template <typename Array>
bool soundPoints(const Array& points) {
    for (const auto& point : points)
        if (!soundPoint(point)) return false;
    return true;
}
// The bounds are asked of the array, since its rows and columns need not start at a fixed index.
bool soundPoints(const TColgp_Array2OfPnt& points) {
    for (int row = points.LowerRow(); row <= points.UpperRow(); ++row)
        for (int column = points.LowerCol(); column <= points.UpperCol(); ++column)
            if (!soundPoint(points(row, column))) return false;
    return true;
}

// Weights of a rational curve or surface (none for a polynomial one): finite and above zero.
bool soundWeight(double weight) { return weight > 0 && isSoundNumber(weight); }
// A rational point is divided by a weighted sum of its basis functions; weights above zero keep
// that sum from vanishing.
bool soundWeights(const TColStd_Array1OfReal* weights) {
    if (weights == nullptr) return true;
    for (const double weight : *weights)
        if (!soundWeight(weight)) return false;
    return true;
}
bool soundWeights(const TColStd_Array2OfReal* weights) {
    if (weights == nullptr) return true;
    for (int row = weights->LowerRow(); row <= weights->UpperRow(); ++row)
        for (int column = weights->LowerCol(); column <= weights->UpperCol(); ++column)
            if (!soundWeight((*weights)(row, column))) return false;
    return true;
}

// Equal neighbours pass, falling ones do not: 0, 0, 1 is sound, while 0, 2, 1 fails at the 1.
bool soundKnots(const TColStd_Array1OfReal& knots) {
    // Starting at the lowest sound number lets any sound first knot through.
    double before = -kLargestNumber;
    for (const double knot : knots) {
        if (!isSoundNumber(knot) || knot < before) return false;
        before = knot;
    }
    return true;
}

// Zero is allowed. A value that is not a number fails the comparison and is refused.
bool soundRadius(double radius) { return radius >= 0 && isSoundNumber(radius); }

// The kinds of curve of either dimension, and what sets them apart.
struct Kinds3d {
    using Line = Geom_Line;
    using Conic = Geom_Conic;
    using Circle = Geom_Circle;
    using Ellipse = Geom_Ellipse;
    using Hyperbola = Geom_Hyperbola;
    using Parabola = Geom_Parabola;
    using Bezier = Geom_BezierCurve;
    using Spline = Geom_BSplineCurve;
    using Trimmed = Geom_TrimmedCurve;
    using Offset = Geom_OffsetCurve;
    static gp_Lin line(const Line& line) { return line.Lin(); }
    // An offset in space also needs a reference direction, so that is tested; one in the plane has
    // none, so Kinds2d answers true.
    static bool soundOffset(const Offset& offset) { return soundPoint(offset.Direction()); }
};
struct Kinds2d {
    using Line = Geom2d_Line;
    using Conic = Geom2d_Conic;
    using Circle = Geom2d_Circle;
    using Ellipse = Geom2d_Ellipse;
    using Hyperbola = Geom2d_Hyperbola;
    using Parabola = Geom2d_Parabola;
    using Bezier = Geom2d_BezierCurve;
    using Spline = Geom2d_BSplineCurve;
    using Trimmed = Geom2d_TrimmedCurve;
    using Offset = Geom2d_OffsetCurve;
    static gp_Lin2d line(const Line& line) { return line.Lin2d(); }
    static bool soundOffset(const Offset&) { return true; }
};

// The numbers of a conic: its placement and its radii or focal length.
template <typename Kinds>
bool soundConic(const typename Kinds::Conic& conic) {
    // The placement is common to all conics and is tested first; the casts below then find which
    // radii there are to read.
    if (!soundPlacement(conic.Position())) return false;
    if (const auto* circle = dynamic_cast<const typename Kinds::Circle*>(&conic)) return soundRadius(circle->Radius());
    if (const auto* ellipse = dynamic_cast<const typename Kinds::Ellipse*>(&conic))
        return soundRadius(ellipse->MajorRadius()) && soundRadius(ellipse->MinorRadius());
    if (const auto* hyperbola = dynamic_cast<const typename Kinds::Hyperbola*>(&conic))
        return soundRadius(hyperbola->MajorRadius()) && soundRadius(hyperbola->MinorRadius());
    if (const auto* parabola = dynamic_cast<const typename Kinds::Parabola*>(&conic))
        return soundRadius(parabola->Focal());
    return false;
}

// The numbers of a curve of either dimension; `basis` checks the curve a trimmed or
// offset one is made from.
template <typename Kinds, typename Curve, typename Basis>
bool soundCurve(const Curve& curve, const Basis& basis) {
    // Each cast picks one kind, and a curve matching none of them falls through to the final
    // false.
    if (const auto* line = dynamic_cast<const typename Kinds::Line*>(&curve))
        return soundPoint(Kinds::line(*line).Location()) && soundPoint(Kinds::line(*line).Direction());
    if (const auto* conic = dynamic_cast<const typename Kinds::Conic*>(&curve)) return soundConic<Kinds>(*conic);
    if (const auto* bezier = dynamic_cast<const typename Kinds::Bezier*>(&curve))
        return soundPoints(bezier->Poles()) && soundWeights(bezier->Weights());
    if (const auto* spline = dynamic_cast<const typename Kinds::Spline*>(&curve))
        return soundPoints(spline->Poles()) && soundWeights(spline->Weights()) && soundKnots(spline->Knots());
    // The trimmed range is tested here and the curve beneath through `basis`, which leads back
    // into GeometryCheck, so a basis shared by several curves is walked once.
    if (const auto* trimmed = dynamic_cast<const typename Kinds::Trimmed*>(&curve))
        return isSoundNumber(trimmed->FirstParameter()) && isSoundNumber(trimmed->LastParameter()) &&
               basis(trimmed->BasisCurve());
    if (const auto* offset = dynamic_cast<const typename Kinds::Offset*>(&curve))
        return isSoundNumber(offset->Offset()) && Kinds::soundOffset(*offset) && basis(offset->BasisCurve());
    return false;
}

}  // namespace

// Objects are known by address alone, so they must stay alive as long as this check is in use; a
// new object at a freed address would pass untested.
bool GeometryCheck::seen(const void* object) {
    if (checked_.find(object) != 0) return true;
    // Marking before the test also ends a walk that comes back to an object still being tested.
    checked_.put(object, 1);
    return false;
}

bool GeometryCheck::curve(const Handle(Geom_Curve) & curve) {
    if (curve.IsNull() || seen(curve.get())) return true;
    // The parameter hides the method of the same name, so the recursion needs this->.
    return soundCurve<Kinds3d>(*curve, [this](const Handle(Geom_Curve) & basis) { return this->curve(basis); });
}

bool GeometryCheck::curve2d(const Handle(Geom2d_Curve) & curve) {
    if (curve.IsNull() || seen(curve.get())) return true;
    return soundCurve<Kinds2d>(*curve, [this](const Handle(Geom2d_Curve) & basis) { return curve2d(basis); });
}

bool GeometryCheck::surface(const Handle(Geom_Surface) & surface) {
    if (surface.IsNull() || seen(surface.get())) return true;
    if (const auto* elementary = dynamic_cast<const Geom_ElementarySurface*>(surface.get())) {
        // Every elementary surface has a placement, and a plane has no other number, so it is done
        // after this.
        if (!soundPlacement(elementary->Position())) return false;
        if (dynamic_cast<const Geom_Plane*>(elementary) != nullptr) return true;
        if (const auto* cylinder = dynamic_cast<const Geom_CylindricalSurface*>(elementary))
            return soundRadius(cylinder->Radius());
        // The half angle may be negative, so it is held to the range of a number and not to that
        // of a radius. A reference radius of 0 is accepted.
        if (const auto* cone = dynamic_cast<const Geom_ConicalSurface*>(elementary))
            return soundRadius(cone->RefRadius()) && isSoundNumber(cone->SemiAngle());
        if (const auto* sphere = dynamic_cast<const Geom_SphericalSurface*>(elementary))
            return soundRadius(sphere->Radius());
        if (const auto* torus = dynamic_cast<const Geom_ToroidalSurface*>(elementary))
            return soundRadius(torus->MajorRadius()) && soundRadius(torus->MinorRadius());
        return false;
    }
    // The swept curve goes through curve(), so one that also serves as an edge's curve is tested
    // once.
    if (const auto* revolution = dynamic_cast<const Geom_SurfaceOfRevolution*>(surface.get()))
        return soundPoint(revolution->Location()) && soundPoint(revolution->Direction()) &&
               curve(revolution->BasisCurve());
    // An extrusion has no location of its own; its direction and its curve fix it.
    if (const auto* extrusion = dynamic_cast<const Geom_SurfaceOfLinearExtrusion*>(surface.get()))
        return soundPoint(extrusion->Direction()) && curve(extrusion->BasisCurve());
    if (const auto* bezier = dynamic_cast<const Geom_BezierSurface*>(surface.get()))
        return soundPoints(bezier->Poles()) && soundWeights(bezier->Weights());
    if (const auto* spline = dynamic_cast<const Geom_BSplineSurface*>(surface.get()))
        return soundPoints(spline->Poles()) && soundWeights(spline->Weights()) && soundKnots(spline->UKnots()) &&
               soundKnots(spline->VKnots());
    if (const auto* trimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*>(surface.get())) {
        double u1 = 0, u2 = 0, v1 = 0, v2 = 0;
        // Only the trimmed bounds are tested. The surface beneath, such as a plane, may itself be
        // unbounded, and its range is not asked for.
        trimmed->Bounds(u1, u2, v1, v2);
        return isSoundNumber(u1) && isSoundNumber(u2) && isSoundNumber(v1) && isSoundNumber(v2) &&
               this->surface(trimmed->BasisSurface());
    }
    if (const auto* offset = dynamic_cast<const Geom_OffsetSurface*>(surface.get()))
        return isSoundNumber(offset->Offset()) && this->surface(offset->BasisSurface());
    return false;
}

bool GeometryCheck::triangulation(const Handle(Poly_Triangulation) & triangulation) {
    if (triangulation.IsNull() || seen(triangulation.get())) return true;
    const int nodes = triangulation->NbNodes();
    if (!isSoundNumber(triangulation->Deflection())) return false;
    // Nodes and triangles are numbered from 1, hence the inclusive upper ends. Parameter points
    // are optional and may be read only when HasUVNodes says they are there.
    for (int i = 1; i <= nodes; ++i) {
        if (!soundPoint(triangulation->Node(i))) return false;
        if (triangulation->HasUVNodes() && !soundPoint(triangulation->UVNode(i))) return false;
    }
    for (int i = 1; i <= triangulation->NbTriangles(); ++i) {
        int a = 0, b = 0, c = 0;
        triangulation->Triangle(i).Get(a, b, c);
        // An index outside 1 to nodes would read past the node array: with 4 nodes, the triangle
        // 1, 2, 5 is refused.
        if (a < 1 || a > nodes || b < 1 || b > nodes || c < 1 || c > nodes) return false;
    }
    return true;
}

bool GeometryCheck::polygon3d(const Handle(Poly_Polygon3D) & polygon) {
    if (polygon.IsNull() || seen(polygon.get())) return true;
    if (!isSoundNumber(polygon->Deflection()) || !soundPoints(polygon->Nodes())) return false;
    // Parameters are optional, and asking for them when there are none is not allowed, so this
    // return must stay ahead of the loop. Their order is not tested.
    if (!polygon->HasParameters()) return true;
    for (const double parameter : polygon->Parameters())
        if (!isSoundNumber(parameter)) return false;
    return true;
}

bool GeometryCheck::polygon2d(const Handle(Poly_Polygon2D) & polygon) {
    if (polygon.IsNull() || seen(polygon.get())) return true;
    return isSoundNumber(polygon->Deflection()) && soundPoints(polygon->Nodes());
}

bool GeometryCheck::polygonOn(const Handle(Poly_PolygonOnTriangulation) & polygon,
                              const Handle(Poly_Triangulation) & triangulation) {
    // The polygon is not entered as seen: its indexes are sound only for the triangulation given,
    // so the same polygon beside another one is judged afresh.
    if (polygon.IsNull()) return true;
    // The nodes must be tested before their count is relied on. For edges sharing one
    // triangulation this costs a full walk only the first time.
    if (!this->triangulation(triangulation) || !isSoundNumber(polygon->Deflection())) return false;
    // Without a triangulation there are 0 nodes, so a polygon naming any node is refused.
    const int nodes = triangulation.IsNull() ? 0 : triangulation->NbNodes();
    for (const int node : polygon->Nodes())
        if (node < 1 || node > nodes) return false;
    if (polygon->HasParameters())
        for (const double parameter : polygon->Parameters()->Array1())
            if (!isSoundNumber(parameter)) return false;
    return true;
}

}  // namespace acsolid_detail
