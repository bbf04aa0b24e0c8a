#pragma once
// How descriptor members map onto attribute texts: numbers and codes as decimal
// text, lists as decimals joined by "," without blanks.

#include "XmlNodeStore/XmlNodeStore.h"
#include "acrx/ac_array.h"
#include "mfc/cstring.h"

namespace pv::jointschema {

// The attribute's text converted with the C library's integer conversion: a
// missing, empty or non-numeric text gives 0, leading digits count ("12ab" is 12).
int ReadIntAttribute(const CXMLBase& node, const char* name);
// Writes the value with "%d".
void WriteIntAttribute(CXMLBase& node, const char* name, int value);

// Replaces `values` with the integers of the attribute's list.
void ReadIntListAttribute(const CXMLBase& node, const char* name, AcArray<int>& values);
// Writes the list as "%d" for the first value and ",%d" for each further one; an
// empty list writes an empty text.
void WriteIntListAttribute(CXMLBase& node, const char* name, const AcArray<int>& values);

}  // namespace pv::jointschema
