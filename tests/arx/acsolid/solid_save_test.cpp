#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/memory_filer.h"
#include "acdb/open_object.h"
#include "solid_test_shapes.h"
#include "temp_dir.h"

using namespace solid_test;

namespace {

// Solids of a new drawing, in model space: boxes in a row, a frustum, a solid sharing the
// first box's shape and an empty one; their areas in model-space order. The bytes of
// every madeEvery-th solid (none for 0) are made on the calling thread before it is added.
std::vector<double> AddNewSolids(AcDbDatabase& db, int madeEvery) {
    std::vector<std::unique_ptr<AcDb3dSolid>> solids;
    for (int i = 0; i < 12; ++i) solids.push_back(Box(1 + i, 2, 3, {10.0 * i, 0, 0}));
    solids.push_back(std::make_unique<AcDb3dSolid>());
    EXPECT_EQ(solids.back()->createFrustum(10, 3, 3, 1), Acad::eOk);
    solids.emplace_back(solids.front()->sharedCopy());
    solids.push_back(std::make_unique<AcDb3dSolid>());
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    std::vector<double> areas;
    for (std::size_t i = 0; i < solids.size(); ++i) {
        std::unique_ptr<AcDb3dSolid>& solid = solids[i];
        areas.push_back(solid->isNull() ? 0.0 : AreaOf(*solid));
        if (madeEvery > 0 && i % static_cast<std::size_t>(madeEvery) == 0) {
            AcDbMemoryFiler filer;
            EXPECT_EQ(solid->dwgOutFields(&filer), Acad::eOk);
        }
        EXPECT_EQ(space->appendAcDbEntity(solid.release()), Acad::eOk);
    }
    space->close();
    return areas;
}

std::vector<double> AreasIn(AcDbDatabase& db) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    std::vector<double> areas;
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDb3dSolid* solid = nullptr;
        EXPECT_EQ(acdbOpenObject(solid, id, AcDb::kForRead), Acad::eOk);
        areas.push_back(solid->isNull() ? 0.0 : AreaOf(*solid));
        solid->close();
    }
    space->close();
    return areas;
}

}  // namespace

// A save makes the bytes of solids that have none on worker threads: the file is the one
// their bytes made one by one give, it reopens with every shape, and a second save of
// the reopened drawing is the same file.
TEST(SolidSave, BytesMadeOnTheSavesThreadsAreTheBytesMadeOneByOne) {
    pv::test::TempDir dir;
    AcDbDatabase oneByOne;
    const std::vector<double> areas = AddNewSolids(oneByOne, 1);
    AcDbDatabase ahead;
    AddNewSolids(ahead, 0);
    const std::string first = dir.File("one-by-one.dwg"), second = dir.File("ahead.dwg");
    ASSERT_EQ(oneByOne.saveAs(first.c_str()), Acad::eOk);
    ASSERT_EQ(ahead.saveAs(second.c_str()), Acad::eOk);
    const std::string bytes = pv::test::TempDir::Read(first);
    EXPECT_GT(bytes.size(), 12 * 1000u);
    EXPECT_TRUE(bytes == pv::test::TempDir::Read(second));

    AcDbDatabase reopened(false);
    ASSERT_EQ(reopened.readDwgFile(second.c_str()), Acad::eOk);
    const std::vector<double> read = AreasIn(reopened);
    ASSERT_EQ(read.size(), areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(read[i], areas[i], 1e-9) << i;
    const std::string again = dir.File("again.dwg");
    ASSERT_EQ(reopened.saveAs(again.c_str()), Acad::eOk);
    EXPECT_TRUE(bytes == pv::test::TempDir::Read(again));
}

// Solids whose bytes are made file them in the save's first pass, which keeps the bytes of
// every object before the first solid that hands its shape to the threads; made and new
// solids mixed (the shared shape's solid among them) give the file made one by one.
TEST(SolidSave, MadeAndNewSolidsMixedGiveTheFileMadeOneByOne) {
    pv::test::TempDir dir;
    AcDbDatabase oneByOne;
    AddNewSolids(oneByOne, 1);
    const std::string first = dir.File("one-by-one.dwg");
    ASSERT_EQ(oneByOne.saveAs(first.c_str()), Acad::eOk);
    for (int madeEvery : {2, 3, 5}) {
        AcDbDatabase mixed;
        AddNewSolids(mixed, madeEvery);
        const std::string path = dir.File("mixed-" + std::to_string(madeEvery) + ".dwg");
        ASSERT_EQ(mixed.saveAs(path.c_str()), Acad::eOk);
        EXPECT_TRUE(pv::test::TempDir::Read(first) == pv::test::TempDir::Read(path)) << madeEvery;
    }
}
