// Undo and cancel of the containers (block records, symbol tables, dictionaries),
// whose images hold a mark in the journal of their changes rather than their entries.

#include <functional>

#include "acdb/dictionary.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdb/xrecord.h"
#include "acdb_fixture.h"

namespace {

using ContainerUndoTest = AcDbFixture;

// Returns a copy of the list, taken while the record is open, so a caller can keep it as a
// baseline while later commands change the record.
std::vector<AcDbObjectId> modelSpaceIds(AcDbDatabase* db) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    return ids;
}

// The same kind of snapshot for the layer table: the ids in table order, copied before the table
// is closed.
std::vector<AcDbObjectId> layerIds(AcDbDatabase* db) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db->getLayerTable(table, AcDb::kForRead), Acad::eOk);
    std::vector<AcDbObjectId> ids = table->recordIds();
    table->close();
    return ids;
}

// A dictionary's entries as "name=handle" in its order.
std::string entriesOf(AcDbObjectId dictionaryId) {
    AcDbDictionary* dictionary = nullptr;
    EXPECT_EQ(acdbOpenObject(dictionary, dictionaryId, AcDb::kForRead), Acad::eOk);
    std::string text;
    AcDbDictionaryIterator* it = dictionary->newIterator();
    for (; !it->done(); it->next()) text += std::string(it->name()) + "=" + it->objectId().handle().asciiText() + " ";
    // The caller owns the iterator, and it goes before the dictionary it walks is closed.
    delete it;
    dictionary->close();
    return text;
}

// A dictionary under the named objects dictionary, holding xrecords "x1".."xn".
AcDbObjectId newDictionary(AcDbDatabase* db, const char* name, int records) {
    AcDbDictionary* named = nullptr;
    EXPECT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    auto* dictionary = new AcDbDictionary;
    AcDbObjectId id;
    // The new dictionary stays open after it is stored, which lets the loop below fill it once the
    // parent is closed. It has to be closed separately at the end.
    EXPECT_EQ(named->setAt(name, dictionary, id), Acad::eOk);
    named->close();
    for (int i = 1; i <= records; ++i) {
        auto* record = new AcDbXrecord;
        AcDbObjectId recordId;
        EXPECT_EQ(dictionary->setAt(("x" + std::to_string(i)).c_str(), record, recordId), Acad::eOk);
        record->close();
    }
    dictionary->close();
    return id;
}

// Runs one edit within one write open and closes the object afterwards, so the edit must not close
// it itself. A lambda gives the compiler nothing to deduce Object from, so callers name it, as in
// change<AcDbEntity>(id, ...).
template <typename Object>
void change(AcDbObjectId id, const std::function<void(Object*)>& edit) {
    Object* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    edit(object);
    object->close();
}

