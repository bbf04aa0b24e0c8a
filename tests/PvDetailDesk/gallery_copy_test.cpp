#include <gtest/gtest.h>

#include "PackWrap/PackWrap.h"
#include "PvDetailData/EquipmentData.h"
#include "PvDetailData/ReadEqu.h"
#include "PvDetailDesk/GalleryCopy.h"
#include "PvDetailDesk/GalleryFiles.h"
#include "PvJointSchema/NodeTypeDesc.h"
#include "gallery_fixture.h"
#include "win32/message_sink.h"

namespace fs = std::filesystem;
using namespace gallerytest;
using Named = std::vector<std::pair<std::string, int>>;

namespace {

std::vector<std::pair<std::string, std::string>> Equipment(const CString& path) {
    ObjArrayPtr<EQUIPMENT::InfoStruct> records;
    CIEquipmentData::GetAllEquipment(path, records);
    std::vector<std::pair<std::string, std::string>> listed;
    for (const EQUIPMENT::InfoStruct* record : records)
        listed.emplace_back(record->m_strNodeName.GetString(), record->m_strNodeIndex.GetString());
    return listed;
}

// A source gallery with files and a project gallery without, the project's library open.
class GalleryCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        source_ = MakeGallery(dir_, "source", true);
        target_ = MakeGallery(dir_, "project", false);
        ASSERT_TRUE(library_.Open((source_ + "/PvSteelEquipment.equ").c_str()));
        ASSERT_TRUE(CIEquipmentData::Open((target_ + "/PvSteelEquipment.equ").c_str()));
    }

    std::string Target(const std::string& name) const { return target_ + "/" + name; }

    pv::test::TempDir dir_;
    std::string source_, target_;
    CReadEqu library_;
    pv::ui::RecordingMessageSink sink_;
    pv::ui::ScopedMessageSink scope_{sink_};
};

}  // namespace

TEST_F(GalleryCopyTest, CopiedEquipmentBringsItsBlocksAndSlidesUnderItsNewIndexes) {
    ASSERT_TRUE(gallery::CopyTypeInto(Slash(target_), source_.c_str(), kHolder, library_));
    // The project holder already listed LD5 (2) and LD10 (4); the copies get new
    // names and indexes.
    const auto listed = Equipment(kHolder);
    ASSERT_EQ(listed.size(), 4u);
    const std::string ld5 = listed[2].second, ld10 = listed[3].second;
    EXPECT_NE(ld5, "2");
    EXPECT_NE(ld10, "4");
    EXPECT_EQ(ReadDrawingBlocks(Target("1$1$1.dwg")), (Named{{ld5 + "@0", 20}, {ld5 + "@1", 21}, {ld10 + "@0", 40}}));
    // Slide i belongs to equipment i: the holder's own equipment had no slides.
    EXPECT_EQ(ReadLibrary(Target("1$1$1@2d.slb")), (Named{{"2", -1}, {"4", -1}, {ld5, 20}, {ld10, 40}}));
    EXPECT_EQ(ReadLibrary(Target("1$1$1@3d.slb")), (Named{{"2", -1}, {"4", -1}, {ld5, 21}, {ld10, 41}}));
    // The project library was saved with the new equipment.
    CReadEqu saved;
    ASSERT_TRUE(saved.Open(Target("PvSteelEquipment.equ").c_str()));
    EXPECT_EQ(saved.GetIndexPath(kHolder + "\\" + listed[3].first), "1\\1\\1\\" + CString(ld10.c_str()));
    EXPECT_TRUE(sink_.Texts().empty());
}

TEST_F(GalleryCopyTest, APathEitherLibraryDoesNotKnowIsRefused) {
    EXPECT_FALSE(gallery::CopyTypeInto(Slash(target_), source_.c_str(), "钢结构设备\\没有", library_));
    EXPECT_EQ(gallery::AddTypeInto(Slash(target_), source_.c_str(), "钢结构设备\\没有", library_), "");
    for (const char* ending : {".dwg", "@2d.slb", "@3d.slb"}) EXPECT_FALSE(fs::exists(Target(ending))) << ending;
    EXPECT_EQ(Equipment(kHolder).size(), 2u);
}

