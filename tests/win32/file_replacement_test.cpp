// A file written in pieces: the same file as the bytes written whole, whatever the
// pieces and however they fall on the writer's blocks; put in place whole or not at
// all; heard by an observer as a whole-file write is.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "win32/file_io.h"

namespace {

// Bytes that differ from place to place, so a piece written twice or out of place shows.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 4099) & 0xff);
    return bytes;
}

std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Sizes about the writer's block of 1 MiB: less than a block, exactly one, one and a
// tail, several; pieces of one byte, of an odd size, larger than a block.
TEST(FileReplacement, PiecesMakeTheFileTheWholeBytesMake) {
    struct Case {
        std::size_t size;
        std::size_t piece;
    };
    const std::size_t kMiB = pv::win32::kMiB;
    for (const Case& c : std::vector<Case>{
             {0, 1}, {4000, 1}, {kMiB, 4096}, {kMiB + 1, 10460}, {3 * kMiB + 17, 10460}, {2 * kMiB + 4095, 3 * kMiB}}) {
        pv::test::TempDir dir;
        const std::string path = dir.File("drawing.dwg");
        ASSERT_EQ(pv::win32::ReplaceFileAtomically(path, "the old file"), 0);
        ASSERT_EQ(chmod(path.c_str(), 0640), 0);
        const std::string bytes = Pattern(c.size);
        {
            pv::win32::FileReplacement file(path);
            for (std::size_t at = 0; at < bytes.size(); at += c.piece)
                ASSERT_EQ(file.Append(std::string_view(bytes).substr(at, c.piece)), 0);
            ASSERT_EQ(file.Commit(), 0) << c.size;
        }
        EXPECT_TRUE(pv::test::TempDir::Read(path) == bytes) << c.size << " in pieces of " << c.piece;
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0640u);
        EXPECT_EQ(EntriesIn(dir.path()), 1u) << "a temporary was left";
    }
}

// A replacement dropped before its commit (a save that stops at an object it cannot
// file) leaves the file as it was and no temporary; one into a missing folder says so.
TEST(FileReplacement, AReplacementNotCommittedLeavesTheFileAsItWas) {
    pv::test::TempDir dir;
    const std::string path = dir.File("drawing.dwg");
    ASSERT_EQ(pv::win32::ReplaceFileAtomically(path, "the old file"), 0);
    {
        pv::win32::FileReplacement file(path);
        ASSERT_EQ(file.Append(Pattern(2 * pv::win32::kMiB + 5)), 0);
    }
    EXPECT_EQ(pv::test::TempDir::Read(path), "the old file");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);

    pv::win32::FileReplacement missing(dir.File("missing/drawing.dwg"));
    EXPECT_EQ(missing.Append("x"), ENOENT);
    EXPECT_EQ(missing.Commit(), ENOENT);
}

// Hears the writes to the files it names, keeps what it heard, and refuses one name.
class NamingObserver : public pv::win32::WriteObserver {
public:
    bool Hears(const std::string& path) override { return !path.ends_with("unheard"); }
    int BeforeWrite(const std::string& path, const std::string& bytes) override {
        heard.push_back("before " + std::filesystem::path(path).filename().string() + " " +
                        std::to_string(bytes.size()) + (bytes == expected ? " bytes" : " other bytes"));
        return path.ends_with("refused") ? EROFS : 0;
    }
    void AfterWrite(const std::string& path, const std::string& bytes, int error) override {
        heard.push_back("after " + std::filesystem::path(path).filename().string() + " " +
                        std::to_string(bytes.size()) + " " + std::to_string(error));
    }
    std::string expected;
    std::vector<std::string> heard;
};

TEST(FileReplacement, AnObserverHearsTheWholeFileBeforeItIsInPlace) {
    pv::test::TempDir dir;
    NamingObserver observer;
    observer.expected = Pattern(pv::win32::kMiB + 3);
    pv::win32::WriteObserver* const before = pv::win32::SetWriteObserver(&observer);
    ASSERT_EQ(pv::win32::ReplaceFileAtomically(dir.File("refused"), "old"), EROFS);
    for (const char* name : {"heard", "unheard", "refused"}) {
        pv::win32::FileReplacement file(dir.File(name));
        file.Append(std::string_view(observer.expected).substr(0, 1000));
        file.Append(std::string_view(observer.expected).substr(1000));
        EXPECT_EQ(file.Commit(), std::string(name) == "refused" ? EROFS : 0) << name;
    }
    pv::win32::SetWriteObserver(before);
    const std::string size = std::to_string(observer.expected.size());
    EXPECT_EQ(observer.heard,
              (std::vector<std::string>{"before refused 3 other bytes", "before heard " + size + " bytes",
                                        "after heard " + size + " 0", "before refused " + size + " bytes"}));
    EXPECT_TRUE(pv::test::TempDir::Read(dir.File("unheard")) == observer.expected);
    EXPECT_FALSE(std::filesystem::exists(dir.File("refused")));
    EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

// Takes the files it hears piece by piece, noting what it hears of each.
class PieceObserver : public pv::win32::WriteObserver {
public:
    struct Hearing : pv::win32::PieceHearing {
        Hearing(PieceObserver& observer, std::string name) : observer(observer), name(std::move(name)) {}
        void Piece(std::string_view bytes) override { heard.append(bytes); }
        int BeforeWrite() override {
            observer.heard.push_back("before " + name + (heard == observer.expected ? " bytes" : " other bytes"));
            return name == "refused" ? EROFS : 0;
        }
        void AfterWrite(int error) override { observer.heard.push_back("after " + name + " " + std::to_string(error)); }
        PieceObserver& observer;
        std::string name;
        std::string heard;
    };
    std::unique_ptr<pv::win32::PieceHearing> HearPieces(const std::string& path) override {
        return std::make_unique<Hearing>(*this, std::filesystem::path(path).filename().string());
    }
    int BeforeWrite(const std::string&, const std::string&) override {
        heard.push_back("given whole");
        return 0;
    }
    void AfterWrite(const std::string&, const std::string&, int) override {}
    std::string expected;
    std::vector<std::string> heard;
};

// An observer that takes a file in pieces hears every piece in order and is never given
// the file whole; its refusal leaves no file.
TEST(FileReplacement, AnObserverThatTakesPiecesHearsThemInOrder) {
    pv::test::TempDir dir;
    PieceObserver observer;
    observer.expected = Pattern(2 * pv::win32::kMiB + 77);
    pv::win32::WriteObserver* const before = pv::win32::SetWriteObserver(&observer);
    for (const char* name : {"drawing.dwg", "refused"}) {
        pv::win32::FileReplacement file(dir.File(name));
        for (std::size_t at = 0; at < observer.expected.size(); at += 10460)
            file.Append(std::string_view(observer.expected).substr(at, 10460));
        EXPECT_EQ(file.Commit(), std::string(name) == "refused" ? EROFS : 0) << name;
    }
    pv::win32::SetWriteObserver(before);
    EXPECT_EQ(observer.heard,
              (std::vector<std::string>{"before drawing.dwg bytes", "after drawing.dwg 0", "before refused bytes"}));
    EXPECT_TRUE(pv::test::TempDir::Read(dir.File("drawing.dwg")) == observer.expected);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

}  // namespace
