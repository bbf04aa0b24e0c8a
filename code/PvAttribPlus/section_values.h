#pragma once
// The value text of a section record lists parameter names and numbers
// alternately, separated by commas ("H,300,B,150"). A comma written as "\," is
// part of an element.

#include <vector>

#include "mfc/cstring.h"

namespace pv::attribplus {

// The elements in order: "\," gives a comma inside an element, every other
// comma ends one; empty elements are left out.
std::vector<CString> SplitSectionValues(const CString& text);

// The number of parameter n (counted from 0), that is of element 2n + 1, with
// the C library's decimal conversion; 0 when the list has no pair n.
double SectionParameter(const std::vector<CString>& elements, int n);

}  // namespace pv::attribplus
