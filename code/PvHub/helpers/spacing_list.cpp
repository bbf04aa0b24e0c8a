#include <cstdlib>
#include <string>

#include "acrx/acut.h"
#include "point_plane_helpers.h"

namespace pvhub {

namespace {

bool IsSeparator(char c) { return c == ' ' || c == ','; }

// Appends one item's values; false when the reading ends here (what earlier items
// appended stays).
bool ReadItem(const std::string& item, std::vector<double>& spacings) {
    const std::size_t star = item.find('*');
    if (star == 0) return false;
    if (star == std::string::npos || star + 1 == item.size()) {
        // A lone value, also "1200*".
        spacings.push_back(std::atof(item.c_str()));
        return true;
    }
    const double value = std::atof(item.substr(0, star).c_str());
    const long count = std::atol(item.substr(star + 1).c_str());
    if (count > kMaxSpacingCount) {
        acutPrintf("\n间距个数%ld超过上限%d，请重新输入\n", count, kMaxSpacingCount);
        return false;
    }
    for (long i = 0; i < count; ++i) spacings.push_back(value);
    return true;
}

}  // namespace

bool ParseSpacingList(const CString& text, std::vector<double>& spacings) {
    const std::string list = text.str();
    if (!list.empty() && IsSeparator(list.front())) return false;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = start;
        while (end < list.size() && !IsSeparator(list[end])) ++end;
        // Runs of separators ("1000,,2000") leave empty items, which stand for nothing.
        if (end > start && !ReadItem(list.substr(start, end - start), spacings)) return false;
        start = end + 1;
    }
    return !spacings.empty();
}

}  // namespace pvhub
