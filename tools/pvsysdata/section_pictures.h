#pragma once
// The section pictures: one .GJD per section kind, drawn from the catalogue kind's own
// outline of a typical size, labelled with the size's parameter names. The component
// manager's section bar shows them as its rows name the sizes; the section library
// shows them as the catalogue's types name their parameters.

#include <string>

namespace pvsysdata {

enum class PictureUse { kSectionBar, kCatalogueTypes };

// Reads the typical sizes (sysdata/pictures/steelsec_sizes.txt) and writes
// "<kind name>.GJD" (the kind's picture name) for every kind into the folder, labelled
// for the use; 0, or 1 with the reason on standard error.
int SectionPictures(const std::string& sizesFile, const std::string& folder, PictureUse use);

}  // namespace pvsysdata
