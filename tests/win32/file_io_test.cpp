#include "win32/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

}  // namespace
