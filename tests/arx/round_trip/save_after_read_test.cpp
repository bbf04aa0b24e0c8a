// Saving a drawing that was read from a file or saved before: the save skips its check
// that an object reads back for bytes already found to, and nothing else. These tests
// hold the file to what every object files now (edited, added, erased, and objects whose
// bytes change through another object, a layer renamed), and hold the check to an object
// read from a file and then changed to a value that cannot be read back.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/layer_table.h"
#include "acdb/memory_filer.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acge/matrix3d.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "temp_dir.h"

namespace {

// Lines in model space, the even ones on layer "Beams".
void AddLines(AcDbDatabase& db, int count) {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* beams = new AcDbLayerTableRecord();
    ASSERT_EQ(beams->setName("Beams"), Acad::eOk);
    ASSERT_EQ(layers->add(beams), Acad::eOk);
    beams->close();
    layers->close();
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    for (int i = 0; i < count; ++i) {
        auto* line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 10, 0));
        ASSERT_EQ(space->appendAcDbEntity(line), Acad::eOk);
        if (i % 2 == 0) {
            ASSERT_EQ(line->setLayer("Beams"), Acad::eOk);
        }
        line->close();
    }
    space->close();
}

// Every live object's class and file bytes by handle: what a save that files every object
// anew writes for it.
std::map<Adesk::UInt64, std::string> FiledObjects(AcDbDatabase& db) {
    std::map<Adesk::UInt64, std::string> filed;
    for (Adesk::UInt64 handle = 1; handle < db.handseed().value(); ++handle) {
        AcDbObjectId id;
        if (db.getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk) continue;
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) continue;  // erased
        AcDbMemoryFiler filer(AcDb::kFileFiler, &db);
        EXPECT_EQ(object->dwgOut(&filer), Acad::eOk);
        filed[handle] = std::string(object->isA()->name()) + '|' + filer.buffer();
        object->close();
    }
    return filed;
}

AcDbLine* OpenLine(AcDbDatabase& db, int index, AcDb::OpenMode mode) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    const AcDbObjectId id = space->entityIds().at(static_cast<std::size_t>(index));
    space->close();
    AcDbLine* line = nullptr;
    EXPECT_EQ(acdbOpenObject(line, id, mode), Acad::eOk);
    return line;
}

// The objects' records of a drawing file, in file order: each one's class name, handle
// and bytes as FiledObjects gives them.
std::vector<std::pair<Adesk::UInt64, std::string>> FileRecords(const std::string& path) {
    AcDbMemoryFiler in;
    in.setBuffer(pv::test::TempDir::Read(path));
    ACHAR* text = nullptr;
    auto skipString = [&in, &text] {
        in.readString(&text);
        acutDelString(text);
    };
    skipString();
    Adesk::UInt32 version = 0;
    Adesk::UInt64 seed = 0;
    Adesk::Int32 count = 0, number = 0;
    in.readUInt32(&version);
    in.readUInt64(&seed);
    in.readInt32(&count);
    std::vector<std::string> classes;
    for (Adesk::Int32 i = 0; i < count; ++i) {
        in.readString(&text);
        classes.emplace_back(text != nullptr ? text : "");
        acutDelString(text);
        skipString();
        skipString();
        for (int j = 0; j < 3; ++j) in.readInt32(&number);
    }
    AcDbHandle handle, owner;
    for (int i = 0; i < 11; ++i) in.readAcDbHandle(&handle);  // the roots, the view table last
    in.readInt32(&count);
    std::vector<std::pair<Adesk::UInt64, std::string>> records;
    for (Adesk::Int32 i = 0; i < count && in.filerStatus() == Acad::eOk; ++i) {
        Adesk::UInt64 size = 0;
        in.readInt32(&number);
        in.readAcDbHandle(&handle);
        in.readAcDbHandle(&owner);
        in.readUInt64(&size);
        std::string bytes(size, '\0');
        in.readBytes(bytes.data(), size);
        records.emplace_back(handle.value(), classes.at(static_cast<std::size_t>(number)) + '|' + bytes);
    }
    EXPECT_EQ(in.filerStatus(), Acad::eOk);
    EXPECT_TRUE(in.atEnd());
    return records;
}

}  // namespace

