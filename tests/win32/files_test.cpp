/*
 * Runs the Win32-style file calls against a real temporary folder: attributes, folders, copies,
 * moves, wildcard searches and the temp path. The tests that touch files each make their own
 * TempDir, seed it through dir.Write, and then hand the API a path from Backslashed, so the
 * mapping of Windows separators is checked along with the call. Results are read back either
 * through the API or through TempDir::Read, which looks at the disk itself. Where an error code
 * matters, GetLastError is read before another file call can replace it.
 */
#include "win32/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "win32/error.h"

namespace {

using pv::test::TempDir;

// The Windows form of a path inside the folder: "<folder>\<name>".
std::string Backslashed(const TempDir& dir, const std::string& name) { return dir.path().string() + "\\" + name; }

TEST(Files, ReportsAttributesAndClearsReadOnly) {
    TempDir dir;
    dir.Write("SectionFile.sf", "x");
    const std::string file = Backslashed(dir, "SectionFile.sf");
    EXPECT_EQ(GetFileAttributesA(file.c_str()), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(GetFileAttributesA(dir.path().c_str()), FILE_ATTRIBUTE_DIRECTORY);

    // The attributes given replace the old ones: afterwards the file reports READONLY alone, not
    // READONLY together with NORMAL, since NORMAL stands for a file with no other attribute.
    ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributesA(file.c_str()), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(DeleteFileA(file.c_str()));  // as on Windows, read-only blocks deletion
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // Clearing read-only is what lets the same DeleteFileA call that just failed succeed.
    ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(DeleteFileA(file.c_str()));

    // Two kinds of missing are told apart. Here the folder exists and only the file is gone, which
    // gives FILE_NOT_FOUND; in "no\such.sf" the folder "no" is missing too, which gives
    // PATH_NOT_FOUND.
    EXPECT_EQ(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetFileAttributesA(Backslashed(dir, "no\\such.sf").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

// A file is there, read-only too; a folder, a missing name or a missing folder is not.
TEST(Files, FileExistsOnlyForAFile) {
    TempDir dir;
    dir.Write("SectionFile.sf", "x");
    const std::string file = Backslashed(dir, "SectionFile.sf");
    EXPECT_TRUE(pv::win32::FileExists(file.c_str()));
    ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(pv::win32::FileExists(file.c_str()));
    EXPECT_FALSE(pv::win32::FileExists(dir.path().c_str()));
    EXPECT_FALSE(pv::win32::FileExists(Backslashed(dir, "none.sf").c_str()));
    EXPECT_FALSE(pv::win32::FileExists(Backslashed(dir, "no\\such.sf").c_str()));
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(Files, CreatesAndRemovesFolders) {
    TempDir dir;
    const std::string folder = Backslashed(dir, "equipment");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    EXPECT_FALSE(CreateDirectoryA(folder.c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // Only the last folder of a path is created. As "a" does not exist, "a\b" fails and no parent
    // is made for it.
    EXPECT_FALSE(CreateDirectoryA(Backslashed(dir, "a\\b").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

    // A folder must be emptied before it can be removed, so the order below matters: the removal
    // fails, the file is deleted, and the same removal then succeeds.
    dir.Write("equipment/holder.bak", "x");
    EXPECT_FALSE(RemoveDirectoryA(folder.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
    EXPECT_FALSE(DeleteFileA(folder.c_str()));  // a folder is not a file
    ASSERT_TRUE(DeleteFileA((folder + "\\holder.bak").c_str()));
    EXPECT_TRUE(RemoveDirectoryA(folder.c_str()));
}

TEST(Files, CopiesWithAndWithoutOverwriting) {
    TempDir dir;
    dir.Write("equipment.Zpf", "new");
    dir.Write("equipment_op.Zpfbak", "old");
    const std::string from = Backslashed(dir, "equipment.Zpf");
    const std::string to = Backslashed(dir, "equipment_op.Zpfbak");

    // TRUE as the last argument means fail if the target exists; the old content must then be
    // untouched. FALSE below allows the overwrite.
    EXPECT_FALSE(CopyFileA(from.c_str(), to.c_str(), TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_EQ(TempDir::Read(dir.File("equipment_op.Zpfbak")), "old");

    ASSERT_TRUE(CopyFileA(from.c_str(), to.c_str(), FALSE));
    EXPECT_EQ(TempDir::Read(dir.File("equipment_op.Zpfbak")), "new");

    // Permission to overwrite does not reach a read-only target: the copy is refused although the
    // last argument is FALSE.
    ASSERT_TRUE(SetFileAttributesA(to.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(CopyFileA(from.c_str(), to.c_str(), FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));

    EXPECT_FALSE(CopyFileA(Backslashed(dir, "missing").c_str(), Backslashed(dir, "x").c_str(), FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(Files, MovesOnlyOntoAFreeName) {
    TempDir dir;
    dir.Write("a.tmp", "a");
    dir.Write("b.tmp", "b");
    // Unlike a POSIX rename, which silently replaces its target, the move must refuse a name that
    // is taken.
    EXPECT_FALSE(MoveFileA(Backslashed(dir, "a.tmp").c_str(), Backslashed(dir, "b.tmp").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    ASSERT_TRUE(MoveFileA(Backslashed(dir, "a.tmp").c_str(), Backslashed(dir, "c.tmp").c_str()));
    EXPECT_EQ(TempDir::Read(dir.File("c.tmp")), "a");
    EXPECT_EQ(GetFileAttributesA(Backslashed(dir, "a.tmp").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(Files, FindsFilesByWildcard) {
    TempDir dir;
    // Every file gets the same five bytes, which is the size checked for result.bak in the loop
    // below.
    for (const char* name : {"main.BAK", "result.bak", "PvAttribStore.xml", "TempFile.tmp"}) dir.Write(name, "12345");
    const auto find = [&](const std::string& pattern) {
        std::vector<std::string> names;
        WIN32_FIND_DATAA data;
        HANDLE search = FindFirstFileA(Backslashed(dir, pattern).c_str(), &data);
        // A search without a match returns an empty list and opens no handle to close. The last
        // error stays as FindFirstFileA set it, and the "*.dwg" check below reads it.
        if (search == INVALID_HANDLE_VALUE) return names;
        // FindFirstFileA has already filled data with the first match, so the name is taken before
        // FindNextFileA is asked for another.
        do {
            names.push_back(data.cFileName);
            if (names.back() == "result.bak") {
                EXPECT_EQ(data.nFileSizeLow, 5u);
            }
        } while (FindNextFileA(search, &data));
        // NO_MORE_FILES shows the loop ended because the matches ran out, not through some other
        // failure. It is read before FindClose, which could change the last error.
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
        EXPECT_TRUE(FindClose(search));
        // The order of a folder's entries is not fixed, so the names are sorted to be comparable.
        // The sort goes by bytes, which puts "TempFile.tmp" before "main.BAK".
        std::sort(names.begin(), names.end());
        return names;
    };
    // Matching ignores case, while the names come back spelled as they are on disk.
    EXPECT_EQ(find("*.bak"), (std::vector<std::string>{"main.BAK", "result.bak"}));
    // "*.*" matches every entry, the "." and ".." folders included, so callers that walk a folder
    // have to skip those two.
    EXPECT_EQ(find("*.*"),
              (std::vector<std::string>{".", "..", "PvAttribStore.xml", "TempFile.tmp", "main.BAK", "result.bak"}));
    EXPECT_TRUE(find("*.dwg").empty());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

    WIN32_FIND_DATAA data;
    EXPECT_EQ(FindFirstFileA(Backslashed(dir, "none\\*.*").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST(Files, TempPathEndsWithASeparator) {
    const char* saved = std::getenv("TMPDIR");
    // The old value is copied, since the pointer from getenv may no longer hold it once setenv has
    // changed the variable.
    const std::string restore = saved ? saved : "";
    setenv("TMPDIR", "/var/tmp/pv", 1);
    char buffer[MAX_PATH];
    // The length leaves out the closing null: "/var/tmp/pv" has 11 characters and the added
    // separator makes 12.
    EXPECT_EQ(GetTempPathA(sizeof buffer, buffer), 12u);
    EXPECT_STREQ(buffer, "/var/tmp/pv/");
    // When the buffer is too small the result counts the null as well, so 12 characters need 13. A
    // caller can tell the cases apart by comparing the result with its buffer size.
    EXPECT_EQ(GetTempPathA(5, buffer), 13u);  // too small: the size needed
    if (saved)
        setenv("TMPDIR", restore.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

}  // namespace
