#pragma once
// The variable map of an expression manager: variable names, compared exactly,
// to the variables that the map's owner creates and deletes.

#include "mfc/maps.h"

class CValue;

using CValueMap = CTypedPtrMap<CMapStringToOb, CString, CValue*>;
