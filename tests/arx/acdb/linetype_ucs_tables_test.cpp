// The line-type and UCS tables: their records' values, the entity's line type, and
// what a drawing file keeps of them.

#include <cmath>
#include <limits>

#include "acdb/document.h"
#include "acdb/linetype_table.h"
#include "acdb/open_object.h"
#include "acdb/ucs_table.h"
#include "acdb_fixture.h"
#include "acge/matrix3d.h"
#include "acrx/acut.h"
#include "temp_dir.h"

namespace {

using LinetypeUcsTablesTest = AcDbFixture;

// Adds a line type with the given dashes and returns its id. The checks are EXPECT rather than
// ASSERT because ASSERT returns without a value and so works only in void functions.
AcDbObjectId addLinetype(AcDbDatabase* db, const char* name, std::initializer_list<double> dashes) {
    AcDbLinetypeTable* table = nullptr;
    EXPECT_EQ(db->getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLinetypeTableRecord;
    // The name is set before the record is added, as the table finds its records by name.
    EXPECT_EQ(record->setName(name), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    // The table can be closed already: the record stays open on its own until its values are set.
    table->close();
    // The count has to come first, since setDashLengthAt refuses an index outside it: {300, -150}
    // sets a count of 2, then fills indexes 0 and 1.
    EXPECT_EQ(record->setNumDashes(static_cast<int>(dashes.size())), Acad::eOk);
    int index = 0;
    for (double dash : dashes) EXPECT_EQ(record->setDashLengthAt(index++, dash), Acad::eOk);
    record->setComments("Guide dash");
    record->close();
    return id;
}

// Adds a UCS with its axes just as given, parallel or not; whether they make a system is decided
// later, by ucsToWorld.
AcDbObjectId addUcs(AcDbDatabase* db, const char* name, const AcGePoint3d& origin, const AcGeVector3d& x,
                    const AcGeVector3d& y) {
    AcDbUCSTable* table = nullptr;
    EXPECT_EQ(db->getUCSTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbUCSTableRecord;
    EXPECT_EQ(record->setName(name), Acad::eOk);
    record->setOrigin(origin);
    record->setXAxis(x);
    record->setYAxis(y);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
}

std::string linetypeOf(AcDbObjectId entityId) {
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, entityId, AcDb::kForRead), Acad::eOk);
    ACHAR* name = entity->linetype();
    // Copied first, because the text linetype() returns is the caller's to release and is gone
    // after the next line.
    const std::string text = name;
    acutDelString(name);
    entity->close();
    return text;
}

// The tables come when first asked for, so a drawing that never uses them keeps the
// handles it always had; then they hold their standing records.
TEST_F(LinetypeUcsTablesTest, TablesComeWhenFirstAskedForWithTheStandingLinetypes) {
    // The seed is the handle the next new object will take. The beam having it, as checked below,
    // shows that no table was made ahead of the beam.
    const AcDbHandle seed = db_->handseed();
    const AcDbObjectId beam = addBeam(10);
    EXPECT_EQ(linetypeOf(beam), "ByLayer");
    EXPECT_EQ(beam.handle().value(), seed.value());
    // Without a table there is no record the current line type could name.
    EXPECT_TRUE(db_->celtype().isNull());

    AcDbLinetypeTable* table = nullptr;
    // This request is what makes the table and its standing records.
    ASSERT_EQ(db_->getLinetypeTable(table), Acad::eOk);
    std::vector<std::string> names;
    AcDbLinetypeTableIterator* it = nullptr;
    table->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbLinetypeTableRecord* record = nullptr;
        ASSERT_EQ(it->getRecord(record), Acad::eOk);
        names.push_back(record->name());
        EXPECT_EQ(record->numDashes(), 0);
        record->close();
    }
    // The iterator belongs to the caller, unlike the records, which are only closed.
    delete it;
    table->close();
    EXPECT_EQ(names, (std::vector<std::string>{"ByBlock", "ByLayer", "Continuous"}));
    EXPECT_FALSE(db_->celtype().isNull());  // "ByLayer" once the table is there
}

TEST_F(LinetypeUcsTablesTest, RecordsRefuseValuesAFileCouldNotKeep) {
    const AcDbObjectId id = addLinetype(db_.get(), "PV_DASHLINE", {300, -150});
    AcDbLinetypeTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForWrite), Acad::eOk);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(record->setNumDashes(AcDbLinetypeTableRecord::kMaxDashes + 1), Acad::eInvalidInput);
    EXPECT_EQ(record->setNumDashes(-1), Acad::eInvalidInput);
    // With two dashes the indexes are 0 and 1, so 2 is the first one refused.
    EXPECT_EQ(record->setDashLengthAt(2, 10), Acad::eInvalidIndex);
    EXPECT_EQ(record->setDashLengthAt(0, nan), Acad::eInvalidInput);
    EXPECT_EQ(record->numDashes(), 2);
    // The refused calls changed nothing, and a negative length counts by its size: 300 + 150 =
    // 450.
    EXPECT_DOUBLE_EQ(record->patternLength(), 450);
    record->close();

    // A UCS record keeps finite values only; axes that make no system give no matrix.
    const AcDbObjectId ucs =
        addUcs(db_.get(), "flat", AcGePoint3d(1, 2, 3), AcGeVector3d(2, 0, 0), AcGeVector3d(4, 0, 0));
    AcDbUCSTableRecord* u = nullptr;
    ASSERT_EQ(acdbOpenObject(u, ucs, AcDb::kForWrite), Acad::eOk);
    // setOrigin gives no status to check here; a value that is not finite is dropped and the
    // earlier origin stays.
    u->setOrigin(AcGePoint3d(nan, 0, 0));
    EXPECT_EQ(u->origin(), AcGePoint3d(1, 2, 3));
    AcGeMatrix3d matrix;
    // (2, 0, 0) and (4, 0, 0) have a zero cross product, so there is no z axis to build.
    EXPECT_FALSE(u->ucsToWorld(matrix));  // parallel axes
    // Worked through: x becomes (1, 0, 0); taking the part along x out of (1, 0, 5) leaves (0, 0,
    // 5), which becomes (0, 0, 1); and x cross y is (0, -1, 0), the negative Y axis expected
    // below.
    u->setYAxis(AcGeVector3d(1, 0, 5));  // not square to x: made square, z their cross product
    ASSERT_TRUE(u->ucsToWorld(matrix));
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    matrix.getCoordSystem(origin, x, y, z);
    EXPECT_EQ(origin, AcGePoint3d(1, 2, 3));
    EXPECT_TRUE(x.isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(y.isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_TRUE(z.isEqualTo(-AcGeVector3d::kYAxis));
    u->close();
}

TEST_F(LinetypeUcsTablesTest, EntityTakesOnlyALoadedLinetype) {
    const AcDbObjectId beam = addBeam(10);
    const AcDbObjectId dashed = addLinetype(db_.get(), "PV_DASHLINE", {300, -150});
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForWrite), Acad::eOk);
    // The two refusals differ: a name the table lacks is eKeyNotFound, a null id is eInvalidInput.
    EXPECT_EQ(entity->setLinetype("PV_NOSUCH"), Acad::eKeyNotFound);
    EXPECT_EQ(entity->setLinetype(AcDbObjectId()), Acad::eInvalidInput);
    // Names are matched without regard to case, so this finds the record spelled in capitals.
    EXPECT_EQ(entity->setLinetype("pv_dashline"), Acad::eOk);
    EXPECT_EQ(entity->linetypeId(), dashed);
    entity->close();
    EXPECT_EQ(linetypeOf(beam), "PV_DASHLINE");  // as the table spells it
}

