#pragma once
// The natural order of names: digit runs compare by their value ("GL2" before
// "GL10"), "-", "." and "_" sort after every other character ("item10" before
// "item-1"), and everything else compares by unsigned byte. Texts compare as
// their code page 936 bytes, so names keep the order their bytes have in the files
// (Chinese names by the code page's order).

#include <string_view>

#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace pv::mfc {

// Negative, zero or positive as a sorts before, with or after b; both given as
// code page 936 bytes. When one text ends, the byte the other has there decides,
// so a text sorts before every longer text it begins. Digit runs of any length
// compare by value without overflow ("01" equals "1").
int CompareNaturalBytes(std::string_view a, std::string_view b);

// The same for two texts held as UTF-8.
int CompareNatural(const CString& a, const CString& b);

// Sorts in place, ascending or descending, by exchanges: for each position in
// order, every later element that belongs before it (in the chosen direction) is
// swapped in. Equal texts keep the order these exchanges give them.
void SortNatural(CStringArray& texts, bool descending = false);

}  // namespace pv::mfc
