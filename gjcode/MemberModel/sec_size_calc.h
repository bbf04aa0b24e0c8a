#pragma once
// Weights and areas of a section from texts, with the project's trapezoid web option.

#include "mfc/cstring.h"

class PvSteelSec;

bool IsTrapezoidWeb();
bool CalcSingleWeight(double& weight, const CString& kindName, const CString& sizeText, const CString& lengthText);
bool CalcSingleArea(double& area, const CString& kindName, const CString& sizeText, const CString& lengthText);
// The catalogue size whose numbers weigh a steel row of that section kind and size
// text (a checkered plate's by its thickness); null for a kind weighed from the text
// alone (plates) and for a size the catalogue does not hold.
const PvSteelSec* CatalogueSizeOfRow(int kind, const CString& sizeText);
