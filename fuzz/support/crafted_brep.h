#pragma once
// B-rep bytes crafted from a body's own: its shape under compounds, or a number of its
// tables set to another value. The bytes a crafted drawing or a test puts in a body's
// place (body_sums.h).

#include <string>
#include <string_view>

#include <TopoDS_Shape.hxx>

namespace pv::fuzz {

// The bytes the kernel writes of the shape; with meshes, the triangulations its faces
// hold too.
std::string BrepBytes(const TopoDS_Shape& shape, bool withMeshes = false);
// The bytes of a sphere of radius 25 meshed to the deflection (with angles of at most a
// tenth of a radian), placed `times` times side by side under one compound, 60 apart in
// rows of the count's square root: each placement shares the sphere's faces and their
// meshes.
std::string PlacedMeshBytes(long times, double deflection);
// The bytes of the shape in `bytes` under `levels` compounds, each holding the one below
// `times` times, as the kernel writes them: a walk of it visits the shape times^levels
// times. The kernel's writer and the shape's release go down the levels by calling
// themselves, so the work runs on a thread whose stack has room for many levels.
std::string UnderCompounds(const std::string& bytes, long levels, int times);
// The bytes with the number `field` numbers into the first record of a table (after its
// kind byte) set to the value; `table` is the text that heads the table ("\nSurfaces ",
// "Locations "). Empty when the bytes hold no such table.
std::string WithTableNumber(std::string bytes, std::string_view table, int field, double value);

}  // namespace pv::fuzz
