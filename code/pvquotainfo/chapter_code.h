#pragma once
// Dotted chapter codes of a rate book's index table ("1.2.0"): the parts, and
// the level (leading parts that read as a non-zero number, minus one).

#include <string>
#include <string_view>
#include <vector>

namespace pv::quota {

// Split at "."; "\." keeps a point inside a part; empty parts are dropped.
std::vector<std::string> SplitChapterCode(std::string_view code);
// -1 when the first part is not a non-zero number.
int ChapterLevel(const std::vector<std::string>& parts);

}  // namespace pv::quota
