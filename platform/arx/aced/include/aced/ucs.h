#pragma once
// The current user coordinate system: set as a matrix, or restored by the name of a
// record of the working drawing's UCS table (as the UCS command does).

#include <string>

#include "acge/matrix3d.h"

// The UCS-to-world matrix of the current UCS.
bool acedGetCurrentUCS(AcGeMatrix3d& ucsToWorld);
// Makes the matrix the current UCS (unnamed); false for a matrix that is not a
// coordinate system (axes not unit and square).
bool acedSetCurrentUCS(const AcGeMatrix3d& ucsToWorld);

namespace aced {

// Makes the named record of the working drawing's UCS table current; false when the
// table lacks it or its axes make no coordinate system.
bool restoreNamedUcs(const std::string& name);

}  // namespace aced
