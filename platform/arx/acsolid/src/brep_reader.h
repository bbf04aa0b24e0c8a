#pragma once
// The kernel's reading of a binary B-rep, held to what the kernel's walks of a shape
// take for granted. Only this library's sources include it.

#include <string>

#include <TopoDS_Shape.hxx>

namespace acsolid_detail {

// The shape in the bytes, read by the kernel's own reader, which takes what it reads as
// it stands: a sub-shape's orientation byte that names none of the four orientations
// makes a shape that every walk of it (exploring, meshing) indexes the kernel's
// orientation tables past their ends with (a crash), and an edge's range of not a
// number, or of many turns round a circle, keeps the mesher sampling for good. Such a
// sub-shape (the shape at the top included), a shape whose kind byte names no kind, a vertex, edge or face whose tolerance or
// point is not finite, and an edge whose range is not finite, in order and once round
// a periodic curve are refused as they are read (Standard_Failure), as the kernel's
// reader refuses an index past its tables; so are the kernel's other refusals.
void readBrepBytes(const std::string& bytes, TopoDS_Shape& shape);

}  // namespace acsolid_detail