TEST_F(LinetypeUcsTablesTest, SaveAndReopenKeepLinetypesUcsAndTheCurrentLinetype) {
    pv::test::TempDir dir;
    const AcDbObjectId beam = addBeam(10);
    // The pattern includes a zero length and a repeated value, so the file must keep each entry
    // and its place.
    const AcDbObjectId dashed = addLinetype(db_.get(), "PV_DASHLINE", {300, -150, 0, -150});
    addUcs(db_.get(), "users_limianucs", AcGePoint3d(0, 5000, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1));
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(entity->setLinetype(dashed), Acad::eOk);
    entity->close();
    ASSERT_EQ(db_->setCeltype(dashed), Acad::eOk);
    const std::string path = dir.File("main.dwg");
    ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);

    // Made without the default drawing, since readDwgFile is to supply the contents.
    AcDbDatabase reopened(false);
    ASSERT_EQ(reopened.readDwgFile(path.c_str()), Acad::eOk);
    AcDbObjectId beamAgain;
    // An id belongs to one open database, while the handle is kept in the file, so the beam is
    // found again by its handle. The current line type is compared by handle for the same reason.
    ASSERT_EQ(reopened.getAcDbObjectId(beamAgain, false, beam.handle()), Acad::eOk);
    EXPECT_EQ(linetypeOf(beamAgain), "PV_DASHLINE");
    EXPECT_EQ(reopened.celtype().handle(), dashed.handle());

    AcDbLinetypeTableRecord* linetype = nullptr;
    ASSERT_EQ(acdbOpenObject(linetype, reopened.celtype(), AcDb::kForRead), Acad::eOk);
    std::vector<double> dashes;
    for (int i = 0; i < linetype->numDashes(); ++i) dashes.push_back(linetype->dashLengthAt(i));
    EXPECT_EQ(dashes, (std::vector<double>{300, -150, 0, -150}));
    const ACHAR* comments = nullptr;
    // Gives a pointer to const text that is not released here, unlike the text from linetype(),
    // and it is used before the record is closed.
    linetype->comments(comments);
    EXPECT_STREQ(comments, "Guide dash");
    linetype->close();

    AcDbUCSTable* table = nullptr;
    ASSERT_EQ(reopened.getUCSTable(table), Acad::eOk);
    AcDbUCSTableRecord* ucs = nullptr;
    // Looked up in capitals though added in small letters: UCS names ignore case as well.
    ASSERT_EQ(table->getAt("USERS_LIMIANUCS", ucs, AcDb::kForRead), Acad::eOk);
    table->close();
    EXPECT_EQ(ucs->origin(), AcGePoint3d(0, 5000, 0));
    EXPECT_EQ(ucs->yAxis(), AcGeVector3d(0, 0, 1));
    ucs->close();
}

