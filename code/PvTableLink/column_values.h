#pragma once
// Conversions of member values to the texts stored in the result tables and back.

#include "mfc/cstring.h"
#include "win32/types.h"

namespace pv::tablelink {

// "%d".
CString NumberText(LONG value);
// The shortest text that reads back as the same double (1234.5678 stays
// "1234.5678", 1234567.8 stays "1234567.8").
CString RealText(double value);
// The leading integer of a text, as atoi reads it ("12abc" is 12, "" is 0);
// beyond the range of LONG it stops at the nearest end of the range.
LONG LeadingInteger(const CString& text);
// The leading number of a text, as atof reads it ("12abc" is 12, "" is 0).
double LeadingReal(const CString& text);

}  // namespace pv::tablelink
