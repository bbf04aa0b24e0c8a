#pragma once
// The natural order of names such as "item2" < "item10" < "item-1": digit runs
// compare as numbers, "-", "." and "_" are separators that sort after any other
// character, everything else compares by byte. It works on the code page 936
// bytes of the texts, so names keep the order they had in the original files.

#include <string_view>

namespace pv::attribplus {

// Three-way comparison of two texts given as code page 936 bytes: <0, 0 or >0.
int CompareNatural(std::string_view a, std::string_view b);

}  // namespace pv::attribplus
