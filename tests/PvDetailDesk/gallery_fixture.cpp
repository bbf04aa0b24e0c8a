/*
 * Writes small drawings and slide libraries and reads them back, telling their contents apart by
 * line length. The writers take pairs of name and length and the readers return pairs of the same
 * form, so tests can compare files with plain lists. MakeGallery puts a copy of the equipment
 * library and, on request, such files into one folder, all of them named by the holder's key.
 */
#include "gallery_fixture.h"

#include <gtest/gtest.h>

#include "acdb/block_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"

namespace fs = std::filesystem;

namespace gallerytest {

pv::slide::Slide LineSlide(int length) {
    pv::slide::Slide slide;
    slide.width = 100;
    slide.height = 100;
    // The length goes into x2, the field LineLength reads back, and has to fit 16 bits.
    slide.vectors = {{0, 0, static_cast<std::int16_t>(length), 0, 7}};
    return slide;
}

int LineLength(const CSldFileData& slide) { return slide.IsBlank() ? -1 : slide.Slide().vectors[0].x2; }

void WriteLibrary(const std::string& path, const std::vector<std::pair<std::string, int>>& slides) {
    CSlbFileData library;
    for (const auto& [name, length] : slides) {
        auto* slide = new CSldFileData;
        slide->SetName(name.c_str());
        slide->SetSlide(LineSlide(length));
        library.AddSldData(slide);
    }
    // A failed ASSERT returns from this helper only; the calling test is marked failed but runs
    // on.
    ASSERT_TRUE(library.SaveAs(path.c_str()));
}

std::vector<std::pair<std::string, int>> ReadLibrary(const std::string& path) {
    CSlbFileData library;
    library.ReadSlb(path.c_str());
    std::vector<std::pair<std::string, int>> slides;
    for (const CSldFileData* slide : library.GetSlbData())
        slides.emplace_back(slide->GetName().GetString(), LineLength(*slide));
    return slides;
}

void WriteDrawing(const std::string& path, const std::vector<std::pair<std::string, int>>& blocks) {
    // The first argument builds a default drawing, so there is a block table to add to.
    // ReadDrawingBlocks passes false, because readDwgFile fills its database.
    AcDbDatabase db(true, true);
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    for (const auto& [name, length] : blocks) {
        auto* record = new AcDbBlockTableRecord;
        record->setName(name.c_str());
        // The record joins the table before it gets its line, so the line is appended to a record
        // that already belongs to the database.
        ASSERT_EQ(table->add(record), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(length, 0, 0));
        record->appendAcDbEntity(line);
        line->close();
        record->close();
    }
    table->close();
    ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk);
}

std::vector<std::pair<std::string, int>> ReadDrawingBlocks(const std::string& path) {
    std::vector<std::pair<std::string, int>> blocks;
    AcDbDatabase db(false, true);
    if (db.readDwgFile(path.c_str()) != Acad::eOk) return blocks;
    AcDbBlockTable* table = nullptr;
    if (db.getBlockTable(table, AcDb::kForRead) != Acad::eOk) return blocks;
    AcDbBlockTableIterator* it = nullptr;
    table->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbBlockTableRecord* record = nullptr;
        if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
        // Names starting with "*" are layout blocks such as *Model_Space.
        if (record->name().front() != '*') {
            // Stays -1 when the block holds no line: entities of another class fail to open as
            // AcDbLine and are skipped.
            int end = -1;
            for (const AcDbObjectId& id : record->entityIds()) {
                AcDbLine* line = nullptr;
                if (acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk) continue;
                end = static_cast<int>(line->endPoint().x);
                line->close();
                break;
            }
            blocks.emplace_back(record->name(), end);
        }
        record->close();
    }
    delete it;
    table->close();
    return blocks;
}

std::string MakeGallery(const pv::test::TempDir& dir, const std::string& name, bool files) {
    const fs::path folder = dir.path() / name;
    fs::create_directories(folder);
    // copy_file throws when the target exists, so a gallery name can be used once per temporary
    // folder.
    fs::copy_file(PV_EQUIPMENT_LIBRARY, folder / "PvSteelEquipment.equ");
    if (files) {
        const std::string key = (folder / kHolderKey.GetString()).string();
        // Index 4 has no block 4@1 here, although the 3D library below has a slide for it.
        WriteDrawing(key + ".dwg", {{"2@0", 20}, {"2@1", 21}, {"4@0", 40}});
        WriteLibrary(key + "@2d.slb", {{"2", 20}, {"4", 40}});
        WriteLibrary(key + "@3d.slb", {{"2", 21}, {"4", 41}});
    }
    return folder.string();
}

CString Slash(const std::string& folder) { return CString((folder + "/").c_str()); }

}  // namespace gallerytest
