/*
 * Exercises cloning, undo and drawing on a fixture database whose beams and nodes come from a test
 * module. The clone tests check how ids, reactors and handles in the copies relate to their
 * sources. The undo tests group edits between beginCommand and endCommand, call undo, and watch
 * the order of restoration through a database reactor. Several tests compare the module's log,
 * which takeModuleLog empties as it returns it, so it is called once beforehand to drop what the
 * setup logged.
 */
#include "acdb/command_undo.h"
#include "acdb/database_reactor.h"
#include "acdb/gi_recording_draw.h"
#include "acdb/open_object.h"
#include "acrx/dynamic_linker.h"
#include "acdb_fixture.h"

namespace {

using CloneUndoTest = AcDbFixture;

// Follows the first entry of the object's reactor list to an object id, and gives a default id
// when there is no list. The id is worked out before the close because the list belongs to the
// open object.
AcDbObjectId firstReactor(AcDbObjectId id) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
    const AcDbVoidPtrArray* reactors = object->reactors();
    const AcDbObjectId result = reactors != nullptr ? acdbPersistentReactorObjectId(reactors->first()) : AcDbObjectId();
    object->close();
    return result;
}

TEST_F(CloneUndoTest, CopySendsCopiedBeforeTranslatingIds) {
    const AcDbObjectId beam = addBeam(10, "B1");
    const AcDbObjectId node = addNode();
    attach(beam, node);
    takeModuleLog();

    AcDbIdMapping map;
    ASSERT_EQ(db_->deepCloneObjects({beam, node}, db_->modelSpaceId(), map), Acad::eOk);
    ASSERT_EQ(map.pairs().size(), 2u);
    // The pairs stand in the order the ids were passed in: beam first, then node.
    const AcDbObjectId beamCopy = map.pairs()[0].value();
    const AcDbObjectId nodeCopy = map.pairs()[1].value();

    // The clone was open for write and still named the source's node.
    EXPECT_EQ(takeModuleLog(), "copied " + beam.handle().asciiText() + " -> " + beamCopy.handle().asciiText() +
                                   " clone writable=yes clone reactor=" + node.handle().asciiText() + "\n");
    // Afterwards its reactor list names the node's clone, and it filed like its source.
    EXPECT_EQ(firstReactor(beamCopy), nodeCopy);
    // The source must still name its own node: translation touches the copy only.
    EXPECT_EQ(firstReactor(beam), node);
    EXPECT_EQ(recorded(beamCopy, AcDb::kFileFiler), recorded(beam, AcDb::kFileFiler));
    AcDbEntity* copy = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(copy, beamCopy, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(copy->ownerId(), db_->modelSpaceId());
    copy->close();
}

TEST_F(CloneUndoTest, CopyingWithoutTheReactorKeepsTheSourcesReactor) {
    const AcDbObjectId beam = addBeam(10);
    const AcDbObjectId node = addNode();
    attach(beam, node);
    AcDbIdMapping map;
    ASSERT_EQ(db_->deepCloneObjects({beam}, db_->modelSpaceId(), map), Acad::eOk);
    // Only the beam is in the mapping, so the node's id has no counterpart to be translated to and
    // the copy keeps pointing at the original node.
    EXPECT_EQ(firstReactor(map.pairs()[0].value()), node);
}

TEST_F(CloneUndoTest, AFailedCopyLeavesNothingOpen) {
    const AcDbObjectId beam = addBeam(10);
    AcDbDatabase other;
    AcDbIdMapping map;
    // The second id belongs to another database, so the call fails after its first object has been
    // dealt with.
    EXPECT_EQ(db_->deepCloneObjects({beam, other.modelSpaceId()}, db_->modelSpaceId(), map), Acad::eWrongDatabase);
    ASSERT_EQ(map.pairs().size(), 1u);  // the beam was copied before the foreign id stopped the copy
    // Opening for write serves as the probe: it would be refused if the failed copy had left the
    // beam or its clone open.
    for (const AcDbObjectId& id : {beam, map.pairs()[0].value()}) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
        entity->close();
    }
}

