#pragma once
// Catalogues with the welded types an upgrade carries over, written by the catalogue's
// own writer into a folder's "SectionFile.sf".

#include <string>

namespace pv::fuzz {

enum class WeldedCatalogue {
    kSystem,  // the system copy: welded and rolled types at the root and in groups
    kOldProject,  // an older project's: the same welded types, with sizes of the user's
    kShuffled,  // an older project's with its welded types in other slots and groups
};

// Writes the catalogue to "<folder>/SectionFile.sf"; the catalogue is cleared after.
void WriteWeldedCatalogue(const std::string& folder, WeldedCatalogue which);

}  // namespace pv::fuzz
