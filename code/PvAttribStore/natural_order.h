#pragma once
// The natural order of component names: digit runs compare by their value, so
// "GL-2" comes before "GL-10"; "-", "." and "_" sort after every other byte.

#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace pv::attribstore {

// Negative, zero or positive as a sorts before, with or after b. Bytes compare as
// the names' code page 936 bytes.
int CompareNatural(const CString& a, const CString& b);

// Sorts the names in natural order, equal names keeping the exchange order of a
// position-by-position selection (the order the attribute bar shows).
void SortNatural(CStringArray& names);

}  // namespace pv::attribstore
