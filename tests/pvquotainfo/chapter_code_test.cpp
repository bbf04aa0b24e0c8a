// Chapter codes: their parts and levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapter_code.h"

namespace {

using pv::quota::ChapterLevel;
using pv::quota::SplitChapterCode;

// Runs each code through SplitChapterCode and hands the resulting parts to ChapterLevel. Trailing
// zero parts add no depth, so 1.2.0 has level 1, and -1 marks a code without a chapter.
TEST(ChapterCodes, SplitAndLevel) {
    struct Case {
        const char* code;
        std::vector<std::string> parts;
        int level;
    };
    // An empty part is dropped, and a backslash keeps a dot inside its part.
    const Case cases[] = {
        {"1.0.0", {"1", "0", "0"}, 0},
        {"1.2.0", {"1", "2", "0"}, 1},
        {"1.8.2.1", {"1", "8", "2", "1"}, 3},
        {"0.1.0", {"0", "1", "0"}, -1},
        {"a.1", {"a", "1"}, -1},
        {"1..2", {"1", "2"}, 1},
        {"2\\.5.1", {"2.5", "1"}, 1},
        {"", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::vector<std::string> parts = SplitChapterCode(c.code);
        EXPECT_EQ(parts, c.parts);
        EXPECT_EQ(ChapterLevel(parts), c.level);
    }
}

}  // namespace
