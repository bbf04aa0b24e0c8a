#pragma once
// The section picture a type shows: the drawing its sizes are measured on.

#include "PvProfiles/SteelSecType.h"

namespace pv::profiles {

// The type's own picture name; for a type that names none (one made before types
// named their pictures), its kind's, so every type shows a picture.
CString TypePictureName(const PvSteelSecType& type);
// The picture file of a picture name: "<system folder>\sect\<name>.GJD".
CString TypePictureFile(const CString& pictureName);

}  // namespace pv::profiles
