#pragma once
// Solids and regions written to, and counted in, STEP files (ISO 10303-21, AP214):
// the exchange format of the kernel that every other modeller reads.

#include <string>
#include <vector>

class AcDbEntity;

namespace acsolid {

// Writes the shapes of the solids and regions (other entities are refused) to the
// file, one shape each in the order given; an empty list writes a file without
// shapes. The file is written beside its place and moved there whole. False, with
// the reason, when a shape does not transfer or the file cannot be written; the file
// at the path is then left as it was.
bool writeStepFile(const std::string& path, const std::vector<const AcDbEntity*>& entities, std::string& reason);

// The number of solids the file holds as the kernel reads it back; -1 when it does
// not read.
int countStepSolids(const std::string& path);

}  // namespace acsolid
