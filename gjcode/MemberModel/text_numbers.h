#pragma once
// Numbers read from the texts the calculation hands over with each component, exactly
// as atof and atoi read them.

#include "mfc/cstring.h"

double TextToDouble(const CString& text);
int TextToInt(const CString& text);
