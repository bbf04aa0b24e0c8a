#pragma once
// What the bar benchmarks share: a section of the system catalogue copied into the
// run's folder, and the random directions their bars lie in.

#include <filesystem>
#include <random>

#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SectionId.h"
#include "acge/matrix3d.h"

namespace pv::bench {

// The size of the kind named sizeName from a copy of the system catalogue in folder,
// which becomes the project folder; false, with a message, when the catalogue or the
// size is missing.
bool FindCatalogueSection(const std::filesystem::path& folder, secTypeAttdId kind, const char* sizeName,
                          PvSectionID& section);

// A rotation about a random axis by a random angle.
AcGeMatrix3d RandomRotation(std::mt19937& random);

}  // namespace pv::bench