TEST_F(CloneUndoTest, WblockCloneFilesOwnersAndLeavesHandlesAlone) {
    const AcDbObjectId partner = addBeam(3, "P");
    const AcDbObjectId beam = addBeam(10, "W", partner.handle());
    const std::string owner = db_->modelSpaceId().handle().asciiText();
    // The wblock filer puts the owner's id ahead of the beam's own data, as a hard pointer, while
    // the partner goes out as a plain handle.
    EXPECT_EQ(recorded(beam, AcDb::kWblockCloneFiler),
              (std::vector<std::string>{"HardPointerId " + owner, "UInt16 1", "Point3d (0, 0, 0)", "Point3d (10, 0, 0)",
                                        "String \"W\"", "Handle " + partner.handle().asciiText(), "Int32 0"}));

    AcDbDatabase target;
    AcDbIdMapping map;
    ASSERT_EQ(db_->wblockCloneObjects({beam}, target.modelSpaceId(), map, AcDb::kDrcIgnore), Acad::eOk);
    const AcDbObjectId clone = map.pairs()[0].value();
    EXPECT_EQ(clone.database(), &target);
    const std::vector<std::string> cloned = recorded(clone, AcDb::kFileFiler);
    // One item fewer than the seven recorded above: the owner id is not at the front here, which
    // moves the partner's handle from index 5 to index 4.
    ASSERT_EQ(cloned.size(), 6u);
    EXPECT_EQ(cloned[4], "Handle " + partner.handle().asciiText());  // not translated
}

TEST_F(CloneUndoTest, UndoRestoresAnEditAndAnErase) {
    const AcDbObjectId edited = addBeam(10);
    const AcDbObjectId erased = addBeam(20);
    // One command covers four kinds of change: two edits of one beam, an erase, an append, and the
    // change the append makes to model space. One undo must take them all back.
    db_->beginCommand("EDIT");
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, edited, AcDb::kForWrite), Acad::eOk);
    entity->setColorIndex(1);
    entity->close();
    ASSERT_EQ(acdbOpenAcDbEntity(entity, edited, AcDb::kForWrite), Acad::eOk);  // second open: no new record
    entity->setColorIndex(2);
    entity->close();
    ASSERT_EQ(acdbOpenAcDbEntity(entity, erased, AcDb::kForWrite), Acad::eOk);
    entity->erase();
    entity->close();
    const AcDbObjectId appended = addBeam(30);
    db_->endCommand();
    ASSERT_EQ(db_->undoStepCount(), 1);

    struct UndoWatcher : AcDbDatabaseReactor {
        void objectModified(const AcDbDatabase*, const AcDbObject* obj) override {
            // One false reading sticks, so the flag is still true at the end only if no object was
            // announced outside its undo. The comparison of the restored list rules out that it
            // stayed true because nothing was announced.
            undoingSeen = undoingSeen && obj->isUndoing();
            restored.push_back(obj->objectId());
        }
        bool undoingSeen = true;
        std::vector<AcDbObjectId> restored;
    } watcher;
    db_->addReactor(&watcher);
    EXPECT_EQ(db_->undo(), Acad::eOk);
    db_->removeReactor(&watcher);

    // Latest change first; model space changed when the command appended to it.
    EXPECT_EQ(watcher.restored, (std::vector<AcDbObjectId>{appended, db_->modelSpaceId(), erased, edited}));
    EXPECT_TRUE(watcher.undoingSeen);
    ASSERT_EQ(acdbOpenAcDbEntity(entity, edited, AcDb::kForRead), Acad::eOk);
    // Back to 256, the index before the command, and not to 1: both edits fall in the same
    // command, so the value between them is not a stopping point.
    EXPECT_EQ(entity->colorIndex(), 256);
    EXPECT_FALSE(entity->isUndoing());
    entity->close();
    EXPECT_FALSE(erased.isErased());
    EXPECT_TRUE(appended.isErased());
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db_->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    // The erased beam is listed again in its old place and the appended one is gone from the list,
    // although its id stays valid as an erased object.
    EXPECT_EQ(space->entityIds(), (std::vector<AcDbObjectId>{edited, erased}));
    space->close();
    // The only step has been used up, so a further undo has nothing to act on.
    EXPECT_EQ(db_->undo(), Acad::eNotApplicable);
}

