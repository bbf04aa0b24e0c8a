/*
 * Checks which notices a database sends about changed and erased objects, when they arrive and who
 * hears them. Two kinds of listener are compared: database reactors, which the tests add to db_
 * and which keep their own records, and node entities attached to a beam, whose callbacks write
 * lines to the test module's log. Tests call takeModuleLog() once after set-up so that only lines
 * from the steps under test are compared. Reactors here are locals, so each is taken off db_
 * before it goes out of scope.
 */
#include <utility>

#include "acdb/database_reactor.h"
#include "acdb/open_object.h"
#include "acdb_fixture.h"

namespace {

// Records, for every objectModified, whether the object could be opened for write
// from inside the notification, and whether it was being undone.
class ProbingReactor : public AcDbDatabaseReactor {
public:
    explicit ProbingReactor(AcDbObjectId other) : other_(other) {}
    void objectAppended(const AcDbDatabase*, const AcDbObject* obj) override {
        events.push_back("appended " + obj->objectId().handle().asciiText());
    }
    // Tries both opens from inside the notice and closes each one that succeeds, so the probe
    // leaves nothing open behind it. Neither probe changes its object, and a write open closed
    // without a change notifies nothing, so probing does not set off further notices.
    void objectModified(const AcDbDatabase*, const AcDbObject* obj) override {
        AcDbObject* reopened = nullptr;
        const Acad::ErrorStatus self = acdbOpenAcDbObject(reopened, obj->objectId(), AcDb::kForWrite);
        if (self == Acad::eOk) reopened->close();
        AcDbObject* other = nullptr;
        const Acad::ErrorStatus otherStatus = acdbOpenAcDbObject(other, other_, AcDb::kForWrite);
        if (otherStatus == Acad::eOk) other->close();
        events.push_back("modified " + obj->objectId().handle().asciiText() + " reopen=" + acadErrorStatusText(self) +
                         " other=" + acadErrorStatusText(otherStatus) + (obj->isUndoing() ? " undoing" : ""));
    }
    void objectErased(const AcDbDatabase*, const AcDbObject* obj, Adesk::Boolean erased) override {
        events.push_back("erased " + obj->objectId().handle().asciiText() + (erased ? " yes" : " no"));
    }
    std::vector<std::string> events;

private:
    // The object probed besides the notifying one. It may be null when no objectModified is
    // expected, since the probe would then just record the failed status.
    AcDbObjectId other_;
};

using NotificationTest = AcDbFixture;

TEST_F(NotificationTest, ObjectModifiedArrivesAfterCloseAndMayReopen) {
    const AcDbObjectId other = addBeam(5);
    ProbingReactor reactor(other);
    // Added after the other beam exists, so that beam's own append is not among the events.
    db_->addReactor(&reactor);
    const AcDbObjectId beam = addBeam(10);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForWrite), Acad::eOk);
    entity->setColorIndex(2);
    // Taken between the change and the close: the single extra event can then only come from
    // close(), not from setColorIndex().
    const std::size_t beforeClose = reactor.events.size();
    entity->close();
    EXPECT_EQ(reactor.events.size(), beforeClose + 1);

    // Opening for write and closing without a change notifies nothing.
    ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForWrite), Acad::eOk);
    entity->close();
    db_->removeReactor(&reactor);

    // Model space hears of its new entity too; the beam's own events are these.
    const std::string h = beam.handle().asciiText();
    std::vector<std::string> beamEvents;
    for (const std::string& e : reactor.events) {
        // The leading space ties the match to the start of a handle, so a handle that merely ends
        // in the same digits is not taken for the beam's.
        if (e.find(" " + h) != std::string::npos) beamEvents.push_back(e);
    }
    // Both probes succeed because the caller's write open has already ended when the notice is
    // sent. The second, changeless open adds no further "modified" entry.
    EXPECT_EQ(beamEvents, (std::vector<std::string>{"appended " + h, "modified " + h + " reopen=eOk other=eOk"}));
}

TEST_F(NotificationTest, PersistentReactorsHearOpenedForModifyEvenWhileOpen) {
    const AcDbObjectId beam = addBeam(10);
    const AcDbObjectId firstNode = addNode();
    const AcDbObjectId secondNode = addNode();
    // Attached in the reverse of creation order, so the log can tell the two orders apart.
    attach(beam, secondNode);
    attach(beam, firstNode);
    takeModuleLog();

    AcDbEntity* node = nullptr;  // the reactor is itself open for write elsewhere
    ASSERT_EQ(acdbOpenAcDbEntity(node, secondNode, AcDb::kForWrite), Acad::eOk);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForWrite), Acad::eOk);
    entity->setColorIndex(1);
    entity->close();
    // Closed after the beam, so the second node is still open for write during every notice the
    // beam sends. That is why its line says "node writable=yes" while the first node's says "no".
    node->close();

    const std::string b = beam.handle().asciiText();
    // Insertion order, not creation order; notified before the change.
    EXPECT_EQ(takeModuleLog(), "openedForModify " + b +
                                   " node writable=yes notifier writable=yes\n"
                                   "openedForModify " +
                                   b +
                                   " node writable=no notifier writable=yes\n"
                                   "modified " +
                                   b + "\nmodified " + b + "\n");
    AcDbEntity* read = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(read, beam, AcDb::kForRead), Acad::eOk);
    const AcDbVoidPtrArray* reactors = read->reactors();
    ASSERT_NE(reactors, nullptr);
    ASSERT_EQ(reactors->length(), 2);
    // The array holds void pointers that stand for object ids, so each entry is turned back into
    // an id before it is compared.
    EXPECT_EQ(acdbPersistentReactorObjectId(reactors->at(0)), secondNode);
    EXPECT_EQ(acdbPersistentReactorObjectId(reactors->at(1)), firstNode);
    read->close();
}

