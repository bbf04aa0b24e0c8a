#pragma once
// The area of a shape's faces, a plane face bounded by straight edges summed from its
// corners without the kernel's general integration (see face_area.cpp). Only this
// library's sources include it.

#include <Standard_Handle.hxx>
#include <Standard_Type.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

namespace acsolid_detail {

// Whether the curve is a line, or a piece of one (booleans trim the curves of the edges
// they make): Line and Trimmed of the curve's dimension.
template <class Line, class Trimmed, class Curve>
bool isLinePiece(opencascade::handle<Curve> curve) {
    while (!curve.IsNull() && curve->DynamicType() == STANDARD_TYPE(Trimmed))
        curve = opencascade::handle<Trimmed>::DownCast(curve)->BasisCurve();
    return !curve.IsNull() && curve->DynamicType() == STANDARD_TYPE(Line);
}

// The area of a plane face whose edges are all straight, from the corners of its
// boundary in the plane's parameters; false, and area untouched, for another face (the
// caller then integrates it).
bool planePolygonArea(const TopoDS_Face& face, double& area);

// The area of every face of the shape, each face counted as often as the shape holds it,
// as the kernel's surface integration sums it.
double facesArea(const TopoDS_Shape& shape);

}  // namespace acsolid_detail
