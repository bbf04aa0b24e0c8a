#include "win32/file_io.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>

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

// Only files of the writer's own temporary form go, and only when no write holds
// them: a save running in another process keeps its temporary.
TEST(FileIo, LeftoverTemporariesOfTheWriterAloneAreRemoved) {
    pv::test::TempDir dir;
    const char* leftover = "p.pvs.pvtmp.Ab12Cd";
    const char* others[] = {"notes.tmp.Ab12Cd", "p.pvs.pvtmp.Ab12", "p.pvs.pvtmp.Ab12Cd9", ".pvtmp.Ab12Cd",
                            "p.pvs.pvtmp.Ab-2Cd", "p.pvs"};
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