Adesk::UInt16 colourOf(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    const Adesk::UInt16 colour = entity->colorIndex();
    entity->close();
    return colour;
}

// Undo is all or nothing: with one of its objects held open it reports how that object is held,
// changes nothing and keeps the step for another try.
TEST_F(CloneUndoTest, AnOpenObjectRefusesTheWholeUndoAndKeepsTheStep) {
    struct Case {
        AcDb::OpenMode held;
        Acad::ErrorStatus expected;
    };
    const Case cases[] = {
        {AcDb::kForRead, Acad::eWasOpenForRead},
        {AcDb::kForWrite, Acad::eWasOpenForWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << c.held);
        const AcDbObjectId first = addBeam(10);
        const AcDbObjectId second = addBeam(20);
        db_->beginCommand("COLOUR");
        for (const AcDbObjectId& id : {first, second}) {
            AcDbEntity* entity = nullptr;
            ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
            entity->setColorIndex(1);
            entity->close();
        }
        db_->endCommand();
        // Taken as a baseline, so the checks below speak of the step kept or removed and not of a
        // fixed count.
        const int steps = db_->undoStepCount();

        // The first object's record is replayed last: nothing may be restored before it refuses.
        AcDbEntity* held = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(held, first, c.held), Acad::eOk);
        EXPECT_EQ(db_->undo(), c.expected);
        EXPECT_EQ(db_->undoStepCount(), steps);
        // Read through the pointer already held, since a second open would fail in the pass that
        // holds the beam for write.
        EXPECT_EQ(held->colorIndex(), 1);
        held->close();
        // Replay runs newest first, so second would have been the first to go back to 256. Still
        // being 1 shows the refusal came before any restoring.
        EXPECT_EQ(colourOf(second), 1);

        // With the beam closed, the same step goes through and is used up.
        EXPECT_EQ(db_->undo(), Acad::eOk);
        EXPECT_EQ(db_->undoStepCount(), steps - 1);
        EXPECT_EQ(colourOf(first), 256);
        EXPECT_EQ(colourOf(second), 256);
    }
}

// A partial record comes back at its place in the step, newest first: before an
// object the command first opened after it, after one it opened later.
TEST_F(CloneUndoTest, PartialRecordsComeBackAtTheirPlaceInTheStep) {
    using RetagFn = bool (*)(AcDbEntity*, const char*);
    using TagFn = const char* (*)(const AcDbEntity*);
    // The functions are looked up by name in the loaded module, so the compiler cannot check the
    // cast: RetagFn and TagFn must match the signatures the module defines.
    const auto retag =
        reinterpret_cast<RetagFn>(acrxDynamicLinker->getSymbolAddress(ARX_TEST_MODULE_PATH, "ArxTestBeamRetag"));
    const auto tagOf =
        reinterpret_cast<TagFn>(acrxDynamicLinker->getSymbolAddress(ARX_TEST_MODULE_PATH, "ArxTestBeamTag"));
    ASSERT_NE(retag, nullptr);
    ASSERT_NE(tagOf, nullptr);
    const AcDbObjectId tagged = addBeam(10);
    const AcDbObjectId later = addBeam(20);
    // Makes one edit in one open and tells whether the retag recorded a partial undo. A null tag
    // changes only the colour and returns false.
    const auto edit = [&](AcDbObjectId id, const char* tag) {
        AcDbEntity* entity = nullptr;
        EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
        // Each edit gives a new colour so that the restored states can be told apart. The tagged
        // beam goes from 256 to 1 outside the command, then to 2 and 3 inside it; the later beam
        // goes from 256 to 1.
        entity->setColorIndex(entity->colorIndex() == 256 ? 1 : entity->colorIndex() + 1);
        const bool recorded = tag != nullptr && retag(entity, tag);
        entity->close();
        return recorded;
    };
    // This edit lies outside any step, so tag "outside" with colour 1 is the state the undo must
    // end on.
    EXPECT_FALSE(edit(tagged, "outside")) << "no command records undo";
    db_->beginCommand("RETAG");
    EXPECT_TRUE(edit(tagged, "first"));
    edit(later, nullptr);
    EXPECT_TRUE(edit(tagged, "second"));
    db_->endCommand();

    struct UndoWatcher : AcDbDatabaseReactor {
        explicit UndoWatcher(TagFn tagOf) : tagOf_(tagOf) {}
        void objectModified(const AcDbDatabase*, const AcDbObject* obj) override {
            const auto* entity = AcDbEntity::cast(obj);
            restored.push_back(obj->objectId().handle().asciiText() + " tag=" + tagOf_(entity) +
                               " colour=" + std::to_string(entity->colorIndex()));
        }
        // A local class cannot use the variables of the function around it, so the pointer is
        // handed in and kept here.
        TagFn tagOf_;
        std::vector<std::string> restored;
    } watcher(tagOf);
    db_->addReactor(&watcher);
    takeModuleLog();
    EXPECT_EQ(db_->undo(), Acad::eOk);
    db_->removeReactor(&watcher);

    const std::string t = tagged.handle().asciiText();
    const std::string l = later.handle().asciiText();
    EXPECT_EQ(takeModuleLog(), "partial undo " + t + " second -> first\npartial undo " + t + " first -> outside\n");
    // Four announcements for two beams. Undoing the second retag changes the tag alone, so colour
    // 3 stays; then the later beam returns to 256; then the first retag is undone, still at colour
    // 3. Last comes the image from the tagged beam's first open in the command, which takes the
    // colour from 3 straight to 1. Colour 2 never shows, because the second open stored no image
    // of its own.
    EXPECT_EQ(watcher.restored, (std::vector<std::string>{t + " tag=first colour=3", l + " tag= colour=256",
                                                          t + " tag=outside colour=3", t + " tag=outside colour=1"}));
}