// What a case's command does to the drawing, and what the test compares before and
// after: the containers' lists and the erased flags of the entities.
TEST_F(ContainerUndoTest, UndoBringsEveryContainerBackToItsListBeforeTheCommand) {
    struct Case {
        const char* name;
        std::function<void(AcDbDatabase*, AcDbObjectId first, AcDbObjectId second)> command;
    };
    const Case cases[] = {
        {"two entities appended",
         [this](AcDbDatabase*, AcDbObjectId, AcDbObjectId) {
             addBeam(30);
             addBeam(40);
         }},
        {"an entity erased and one appended",
         [this](AcDbDatabase*, AcDbObjectId, AcDbObjectId) {
             // The front of the list is the beam of length 10, the first one the loop adds.
             change<AcDbEntity>(modelSpaceIds(db_.get()).front(), [](AcDbEntity* e) { e->erase(); });
             addBeam(30);
         }},
        {"an entry removed from the middle",
         [](AcDbDatabase*, AcDbObjectId first, AcDbObjectId) {
             // Of x1, x2 and x3 this takes the middle one. An undo that put it back at the end
             // would fail, since entriesOf keeps the dictionary's order.
             change<AcDbDictionary>(first, [](AcDbDictionary* d) { EXPECT_EQ(d->remove("x2"), Acad::eOk); });
         }},
        {"an entry moved to another dictionary and back under a new name",
         [](AcDbDatabase*, AcDbObjectId first, AcDbObjectId second) {
             AcDbObjectId moved;
             // This form of remove hands back the id of the record it took out. The record can
             // still be opened as a live object, and so it can be stored elsewhere.
             change<AcDbDictionary>(first, [&](AcDbDictionary* d) { EXPECT_EQ(d->remove("x1", moved), Acad::eOk); });
             AcDbObject* object = nullptr;
             ASSERT_EQ(acdbOpenAcDbObject(object, moved, AcDb::kForRead), Acad::eOk);
             change<AcDbDictionary>(second, [&](AcDbDictionary* d) {
                 AcDbObjectId id;
                 EXPECT_EQ(d->setAt("y", object, id), Acad::eOk);
             });
             change<AcDbDictionary>(second, [&](AcDbDictionary* d) { EXPECT_EQ(d->remove("y"), Acad::eOk); });
             // The record returns to its first dictionary as "z" and not "x1", so the undo has to
             // bring back the old name as well as the membership.
             change<AcDbDictionary>(first, [&](AcDbDictionary* d) {
                 AcDbObjectId id;
                 EXPECT_EQ(d->setAt("z", object, id), Acad::eOk);
             });
             // The record was held open through all the moves. It has to be closed before the
             // command is undone, because an undo refuses to run while an object it restores is
             // open.
             object->close();
         }},
        {"a layer added and an entry added",
         [](AcDbDatabase* db, AcDbObjectId first, AcDbObjectId) {
             AcDbLayerTable* table = nullptr;
             ASSERT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
             auto* layer = new AcDbLayerTableRecord;
             layer->setName("NEW");
             EXPECT_EQ(table->add(layer), Acad::eOk);
             layer->close();
             table->close();
             change<AcDbDictionary>(first, [](AcDbDictionary* d) {
                 auto* record = new AcDbXrecord;
                 AcDbObjectId id;
                 EXPECT_EQ(d->setAt("x9", record, id), Acad::eOk);
                 record->close();
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already set up the drawing for the first case. For the others db_
        // is replaced, which is why the commands take the database as an argument or read db_
        // through this when they run, and why ids from an earlier case must not be carried over.
        if (&c != cases) {  // a fresh drawing for each case
            TearDown();
            SetUp();
        }
        addBeam(10);
        addBeam(20);
        const AcDbObjectId first = newDictionary(db_.get(), "FIRST", 3);
        const AcDbObjectId second = newDictionary(db_.get(), "SECOND", 1);
        // An earlier command, so that the case's undo must stop at its own start.
        db_->beginCommand("EARLIER");
        addBeam(25);
        db_->endCommand();
        // Taken after EARLIER, so the baseline holds the beams of length 10, 20 and 25. An undo
        // that ran past the start of CASE would lose the last one.
        const auto entities = modelSpaceIds(db_.get());
        const auto layers = layerIds(db_.get());
        const std::string firstEntries = entriesOf(first), secondEntries = entriesOf(second);

        db_->beginCommand("CASE");
        c.command(db_.get(), first, second);
        db_->endCommand();
        ASSERT_EQ(db_->undo(), Acad::eOk);

        // Vectors compare element by element, so the order of the entries has to come back as well
        // as the entries.
        EXPECT_EQ(modelSpaceIds(db_.get()), entities);
        for (const AcDbObjectId& id : entities) EXPECT_FALSE(id.isErased());
        EXPECT_EQ(layerIds(db_.get()), layers);
        EXPECT_EQ(entriesOf(first), firstEntries);
        EXPECT_EQ(entriesOf(second), secondEntries);

        // The earlier command is undone in turn.
        ASSERT_EQ(db_->undo(), Acad::eOk);
        // EARLIER appended the last id in the baseline, the beam of length 25, so the expected
        // list is the baseline without its end.
        EXPECT_EQ(modelSpaceIds(db_.get()), std::vector<AcDbObjectId>(entities.begin(), entities.end() - 1));
    }
}

TEST_F(ContainerUndoTest, CancelTakesBackTheChangesOfTheOpenOnly) {
    const AcDbObjectId dictionary = newDictionary(db_.get(), "D", 3);
    // This removal is finished and closed before the open that gets cancelled, so x1 must stay
    // gone: the expected entries are x2 and x3.
    change<AcDbDictionary>(dictionary, [](AcDbDictionary* d) { EXPECT_EQ(d->remove("x1"), Acad::eOk); });
    const std::string before = entriesOf(dictionary);

    AcDbDictionary* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, dictionary, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(open->remove("x3"), Acad::eOk);
    EXPECT_EQ(open->remove("x2"), Acad::eOk);
    // Cancel also ends the open, so no close follows, and entriesOf can open the dictionary again.
    EXPECT_EQ(open->cancel(), Acad::eOk);

    EXPECT_EQ(entriesOf(dictionary), before);
}

// The image a container keeps for undo is the same size whatever it holds, so that
// appending to a large drawing costs what it costs in an empty one.
TEST_F(ContainerUndoTest, AContainersUndoImageDoesNotGrowWithItsEntries) {
    // Counts the items the undo filer records for model space, not bytes.
    const auto image = [this] { return recorded(db_->modelSpaceId(), AcDb::kUndoFiler).size(); };
    addBeam(10);
    const std::size_t small = image();
    for (int i = 0; i < 200; ++i) addBeam(10 + i);
    EXPECT_EQ(image(), small);
    // The drawing file still holds every entity.
    EXPECT_EQ(recorded(db_->modelSpaceId(), AcDb::kFileFiler).size(), small + 201);
}

}  // namespace
