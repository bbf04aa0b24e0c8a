#pragma once
// Typing a section into a picture: when the page's rule marks the parameter as a
// section ("AnalogIpt"), the user picks a section kind and then one of its sizes from
// pick lists opened at the mouse, and the text becomes "<kind name> <size name>".

#include "parts_interfaces.h"

namespace userpart {

// The digits of a size name run together: other characters are left out, and so is a
// decimal point with its zeros unless a digit other than 0 follows them ("6.5" gives
// "65", "8.0" gives "8", "8.05" gives "805").
CString SizeDigitKey(const CString& sizeName);

// Offers the pick lists for the parameter of that name of the page's rule. False when
// the parameter is not a section one (or there is no page): the picture then edits
// the text its own way. True otherwise; the text changes only when a size was chosen.
bool PickSection(IPartsCtrlCenter* page, const CString& name, CString& text);

}  // namespace userpart