TEST(SaveAfterRead, TheFileHoldsWhatEveryObjectFilesNow) {
    pv::test::TempDir dir;
    const std::string first = dir.File("first.dwg"), unchanged = dir.File("unchanged.dwg");
    const std::string edited = dir.File("edited.dwg"), again = dir.File("again.dwg");
    {
        AcDbDatabase made;
        AddLines(made, 8);
        ASSERT_EQ(made.saveAs(first.c_str()), Acad::eOk);
    }
    AcDbDatabase db(false);
    ASSERT_EQ(db.readDwgFile(first.c_str()), Acad::eOk);
    // Unchanged since the read: the same file, byte for byte, and again once saved.
    ASSERT_EQ(db.saveAs(unchanged.c_str()), Acad::eOk);
    EXPECT_TRUE(pv::test::TempDir::Read(first) == pv::test::TempDir::Read(unchanged));
    ASSERT_EQ(db.saveAs(unchanged.c_str()), Acad::eOk);
    EXPECT_TRUE(pv::test::TempDir::Read(first) == pv::test::TempDir::Read(unchanged));

    // One line moved, one erased, one added, and the layer of the even lines renamed: their
    // bytes name the layer, though none of them was opened.
    AcDbLine* line = OpenLine(db, 1, AcDb::kForWrite);
    ASSERT_EQ(line->setEndPoint(AcGePoint3d(1, 20, 0)), Acad::eOk);
    line->close();
    line = OpenLine(db, 3, AcDb::kForWrite);
    ASSERT_EQ(line->erase(), Acad::eOk);
    line->close();
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* added = new AcDbLine(AcGePoint3d(0, 0, 5), AcGePoint3d(3, 4, 5));
    ASSERT_EQ(space->appendAcDbEntity(added), Acad::eOk);
    added->close();
    space->close();
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* beams = nullptr;
    ASSERT_EQ(layers->getAt("Beams", beams, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(beams->setName("Girders"), Acad::eOk);
    beams->close();
    layers->close();

    // The file holds, in creation order, exactly what every live object files now: what a
    // save that checked every object again would write.
    const std::map<Adesk::UInt64, std::string> expected = FiledObjects(db);
    ASSERT_EQ(db.saveAs(edited.c_str()), Acad::eOk);
    const auto records = FileRecords(edited);
    ASSERT_EQ(records.size(), expected.size());
    auto next = expected.begin();
    for (const auto& [handle, bytes] : records) {
        EXPECT_EQ(handle, next->first);
        EXPECT_TRUE(bytes == next->second) << handle;
        ++next;
    }
    // It reopens with the changes (the erased line gone, the layer's new name on the even
    // lines), and the reopened drawing saved again holds the same objects.
    AcDbDatabase reopened(false);
    ASSERT_EQ(reopened.readDwgFile(edited.c_str()), Acad::eOk);
    const std::map<Adesk::UInt64, std::string> read = FiledObjects(reopened);
    EXPECT_EQ(read.size(), expected.size());
    for (int index : {0, 1}) {
        line = OpenLine(reopened, index, AcDb::kForRead);
        ACHAR* layer = line->layer();
        EXPECT_STREQ(layer, index == 0 ? "Girders" : "0");
        acutDelString(layer);
        if (index == 1) {
            EXPECT_EQ(line->endPoint(), AcGePoint3d(1, 20, 0));
        }
        line->close();
    }
    ASSERT_EQ(reopened.saveAs(again.c_str()), Acad::eOk);
    AcDbDatabase reread(false);
    ASSERT_EQ(reread.readDwgFile(again.c_str()), Acad::eOk);
    EXPECT_EQ(FiledObjects(reread), read);
}

// A line read from a file and then moved beyond the largest number (its own transform,
// which no host command calls unchecked) no longer files the bytes that were read: the
// save checks it, refuses, and leaves the file as it was.
TEST(SaveAfterRead, AnObjectChangedSinceTheReadIsCheckedAgain) {
    pv::test::TempDir dir;
    const std::string path = dir.File("kept.dwg");
    {
        AcDbDatabase made;
        AddLines(made, 3);
        AcDbLine* line = OpenLine(made, 2, AcDb::kForWrite);
        ASSERT_EQ(line->setStartPoint(AcGePoint3d(std::numeric_limits<double>::max(), 0, 0)), Acad::eOk);
        line->close();
        ASSERT_EQ(made.saveAs(path.c_str()), Acad::eOk);
    }
    const std::string saved = pv::test::TempDir::Read(path);
    AcDbDatabase db(false);
    ASSERT_EQ(db.readDwgFile(path.c_str()), Acad::eOk);
    AcDbLine* line = OpenLine(db, 2, AcDb::kForWrite);
    AcGeMatrix3d far;
    far.setToTranslation(AcGeVector3d(std::numeric_limits<double>::max(), 0, 0));
    ASSERT_EQ(line->transformBy(far), Acad::eOk);
    line->close();
    EXPECT_EQ(db.saveAs(path.c_str()), Acad::eDwgObjectImproperlyRead);
    EXPECT_TRUE(pv::test::TempDir::Read(path) == saved);
}
