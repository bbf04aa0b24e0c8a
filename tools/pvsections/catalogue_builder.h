#pragma once
// Builds section types and their sizes into the loaded catalogue from the readable
// source.

#include <vector>

#include "section_source.h"

namespace pv::sections {

// Adds every type to the catalogue (which must be loaded and empty): one child node
// of the root per node name, in order of first appearance, and in it the types in
// list order. SourceError when the catalogue refuses a type, a parameter is listed
// twice, a text cannot be filed in code page 936, or a size cannot be named or is
// named twice.
void BuildCatalogue(const std::vector<TypeSpec>& types);

}  // namespace pv::sections
