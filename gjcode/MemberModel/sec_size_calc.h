#pragma once
// Weights and areas of a section from texts, with the project's trapezoid web option.

#include "mfc/cstring.h"

bool IsTrapezoidWeb();
bool CalcSingleWeight(double& weight, const CString& kindName, const CString& sizeText, const CString& lengthText);
bool CalcSingleArea(double& area, const CString& kindName, const CString& sizeText, const CString& lengthText);
