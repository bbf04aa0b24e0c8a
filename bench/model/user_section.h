#pragma once
// Sections a user adds to the catalogue and gives a member item, for the generated
// building's members whose types have no sizes of their own (the tapered H).

#include <vector>

#include "PvProfiles/SectionKinds.h"
#include "mfc/cstring.h"

namespace pv::bench {

// A size of the first type of the kind, added as the section dialog's size grid adds
// one: the values in the order of the type's visible parameters, the name made by the
// type's rule and marked as a user's size, the catalogue saved. A size of the same
// values is taken as it is. Its name; empty, with a message, when the type is missing,
// a value is not positive or the catalogue is not saved.
CString AddUserSize(secTypeAttdId kind, const std::vector<double>& values);

// A copy of the item `source` in its folder, named after `name`, whose section is the
// size of that name in the first type of the kind; its path, empty (with a message)
// when the item cannot be made.
CString ItemWithSection(const CString& source, const CString& name, secTypeAttdId kind, const CString& sizeName);

}  // namespace pv::bench
