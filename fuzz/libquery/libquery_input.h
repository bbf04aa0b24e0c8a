#pragma once
// One fuzz input holds an atlas's three files, in this order, separated by a line of
// five "=": the query list ("LibQuery.xml"), the input file ("input.xml") and the rule
// file ("rule.xml"). Missing parts are written empty.

#include <string>
#include <string_view>
#include <vector>

namespace pv::fuzz {

inline constexpr std::string_view kAtlasFileSeparator = "\n=====\n";
inline const char* const kAtlasFileNames[] = {"LibQuery.xml", "input.xml", "rule.xml"};

inline std::vector<std::string> SplitAtlasFiles(std::string_view bytes) {
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < std::size(kAtlasFileNames); ++i) {
        const std::size_t end = i + 1 < std::size(kAtlasFileNames) ? bytes.find(kAtlasFileSeparator) : bytes.npos;
        parts.emplace_back(bytes.substr(0, end));
        bytes = end == bytes.npos ? std::string_view() : bytes.substr(end + kAtlasFileSeparator.size());
    }
    return parts;
}

inline std::string JoinAtlasFiles(const std::vector<std::string>& parts) {
    std::string bytes;
    for (std::size_t i = 0; i < parts.size(); ++i) bytes += (i ? std::string(kAtlasFileSeparator) : "") + parts[i];
    return bytes;
}

}  // namespace pv::fuzz
