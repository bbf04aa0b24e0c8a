#pragma once
// What a drawing holds as its user sees it, object by object: for each live object by
// its handle, its class, its owner and what it files. A table, a block or a dictionary
// counts by its live members (their owner), not by its filed list, which names erased
// objects in memory but not once the drawing was read back from its file.

#include <map>
#include <string>

#include "acrx/adesk.h"

class AcDbDatabase;

namespace drawingprobe {

std::map<Adesk::UInt64, std::string> DrawingContents(AcDbDatabase& database);

// The differences between two drawings' contents, each handle named with what differs
// ("2F not in the file", "30 only in the file", "31 other"), or "" when there are none.
std::string ContentDifferences(const std::map<Adesk::UInt64, std::string>& inMemory,
                               const std::map<Adesk::UInt64, std::string>& inFile);

}  // namespace drawingprobe
