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

// A source holder that lost its drawing gives its equipment and thumbnails, no blocks:
// the copy names the equipment and answers false.
TEST_F(GalleryCopyTest, EquipmentOfASourceHolderWithoutItsDrawingIsNamed) {
    fs::remove(source_ + "/1$1$1.dwg");
    const CString added = gallery::AddTypeInto(Slash(target_), source_.c_str(), kHolder, library_);
    ASSERT_FALSE(added.IsEmpty());
    const CString path = "钢结构设备\\吊车\\" + added;
    const auto listed = Equipment(path);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_FALSE(fs::exists(Target(std::string(gallery::NameToFileKey(path).GetString()) + ".dwg")));
    EXPECT_EQ(ReadLibrary(Target(std::string(gallery::NameToFileKey(path).GetString()) + "@2d.slb")),
              (Named{{listed[0].second, 20}, {listed[1].second, 40}}));
    EXPECT_EQ(sink_.Texts(), (std::vector<std::string>{"合并的图库里类型“" + std::string(path.GetString()) +
                                                       "”缺少图形文件1$1$1.dwg,构件“" + listed[0].first + "”、“" +
                                                       listed[1].first + "”合并后没有图形!"}));
    EXPECT_FALSE(gallery::CopyTypeInto(Slash(target_), source_.c_str(), kHolder, library_));
    EXPECT_EQ(sink_.Texts().size(), 2u);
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

// A system folder, a project folder and its unpacked gallery, in a folder of their own.
class GalleryRefresh : public ::testing::Test {
protected:
    void SetUp() override {
        for (const fs::path& folder : {system_, project_, equipment_ / "sub"}) fs::create_directories(folder);
    }

    // The system gallery: a readable library, or one of that text, packed.
    void MakeSystemGallery(const std::string& library = std::string()) {
        const std::string packing = MakeGallery(dir_, "packing", false);
        if (!library.empty()) dir_.Write("packing/PvSteelEquipment.equ", library);
        ASSERT_TRUE(CPvAzZip::PvAzZip(packing.c_str(), (system_ / "equipment.Zpf").string().c_str()));
    }
    std::string SystemLibrary() const { return Read(dir_.path() / "packing" / "PvSteelEquipment.equ"); }

    bool Refresh() {
        return gallery::RefreshGallery(
            {system_.string().c_str(), project_.string().c_str(), equipment_.string().c_str()});
    }

    static std::string Read(const fs::path& path) { return pv::test::TempDir::Read(path.string()); }

    pv::test::TempDir dir_;
    const fs::path system_ = dir_.path() / "sys", project_ = dir_.path() / "prj", equipment_ = dir_.path() / "equ";
    pv::ui::RecordingMessageSink sink_;
    pv::ui::ScopedMessageSink installed_{sink_};
};

// The project's gallery file stays as it was saved: leaving without a save leaves it.
TEST_F(GalleryRefresh, OnlyTheUnpackedGalleryIsReplacedAndTheOldOneIsKept) {
    MakeSystemGallery();
    dir_.Write("prj/equipment.Zpf", "the project's packed gallery");
    dir_.Write("equ/1$1.dwg", "project drawing");

    ASSERT_TRUE(Refresh());
    EXPECT_EQ(Read(project_ / "temp.Zpf"), "the project's packed gallery");
    EXPECT_EQ(Read(project_ / "equipment.Zpf"), "the project's packed gallery");
    EXPECT_EQ(Read(equipment_ / "PvSteelEquipment.equ"), SystemLibrary());
    EXPECT_FALSE(fs::exists(equipment_ / "1$1.dwg"));
    EXPECT_TRUE(fs::is_directory(equipment_ / "sub"));  // a folder is not deleted as a file
    EXPECT_TRUE(sink_.Texts().empty());
}

TEST_F(GalleryRefresh, TheKeptGalleryHoldsTheEditsSinceTheLastProjectSave) {
    MakeSystemGallery();
    dir_.Write("prj/equipment.Zpf", "the gallery of the last project save");
    dir_.Write("equ/PvSteelEquipment.equ", "edited since");
    ASSERT_TRUE(Refresh());
    ASSERT_TRUE(CPvAzZip::PvAzUnZip((project_ / "temp.Zpf").string().c_str(), dir_.File("kept").c_str()));
    EXPECT_EQ(pv::test::TempDir::Read(dir_.File("kept/PvSteelEquipment.equ")), "edited since");
    EXPECT_EQ(Read(project_ / "equipment.Zpf"), "the gallery of the last project save");
}

// A system gallery that does not unpack is named, and the folder holds its gallery again.
TEST_F(GalleryRefresh, ASystemGalleryThatDoesNotUnpackChangesNothing) {
    dir_.Write("sys/equipment.Zpf", "no archive");
    dir_.Write("prj/equipment.Zpf", "the gallery of the last project save");
    dir_.Write("equ/PvSteelEquipment.equ", "edited since");
    dir_.Write("equ/1$1.dwg", "project drawing");
    EXPECT_FALSE(Refresh());
    ASSERT_EQ(sink_.Texts().size(), 1u);
    EXPECT_EQ(sink_.Texts()[0].rfind("系统图库文件" + (system_ / "equipment.Zpf").string() + "已损坏(", 0), 0u)
        << sink_.Texts()[0];
    EXPECT_NE(sink_.Texts()[0].find("),工程图库没有更新,操作失败!"), std::string::npos);
    EXPECT_EQ(Read(equipment_ / "PvSteelEquipment.equ"), "edited since");
    EXPECT_EQ(Read(equipment_ / "1$1.dwg"), "project drawing");
    EXPECT_EQ(Read(project_ / "equipment.Zpf"), "the gallery of the last project save");
    EXPECT_FALSE(fs::exists(project_ / "temp.Zpf"));
}

// A system gallery that unpacks but whose library does not read is named with the
// reason; the folder holds its gallery again, and a kept copy that cannot be written
// (a folder in its place, as a full disk refuses it) is named before anything changes.
TEST_F(GalleryRefresh, ASystemLibraryThatDoesNotReadOrAKeptCopyNotWrittenChangesNothing) {
    MakeSystemGallery("no library");
    dir_.Write("prj/equipment.Zpf", "the gallery of the last project save");
    dir_.Write("equ/PvSteelEquipment.equ", "edited since");
    EXPECT_FALSE(Refresh());
    ASSERT_EQ(sink_.Texts().size(), 1u);
    EXPECT_EQ(
        sink_.Texts()[0].rfind(
            "系统图库文件" + (system_ / "equipment.Zpf").string() + "已损坏(没有可读的图库文件PvSteelEquipment.equ", 0),
        0u)
        << sink_.Texts()[0];
    EXPECT_EQ(Read(equipment_ / "PvSteelEquipment.equ"), "edited since");
    EXPECT_FALSE(fs::exists(project_ / "temp.Zpf"));

    fs::create_directories(project_ / "temp.Zpf");
    EXPECT_FALSE(Refresh());
    ASSERT_EQ(sink_.Texts().size(), 2u);
    EXPECT_EQ(sink_.Texts()[1].rfind("工程图库不能暂存(", 0), 0u) << sink_.Texts()[1];
    EXPECT_NE(sink_.Texts()[1].find(",工程图库没有更新,操作失败!"), std::string::npos);
    EXPECT_EQ(Read(equipment_ / "PvSteelEquipment.equ"), "edited since");
}
