#pragma once
// Whether a mezzanine can be built in its span: its heights and bay lengths, and the bay
// lengths against the span.

#include "mfc/cstring.h"

namespace pvhub {

// A span's mezzanine: type 0 none, 1 from the first point, 2 from the last, 3 both
// sides, 4 the whole span. H is the posts' height (above the first point; above the last
// for type 2), H1 that of the last point's side of type 3; list1 the bay lengths ("D",
// "S" for type 2), list2 those of the last point's side of type 3 ("S").
struct Mezzanine {
    int type = 0;
    double h = 0;
    double h1 = 0;
    CString list1;
    CString list2;
};

// The text that says why the lengths do not fit the span of that length, or null when
// they do: one side (types 1 and 2) may not pass the span, both sides (3) together may
// not either, a whole-span mezzanine (4) must fill it. Type 0 (none) always fits.
const char* MezzanineLengthFault(int type, const CString& list1, const CString& list2, double spanLength);

// Why the mezzanine cannot be built in a span of that length, naming the value as the
// mezzanine's picture does (a height "H" or "H1", a bay of "D" or "S", as typed), or
// empty when it can: each height its type uses and each bay of its lists must be a
// number greater than 0 and within the model's bound, then the lengths must fit the span
// (above). A mezzanine of type 0 (none) or above 4 is always built, as nothing.
CString MezzanineFault(const Mezzanine& mezzanine, double spanLength);

}  // namespace pvhub
