#pragma once
// Node keys: a new random GUID as "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" in lower case.

#include "mfc/cstring.h"

CString NewGuidText();
