#pragma once
// The parameters of a plate's size text as the user edits them (thickness and width,
// or the two heights and the thickness of a trapezoid plate), and the size text made
// back from them. Reading a text and writing its parameters back gives the same text,
// and a text that does not parse reads as the defaults, which write a size the weight
// calculation understands.

#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace memberbrowser {

// Name/value pairs in order ("Tw", "B" for plates; "Tw", "H1", "H2" for the trapezoid
// plate); false (pairs emptied) for any other kind.
bool PlateSectionParams(const CString& kindName, const CString& sizeText, CStringArray& pairs);
// The size text of the pairs for the kind; missing values take the defaults. Empty for
// a kind that is not a plate.
CString PlateSizeOfParams(const CString& kindName, const CStringArray& pairs);
// One decimal, rounded half up; a whole value without decimals ("3", "2.9").
CString SectionNumber(double value);

}  // namespace memberbrowser
