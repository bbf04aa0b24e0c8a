#include "win32/file_match.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "temp_dir.h"

namespace {

// Bytes that differ from place to place, more than the match reads at once (1 MiB),
// and not a whole number of blocks.
std::string Expected() {
    std::string bytes(3 * 1024 * 1024 + 777, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131) ^ (i >> 11));
    return bytes;
}

// Whether the file matches the expected bytes given in pieces of odd sizes (one larger
// than a read), then whole.
bool MatchesInPieces(const std::string& path, std::string_view expected) {
    pv::win32::FileMatch file(path);
    const std::size_t sizes[] = {1, 4095, 1500000, 3, 8192};
    for (std::size_t i = 0; !expected.empty(); ++i) {
        const std::string_view piece = expected.substr(0, sizes[i % std::size(sizes)]);
        if (!file.Next(piece)) return false;
        expected.remove_prefix(piece.size());
    }
    return file.Whole();
}

// The file matches only when it holds the very bytes, no more and no fewer; a missing
// file or a folder matches nothing.
TEST(FileMatch, AFileMatchesOnlyItsVeryBytes) {
    const std::string expected = Expected();
    struct Case {
        const char* what;
        std::string onDisk;
        bool matches;
    };
    std::string lastBitChanged = expected;
    lastBitChanged.back() = static_cast<char>(lastBitChanged.back() ^ 1);
    std::string middleBitChanged = expected;
    middleBitChanged[middleBitChanged.size() / 2] ^= 0x10;
    const std::vector<Case> cases = {
        {"the same bytes", expected, true},
        {"the last bit changed", lastBitChanged, false},
        {"a bit half-way changed", middleBitChanged, false},
        {"a byte more", expected + "x", false},
        {"a byte fewer", expected.substr(0, expected.size() - 1), false},
        {"nothing", "", false},
    };
    pv::test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MatchesInPieces(dir.Write("file", c.onDisk), expected), c.matches);
    }
    EXPECT_TRUE(MatchesInPieces(dir.Write("empty", ""), ""));
    EXPECT_FALSE(MatchesInPieces(dir.File("missing"), ""));
    EXPECT_FALSE(MatchesInPieces(dir.path().string(), ""));
}

}  // namespace
