#pragma once
// Numbers stored as texts in the system documents and the registry.

#include "XmlNodeStore/XmlNodeStore.h"
#include "mfc/cstring.h"

namespace pv::sysstore {

// The text read as a decimal integer the way atoi reads it (leading blanks, a
// sign, digits; 0 when it does not start with a number), clamped to 32 bits.
int DecimalValue(const CString& text);

// An attribute of a node read with DecimalValue; 0 when it is missing.
int DecimalAttribute(const CXMLBase& node, const char* name);

}  // namespace pv::sysstore
