// Solids written to files and read back through the kernel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "PvSolids/SolidFactory.h"
#include "acdbgeom/line.h"
#include "acsolid/step_file.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<AcDb3dSolid> Box(SolidFactory::Mode mode, double size) {
    std::unique_ptr<AcDb3dSolid> solid(SolidFactory::NewSolid(mode));
    EXPECT_EQ(solid->createBox(size, size, size), Acad::eOk);
    return solid;
}

TEST(SolidFile, EverySolidOfEveryModeReadsBackAndAnEmptyListWritesAFileWithoutSolids) {
    pv::test::TempDir folder;
    const auto a = Box(SolidFactory::kHostSolid, 10);
    const auto b = Box(SolidFactory::kFacetBody, 20);
    const auto c = Box(SolidFactory::kLightBody, 30);
    const std::string path = (folder.path() / "three.sat").string();
    // The array holds plain pointers; the solids still belong to the unique_ptrs above.
    ASSERT_TRUE(SolidFactory::SaveEntityToFile(path.c_str(), AcArray<AcDbEntity*>{a.get(), b.get(), c.get()}));
    EXPECT_EQ(acsolid::countStepSolids(path), 3);
    const std::string empty = (folder.path() / "empty.sat").string();
    ASSERT_TRUE(SolidFactory::SaveEntityToFile(empty.c_str(), AcArray<AcDbEntity*>{}));
    EXPECT_EQ(acsolid::countStepSolids(empty), 0);
    // A file that does not exist gives -1, which keeps it apart from the 0 of a readable file
    // without solids.
    EXPECT_EQ(acsolid::countStepSolids((folder.path() / "none.sat").string()), -1);
}

TEST(SolidFile, AFailedWriteIsReportedAndLeavesTheFileAsItWas) {
    pv::test::TempDir folder;
    const auto box = Box(SolidFactory::kLightBody, 10);
    const AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    const fs::path kept = folder.path() / "kept.sat";
    // The temporary stream closes at the end of this statement, so the text is on disk before any
    // save is tried.
    std::ofstream(kept) << "kept\n";
    struct Case {
        const char* what;
        fs::path path;
        AcArray<AcDbEntity*> objects;
    };
    // In the first case a valid box comes before the line, so one unsuitable entity fails the
    // whole save even when a solid could have been written. The other two fail because of the path
    // alone.
    const Case cases[] = {
        {"no solid", kept, {box.get(), const_cast<AcDbLine*>(&line)}},
        {"a folder in the way", folder.path(), {box.get()}},
        {"a missing folder", folder.path() / "no" / "such.sat", {box.get()}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(SolidFactory::SaveEntityToFile(c.path.string().c_str(), c.objects)) << c.what;
    }
    std::ifstream in(kept);
    // Stream buffer iterators do not skip white space, so the final newline is compared too.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept\n");
    // Only kept.sat may remain: no partial or temporary file, and no folder made for the missing
    // path.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