TEST_F(NotificationTest, UpgradeAndDowngradeNotifyLikeTheOpensTheyBeginAndEnd) {
    const AcDbObjectId other = addBeam(5);
    const AcDbObjectId beam = addBeam(10);
    const AcDbObjectId node = addNode();
    attach(beam, node);
    ProbingReactor reactor(other);
    db_->addReactor(&reactor);
    takeModuleLog();
    const std::string b = beam.handle().asciiText();

    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(entity->upgradeOpen(), Acad::eOk);
    // Read before the colour is set, which shows that upgradeOpen() itself sends openedForModify,
    // with the beam already writable.
    EXPECT_EQ(takeModuleLog(), "openedForModify " + b + " node writable=no notifier writable=yes\n");
    entity->setColorIndex(2);
    // The change is told with the caller's read open in place: reactors may read, not write.
    ASSERT_EQ(entity->downgradeOpen(), Acad::eOk);
    // The beam is held for read by then, so reopening it for write is refused with
    // eWasOpenForRead. The other beam is not open at all and gives eOk.
    EXPECT_EQ(reactor.events, std::vector<std::string>{"modified " + b + " reopen=eWasOpenForRead other=eOk"});
    EXPECT_EQ(takeModuleLog(), "modified " + b + "\n");
    EXPECT_TRUE(entity->isReadEnabled());
    EXPECT_FALSE(entity->isWriteEnabled());
    EXPECT_EQ(entity->close(), Acad::eOk);
    db_->removeReactor(&reactor);
    // A write open succeeds only if the upgrade, downgrade and close above left no open behind.
    ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForWrite), Acad::eOk);
    entity->close();
}

TEST_F(NotificationTest, EraseAndUneraseReachBothKindsOfReactor) {
    // A null id is enough here: the exact list expected below holds no "modified" entry, so the id
    // is never probed.
    ProbingReactor reactor{AcDbObjectId()};
    const AcDbObjectId beam = addBeam(10);
    const AcDbObjectId node = addNode();
    attach(beam, node);
    db_->addReactor(&reactor);
    takeModuleLog();
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForWrite), Acad::eOk);
    // Both calls happen within one open. Each is told separately, although the beam ends up
    // unerased as it began.
    entity->erase();
    entity->erase(false);
    entity->close();
    db_->removeReactor(&reactor);
    const std::string b = beam.handle().asciiText();
    EXPECT_EQ(reactor.events, (std::vector<std::string>{"erased " + b + " yes", "erased " + b + " no"}));
    // Searched for rather than compared whole, since opening the beam for write also logs an
    // openedForModify line.
    EXPECT_NE(takeModuleLog().find("erased " + b + " erasing\nerased " + b + " unerasing\n"), std::string::npos);
}

// Counts its modified notices; the first one also takes a later reactor off the database.
class RemovingReactor : public AcDbDatabaseReactor {
public:
    void objectModified(const AcDbDatabase* db, const AcDbObject*) override {
        ++heard;
        // The exchange clears the pointer before the call, so later notices do not try to remove
        // the same reactor again.
        if (removes != nullptr) db->removeReactor(std::exchange(removes, nullptr));
    }
    int heard = 0;
    // Not owned; null means there is nothing to take off.
    AcDbDatabaseReactor* removes = nullptr;
};

// A reactor taken off while the others are told hears nothing more, with few reactors
// and with more than a notice keeps at hand.
TEST_F(NotificationTest, AReactorRemovedWhileOthersAreToldIsNotTold) {
    for (const std::size_t count : {2u, 12u}) {
        SCOPED_TRACE(count);
        // Created before the reactors are added, so they hear only the colour change.
        const AcDbObjectId beam = addBeam(10);
        // Sized once and not grown afterwards: the database is given the addresses of the
        // elements, which must not move.
        std::vector<RemovingReactor> reactors(count);
        // The front reactor is added first and told first, so the last one is removed before its
        // turn comes.
        reactors.front().removes = &reactors.back();
        for (RemovingReactor& reactor : reactors) db_->addReactor(&reactor);
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForWrite), Acad::eOk);
        entity->setColorIndex(3);
        entity->close();
        // Leaves out the last reactor. With 12 reactors, indexes 0 to 10 must each have heard one
        // notice and index 11 none.
        for (std::size_t i = 0; i + 1 < count; ++i) EXPECT_EQ(reactors[i].heard, 1) << i;
        EXPECT_EQ(reactors.back().heard, 0);
        // The last reactor is already off the database, so only the others are removed.
        for (std::size_t i = 0; i + 1 < count; ++i) db_->removeReactor(&reactors[i]);
    }
}

}  // namespace
