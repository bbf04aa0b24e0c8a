/*
 * Matches a typed answer to a keyword list in two passes, whole names first and abbreviations
 * second.
 */
#include "keywords.h"

#include "text_util.h"

namespace aced {

const std::string* matchKeyword(const std::vector<std::string>& keywords, std::string answer) {
    if (!answer.empty() && answer.front() == '_') answer.erase(0, 1);
    if (answer.empty()) return nullptr;
    for (const std::string& keyword : keywords)
        if (equalNoCase(keyword, answer)) return &keyword;
    for (const std::string& keyword : keywords) {
        // Whatever is not a to z counts as a capital, so "SIngle" needs at least "SI" and "2D"
        // needs both characters. The first keyword that fits wins.
        std::size_t capitals = 0;
        while (capitals < keyword.size() && !(keyword[capitals] >= 'a' && keyword[capitals] <= 'z')) ++capitals;
        if (capitals == 0) capitals = 1;
        if (answer.size() >= capitals && answer.size() <= keyword.size() &&
            equalNoCase(keyword.substr(0, answer.size()), answer))
            return &keyword;
    }
    return nullptr;
}

}  // namespace aced
