#pragma once
// The tables of geometry of a binary B-rep gone through ahead of the kernel's reading of
// them. Only this library's sources include it.

#include <cstddef>
#include <string>

namespace acsolid_detail {

// Goes through the tables of curves (of the plane and of space), polygons, surfaces and
// triangulations that begin at `at` in the bytes (the kernel's format `format`), as the
// kernel reads them, without making anything of them. The kernel sets aside room for as
// many poles, knots, nodes or triangles as a record states before it reads one, and goes
// on reading that many however few bytes are left: a count of two thousand million in a
// few kilobytes had it fill gigabytes, for long. Refused (Standard_Failure): a record that
// states more than the bytes left can hold or a count below zero, a kind the kernel does
// not know, a curve or surface made from another more than kDeepestBasis levels deep (the
// kernel reads them by calling itself), and a table's heading other than the kernel's
// (which it reads into a buffer of 255 bytes, however long the word is), up to the shapes'
// table's.
void checkGeometryTables(const std::string& bytes, std::size_t at, int format);
// The bytes' head: an empty line, a version of the kernel's format, and the table of
// locations, whose heading the kernel reads into the same buffer, each location a datum or
// a list of at most 64 steps, each an elementary location to a power of at most 65 536
// either way (see brep_tables.cpp). Refused otherwise.
void checkHead(const std::string& bytes);

// The most levels of curves or surfaces made from one another (a trimmed curve of an
// offset curve, a surface of revolution of a trimmed curve): a body's go two or three deep.
inline constexpr int kDeepestBasis = 16;

}  // namespace acsolid_detail
