#pragma once
// The kernel's reading of a binary B-rep, held to what the kernel's walks of a shape
// take for granted. Only this library's sources include it.

#include <string>

#include <TopoDS_Shape.hxx>

namespace acsolid_detail {

// The shape in the bytes, read by the kernel's own reader, which takes what it reads as
// it stands: a sub-shape's orientation byte that names none of the four orientations
// makes a shape that every walk of it (exploring, meshing) indexes the kernel's
// orientation tables past their ends with (a crash); an edge's range of not a number, or
// of many turns round a circle, and a curve, surface or location of a number that is not
// finite or out of all reason keep the mesher working for good; compounds that each hold
// the one before twice make a walk of 2^n shapes out of n records, and compounds nested a
// hundred thousand deep walks of as many levels. Refused as they are
// read (Standard_Failure), as the kernel's reader refuses an index past its tables: a
// shape whose kind byte names no kind, a sub-shape (the shape at the top included) whose
// orientation names none; a vertex, edge or face whose tolerance, point or range, or any
// number of the curves, surfaces, triangulations and polygons it holds, is not finite or
// beyond kLargestNumber (geometry_check.h), an edge's range out of order or more than
// once round a periodic curve, a curve of a surface spanning more than the surface's
// period or finite bounds, a triangulation's or polygon's index naming no node; a
// location that is no rigid motion; a shape nested more than 64 levels deep, or one whose
// walk visits more than 16 sub-shapes for each byte of the B-rep; and before the kernel
// reads them, tables whose counts, headings or locations it would take as they stand
// (brep_tables.h). The kernel's stream ends the reading at the first read that fails. So
// are the kernel's other refusals.
void readBrepBytes(const std::string& bytes, TopoDS_Shape& shape);

}  // namespace acsolid_detail
