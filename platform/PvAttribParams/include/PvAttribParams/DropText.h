#pragma once
// The text form of a drop-down value: "$", the current value, "$", the choices
// joined by "$", and a closing "$" ("$50$$" when there are no choices). A value
// handed to the parameter list in this form shows as a drop-down cell.

#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace pv::params {

struct DropValue {
    CString value;
    CStringArray choices;
};

// Splits a drop-down text into its value and choices. False (and the output
// untouched) when the text is not of that form, that is a plain value.
bool ParseDropText(const CString& text, DropValue& drop);

}  // namespace pv::params
