/*
 * Checks how gallery node paths turn into file names, and how those files are found, listed and
 * deleted. A path becomes a key such as "1$1$1", a folder and a key together name one drawing and
 * two slide libraries, and text that is not a key has to name nothing. Each test works in a
 * temporary folder of its own, so a deletion is judged by what is left on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PvDetailData/EquipmentData.h"
#include "PvDetailDesk/GalleryFiles.h"
#include "gallery_fixture.h"

namespace fs = std::filesystem;
using namespace gallerytest;

namespace {

// Copies the names out and sorts them, so a comparison holds in whatever order the folder entries
// come.
std::vector<std::string> Sorted(const CStringArray& names) {
    std::vector<std::string> sorted;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) sorted.emplace_back(names[i].GetString());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

}  // namespace

TEST(GalleryFiles, KeysAreIndexPathsAndAnUnknownPathNamesNoFile) {
    pv::test::TempDir dir;
    ASSERT_TRUE(CIEquipmentData::Open(CString((MakeGallery(dir, "g", false) + "/PvSteelEquipment.equ").c_str())));
    EXPECT_EQ(gallery::NameToFileKey(kHolder), kHolderKey);
    EXPECT_EQ(gallery::NameToFileKey("钢结构设备\\吊车"), "1$1");
    EXPECT_EQ(gallery::NameToFileKey("钢结构设备\\没有"), "");

    gallery::HolderFiles files;
    ASSERT_TRUE(gallery::HolderFilesOf("/g/", kHolderKey, files));
    EXPECT_EQ(files.drawing, "/g/1$1$1.dwg");
    EXPECT_EQ(files.slides2d, "/g/1$1$1@2d.slb");
    EXPECT_EQ(files.slides3d, "/g/1$1$1@3d.slb");
    // The drawing path is still filled from the call above, so finding it empty afterwards shows
    // that a refusal clears it.
    EXPECT_FALSE(gallery::HolderFilesOf("/g/", gallery::NameToFileKey("钢结构设备\\没有"), files));
    EXPECT_EQ(files.drawing, "");
}

// A key names files only when it is numbers joined by "$": whoever gives another text
// (a crafted library, an outside module's key), no file is named, read or deleted.
TEST(GalleryFiles, OnlyNumbersJoinedByDollarsAreFileKeys) {
    for (const char* key : {"1", "1$1$1", "4$10$200"}) EXPECT_TRUE(gallery::IsFileKey(key)) << key;
    // The last two are easy to misread: "1$2 " ends in a space, and the other is a full-width
    // digit, not ASCII "1".
    for (const char* key : {"", "$", "1$", "$1", "1$$2", "/../../elsewhere/main", "1$..$2", "1\\2", "a", "1$2 ", "１"})
        EXPECT_FALSE(gallery::IsFileKey(key)) << key;
    EXPECT_EQ(gallery::FileKeyOfIndexPath("1\\12\\3"), "1$12$3");
    EXPECT_EQ(gallery::FileKeyOfIndexPath("1\\../../x"), "");

    pv::test::TempDir dir;
    dir.Write("project/main.dwg", "another project's drawing");
    const CString folder = (dir.File("project/equipment") + "/").c_str();
    gallery::HolderFiles files;
    // Joined to the folder project/equipment/, this text and "/../main" below would both lead to
    // project/main.dwg, the file written above.
    EXPECT_FALSE(gallery::HolderFilesOf(folder, "/../../project/main", files));
    EXPECT_EQ(files.drawing, "");
    gallery::DeleteHolderFiles(folder, "/../main");
    EXPECT_EQ(pv::test::TempDir::Read(dir.File("project/main.dwg")), "another project's drawing");
}

TEST(GalleryFiles, SlideLibrariesAreFoundAndDeletedWhateverTheCaseOfTheirEnding) {
    pv::test::TempDir dir;
    dir.Write("1$1$1.dwg", "d");
    // The 2D library exists in two spellings, so on a case-sensitive file system the deletion has
    // to remove both and not stop at the first match.
    dir.Write("1$1$1@2d.SLB", "2");
    dir.Write("1$1$1@2d.slb", "2");
    dir.Write("1$1$1@3d.Slb", "3");
    dir.Write("1$2.dwg", "other");
    EXPECT_EQ(gallery::FindIgnoringCase(dir.File("1$1$1@3d.slb").c_str()), dir.File("1$1$1@3d.Slb"));
    // Without a match the path comes back as it was asked for.
    EXPECT_EQ(gallery::FindIgnoringCase(dir.File("none.slb").c_str()), dir.File("none.slb"));

    gallery::DeleteHolderFiles(Slash(dir.path().string()), kHolderKey);
    CStringArray left;
    gallery::ListFolderEntries(dir.path().string().c_str(), left);
    EXPECT_EQ(Sorted(left), std::vector<std::string>{"1$2.dwg"});
    gallery::DeleteHolderFiles(Slash(dir.path().string()), "");  // names no file
    EXPECT_TRUE(gallery::PathExists(dir.File("1$2.dwg").c_str()));
}

TEST(GalleryFiles, ListingAppendsFilesAndFoldersAlike) {
    pv::test::TempDir dir;
    CStringArray names;
    names.Add("kept");
    gallery::ListFolderEntries(dir.path().string().c_str(), names);
    // The empty folder adds nothing, and the name already in the array is not cleared.
    EXPECT_EQ(names.GetSize(), 1);
    fs::create_directory(dir.path() / "sub");
    dir.Write("a.dwg", "");
    gallery::ListFolderEntries(dir.path().string().c_str(), names);
    EXPECT_EQ(Sorted(names), (std::vector<std::string>{"a.dwg", "kept", "sub"}));
    EXPECT_TRUE(gallery::PathExists(dir.File("sub").c_str()));
    EXPECT_FALSE(gallery::PathExists(dir.File("b.dwg").c_str()));
    EXPECT_FALSE(gallery::PathExists(""));
}
