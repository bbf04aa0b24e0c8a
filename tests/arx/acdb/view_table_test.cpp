// The view table: named views filed with the drawing, and drawings written before it.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "acdb/open_object.h"
#include "acdb/view_table_record.h"
#include "acdb_fixture.h"
#include "temp_dir.h"

namespace {

using ViewTableTest = AcDbFixture;

std::vector<std::string> viewNames(AcDbDatabase& db) {
    std::vector<std::string> names;
    AcDbViewTable* table = nullptr;
    if (db.getViewTable(table) != Acad::eOk) return names;
    AcDbViewTableIterator* it = nullptr;
    table->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbViewTableRecord* record = nullptr;
        EXPECT_EQ(it->getRecord(record), Acad::eOk);
        names.push_back(record->name());
        record->close();
    }
    delete it;
    table->close();
    return names;
}

AcDbObjectId addView(AcDbDatabase& db, const char* name) {
    AcDbViewTable* table = nullptr;
    EXPECT_EQ(db.getViewTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbViewTableRecord;
    EXPECT_EQ(record->setName(name), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    table->close();
    record->close();
    return id;
}

// Listing the views of a drawing that never had one makes no table: its handles and its
// file stay as they were. The first view saved brings the table.
TEST_F(ViewTableTest, TheTableComesWithTheFirstViewSaved) {
    const AcDbHandle seed = db_->handseed();
    AcDbViewTable* table = nullptr;
    EXPECT_EQ(db_->getViewTable(table), Acad::eNullObjectId);
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(db_->handseed().value(), seed.value());
    addView(*db_, "plan");
    EXPECT_EQ(viewNames(*db_), (std::vector<std::string>{"plan"}));
    // Names are symbol names, unique without regard to case.
    ASSERT_EQ(db_->getViewTable(table, AcDb::kForWrite), Acad::eOk);
    AcDbViewTableRecord bad;
    EXPECT_EQ(bad.setName("a*b"), Acad::eInvalidSymbolTableName);
    auto* twin = new AcDbViewTableRecord;
    ASSERT_EQ(twin->setName("PLAN"), Acad::eOk);
    EXPECT_EQ(table->add(twin), Acad::eDuplicateRecordName);
    delete twin;
    table->close();
}

// Every value of a view comes back from the file; an erased view is not filed, and a
// number no file keeps is refused by the setter.
TEST_F(ViewTableTest, ViewsAreFiledWithTheDrawing) {
    const AcDbObjectId cornerId = addView(*db_, "立面A");
    addView(*db_, "gone");
    AcDbViewTableRecord* corner = nullptr;
    ASSERT_EQ(acdbOpenObject(corner, cornerId, AcDb::kForWrite), Acad::eOk);
    corner->setTarget(AcGePoint3d(500, 0, 300));
    corner->setCenterPoint(AcGePoint2d(12.5, -3));
    corner->setViewDirection(AcGeVector3d(1, -1, 1));
    corner->setHeight(4000);
    corner->setWidth(5333.25);
    corner->setLensLength(35);
    corner->setPerspectiveEnabled(true);
    corner->setFrontClipEnabled(true);
    corner->setBackClipEnabled(true);
    corner->setFrontClipAtEye(false);
    corner->setFrontClipDistance(100);
    corner->setBackClipDistance(-250);
    corner->setHeight(std::numeric_limits<double>::quiet_NaN());
    corner->setTarget(AcGePoint3d(INFINITY, 0, 0));
    corner->close();
    AcDbViewTable* table = nullptr;
    ASSERT_EQ(db_->getViewTable(table), Acad::eOk);
    AcDbViewTableRecord* gone = nullptr;
    ASSERT_EQ(table->getAt("gone", gone, AcDb::kForWrite), Acad::eOk);
    table->close();
    ASSERT_EQ(gone->erase(), Acad::eOk);
    gone->close();

    pv::test::TempDir dir;
    const std::string path = dir.File("views.dwg");
    ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
    AcDbDatabase reopened(false);
    ASSERT_EQ(reopened.readDwgFile(path.c_str()), Acad::eOk);
    EXPECT_EQ(viewNames(reopened), (std::vector<std::string>{"立面A"}));
    ASSERT_EQ(reopened.getViewTable(table), Acad::eOk);
    ASSERT_EQ(table->getAt("立面A", corner, AcDb::kForRead), Acad::eOk);
    table->close();
    EXPECT_EQ(corner->target(), AcGePoint3d(500, 0, 300));
    EXPECT_EQ(corner->centerPoint(), AcGePoint2d(12.5, -3));
    EXPECT_EQ(corner->viewDirection(), AcGeVector3d(1, -1, 1));
    EXPECT_EQ(corner->height(), 4000);
    EXPECT_EQ(corner->width(), 5333.25);
    EXPECT_EQ(corner->lensLength(), 35);
    EXPECT_TRUE(corner->perspectiveEnabled());
    EXPECT_TRUE(corner->frontClipEnabled());
    EXPECT_TRUE(corner->backClipEnabled());
    EXPECT_FALSE(corner->frontClipAtEye());
    EXPECT_EQ(corner->frontClipDistance(), 100);
    EXPECT_EQ(corner->backClipDistance(), -250);
    corner->close();
}

}  // namespace