// A command that changed only what no object holds keeps a step of its own when it asks
// to: UNDO then takes back nothing of the drawing, not the command before it. A command
// that does not ask, or runs with recording off, leaves no step.
TEST_F(CloneUndoTest, AStepKeptEmptyStandsBeforeTheCommandBefore) {
    db_->beginCommand("PLACE");
    const AcDbObjectId placed = addBeam(10);
    db_->endCommand();
    acdbKeepEmptyUndoStep(db_.get());  // no command: nothing
    for (const bool recording : {false, true}) {
        // The argument turns recording off when true, hence the negation: the first pass runs
        // DEFINE unrecorded, the second recorded.
        db_->disableUndoRecording(!recording);
        db_->beginCommand("DEFINE");
        acdbKeepEmptyUndoStep(db_.get());
        db_->endCommand();
        // Recording is on again before LOOK runs, so LOOK leaves no step only because it did not
        // ask for one.
        db_->disableUndoRecording(false);
    }
    db_->beginCommand("LOOK");
    db_->endCommand();
    // The two steps are PLACE and the recorded DEFINE. The unrecorded DEFINE, LOOK and the request
    // made outside a command added none.
    ASSERT_EQ(db_->undoStepCount(), 2);
    // Uses up the empty DEFINE step, so the beam that PLACE added is still there; the next undo
    // reaches PLACE.
    EXPECT_EQ(db_->undo(), Acad::eOk);
    EXPECT_FALSE(placed.isErased());
    EXPECT_EQ(db_->undo(), Acad::eOk);
    EXPECT_TRUE(placed.isErased());
}

TEST_F(CloneUndoTest, EntitiesTouchedByACommandAreDrawnWhenItEnds) {
    const AcDbObjectId untouched = addBeam(5);
    db_->beginCommand("PLACE");
    const AcDbObjectId beam = addBeam(10);
    EXPECT_EQ(db_->lastDrawing(beam), nullptr);  // not inside the command
    db_->endCommand();
    ASSERT_NE(db_->lastDrawing(beam), nullptr);
    // A beam of length 10 is drawn as one line from the origin to x = 10, with the colour index it
    // has when none was set.
    EXPECT_EQ(db_->lastDrawing(beam)->primitives(), std::vector<std::string>{"polyline (0,0,0) (10,0,0) color=256"});
    // This beam was added before the command and not touched by it, so the command's end does not
    // draw it; only the full regeneration does.
    EXPECT_EQ(db_->lastDrawing(untouched), nullptr);
    db_->regenerateAll();
    EXPECT_NE(db_->lastDrawing(untouched), nullptr);
}

}  // namespace
