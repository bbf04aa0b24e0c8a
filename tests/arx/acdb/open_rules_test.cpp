/*
 * Checks the rules for opening, upgrading, closing and cancelling database objects, mostly through
 * the statuses those calls return. Beams from the fixture serve for most cases, and an xrecord
 * subclass logs the hooks run at the start and end of each open. Several tests finish with a fresh
 * write open, which succeeds only when no earlier open is left on the object. Pointers are also
 * used after close() on purpose, because closed objects stay in memory.
 */
#include <string>
#include <vector>

#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdb/xrecord.h"
#include "acdb_fixture.h"
#include "acrx/rx_class.h"

namespace {

using OpenRulesTest = AcDbFixture;

TEST_F(OpenRulesTest, SeveralReadersOrOneWriter) {
    struct Case {
        AcDb::OpenMode held;
        AcDb::OpenMode wanted;
        Acad::ErrorStatus expected;
    };
    // Each row holds the object in one mode and asks for another. The refusal names the mode
    // already held: a reader blocks a writer with eWasOpenForRead, and a writer blocks both with
    // eWasOpenForWrite. Only kForNotify gets in beside a writer.
    const Case cases[] = {
        {AcDb::kForRead, AcDb::kForRead, Acad::eOk},
        {AcDb::kForRead, AcDb::kForWrite, Acad::eWasOpenForRead},
        {AcDb::kForWrite, AcDb::kForRead, Acad::eWasOpenForWrite},
        {AcDb::kForWrite, AcDb::kForWrite, Acad::eWasOpenForWrite},
        {AcDb::kForWrite, AcDb::kForNotify, Acad::eOk},
    };
    const AcDbObjectId id = addBeam(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << c.held << " wanted " << c.wanted);
        AcDbEntity* first = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(first, id, c.held), Acad::eOk);
        AcDbEntity* second = nullptr;
        EXPECT_EQ(acdbOpenAcDbEntity(second, id, c.wanted), c.expected);
        // A refused open must leave the pointer null, which is also what decides whether there is
        // a second open to close.
        EXPECT_EQ(second != nullptr, c.expected == Acad::eOk);
        if (second != nullptr) {
            EXPECT_EQ(second->close(), Acad::eOk);
        }
        // Each row has to end with the object closed, or the next row would start with an open it
        // does not account for.
        EXPECT_EQ(first->close(), Acad::eOk);
    }
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);  // all closed again
    entity->close();
}

TEST_F(OpenRulesTest, FailedOpensAndTheirStatus) {
    const AcDbObjectId beam = addBeam(10);
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, AcDbObjectId(), AcDb::kForRead), Acad::eNullObjectId);
    AcDbLayerTableRecord* layer = nullptr;
    // The id is valid but names a beam, so the typed open fails on the class and hands back no
    // pointer.
    EXPECT_EQ(acdbOpenObject(layer, beam, AcDb::kForRead), Acad::eNotThatKindOfClass);
    EXPECT_EQ(layer, nullptr);

    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(entity->erase(), Acad::eOk);
    // The object stays open after being erased, so a repeated erase can report its own status
    // without a new open.
    EXPECT_EQ(entity->erase(), Acad::eWasErased);
    entity->close();
    EXPECT_TRUE(beam.isErased());
    EXPECT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForRead), Acad::eWasErased);
    // The last argument lets an erased object be opened. Without it the open just above fails with
    // eWasErased, and the beam could not be unerased.
    ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForWrite, true), Acad::eOk);
    EXPECT_EQ(entity->erase(false), Acad::eOk);
    EXPECT_EQ(entity->erase(false), Acad::eWasNotErased);
    entity->close();
    EXPECT_FALSE(beam.isErased());
}

TEST_F(OpenRulesTest, UpgradeNeedsTheOnlyReader) {
    const AcDbObjectId id = addBeam(10);
    AcDbEntity *a = nullptr, *b = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(a, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenAcDbEntity(b, id, AcDb::kForRead), Acad::eOk);
    // The refused upgrade leaves the read open of a in place: once b is closed, the same pointer
    // upgrades without being opened again.
    EXPECT_EQ(a->upgradeOpen(), Acad::eHadMultipleReaders);
    b->close();
    EXPECT_EQ(a->upgradeOpen(), Acad::eOk);
    EXPECT_TRUE(a->isWriteEnabled());
    EXPECT_EQ(a->setColorIndex(3), Acad::eOk);
    EXPECT_EQ(a->downgradeOpen(), Acad::eOk);
    EXPECT_FALSE(a->isWriteEnabled());
    a->close();
    // The object is still resident, so a second close is answered with a status rather than
    // touching freed memory.
    EXPECT_EQ(a->close(), Acad::eNotOpenForRead);
}

// An xrecord that logs the open and close hooks it is given.
class HookLoggingXrecord : public AcDbXrecord {
public:
    std::string hooks;

protected:
    // Any mode other than kForWrite is logged as a read. Both hooks pass on to AcDbXrecord and
    // return its status, so logging does not change how the record opens or closes.
    Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override {
        hooks += mode == AcDb::kForWrite ? "open write; " : "open read; ";
        return AcDbXrecord::subOpen(mode);
    }
    Acad::ErrorStatus subClose() override {
        hooks += "close; ";
        return AcDbXrecord::subClose();
    }
};

