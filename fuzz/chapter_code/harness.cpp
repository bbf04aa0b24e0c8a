// Chapter codes of a rate book's index table, one a line, with the chapter name
// after a tab: a code splits into non-empty parts and its level never reaches
// past them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chapter_code.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(pv::fuzz::AsText(data, size));
    std::size_t start = 0;
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        const std::string_view line(input.data() + start, end - start);
        const std::size_t tab = line.find('\t');
        const std::vector<std::string> parts = pv::quota::SplitChapterCode(line.substr(0, tab));
        for (const std::string& part : parts) pv::fuzz::Require(!part.empty(), "a chapter code has no empty part");
        const int level = pv::quota::ChapterLevel(parts);
        pv::fuzz::Require(level >= -1 && level < static_cast<int>(parts.size()),
                          "a chapter's level lies within its code");
        start = end + 1;
    }
    return 0;
}
