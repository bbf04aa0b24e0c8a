#include "win32/file_io.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// Replacing a file keeps its permissions and leaves no temporary behind; a new
// file gets the permissions the umask allows.
TEST(FileIo, ReplacingAFileKeepsItsPermissions) {
    pv::test::TempDir dir;
    const std::string path = dir.File("store.ini");
    const mode_t mask = umask(022);
    umask(mask);
    ASSERT_EQ(pv::win32::ReplaceFileAtomically(path, "first"), 0);
    EXPECT_EQ(ModeOf(path), 0666 & ~mask);
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    ASSERT_EQ(pv::win32::ReplaceFileAtomically(path, "second"), 0);
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(pv::test::TempDir::Read(path), "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(FileIo, AFolderThatIsMissingIsReported) {
    pv::test::TempDir dir;
    EXPECT_EQ(pv::win32::ReplaceFileAtomically(dir.File("missing/store.ini"), "x"), ENOENT);
}

// Creating a file writes it whole where none is, never over one that is there,
// and leaves no temporary behind either way.
TEST(FileIo, CreatingAFileNeverReplacesOne) {
    pv::test::TempDir dir;
    const std::string path = dir.File("project.db");
    const mode_t mask = umask(022);
    umask(mask);
    ASSERT_EQ(pv::win32::CreateFileAtomically(path, "first"), 0);
    EXPECT_EQ(ModeOf(path), 0666 & ~mask);
    EXPECT_EQ(pv::win32::CreateFileAtomically(path, "second"), EEXIST);
    EXPECT_EQ(pv::test::TempDir::Read(path), "first");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// An observer of writes: notes what it hears, writes a file of its own while it
// listens, and refuses writes to one name.
class NotingObserver : public pv::win32::WriteObserver {
public:
    explicit NotingObserver(std::string ownFile) : ownFile_(std::move(ownFile)) {}
    int BeforeWrite(const std::string& path, const std::string& bytes) override {
        heard.push_back("before " + std::filesystem::path(path).filename().string() + " " + bytes);
        pv::win32::ReplaceFileAtomically(ownFile_, "note");
        return path.ends_with("refused") ? EROFS : 0;
    }
    void AfterWrite(const std::string& path, const std::string& bytes, int error) override {
        heard.push_back("after " + std::filesystem::path(path).filename().string() + " " + bytes + " " +
                        std::to_string(error));
    }
    std::vector<std::string> heard;

private:
    std::string ownFile_;
};

// Every atomic write is heard before the file is touched and after it ended; a
// refusal leaves the file as it was, and the observer's own writes are not heard.
TEST(FileIo, AnObserverHearsEveryWriteAndMayRefuseIt) {
    pv::test::TempDir dir;
    NotingObserver observer(dir.File("own"));
    pv::win32::WriteObserver* const before = pv::win32::SetWriteObserver(&observer);
    EXPECT_EQ(pv::win32::ReplaceFileAtomically(dir.File("a"), "1"), 0);
    EXPECT_EQ(pv::win32::CreateFileAtomically(dir.File("a"), "2"), EEXIST);
    EXPECT_EQ(pv::win32::ReplaceFileAtomically(dir.File("refused"), "3"), EROFS);
    EXPECT_EQ(pv::win32::SetWriteObserver(before), &observer);
    EXPECT_EQ(pv::win32::ReplaceFileAtomically(dir.File("a"), "4"), 0);
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"before a 1", "after a 1 0", "before a 2",
                                                        "after a 2 " + std::to_string(EEXIST), "before refused 3"}));
    EXPECT_FALSE(std::filesystem::exists(dir.File("refused")));
    EXPECT_EQ(pv::test::TempDir::Read(dir.File("own")), "note");
}

// Only files of the writer's own temporary form go, and only when no write holds
// them: a save running in another process keeps its temporary.
TEST(FileIo, LeftoverTemporariesOfTheWriterAloneAreRemoved) {
    pv::test::TempDir dir;
    const char* leftover = "p.pvs.pvtmp.Ab12Cd";
    const char* others[] = {"notes.tmp.Ab12Cd", "p.pvs.pvtmp.Ab12",   "p.pvs.pvtmp.Ab12Cd9",
                            ".pvtmp.Ab12Cd",    "p.pvs.pvtmp.Ab-2Cd", "p.pvs"};
    dir.Write(leftover, "half");
    for (const char* name : others) dir.Write(name, "kept");
    dir.Write("main.dwg.pvtmp.Zz9Yy8", "being written");
    const int writer = open(dir.File("main.dwg.pvtmp.Zz9Yy8").c_str(), O_RDONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(flock(writer, LOCK_EX), 0);
    std::filesystem::create_directory(dir.File("folder.pvtmp.AAAAAA"));

    EXPECT_EQ(pv::win32::RemoveLeftoverTemporaries(dir.path().string()), std::vector<std::string>{leftover});
    close(writer);
    EXPECT_FALSE(std::filesystem::exists(dir.File(leftover)));
    for (const char* name : others) EXPECT_TRUE(std::filesystem::exists(dir.File(name))) << name;
    EXPECT_TRUE(std::filesystem::exists(dir.File("main.dwg.pvtmp.Zz9Yy8")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder.pvtmp.AAAAAA")));
    // What the writer leaves behind when cut short has the form the sweep takes.
    EXPECT_TRUE(pv::win32::IsLeftoverTemporaryName("SectionFile.sf.pvtmp.k3J9aQ"));
}

}  // namespace

// A whole-file read takes regular files up to the caller's limit and nothing else: a
// device or a pipe would never end (a pipe without a writer would not even open), and a
// file past the limit is refused unread, with a reason that states the limit.
TEST(FileIo, WholeFileReadsAreBoundedToRegularFiles) {
    pv::test::TempDir dir;
    const std::string fifo = dir.File("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    dir.Write("four.txt", "four");
    struct Case {
        std::string path;
        std::size_t limit;
        int error;
        const char* problem;
    };
    const Case cases[] = {
        {"/dev/zero", pv::win32::kMiB, ENODEV, "not a regular file"},
        {fifo, pv::win32::kMiB, ENODEV, "not a regular file"},
        {dir.path().string(), pv::win32::kMiB, EISDIR, "Is a directory"},
        {dir.File("four.txt"), 3, EFBIG, "larger than 3 bytes, the most this file may hold"},
        {dir.File("four.txt"), 4, 0, ""},
    };
    for (const Case& c : cases) {
        const pv::win32::FileContents read = pv::win32::ReadWholeFile(c.path, c.limit);
        EXPECT_TRUE(read.exists) << c.path;
        EXPECT_EQ(read.error, c.error) << c.path;
        if (c.error != 0) {
            EXPECT_EQ(read.Problem(), c.problem) << c.path;
        }
        EXPECT_EQ(read.bytes, c.error == 0 ? "four" : "") << c.path;
    }
    pv::win32::FileContents big;
    big.error = EFBIG;
    big.limit = 256 * pv::win32::kMiB;
    EXPECT_EQ(big.Problem(), "larger than 256 MiB, the most this file may hold");
}
