#pragma once
// The check the node parameter grid makes of a typed value before it stores it.

#include "PvJointPanel_export.h"
#include "mfc/cstring.h"

// Whether `text` is a value of the variable's format: 'd' a whole number of 0 or
// more without leading zeros, 'g' a number (an optional "-", digits, at most one
// "." after a digit). Any other format accepts every text. On refusal `message`
// is the text to show the user.
PVJOINTPANEL_EXPORT bool CheckParamText(const CString& text, char format, CString& message);
