#pragma once
// For harnesses and seed writers of section catalogues: types and sizes added through
// the catalogue's own operations, so that its writer writes them.

#include <initializer_list>
#include <string>
#include <utility>

#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSecMgr.h"

namespace pv::fuzz {

// A type of that kind in the next free slot of the node, which may have sizes added.
PvSteelSecType* AddSectionType(const PvSecTypeID& node, secTypeAttdId kind, const char* name, const char* prefix);
// A size of that name with the parameter values.
void AddSectionSize(PvSteelSecType& type, const char* name,
                    std::initializer_list<std::pair<const char*, double>> values);
// A child node of the root with that name; its id.
PvSecTypeID AddSectionNode(const char* name);

// The loaded catalogue saves to `file` (the project folder's), loads back from it and
// saves the same bytes; the catalogue is cleared after.
void CheckCatalogueRoundTrip(const std::string& file);

}  // namespace pv::fuzz
