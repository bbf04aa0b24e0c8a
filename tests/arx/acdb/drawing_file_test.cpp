/*
 * Saves drawings to a temporary directory, reads them back, and checks what the file and the
 * database hold after success, refusal or failure. Objects are found again by handle after a read,
 * because ids belong to the objects that were replaced or to another database. The save guard and
 * the write observer are shared by the whole process, so whoever installs one puts the previous
 * one back. Whether a save wrote anything is judged by comparing file stamps, and what it wrote by
 * comparing the bytes with a fresh save under another name.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "acdb/database_reactor.h"
#include "acdb/document.h"
#include "acdb/drawing_file.h"
#include "acdb/host_services.h"
#include "acrx/acut.h"
#include "acdb/gi_recording_draw.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdb/save_guard.h"
#include "acdb_fixture.h"
#include "acrx/rx_class.h"
#include "acrx/dynamic_linker.h"
#include "temp_dir.h"
#include "win32/file_io.h"
#include "win32/file_stamp.h"

namespace {

using DrawingFileTest = AcDbFixture;

// Fills in the record before adding it to the table. The record stays open after the add, so both
// it and the table are closed here.
AcDbObjectId addLayer(AcDbDatabase* db, const char* name, Adesk::UInt16 color, bool off) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord();
    EXPECT_EQ(record->setName(name), Acad::eOk);
    AcCmColor c;
    c.setColorIndex(color);
    record->setColor(c);
    record->setIsOff(off);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
}

TEST_F(DrawingFileTest, SaveAndReopenKeepClassesHandlesReactorsLayersAndVisibility) {
    pv::test::TempDir dir;
    addLayer(db_.get(), "PV_主梁", 3, true);
    const AcDbObjectId beam = addBeam(12.5, "主梁1");
    const AcDbObjectId node = addNode();
    const AcDbObjectId gone = addBeam(1);
    attach(beam, node);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(entity->setLayer("PV_主梁"), Acad::eOk);
    entity->setVisibility(AcDb::kInvisible);
    entity->setColorIndex(41);
    entity->close();
    ASSERT_EQ(acdbOpenAcDbEntity(entity, gone, AcDb::kForWrite), Acad::eOk);
    entity->erase();
    entity->close();
    // Taken before the save as the reference for the reopened beam: the two must file the same
    // items, partner and name included.
    const std::vector<std::string> beamFields = recorded(beam, AcDb::kFileFiler);
    const std::string path = dir.File("main.dwg");
    ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left

    takeModuleLog();
    AcApDocument* document = nullptr;
    ASSERT_EQ(acDocManager->openDocument(path.c_str(), document), Acad::eOk);
    AcDbDatabase* reopened = document->database();
    EXPECT_EQ(takeModuleLog(), "loadDwg\n");

    AcDbObjectId beamAgain, nodeAgain, goneAgain;
    // Handles are what the file carries over, so they connect the objects of the two databases.
    ASSERT_EQ(reopened->getAcDbObjectId(beamAgain, false, beam.handle()), Acad::eOk);
    ASSERT_EQ(reopened->getAcDbObjectId(nodeAgain, false, node.handle()), Acad::eOk);
    // The erased beam was not written, so its handle means nothing in the reopened drawing.
    EXPECT_EQ(reopened->getAcDbObjectId(goneAgain, false, gone.handle()), Acad::eUnknownHandle);
    EXPECT_EQ(recorded(beamAgain, AcDb::kFileFiler), beamFields);

    ASSERT_EQ(acdbOpenAcDbEntity(entity, beamAgain, AcDb::kForRead), Acad::eOk);
    EXPECT_STREQ(entity->isA()->name(), "ArxTestBeam");
    ACHAR* layer = entity->layer();
    EXPECT_STREQ(layer, "PV_主梁");
    // The string from layer() belongs to the caller and has to be freed with acutDelString.
    acutDelString(layer);
    const AcDbObjectId beamLayer = entity->layerId();
    EXPECT_EQ(entity->visibility(), AcDb::kInvisible);
    EXPECT_EQ(entity->colorIndex(), 41);
    ASSERT_NE(entity->reactors(), nullptr);
    // The reactor must lead to the node of the reopened drawing, not to the one in the database
    // that was saved.
    EXPECT_EQ(acdbPersistentReactorObjectId(entity->reactors()->first()), nodeAgain);
    entity->close();

    AcDbLayerTableRecord* record = nullptr;
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(reopened->getLayerTable(table), Acad::eOk);
    ASSERT_EQ(table->getAt("pv_主梁", record, AcDb::kForRead), Acad::eOk);  // names ignore case
    EXPECT_EQ(beamLayer, record->objectId());  // the entity refers to the record, not only to its name
    EXPECT_EQ(record->color().colorIndex(), 3);
    EXPECT_TRUE(record->isOff());
    record->close();
    table->close();

    // Opening draws every entity; new handles continue after the saved ones.
    EXPECT_NE(reopened->lastDrawing(beamAgain), nullptr);
    // The erased beam was the last one created, so its handle is above those of the beam and node.
    // The seed stays beyond it although the beam is not in the file, and so the handle is not
    // given out again.
    EXPECT_GT(reopened->handseed().value(), gone.handle().value());

    ASSERT_EQ(acDocManager->closeDocument(document), Acad::eOk);
    EXPECT_EQ(takeModuleLog(), "unloadDwg\n");
}

TEST_F(DrawingFileTest, UnreadableFilesAreRefused) {
    pv::test::TempDir dir;
    // The false argument leaves out the default drawing, the usual way to construct a database
    // that is to be filled by readDwgFile.
    AcDbDatabase db(false);
    EXPECT_EQ(db.readDwgFile(dir.File("missing.dwg").c_str()), Acad::eFileNotFound);
    const std::string junk = dir.Write("junk.dwg", "not a drawing");
    EXPECT_EQ(db.readDwgFile(junk.c_str()), Acad::eInvalidDwgVersion);
    EXPECT_EQ(db.readDwgFile(dir.path().c_str()), Acad::eFileAccessErr);  // there, but no file to read
}

// A device, or a file past the drawing limit (sparse here: no disk is used), is refused
// before anything is read, and named with the reason on the command line.
TEST_F(DrawingFileTest, EndlessOrOversizedFilesAreRefusedUnread) {
    pv::test::TempDir dir;
    const std::string huge = dir.Write("huge.dwg", "");
    // One byte past the limit, the smallest size that must be refused.
    std::filesystem::resize_file(huge, kMaxDrawingFileBytes + 1);
    struct Case {
        std::string file;
        std::string reason;
    };
    const Case cases[] = {{"/dev/zero", "not a regular file"},
                          {huge, "larger than 1024 MiB, the most this file may hold"}};
    AcDbDatabase db(false);
    for (const Case& c : cases) {
        // The transcript is shared, so it is emptied before each case to let the message be
        // compared whole.
        AcCommandLineTranscript::instance().clear();
        EXPECT_EQ(db.readDwgFile(c.file.c_str()), Acad::eFileAccessErr) << c.file;
        EXPECT_EQ(AcCommandLineTranscript::instance().take(),
                  "\nThe drawing file \"" + c.file + "\" cannot be read: " + c.reason + ".\n");
    }
}

// Saving over a drawing keeps the file's permissions (a new file gets the usual ones).
TEST_F(DrawingFileTest, SavingOverADrawingKeepsItsPermissions) {
    pv::test::TempDir dir;
    const std::string path = dir.File("main.dwg");
    // The mask can only be read by setting another one, so it is put back on the next line.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The usual mode is 0666 without the bits of the mask: a mask of 022 gives 0644. Masking with
    // 07777 drops the file type bits that st_mode also carries.
    EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // Changes the drawing so that the second save really writes. A save with nothing new would
    // leave the file alone and prove nothing about its permissions.
    addBeam(2);
    ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// Counts append notifications, to show that a reactor is still attached after a read and that the
// read itself announces no appended objects.
struct AppendCounter : AcDbDatabaseReactor {
    void objectAppended(const AcDbDatabase*, const AcDbObject*) override { ++appended; }
    int appended = 0;
};

// The bytes with the first occurrence of from replaced by to (of the same length).
std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
    // A pattern that is not found fails the test and leaves the bytes unchanged, so a case cannot
    // quietly run on an unspoiled file.
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

// The save guard is asked before every write and told of each whole one: a refusal
// leaves the file as it was and no temporary beside it, and the database's name as it was.
TEST_F(DrawingFileTest, TheSaveGuardRefusesBeforeAByteIsWritten) {
    struct Guard : AcDbSaveGuard {
        std::string refused;
        std::vector<std::string> heard;
        // Logs the call before deciding, so a refused write shows up as a "begin" with no
        // "written" after it.
        Acad::ErrorStatus beginWrite(AcDbDatabase*, const char* fileName) override {
            heard.push_back(std::string("begin ") + fileName);
            return refused == fileName ? Acad::eNotApplicable : Acad::eOk;
        }
        void written(AcDbDatabase*, const char* fileName) override {
            heard.push_back(std::string("written ") + fileName);
        }
    } guard;
    pv::test::TempDir dir;
    addBeam(12.5, "主梁1");
    const std::string kept = dir.File("main.dwg");
    const std::string other = dir.File("other.dwg");
    ASSERT_EQ(db_->saveAs(kept.c_str()), Acad::eOk);
    const std::uintmax_t size = std::filesystem::file_size(kept);
    // The guard is a local object, so the previous one is kept here and put back below before the
    // test returns.
    AcDbSaveGuard* const before = acdbSetSaveGuard(&guard);
    guard.refused = kept;
    // Gives the refused save something to write. Without the refusal the file would gain a beam,
    // which the size check further down would notice.
    addBeam(3);
    EXPECT_EQ(db_->saveAs(kept.c_str()), kAcDbSaveRefused);
    EXPECT_EQ(db_->saveAs(other.c_str()), Acad::eOk);
    // Setting a guard returns the one it replaces, which confirms that the local guard was in
    // place until now.
    EXPECT_EQ(acdbSetSaveGuard(before), &guard);
    EXPECT_EQ(guard.heard, (std::vector<std::string>{"begin " + kept, "begin " + other, "written " + other}));
    EXPECT_EQ(std::filesystem::file_size(kept), size);
    // The two files are the kept drawing and the other one; a leftover temporary would make three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
    const ACHAR* name = nullptr;
    ASSERT_EQ(db_->getFilename(name), Acad::eOk);
    // The name follows the last save that succeeded, the one under the other name.
    EXPECT_EQ(std::string(name), other);
}

TEST_F(DrawingFileTest, AFailedReadLeavesTheDatabaseAsItWas) {
    pv::test::TempDir dir;
    // The name doubles as a marker: the spoiled body case searches the saved bytes for it.
    addBeam(4, "SPOILED");
    const std::string path = dir.File("main.dwg");
    ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
    const std::string saved = pv::test::TempDir::Read(path);
    // Since this beam is missing from the file, finding it after a read shows that the old
    // contents were not replaced.
    const AcDbObjectId kept = addBeam(9, "KEPT");  // not in the file
    AppendCounter reactor;
    db_->addReactor(&reactor);
    const AcDbObjectId modelSpace = db_->modelSpaceId();
    const AcDbHandle seed = db_->handseed();
    const std::vector<std::string> keptFields = recorded(kept, AcDb::kFileFiler);

    // The beam's name is followed by the tag of its partner handle (5); an Int8 tag (9) there spoils it.
    struct Case {
        const char* what;
        std::string bytes;
        Acad::ErrorStatus expected;
    };
    // The first case drops the last 8 bytes. The other two replace text by text of the same
    // length, so the rest of the file keeps its offsets and only the class name or the tag is
    // wrong. The length 8 in the last case covers the seven letters of the name and the one tag
    // byte after them.
    const Case cases[] = {
        {"cut short", saved.substr(0, saved.size() - 8), Acad::eFilerError},
        {"unregistered class", replaced(saved, "ArxTestBeam", "ArxTestBeaX"), Acad::eWrongObjectType},
        {"spoiled object body", replaced(saved, std::string("SPOILED\x05", 8), std::string("SPOILED\x09", 8)),
         Acad::eFilerError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string spoiled = dir.Write("spoiled.dwg", c.bytes);
        // All cases read into the same database, so a trace left by one failed read would also
        // show up in the checks of the next.
        EXPECT_EQ(db_->readDwgFile(spoiled.c_str()), c.expected);
        EXPECT_EQ(db_->modelSpaceId(), modelSpace);
        EXPECT_EQ(db_->handseed().value(), seed.value());
        const ACHAR* fileName = nullptr;
        db_->getFilename(fileName);
        // The name is still that of the earlier save and not that of the file that could not be
        // read.
        EXPECT_STREQ(fileName, path.c_str());
        AcDbObjectId found;
        ASSERT_EQ(db_->getAcDbObjectId(found, false, kept.handle()), Acad::eOk);
        EXPECT_EQ(found, kept);
        EXPECT_EQ(recorded(kept, AcDb::kFileFiler), keptFields);
    }
    addBeam(1);
    // Exactly one: the failed reads announced no objects, and the reactor is still attached to
    // hear of this beam.
    EXPECT_EQ(reactor.appended, 1);
    db_->removeReactor(&reactor);
}

TEST_F(DrawingFileTest, ReadingADrawingKeepsTheDatabaseReactors) {
    pv::test::TempDir dir;
    const AcDbHandle beam = addBeam(4).handle();  // ids of the replaced drawing do not outlive the read
    const std::string path = dir.File("main.dwg");
    ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
    const AcDbHandle unsaved = addBeam(9).handle();
    AppendCounter reactor;
    db_->addReactor(&reactor);

    ASSERT_EQ(db_->readDwgFile(path.c_str()), Acad::eOk);
    AcDbObjectId found;
    EXPECT_EQ(db_->getAcDbObjectId(found, false, beam), Acad::eOk);
    EXPECT_EQ(db_->getAcDbObjectId(found, false, unsaved), Acad::eUnknownHandle);  // the file's drawing replaced it
    addBeam(1);
    // The objects read from the file are not announced as appended, so only the beam added
    // afterwards is counted.
    EXPECT_EQ(reactor.appended, 1);
    db_->removeReactor(&reactor);
}

// Follows two documents through nested locks. Locks on one document stack up and are released one
// at a time, while a write lock on the other is refused as long as they stand.
TEST_F(DrawingFileTest, DocumentLocksNestAndExcludeOtherWriters) {
    AcApDocument *first = nullptr, *second = nullptr;
    ASSERT_EQ(acDocManager->newDocument(first), Acad::eOk);
    ASSERT_EQ(acDocManager->newDocument(second), Acad::eOk);
    // The newest document becomes the current one, and the working database follows it.
    EXPECT_EQ(acDocManager->curDocument(), second);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), second->database());
    EXPECT_EQ(acDocManager->lockDocument(first, AcAp::kWrite), Acad::eOk);
    EXPECT_EQ(acDocManager->lockDocument(first, AcAp::kRead), Acad::eOk);
    // The mode reported is that of the innermost lock, although a write lock still lies beneath
    // it.
    EXPECT_EQ(first->lockMode(), AcAp::kRead);
    EXPECT_EQ(acDocManager->lockDocument(second, AcAp::kWrite), Acad::eLockViolation);
    EXPECT_EQ(acDocManager->unlockDocument(first), Acad::eOk);
    EXPECT_EQ(acDocManager->unlockDocument(first), Acad::eOk);
    // Two locks were taken and two released, so a third release has nothing to undo.
    EXPECT_EQ(acDocManager->unlockDocument(first), Acad::eNotApplicable);
    EXPECT_EQ(acDocManager->lockDocument(second, AcAp::kWrite), Acad::eOk);
    acDocManager->unlockDocument(second);
    acDocManager->closeDocument(second);
    // Closing the current document makes the remaining one current.
    EXPECT_EQ(acDocManager->curDocument(), first);
    acDocManager->closeDocument(first);
    EXPECT_EQ(acDocManager->documentCount(), 0);
    EXPECT_EQ(takeModuleLog(), "loadDwg\nloadDwg\nunloadDwg\nunloadDwg\n");
}

}  // namespace

namespace {

// Opens the entity for write even if it already has the colour, which lets a case below have a
// write open that leaves the content the same.
void setColor(AcDbObjectId id, Adesk::UInt16 color) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->setColorIndex(color);
    entity->close();
}

void erase(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->erase();
    entity->close();
}

// Changes one bit of the file in place, half-way through it, as a failing disk or
// another writer does.
void flipBit(const std::string& path) {
    // Opening for both reading and writing keeps the existing contents; opening for output alone
    // would empty the file.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Whole division puts the offset inside the file and clear of its ends: a file of 1001 bytes
    // is changed at offset 500. Its size stays the same.
    const std::streamoff offset = static_cast<std::streamoff>(std::filesystem::file_size(path) / 2);
    file.seekg(offset);
    // The exclusive or turns over the lowest bit, so the byte always changes: 0x40 becomes 0x41
    // and the other way round.
    const char byte = static_cast<char>(file.get() ^ 1);
    // Reading moved the position on by one byte, and a file stream needs a seek between a read and
    // a write.
    file.seekp(offset);
    file.put(byte);
    ASSERT_TRUE(file.good()) << path;
}

// Another writer that changes a bit of each file a save puts in place the moment it is
// there, before the save returns.
class ChangedAsWritten : public pv::win32::WriteObserver {
public:
    // Installs itself and remembers the observer it replaces; the destructor puts that one back.
    // The object's scope is therefore exactly the time during which saves are tampered with.
    ChangedAsWritten() : previous_(pv::win32::SetWriteObserver(this)) {}
    ~ChangedAsWritten() override { pv::win32::SetWriteObserver(previous_); }
    // A copy would put the previous observer back a second time when it is destroyed, so copying
    // is ruled out.
    ChangedAsWritten(const ChangedAsWritten&) = delete;
    ChangedAsWritten& operator=(const ChangedAsWritten&) = delete;
    int BeforeWrite(const std::string&, const std::string&) override { return 0; }
    void AfterWrite(const std::string& path, const std::string&, int error) override {
        // Only a write that succeeded has put a file in place to be changed.
        if (error == 0) flipBit(path);
    }

private:
    pv::win32::WriteObserver* previous_;
};

// Fails the test unless the path is a regular file, so a case that removes the file also shows
// that the save created it again.
pv::win32::FileStamp stampOf(const std::string& path) {
    pv::win32::FileStamp stamp;
    EXPECT_EQ(pv::win32::StampOf(path, stamp), pv::win32::Stamped::kRegular) << path;
    return stamp;
}

}  // namespace

// A save over the file the database's last save wrote writes nothing while that file
// holds, to the byte, what the save would write; after anything else the file is
// written, and it reads back as the database stands.
TEST_F(DrawingFileTest, ASaveWritesOnlyWhatTheFileDoesNotHold) {
    // What happens between two saves to the same path, and whether the second save then has to
    // write the file.
    struct Case {
        const char* what;
        std::function<void(const std::string& path, AcDbObjectId beam)> between;
        bool written;
    };
    const std::vector<Case> cases = {
        {"nothing", [](const std::string&, AcDbObjectId) {}, false},
        {"a colour set as it was", [](const std::string&, AcDbObjectId beam) { setColor(beam, 41); }, false},
        {"a colour changed", [](const std::string&, AcDbObjectId beam) { setColor(beam, 7); }, true},
        {"a beam added", [this](const std::string&, AcDbObjectId) { addBeam(2); }, true},
        {"the beam erased", [](const std::string&, AcDbObjectId beam) { erase(beam); }, true},
        {"a layer added", [this](const std::string&, AcDbObjectId) { addLayer(db_.get(), "PV_檩条", 2, false); }, true},
        {"the file written over outside",
         [](const std::string& path, AcDbObjectId) { std::ofstream(path, std::ios::trunc) << "not a drawing"; }, true},
        {"the file removed", [](const std::string& path, AcDbObjectId) { std::filesystem::remove(path); }, true},
        // The same number of objects, the same next handle, every record kept: another
        // object in the file than in the drawing.
        {"the erase before the save taken back and the beam erased",
         [this](const std::string&, AcDbObjectId beam) {
             // The undo brings back the beam erased before the save, and erasing the first beam
             // instead leaves the drawing with as many objects as the file but not the same ones.
             ASSERT_EQ(db_->undo(), Acad::eOk);
             erase(beam);
         },
         true},
        {"a bit of the file changed in place", [](const std::string& path, AcDbObjectId) { flipBit(path); }, true},
        {"a bit changed by another writer the moment a save put the file in place",
         [this](const std::string& path, AcDbObjectId beam) {
             // Lives only until the end of this lambda, so the save being tested, which comes
             // after it, is not tampered with.
             const ChangedAsWritten writer;
             // Without a change the save would write nothing, and the observer would not be
             // called.
             setColor(beam, 7);
             ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
         },
         true},
        {"a save under another name",
         [this](const std::string& path, AcDbObjectId) {
             // The database's last save now went to a different file, so the save back to the
             // first path has to write.
             ASSERT_EQ(db_->saveAs((path + ".other").c_str()), Acad::eOk);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework's own setup has already run, so it is torn down first. A new drawing for
        // each case keeps objects and undo steps from leaking into the next.
        TearDown();
        SetUp();
        pv::test::TempDir dir;
        const AcDbObjectId beam = addBeam(12.5, "主梁1");
        setColor(beam, 41);
        // Another beam, saved, then erased by a command before the save the cases start
        // from: an undo brings it back.
        const AcDbObjectId other = addBeam(8, "主梁2");
        const std::string path = dir.File("main.dwg");
        ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
        db_->beginCommand("ERASE");
        erase(other);
        db_->endCommand();
        // The first save wrote both beams; this one writes the drawing with only the first. It is
        // the file and the state that the cases start from.
        ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
        const pv::win32::FileStamp before = stampOf(path);
        c.between(path, beam);
        ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
        // Where a case changes or rewrites the file itself, the stamp differs before the tested
        // save even runs. For those cases the byte comparison below is what shows that the save
        // put the right contents back.
        EXPECT_EQ(!(stampOf(path) == before), c.written);
        const ACHAR* name = nullptr;
        ASSERT_EQ(db_->getFilename(name), Acad::eOk);
        EXPECT_EQ(std::string(name), path);
        // What the file holds is what a save written anew holds.
        const std::string anew = dir.File("anew.dwg");
        // The directory is new for each case, so no file of this name exists and the save has to
        // write everything.
        ASSERT_EQ(db_->saveAs(anew.c_str()), Acad::eOk);
        EXPECT_EQ(pv::test::TempDir::Read(path), pv::test::TempDir::Read(anew));
    }
}

// A drawing read whole holds what a save of it as read writes: saved over its file
// before anything changed, nothing is written; after a change, the file is.
TEST_F(DrawingFileTest, ADrawingSavedAsReadWritesNothing) {
    pv::test::TempDir dir;
    const AcDbObjectId beam = addBeam(12.5, "主梁1");
    addNode();
    const std::string path = dir.File("main.dwg");
    ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
    const pv::win32::FileStamp saved = stampOf(path);
    AcDbDatabase reopened(false);
    ASSERT_EQ(reopened.readDwgFile(path.c_str()), Acad::eOk);
    // The reopened database has not saved anything yet, so it can skip this write only on the
    // strength of having read the file.
    ASSERT_EQ(reopened.saveAs(path.c_str()), Acad::eOk);
    EXPECT_TRUE(stampOf(path) == saved);
    AcDbObjectId beamAgain;
    // The id of beam belongs to the fixture's database; its handle finds the matching object in
    // the reopened one.
    ASSERT_EQ(reopened.getAcDbObjectId(beamAgain, false, beam.handle()), Acad::eOk);
    setColor(beamAgain, 5);
    ASSERT_EQ(reopened.saveAs(path.c_str()), Acad::eOk);
    // Shows that the skipped write above was not a save that leaves the file alone whatever the
    // drawing holds.
    EXPECT_FALSE(stampOf(path) == saved);
    const std::string anew = dir.File("anew.dwg");
    ASSERT_EQ(reopened.saveAs(anew.c_str()), Acad::eOk);
    EXPECT_EQ(pv::test::TempDir::Read(path), pv::test::TempDir::Read(anew));
}
