#pragma once
// The rows of the catalogue tree below an element, as the component tree of the
// display bar takes them.

#include <string>
#include <vector>

#include "msxml/msxml.h"

namespace StockParts {

// Appends four texts per row: "", the parent's row number, the row's own number
// and the "name", for the element and, depth first, its descendants. The rows of
// an element's children end at the first child without an "Index".
void ListTree(const MSXML2::IXMLDOMNodePtr& start, std::vector<std::string>& rows);

}  // namespace StockParts
