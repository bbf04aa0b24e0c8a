#pragma once
// The kernel's binary B-rep of a shape, written faster than the kernel writes it and
// the same to the byte. Only this library's sources include it.

#include <string>

#include <TopoDS_Shape.hxx>

namespace acsolid_detail {

// The bytes BinTools::Write gives for a shape without triangulations or normals in
// the current format, into bytes; false, bytes untouched, for a shape it leaves to the
// kernel's writer (a face without a surface, points kept on vertices, a curve or
// surface missing from a representation). The kernel's exceptions pass through,
// bytes untouched.
bool writeBrepBytes(const TopoDS_Shape& shape, std::string& bytes);

}  // namespace acsolid_detail
