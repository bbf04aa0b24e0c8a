#pragma once
// The B-rep bytes of new shapes made on a save's worker threads (see
// acdb/filing_ahead.h): in the save's first pass a solid whose bytes are not made hands
// its shape over, and in the second it takes the bytes and their sum.

#include <string>

#include <TopoDS_Shape.hxx>

#include "acdb/dwg_filer.h"

namespace acsolid_detail {

// Whether the filer belongs to a save's first pass, whose bytes the save keeps only for
// objects that defer nothing to its second.
bool fillingAhead(AcDbDwgFiler* filer);
// Hands the shape's bytes to the worker threads of the save whose first pass the filer
// belongs to (once for a shape however many solids hold it), and defers the object's
// bytes to the second pass.
void makeBytesAhead(AcDbDwgFiler* filer, const TopoDS_Shape& shape);
// The shape's bytes and sum made ahead by the save filing through the filer; false, both
// untouched, when there are none (no save, another shape, or the work failed).
bool takeBytesMadeAhead(AcDbDwgFiler* filer, const TopoDS_Shape& shape, std::string& bytes, Adesk::UInt64& sum);

}  // namespace acsolid_detail
