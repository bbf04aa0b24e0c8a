// The drawing probe's verdict covers every byte a save writes: a file with one byte
// changed anywhere does not hold the drawing, and the verdict names where it differs.

#include "file_verdict.h"

#include <gtest/gtest.h>

#include <string>

#include "PvToolbox/DbTools.h"
#include "acdb/database.h"
#include "acdb/drawing_file.h"
#include "acdb/host_services.h"
#include "acdbgeom/line.h"
#include "temp_dir.h"

namespace {

// Where the object's record lies in the image: its first byte and the byte after it.
std::pair<std::size_t, std::size_t> RecordSpan(const AcDbDrawingFileImage& image, const AcDbObjectId& id) {
    // A record stores only its end, so its beginning is the end of the one before, or the head's
    // size for the first.
    std::size_t begin = image.headSize;
    for (const AcDbDrawingFileImage::Record& record : image.records) {
        if (record.handle == id.handle()) return {begin, record.end};
        begin = record.end;
    }
    // ADD_FAILURE marks the test failed but does not stop it, so a span still has to be returned.
    ADD_FAILURE() << "no record of object " << id.handle().asciiText();
    return {0, 0};
}

}  // namespace

TEST(DrawingFileVerdict, OneByteChangedAnywhereIsCaughtAndPlaced) {
    pv::test::TempDir dir;
    AcDbDatabase db(true, true);
    // addToModelSpace is given no database, so the working one must be set while the line is
    // added; db is passed explicitly from then on.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    AcDbObjectId line;
    ASSERT_EQ(addToModelSpace(line, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0))), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    const std::string path = dir.File("main.dwg");
    ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk);
    const std::string saved = pv::test::TempDir::Read(path);
    AcDbDrawingFileImage image;
    ASSERT_EQ(acdbDrawingFileImage(&db, image), Acad::eOk);
    ASSERT_EQ(image.bytes, saved);  // what the probe holds the file to is what the save wrote
    EXPECT_EQ(drawingprobe::FileVerdict(db, path), "\"main.dwg\" holds the drawing.");

    // One container and one entity are covered, since both kinds of record must be caught by the
    // byte comparison.
    const auto [spaceBegin, spaceEnd] = RecordSpan(image, db.modelSpaceId());
    const auto [lineBegin, lineEnd] = RecordSpan(image, line);
    // The expected texts take their handles from the database, so they hold whatever handles it
    // gives out.
    const std::string spaceRecord =
        "the record of object " + db.modelSpaceId().handle().asciiText() + " (AcDbBlockTableRecord) differs";
    const std::string lineRecord = "the record of object " + line.handle().asciiText() + " (AcDbLine) differs";
    const AcDbDrawingFileImage::Record& last = image.records.back();
    struct Case {
        const char* what;
        std::string bytes;
        std::string difference;
    };
    // Each case starts from its own copy of the saved bytes. Flipping the lowest bit always yields
    // a different byte, which writing a fixed value would not ensure.
    const auto changedAt = [&saved](std::size_t at) {
        std::string bytes = saved;
        bytes[at] = static_cast<char>(bytes[at] ^ 1);
        return bytes;
    };
    // The midpoint of a span lies inside its record: 100 to 151 gives 125. The last two cases
    // change the length alone. Adding the character '\0' really lengthens the string by one, and
    // dropping the last byte makes the first missing offset fall in the last record, the same one
    // the "at the end" case names.
    const Case cases[] = {
        {"in the head", changedAt(image.headSize / 2), "its head differs"},
        {"in a container's record", changedAt((spaceBegin + spaceEnd) / 2), spaceRecord},
        {"in an entity's record", changedAt((lineBegin + lineEnd) / 2), lineRecord},
        {"at the end", changedAt(saved.size() - 1),
         "the record of object " + last.handle.asciiText() + " (" + last.className + ") differs"},
        {"a byte after the end", saved + '\0', "it holds bytes after the last record"},
        {"a byte short", saved.substr(0, saved.size() - 1),
         "it ends inside the record of object " + last.handle.asciiText() + " (" + last.className + ")"},
    };
    // The same path is rewritten for each case while db stays as it was saved, so a verdict can
    // differ only through the file's bytes; the trace names the case that failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write("main.dwg", c.bytes);
        EXPECT_EQ(drawingprobe::FileVerdict(db, path), "\"main.dwg\" does not hold the drawing: " + c.difference + ".");
    }
}
