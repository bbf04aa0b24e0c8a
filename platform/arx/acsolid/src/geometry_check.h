#pragma once
// The numbers of the curves, surfaces, triangulations and polygons a B-rep's shapes
// hold, held to what the kernel's walks of them can finish. Only this library's sources
// include it.

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Poly_Polygon2D.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>

#include "address_map.h"

namespace acsolid_detail {

// The largest length, coordinate or parameter a body's geometry may hold: a million
// kilometres in millimetres, far beyond any structure, and far below the numbers (a
// cylinder's radius of 1e300) whose squares overflow the kernel's boxes: the mesher
// then works to a tolerance of an infinite size and never finishes, as it does on a
// number that is not a number.
inline constexpr double kLargestNumber = 1e12;

// Checks each curve, surface, triangulation or polygon once (shapes share them): every
// number finite and no larger than kLargestNumber, weights above zero, knots in order,
// and a triangulation's or polygon's indexes naming its nodes. A null handle (no such
// geometry) is sound. The kinds are those the kernel's binary reader makes; any other is
// refused.
class GeometryCheck {
public:
    bool curve(const Handle(Geom_Curve) & curve);
    bool curve2d(const Handle(Geom2d_Curve) & curve);
    bool surface(const Handle(Geom_Surface) & surface);
    bool triangulation(const Handle(Poly_Triangulation) & triangulation);
    bool polygon3d(const Handle(Poly_Polygon3D) & polygon);
    bool polygon2d(const Handle(Poly_Polygon2D) & polygon);
    // The polygon's nodes are those of the triangulation.
    bool polygonOn(const Handle(Poly_PolygonOnTriangulation) & polygon,
                   const Handle(Poly_Triangulation) & triangulation);

private:
    // True when the object was checked before; else marks it as checked.
    bool seen(const void* object);
    AddressMap checked_{64};
};

// A number a body may hold: finite, and no larger than kLargestNumber either way.
inline bool isSoundNumber(double value) { return value >= -kLargestNumber && value <= kLargestNumber; }

}  // namespace acsolid_detail
