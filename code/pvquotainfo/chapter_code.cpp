/*
 * Turns a dotted chapter code into its parts and the parts into a tree level.
 */
#include "chapter_code.h"

#include <cstdlib>

namespace pv::quota {

std::vector<std::string> SplitChapterCode(std::string_view code) {
    std::vector<std::string> parts;
    std::string part;
    for (std::size_t i = 0; i < code.size(); ++i) {
        // An escaped point joins the part and both characters are consumed: "1\.5.2" gives "1.5"
        // and "2".
        if (code[i] == '\\' && i + 1 < code.size() && code[i + 1] == '.') {
            part += '.';
            ++i;
        } else if (code[i] == '.') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += code[i];
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

int ChapterLevel(const std::vector<std::string>& parts) {
    int leading = 0;
    for (const std::string& part : parts) {
        // atol reads leading digits, so "3a" counts and "a3" ends the count; "1.2.0" gives level
        // 1.
        if (std::atol(part.c_str()) == 0) break;
        ++leading;
    }
    return leading - 1;
}

}  // namespace pv::quota