TEST_F(GalleryCopyTest, AnAddedTypeTakesTheUniqueNameAndItsFilesThatNamesKey) {
    const CString added = gallery::AddTypeInto(Slash(target_), source_.c_str(), kHolder, library_);
    ASSERT_FALSE(added.IsEmpty());
    EXPECT_NE(added, "单梁吊车");
    const CString path = "钢结构设备\\吊车\\" + added;
    const CString key = gallery::NameToFileKey(path);
    ASSERT_FALSE(key.IsEmpty());
    ASSERT_NE(key, kHolderKey);
    const auto listed = Equipment(path);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(ReadDrawingBlocks(Target(std::string(key.GetString()) + ".dwg")).size(), 3u);
    EXPECT_EQ(ReadLibrary(Target(std::string(key.GetString()) + "@2d.slb")),
              (Named{{listed[0].second, 20}, {listed[1].second, 40}}));
    EXPECT_FALSE(fs::exists(Target("1$1$1.dwg")));
}

// Connection placement reads a record's node description: a copied record brings it.
TEST_F(GalleryCopyTest, CopiedEquipmentBringsItsNodeDescription) {
    ASSERT_TRUE(gallery::CopyTypeInto(Slash(target_), source_.c_str(), kHolder, library_));
    const auto listed = Equipment(kHolder);
    ASSERT_EQ(listed.size(), 4u);
    CNodeTypeDesc* copied = CIEquipmentData::GetLibNodeTypeDesc(kHolder + "\\" + listed[2].first.c_str(), true);
    ASSERT_NE(copied, nullptr) << "the copy of LD5";
    EXPECT_EQ(copied->GetNodeName(), "梁端节点");
    EXPECT_EQ(copied->GetChildCount(), 5);
    EXPECT_EQ(CIEquipmentData::GetLibNodeTypeDesc(kHolder + "\\" + listed[3].first.c_str(), true), nullptr)
        << "LD10 had none";
    EXPECT_NE(library_.GetLibNodeTypeDesc(kHolder + "\\LD5", true), nullptr) << "the source keeps its own";
    CReadEqu saved;
    ASSERT_TRUE(saved.Open(Target("PvSteelEquipment.equ").c_str()));
    EXPECT_NE(saved.GetLibNodeTypeDesc(kHolder + "\\" + listed[2].first.c_str(), true), nullptr);
}

// A project holder that lists equipment without its drawing (an older project's type)
// gets the source's blocks and slides of the equipment both list, and for one renamed
// since those of the source's equipment at its place, under the project's indexes; its
// equipment is not listed twice, and a holder with its drawing is left alone.
TEST_F(GalleryCopyTest, AHolderWithoutItsDrawingGetsItsFilesBack) {
    ASSERT_TRUE(CIEquipmentData::ReSetName(kHolder + "\\LD10", "LD11"));
    ASSERT_TRUE(gallery::RestoreHolderFiles(Slash(target_), source_.c_str(), kHolder, kHolder, library_));
    EXPECT_EQ(Equipment(kHolder), (std::vector<std::pair<std::string, std::string>>{{"LD5", "2"}, {"LD11", "4"}}));
    EXPECT_EQ(ReadDrawingBlocks(Target("1$1$1.dwg")), (Named{{"2@0", 20}, {"2@1", 21}, {"4@0", 40}}));
    EXPECT_EQ(ReadLibrary(Target("1$1$1@2d.slb")), (Named{{"2", 20}, {"4", 40}}));
    EXPECT_EQ(ReadLibrary(Target("1$1$1@3d.slb")), (Named{{"2", 21}, {"4", 41}}));
    EXPECT_FALSE(gallery::RestoreHolderFiles(Slash(target_), source_.c_str(), kHolder, kHolder, library_));
    EXPECT_TRUE(sink_.Texts().empty());
}