TEST_F(OpenRulesTest, EveryOpenEndsBeforeTheNextBegins) {
    auto* record = new HookLoggingXrecord();
    AcDbObjectId id;
    // The database has the record from here on, so the test closes it and does not delete it. The
    // raw pointer is kept to read the log later.
    ASSERT_EQ(db_->addAcDbObject(id, record, db_->namedObjectsDictionaryId()), Acad::eOk);
    EXPECT_EQ(record->close(), Acad::eOk);
    EXPECT_EQ(record->hooks, "open write; close; ");  // added objects are born open for write

    using Steps = void (*)(AcDbObject*);
    struct Case {
        AcDb::OpenMode mode;
        Steps steps;
        const char* hooks;
    };
    // The expected strings show that a change of mode runs as a close followed by an open. In the
    // first row, upgradeOpen() adds "close; open write; ", downgradeOpen() adds "close; open read;
    // " and the last close() adds "close; ". The third row shows that cancel() runs the close hook
    // too.
    const Case cases[] = {
        {AcDb::kForRead,
         [](AcDbObject* o) {
             EXPECT_EQ(o->upgradeOpen(), Acad::eOk);
             EXPECT_EQ(o->downgradeOpen(), Acad::eOk);
             EXPECT_EQ(o->close(), Acad::eOk);
         },
         "open read; close; open write; close; open read; close; "},
        {AcDb::kForWrite,
         [](AcDbObject* o) {
             EXPECT_EQ(o->downgradeOpen(), Acad::eOk);
             EXPECT_EQ(o->upgradeOpen(), Acad::eOk);
             EXPECT_EQ(o->close(), Acad::eOk);
         },
         "open write; close; open read; close; open write; close; "},
        {AcDb::kForWrite, [](AcDbObject* o) { EXPECT_EQ(o->cancel(), Acad::eOk); }, "open write; close; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hooks);
        // All rows use the same record, so the hooks of the row before must be dropped first.
        record->hooks.clear();
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(object, id, c.mode), Acad::eOk);
        c.steps(object);
        EXPECT_EQ(record->hooks, c.hooks);
        EXPECT_FALSE(record->isReadEnabled());
    }
}

TEST_F(OpenRulesTest, ObjectsOutsideADatabaseCountAsOpenForWrite) {
    // Made through the class registry by name, so the test needs no definition of the beam class.
    // The object belongs to the test until some database takes it.
    AcDbEntity* beam = AcDbEntity::cast(acrxFindClass("ArxTestBeam")->create());
    EXPECT_TRUE(beam->isWriteEnabled());
    EXPECT_EQ(beam->setColorIndex(5), Acad::eOk);
    // There is no open to end, so close() refuses and the test has to delete the beam itself.
    EXPECT_EQ(beam->close(), Acad::eNotInDatabase);
    delete beam;
}

TEST_F(OpenRulesTest, ClosedObjectsStayResidentAndReadable) {
    const AcDbObjectId id = addBeam(10);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->setColorIndex(4);
    entity->close();
    // The pointer outlives the open: reading through it is allowed.
    EXPECT_EQ(entity->colorIndex(), 4);
    AcDbExtents extents;
    EXPECT_EQ(entity->getGeomExtents(extents), Acad::eOk);
    // The beam runs from the origin along x for its length, so a length of 10 gives a largest x of
    // 10.
    EXPECT_EQ(extents.maxPoint().x, 10.0);
    EXPECT_EQ(entity->objectId(), id);
}

TEST_F(OpenRulesTest, WritingAClosedObjectIsAProgrammingError) {
    const AcDbObjectId id = addBeam(10);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    entity->close();
    // The death check runs the statement in a child process, so the abort does not end the test
    // run. The text must match what the child prints to stderr.
    EXPECT_DEATH(entity->setColorIndex(2), "changed without being open for write");
}

TEST_F(OpenRulesTest, CancelThrowsAwayTheChanges) {
    const AcDbObjectId id = addBeam(10);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->setColorIndex(1);
    EXPECT_EQ(entity->cancel(), Acad::eOk);
    // 256 is the colour index the beam had before it was set to 1. cancel() restores it and ends
    // the open as well.
    EXPECT_EQ(entity->colorIndex(), 256);
    EXPECT_FALSE(entity->isWriteEnabled());
}

// The hints ahead of a walk read no id past its end, pass a null id by and open nothing,
// however much of each object they ask for.
TEST_F(OpenRulesTest, FetchingAheadOfAWalkStaysInsideItAndOpensNothing) {
    // The null id sits in the middle, so walks starting at 0 and 1 have it within their reach.
    // With 8 ahead of only three ids, every start also asks for more than is left.
    const std::vector<AcDbObjectId> ids = {addBeam(10), AcDbObjectId(), addBeam(20)};
    for (std::size_t ahead : {std::size_t{1}, std::size_t{8}})
        for (std::size_t bytes : {std::size_t{1}, std::size_t{4096}})
            for (std::size_t at = 0; at < ids.size(); ++at) acdbPrefetchAhead(ids.data(), ids.size(), at, ahead, bytes);
    // An empty walk: with a count of 0 there is no id to read, not even the one at position 0.
    acdbPrefetchAhead(ids.data(), 0, 0, 1);
    // A write open is refused while any other reader or writer is there, so success shows that the
    // hints opened neither beam.
    for (const AcDbObjectId& id : {ids[0], ids[2]}) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
        entity->close();
    }
}

}  // namespace
