/*
 * Checks how block references in a drawing are flattened into plain entities, and how the drawing
 * of an equipment type gains, loses and hands on its blocks. The flattening test builds a
 * database, runs the change and reads model space back as simple records. The other tests load a
 * generated gallery from a temporary folder, work on it through a files object and reread the
 * files from disk, telling blocks and slides apart by a number such as the length of their line. A
 * recording message sink collects error texts, so a test can also check that nothing was reported.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PvDetailDesk/EntsToblock.h"
#include "PvDetailDesk/EquipTypeFiles.h"
#include "acdb/block_table.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/attribute.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/line.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "gallery_fixture.h"
#include "win32/message_sink.h"

using namespace gallerytest;
using Named = std::vector<std::pair<std::string, int>>;

namespace {

// The database owns the record and the entities once they are added, so they are closed here and
// not deleted. The record stays open for writing after its table is closed, because the entities
// are appended to it last. An empty list gives a block without content.
AcDbObjectId AddBlock(AcDbDatabase& db, const char* name, std::vector<AcDbEntity*> entities) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord;
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    table->close();
    for (AcDbEntity* entity : entities) {
        record->appendAcDbEntity(entity);
        entity->close();
    }
    record->close();
    return id;
}

// Takes an entity that is in no database yet and leaves it closed, so a caller that wants to
// change it afterwards must reopen it by the returned id.
AcDbObjectId AddToModel(AcDbDatabase& db, AcDbEntity* entity) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    space->close();
    return id;
}

struct Flat {
    std::string kind;
    std::string layer;
    int color;
    AcGePoint3d start, end;  // a line's ends; a text's position twice
    std::string text;
};

// Copies what the tests compare into plain values, in model space order, so nothing is left open
// when the checks run. An entity that does not open is skipped and shows up as a wrong count.
std::vector<Flat> ModelSpace(AcDbDatabase& db) {
    std::vector<Flat> flat;
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        Flat item;
        item.kind = entity->isA()->name();
        ACHAR* layer = entity->layer();
        item.layer = layer;
        // layer() hands out a string that the caller must free, so it goes only after the item
        // holds its own copy.
        acutDelString(layer);
        item.color = entity->colorIndex();
        if (const auto* line = AcDbLine::cast(entity)) item.start = line->startPoint(), item.end = line->endPoint();
        if (const auto* text = AcDbText::cast(entity)) {
            item.start = item.end = text->position();
            item.text = text->textStringConst();
        }
        flat.push_back(item);
        entity->close();
    }
    space->close();
    return flat;
}

// A turn by pi / 2 is not exact in floating point, so points are compared with a tolerance.
bool Near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-9; }

}  // namespace

TEST(BlockFlattening, NestedReferencesBecomePlainEntitiesAndVisibleAttributesTexts) {
    AcDbDatabase db(true, true);
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    // The layer has to exist before setLayer can put the empty reference on it further down.
    auto* pipes = new AcDbLayerTableRecord;
    pipes->setName("PIPE");
    layers->add(pipes);
    pipes->close();
    layers->close();

    const AcDbObjectId inner = AddBlock(db, "INNER", {new AcDbLine({0, 0, 0}, {1, 0, 0})});
    const AcDbObjectId outer = AddBlock(db, "OUTER",
                                        {new AcDbLine({0, 0, 0}, {0, 2, 0}), new AcDbBlockReference({10, 0, 0}, inner),
                                         new AcDbAttributeDefinition({0, 0, 0}, "", "TAG", "Tag?")});
    const AcDbObjectId empty = AddBlock(db, "EMPTY", {});
    auto* reference = new AcDbBlockReference({100, 0, 0}, outer);
    reference->setRotation(std::numbers::pi / 2);
    // Three attributes cover three cases: "P-1" is visible and becomes a text, the second is
    // invisible and the third is blank, and neither of those leaves an entity.
    reference->appendAttribute(new AcDbAttribute({100, 5, 0}, "P-1", "TAG", AcDbObjectId::kNull, 3.0));
    auto* hidden = new AcDbAttribute({100, 6, 0}, "secret", "NOTE");
    hidden->setInvisible(true);
    reference->appendAttribute(hidden);
    reference->appendAttribute(new AcDbAttribute({100, 7, 0}, "", "EMPTY"));
    AddToModel(db, reference);
    auto* nothing = new AcDbBlockReference({0, 0, 0}, empty);
    const AcDbObjectId stays = AddToModel(db, nothing);
    AcDbEntity* opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, stays, AcDb::kForWrite), Acad::eOk);
    // Moved off layer "0" so that the later check shows the layer being reset even on a reference
    // that is kept.
    opened->setLayer("PIPE");
    opened->close();

    ASSERT_TRUE(CEntsToblock::ChangeTempDb(&db));
    EXPECT_FALSE(CEntsToblock::ChangeTempDb(nullptr));
    const std::vector<Flat> flat = ModelSpace(db);
    // What remains is the empty reference, two lines and one text; the attribute definition leaves
    // nothing. The empty reference was added second but comes first, because the outer reference
    // is gone and its parts follow what stayed.
    ASSERT_EQ(flat.size(), 4u);
    EXPECT_EQ(flat[0].kind, "AcDbBlockReference");  // the empty one stays, on layer "0"
    EXPECT_EQ(flat[0].layer, "0");
    // The outer line, turned a quarter: (0,0)-(0,2) becomes (100,0)-(98,0).
    EXPECT_EQ(flat[1].kind, "AcDbLine");
    EXPECT_TRUE(Near(flat[1].end, {98, 0, 0}));
    // The nested line, placed by the inner reference at (10,0), then by the outer one.
    EXPECT_TRUE(Near(flat[2].start, {100, 10, 0}));
    // The inner end (1,0) becomes (11,0) in the outer block, turns to (0,11) and lands at
    // (100,11).
    EXPECT_TRUE(Near(flat[2].end, {100, 11, 0}));
    EXPECT_EQ(flat[3].kind, "AcDbText");
    EXPECT_EQ(flat[3].text, "P-1");
    // An attribute already holds its position in model space, so the reference's offset and turn
    // must not be applied to it again.
    EXPECT_TRUE(Near(flat[3].start, {100, 5, 0}));
    for (std::size_t i = 1; i < flat.size(); ++i) {
        EXPECT_EQ(flat[i].layer, "0");
        // Color index 256 stands for "by layer".
        EXPECT_EQ(flat[i].color, 256);
    }
}

namespace {

class TypeBlocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = Slash(MakeGallery(dir_, "g", true));
        files_.LoadType(kHolderKey, folder_);
    }

    std::string Drawing() const { return files_.DrawingPath().GetString(); }

    // Members are destroyed in reverse order: the scope goes before the sink it installs, and the
    // folder goes last, after the objects that use its files.
    pv::test::TempDir dir_;
    CString folder_;
    CEquipTypeFiles files_;
    pv::ui::RecordingMessageSink sink_;
    pv::ui::ScopedMessageSink scope_{sink_};
};

}  // namespace

TEST_F(TypeBlocksTest, DeletingNeedsBothBlocksAndTakesTheSlidesAlong) {
    // The whole file contents are kept, so a refused delete must leave both files unchanged, not
    // merely the same blocks in them.
    const std::string drawing = pv::test::TempDir::Read(Drawing());
    const std::string slides = pv::test::TempDir::Read(files_.Slides2dPath().GetString());
    EXPECT_EQ(files_.DeleteBlkDef("4"), -1);  // no "4@1"
    EXPECT_EQ(files_.DeleteBlkDef("7"), -1);
    EXPECT_EQ(pv::test::TempDir::Read(Drawing()), drawing);
    EXPECT_EQ(pv::test::TempDir::Read(files_.Slides2dPath().GetString()), slides);

    // Index "2" has "2@0" and "2@1", so both go, together with slide "2" of the 2D and the 3D
    // library, while everything of "4" stays.
    EXPECT_EQ(files_.DeleteBlkDef("2"), 1);
    EXPECT_EQ(ReadDrawingBlocks(Drawing()), (Named{{"4@0", 40}}));
    EXPECT_EQ(ReadLibrary(files_.Slides2dPath().GetString()), (Named{{"4", 40}}));
    EXPECT_EQ(ReadLibrary(files_.Slides3dPath().GetString()), (Named{{"4", 41}}));
    EXPECT_TRUE(sink_.Texts().empty());

    // Type "9" has no drawing to open, which is reported; the refusals above, for lack of blocks,
    // stayed silent.
    CEquipTypeFiles missing;
    missing.SetType("9", folder_);
    EXPECT_EQ(missing.DeleteBlkDef("2"), -1);
    EXPECT_EQ(sink_.Texts(), std::vector<std::string>{"DeleteBlkDef open dwgfile error!"});
}

TEST_F(TypeBlocksTest, ATemplateBecomesBothBlocksOfNewEquipment) {
    const std::string templatePath = dir_.File("SldTemp.dwg");
    {
        // The scope ends the template's database before its file is used. The line of length 55
        // marks the template, so "9@0" and "9@1" must both measure 55.
        AcDbDatabase shape(true, true);
        AddToModel(shape, new AcDbLine({0, 0, 0}, {55, 0, 0}));
        ASSERT_EQ(shape.saveAs(templatePath.c_str()), Acad::eOk);
    }
    EXPECT_EQ(files_.CreateTempBlkDef(templatePath.c_str(), "9"), 0);
    EXPECT_EQ(ReadDrawingBlocks(Drawing()), (Named{{"2@0", 20}, {"2@1", 21}, {"4@0", 40}, {"9@0", 55}, {"9@1", 55}}));

    EXPECT_EQ(files_.CreateTempBlkDef(dir_.File("none.dwg").c_str(), "10"), -1);
    CEquipTypeFiles made;
    ASSERT_TRUE(made.CreateType("5", folder_));
    EXPECT_EQ(ReadDrawingBlocks(made.DrawingPath().GetString()), Named{});
    // With the new type's drawing gone, the template opens but the target does not, which gives
    // the second message instead of the first.
    std::filesystem::remove(made.DrawingPath().GetString());
    EXPECT_EQ(made.CreateTempBlkDef(templatePath.c_str(), "1"), -1);
    EXPECT_EQ(sink_.Texts(), (std::vector<std::string>{"CreateTempBlkDef pSourDb open dwgfile error!",
                                                       "CreateTempBlkDef pDeDb open dwgfile error!"}));
    EXPECT_FALSE(made.CreateTypeDrawing(""));
}

TEST_F(TypeBlocksTest, EquipmentIsInsertedUnderItsKeyAndIndex) {
    AcDbDatabase floor(true, true);
    // A block's name in the target joins type key, equipment index and suffix: key 1$1$1 and index
    // 2 give "1$1$1$2@0" and "1$1$1$2@1". Equipment 4 has only its "@0" block, and inserting it
    // raises no message.
    files_.InsertBlock("2", kHolderKey, &floor);
    files_.InsertBlock("4", kHolderKey, &floor);
    const std::string path = dir_.File("floor.dwg");
    files_.InsertBlockAndSave("2", kHolderKey, &floor, path.c_str());  // again: redefined, not doubled
    EXPECT_EQ(ReadDrawingBlocks(path), (Named{{"1$1$1$2@0", 20}, {"1$1$1$2@1", 21}, {"1$1$1$4@0", 40}}));
    EXPECT_TRUE(sink_.Texts().empty());
}