// An entity written to another drawing takes its line type's record along; a drawing
// that has one of that name keeps its own.
TEST_F(LinetypeUcsTablesTest, WrittenEntitiesTakeTheirLinetypeAlong) {
    const AcDbObjectId beam = addBeam(10);
    // This beam is given no line type and goes along in the same call, so the write has to cope
    // with both sorts.
    const AcDbObjectId plain = addBeam(20);
    addLinetype(db_.get(), "PV_DASHLINE", {300, -150});
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(entity->setLinetype("PV_DASHLINE"), Acad::eOk);
    entity->close();
    struct Case {
        bool targetHasIt;
        std::vector<double> expected;
    };
    // In the first case the target lacks the name and must receive 300, -150; in the second it
    // already has 10, -10 under that name and must still have it afterwards.
    for (const Case& c : {Case{false, {300, -150}}, Case{true, {10, -10}}}) {
        SCOPED_TRACE(c.targetHasIt);
        AcDbDatabase target;
        if (c.targetHasIt) addLinetype(&target, "PV_DASHLINE", {10, -10});
        AcDbIdMapping map;
        AcDbObjectIdArray ids;
        ids.append(beam);
        ids.append(plain);
        // kDrcIgnore is the choice that keeps the target's record when a name is already taken
        // there.
        ASSERT_EQ(db_->wblockCloneObjects(ids, target.modelSpaceId(), map, AcDb::kDrcIgnore), Acad::eOk);
        AcDbLinetypeTable* table = nullptr;
        ASSERT_EQ(target.getLinetypeTable(table), Acad::eOk);
        AcDbLinetypeTableRecord* record = nullptr;
        ASSERT_EQ(table->getAt("PV_DASHLINE", record, AcDb::kForRead), Acad::eOk);
        // The record was opened through the table but stays open after the table is closed.
        table->close();
        std::vector<double> dashes;
        for (int i = 0; i < record->numDashes(); ++i) dashes.push_back(record->dashLengthAt(i));
        record->close();
        EXPECT_EQ(dashes, c.expected);
    }
}

}  // namespace
