#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PvProjectStore/GalleryHolders.h"

namespace {

// A library of the holders 1\1 and 2 (index paths) only.
bool KnownToSmallLibrary(const CString& indexPath) { return indexPath == "1\\1" || indexPath == "2"; }

// Holder files are the drawing and the two slide libraries of a key the library knows,
// whatever the case of their ending; the library itself, a key it does not know, an
// ending alone and a name with a folder in it are none.
TEST(GalleryHolders, HolderFilesAreThoseOfKeysTheLibraryNames) {
    const std::vector<std::string> names = {"1$1.dwg",  "1$1@2d.SLB", "1$1@3d.slb", "2.DWG",     "PvSteelEquipment.equ",
                                            "3.dwg",    ".dwg",       "@2d.slb",    "sub/2.dwg", "2@4d.slb",
                                            "2.dwg.bak"};
    EXPECT_EQ(NamedHolderFiles(names, KnownToSmallLibrary),
              (HolderFileSet{"1$1.dwg", "1$1@2d.slb", "1$1@3d.slb", "2.dwg"}));
}

// Missing are the files had that the library still names and that are not there now; a
// holder the library no longer names (a type deleted) misses nothing.
TEST(GalleryHolders, MissingFilesAreThoseStillNamedAndGone) {
    const HolderFileSet had = {"1$1.dwg", "1$1@2d.slb", "2.dwg", "3.dwg"};
    EXPECT_EQ(MissingHolderFiles(had, {"1$1.dwg"}, KnownToSmallLibrary), (HolderFileSet{"1$1@2d.slb", "2.dwg"}));
    EXPECT_TRUE(MissingHolderFiles(had, had, KnownToSmallLibrary).empty());
    EXPECT_EQ(DescribeMissingHolderFiles({"1.dwg", "2.dwg", "3.dwg", "4.dwg", "5.dwg"}),
              "缺少设备库列出的5个文件（1.dwg、2.dwg、3.dwg、4.dwg…）");
}

}  // namespace
