#pragma once
// Whether a mezzanine's bay lengths fit its span.

#include "mfc/cstring.h"

namespace pvhub {

// The text that says why the lengths do not fit the span of that length, or null when
// they do: one side (types 1 and 2) may not pass the span, both sides (3) together may
// not either, a whole-span mezzanine (4) must fill it. Type 0 (none) always fits.
const char* MezzanineLengthFault(int type, const CString& list1, const CString& list2, double spanLength);

}  // namespace pvhub