TEST_F(GalleryCopyTest, RecordBlocksCopyWhatTheSourceHasAndAlwaysSaveTheTarget) {
    WriteDrawing(Target("t.dwg"), {{"9@1", 90}});
    gallery::CopyRecordBlocks("4", "7", (source_ + "/1$1$1.dwg").c_str(), Target("t.dwg").c_str());
    EXPECT_EQ(ReadDrawingBlocks(Target("t.dwg")), (Named{{"9@1", 90}, {"7@0", 40}}));

    gallery::CopyRecordBlocks("2", "8", Target("none.dwg").c_str(), Target("t.dwg").c_str());
    gallery::CopyRecordBlocks("2", "8", (source_ + "/1$1$1.dwg").c_str(), Target("none.dwg").c_str());
    EXPECT_EQ(sink_.Texts(), (std::vector<std::string>{"InsertBlock open dwgfile error!", "open Aimdwgfile error!"}));
    EXPECT_EQ(sink_.Requests()[0].caption, "Parvexsoft");
    EXPECT_FALSE(fs::exists(Target("none.dwg")));
    EXPECT_EQ(ReadDrawingBlocks(Target("t.dwg")).size(), 2u);
}

TEST(GalleryRefresh, TheSystemGalleryReplacesTheProjectsAndTheOldOneIsKept) {
    pv::test::TempDir dir;
    const fs::path system = dir.path() / "sys", project = dir.path() / "prj", equipment = dir.path() / "equ";
    for (const fs::path& folder : {system, project, equipment / "sub"}) fs::create_directories(folder);
    const fs::path packing = dir.path() / "packing";
    fs::create_directories(packing);
    dir.Write("packing/PvSteelEquipment.equ", "system library");
    ASSERT_TRUE(CPvAzZip::PvAzZip(packing.string().c_str(), (system / "equipment.Zpf").string().c_str()));
    dir.Write("prj/equipment.Zpf", "the project's packed gallery");
    dir.Write("equ/1$1.dwg", "project drawing");

    gallery::RefreshGallery({system.string().c_str(), project.string().c_str(), equipment.string().c_str()});
    EXPECT_EQ(pv::test::TempDir::Read((project / "temp.Zpf").string()), "the project's packed gallery");
    EXPECT_EQ(pv::test::TempDir::Read((project / "equipment.Zpf").string()),
              pv::test::TempDir::Read((system / "equipment.Zpf").string()));
    EXPECT_EQ(pv::test::TempDir::Read((equipment / "PvSteelEquipment.equ").string()), "system library");
    EXPECT_FALSE(fs::exists(equipment / "1$1.dwg"));
    EXPECT_TRUE(fs::is_directory(equipment / "sub"));  // a folder is not deleted as a file
}

TEST(GalleryRefresh, TheKeptGalleryHoldsTheEditsSinceTheLastProjectSave) {
    pv::test::TempDir dir;
    const fs::path system = dir.path() / "sys", project = dir.path() / "prj", equipment = dir.path() / "equ";
    for (const fs::path& folder : {system, project, equipment}) fs::create_directories(folder);
    dir.Write("sys/equipment.Zpf", "");
    dir.Write("prj/equipment.Zpf", "the gallery of the last project save");
    dir.Write("equ/PvSteelEquipment.equ", "edited since");
    ASSERT_TRUE(
        gallery::RefreshGallery({system.string().c_str(), project.string().c_str(), equipment.string().c_str()}));
    ASSERT_TRUE(CPvAzZip::PvAzUnZip((project / "temp.Zpf").string().c_str(), dir.File("kept").c_str()));
    EXPECT_EQ(pv::test::TempDir::Read(dir.File("kept/PvSteelEquipment.equ")), "edited since");
}
