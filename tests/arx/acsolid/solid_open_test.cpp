// A drawing read checks its bodies' sums side by side once its objects are read: a damaged
// body still fails the read wherever it lies, naming the object a check at once would name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "solid_test_shapes.h"
#include "temp_dir.h"

using namespace solid_test;

namespace {

constexpr std::string_view kBrepHeader = "\nOpen CASCADE Topology V";

// A saved drawing of count boxes in model space; their handles in file order.
std::vector<std::string> SaveBoxes(int count, const std::string& path) {
    AcDbDatabase db;
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    std::vector<std::string> handles;
    for (int i = 0; i < count; ++i) {
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, Box(1 + i, 2, 3, {10.0 * i, 0, 0}).release()), Acad::eOk);
        handles.push_back(id.handle().asciiText());
    }
    space->close();
    EXPECT_EQ(db.saveAs(path.c_str()), Acad::eOk);
    return handles;
}

// Where each body's B-rep bytes begin in the file.
std::vector<std::size_t> BodiesIn(const std::string& file) {
    std::vector<std::size_t> at;
    for (std::size_t found = file.find(kBrepHeader); found != std::string::npos;
         found = file.find(kBrepHeader, found + 1))
        at.push_back(found);
    return at;
}

}  // namespace

TEST(SolidOpen, ADamagedBodyFailsTheReadWhereverItLies) {
    struct Case {
        int count;
        std::vector<int> spoiled;  // a byte of these bodies changed: their sums fail
        int headerless;  // this body's header changed (refused at once), -1 for none
        int named;
    };
    const Case cases[] = {
        {4, {0}, -1, 0},    {4, {3}, -1, 3}, {7, {0}, -1, 0}, {7, {3}, -1, 3}, {7, {6}, -1, 6},
        {7, {2, 5}, -1, 2}, {7, {4}, 1, 1},  {7, {2}, 5, 2},  {9, {}, 8, 8},
    };
    pv::test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " bodies, body " << c.named << " named");
        const std::string path = dir.File("boxes.dwg");
        const std::vector<std::string> handles = SaveBoxes(c.count, path);
        std::string file = pv::test::TempDir::Read(path);
        const std::vector<std::size_t> bodies = BodiesIn(file);
        ASSERT_EQ(bodies.size(), static_cast<std::size_t>(c.count));
        for (int spoiled : c.spoiled) file[bodies[spoiled] + kBrepHeader.size() + 10] ^= 0x20;
        if (c.headerless >= 0) file[bodies[c.headerless] + 1] ^= 0x20;
        const std::string damaged = dir.Write("damaged.dwg", file);

        AcDbDatabase db(false);
        AcCommandLineTranscript::instance().clear();
        EXPECT_EQ(db.readDwgFile(damaged.c_str()), Acad::eDwgObjectImproperlyRead);
        EXPECT_EQ(AcCommandLineTranscript::instance().take(),
                  "\nObject " + handles[c.named] +
                      " (AcDb3dSolid) of the drawing file could not be read: eDwgObjectImproperlyRead.\n");
    }
}
