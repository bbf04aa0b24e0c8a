#pragma once
// The section bar's pictures: one .GJD per section kind, drawn from the catalogue
// kind's own outline of a typical size, labelled with the size's parameter names.

#include <string>

namespace pvsysdata {

// Reads the typical sizes (sysdata/pictures/steelsec_sizes.txt) and writes
// "<kind name>.GJD" for every kind into the folder; 0, or 1 with the reason on
// standard error.
int SectionPictures(const std::string& sizesFile, const std::string& folder);

}  // namespace pvsysdata
