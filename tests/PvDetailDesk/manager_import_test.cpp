#include <gtest/gtest.h>

#include <filesystem>

#include "PackWrap/PackWrap.h"
#include "archive_bytes.h"
#include "PvDetailData/EquipmentData.h"
#include "PvDetailData/ReadEqu.h"
#include "PvJointSchema/NodeTypeDesc.h"
#include "PvProjectStore/Project.h"
#include "gallery_rules.h"
#include "manager_fixture.h"
#include "mfc/dialog.h"

namespace fs = std::filesystem;
using namespace gallerytest;
using Items = std::vector<std::string>;
using Texts = std::vector<std::string>;

namespace {

// A packed source gallery: the fixture library with the holder's files.
class ImportTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        source_ = Pack(MakeGallery(dir_, "src", true), "src.Zpf");
    }

    std::string Pack(const std::string& folder, const std::string& name) {
        const std::string packed = dir_.File(name);
        EXPECT_TRUE(CPvAzZip::PvAzZip(folder.c_str(), packed.c_str()));
        return packed;
    }

    // The scratch folders of imports still there: in this process's temporary folder.
    std::vector<std::string> ScratchLeft() const {
        const fs::path probe = pv::packwrap::MakeScratchFolder("probe");
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(probe.parent_path()))
            if (entry.path().filename().string().rfind("equ", 0) == 0) left.push_back(entry.path().string());
        fs::remove(probe);
        return left;
    }

    std::string source_;
    pv::ui::QueuedDialogBackend files_;
    pv::ui::ScopedDialogBackend backendScope_{files_};
};

}  // namespace

TEST_F(ImportTest, AMergeAddsOnlyTheEquipmentMissingByNameWithItsBlocksAndThumbnails) {
    // The project calls its LD10 "LD11", so the source's LD10 is missing by name.
    ASSERT_TRUE(CIEquipmentData::Open(Equ("PvSteelEquipment.equ").c_str()));
    ASSERT_TRUE(CIEquipmentData::ReSetName(kHolder + "\\LD10", "LD11"));
    ASSERT_TRUE(CIEquipmentData::Save());
    CEquipMngDlg& dialog = Open();
    CIProject::SetFlagEquChange(false);

    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(dialog.ImportGalleryFile(source_.c_str())) << run;
        ASSERT_TRUE(SelectPath(kHolder));
        EXPECT_EQ(ListItems(), (Items{"LD5", "LD11", "LD10"})) << "merging again adds nothing";
        EXPECT_TRUE(ScratchLeft().empty()) << "the scratch folder goes";
    }
    EQUIPMENT::InfoStruct added;
    ASSERT_TRUE(CIEquipmentData::GetEquipmentInfo(kHolder + "\\LD10", added));
    const std::string x = added.m_strNodeIndex.GetString();
    EXPECT_NE(x, "4");
    // The source's LD10 had only its 2D block (a line of 40) and slides 40 and 41.
    const auto blocks = ReadDrawingBlocks(Equ("1$1$1.dwg"));
    EXPECT_NE(std::find(blocks.begin(), blocks.end(), std::make_pair(x + "@0", 40)), blocks.end());
    EXPECT_EQ(ReadLibrary(Equ("1$1$1@2d.slb")).back(), std::make_pair(x, 40));
    EXPECT_EQ(ReadLibrary(Equ("1$1$1@3d.slb")).back(), std::make_pair(x, 41));
    EXPECT_TRUE(CIProject::GetFlagEquChange());
    EXPECT_TRUE(sink_.Texts().empty());
}

// A source gallery packed without its holder drawing: the equipment missing by name is
// still added (with its thumbnails, but no blocks: the project's drawing is left as it
// was), one box names it, and the merge answers false: no success follows.
TEST_F(ImportTest, AMergeFromASourceWithoutItsHolderDrawingSaysSo) {
    const std::string folder = MakeGallery(dir_, "bare", true);
    fs::remove(fs::path(folder) / "1$1$1.dwg");
    const std::string bare = Pack(folder, "bare.Zpf");
    ASSERT_TRUE(CIEquipmentData::Open(Equ("PvSteelEquipment.equ").c_str()));
    ASSERT_TRUE(CIEquipmentData::ReSetName(kHolder + "\\LD10", "LD11"));
    ASSERT_TRUE(CIEquipmentData::Save());
    const auto blocksBefore = ReadDrawingBlocks(Equ("1$1$1.dwg"));
    CEquipMngDlg& dialog = Open();

    EXPECT_FALSE(dialog.ImportGalleryFile(bare.c_str()));
    ASSERT_TRUE(SelectPath(kHolder));
    EXPECT_EQ(ListItems(), (Items{"LD5", "LD11", "LD10"}));
    EXPECT_EQ(ReadDrawingBlocks(Equ("1$1$1.dwg")), blocksBefore);
    EXPECT_EQ(sink_.Texts(), (Texts{"合并的图库里类型“" + std::string(kHolder.GetString()) +
                                    "”缺少图形文件1$1$1.dwg,构件“LD10”合并后没有图形!"}));
    EXPECT_TRUE(ScratchLeft().empty());
}

// The equipment a merge adds brings its node description, which connection placement
// reads; the library saved holds it.
TEST_F(ImportTest, AMergeBringsTheNodeDescriptionsOfTheEquipmentItAdds) {
    ASSERT_TRUE(CIEquipmentData::Open(Equ("PvSteelEquipment.equ").c_str()));
    ASSERT_TRUE(CIEquipmentData::Delete(kHolder + "\\LD5"));
    ASSERT_TRUE(CIEquipmentData::Save());
    CEquipMngDlg& dialog = Open();
    ASSERT_TRUE(dialog.ImportGalleryFile(source_.c_str()));
    ASSERT_TRUE(SelectPath(kHolder));
    EXPECT_EQ(ListItems(), (Items{"LD10", "LD5"}));
    const CNodeTypeDesc* description = CIEquipmentData::GetLibNodeTypeDesc(kHolder + "\\LD5", true);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->GetNodeName(), "梁端节点");
    CReadEqu saved;
    ASSERT_TRUE(saved.Open(Equ("PvSteelEquipment.equ").c_str()));
    EXPECT_NE(saved.GetLibNodeTypeDesc(kHolder + "\\LD5", true), nullptr);
    EXPECT_TRUE(sink_.Texts().empty());
}

// A holder that lists equipment but lost its drawing and thumbnails (an older project's
// type) gets them back from a gallery that has them, and takes new equipment again.
TEST_F(ImportTest, AMergeGivesAHolderWithoutItsDrawingItsFilesBack) {
    for (const char* file : {"SldTemp.dwg", "SldTemp2d.sld", "SldTemp3d.sld"})
        fs::copy_file(fs::path(PV_SYSDATA_DIR) / file, fs::path(sys_) / file);
    for (const char* file : {"1$1$1.dwg", "1$1$1@2d.slb", "1$1$1@3d.slb"}) fs::remove(Equ(file));
    CEquipMngDlg& dialog = Open();
    ASSERT_TRUE(dialog.ImportGalleryFile(source_.c_str()));
    ASSERT_TRUE(SelectPath(kHolder));
    EXPECT_EQ(ListItems(), (Items{"LD5", "LD10"}));
    EXPECT_EQ(ReadDrawingBlocks(Equ("1$1$1.dwg")),
              (std::vector<std::pair<std::string, int>>{{"2@0", 20}, {"2@1", 21}, {"4@0", 40}}));
    EXPECT_EQ(ReadLibrary(Equ("1$1$1@2d.slb")), (std::vector<std::pair<std::string, int>>{{"2", 20}, {"4", 40}}));
    dialog.SendMessage(WM_COMMAND, gallery::cmd::kTreeAddEquipment);
    EXPECT_EQ(ListItems(), (Items{"LD5", "LD10", "新设备"}));
    EXPECT_TRUE(sink_.Texts().empty()) << sink_.Texts().front();
}

// The project's gallery file takes the import when the project is saved, not before.
TEST_F(ImportTest, AGalleryThatFailedToOpenIsReplacedAndReloaded) {
    dir_.Write("equ/PvSteelEquipment.equ", "broken");
    dir_.Write("prj/equipment.Zpf", "the gallery file that did not open");
    CEquipMngDlg& dialog = Open();
    ASSERT_FALSE(dialog.IsGalleryLoaded());
    ASSERT_TRUE(dialog.ImportGalleryFile(source_.c_str()));
    EXPECT_TRUE(dialog.IsGalleryLoaded());
    EXPECT_TRUE(CIProject::GetFlagEquChange());
    EXPECT_EQ(pv::test::TempDir::Read(prj_ + "/equipment.Zpf"), "the gallery file that did not open");
    ASSERT_TRUE(SelectPath(kHolder));
    EXPECT_EQ(ListItems(), (Items{"LD5", "LD10"}));
    EXPECT_EQ(dialog.CommandState(gallery::cmd::kBarExport), true);
}

// Each refused file says what is wrong with it; nothing of it is written, in the
// project or beside the scratch folder, and the scratch folder goes.
TEST_F(ImportTest, ARefusedPackedFileSaysWhatIsWrongWithIt) {
    const fs::path evil = dir_.path() / "evil";
    fs::create_directories(evil);
    fs::copy_file(PV_EQUIPMENT_LIBRARY, evil / "PvSteelEquipment.equ");
    dir_.Write("evil/..\\x", "outside");  // "\" reads as a separator when unpacked
    // A gallery whose holder drawing states 3 GiB, in a file of a few kilobytes.
    std::string huge = pv::test::TempDir::Read(source_);
    ASSERT_TRUE(pv::test::StateEntrySize(huge, "1$1$1.dwg", 3u << 30));
    dir_.Write("notes/readme.txt", "no gallery here");
    // A library whose type's index climbs out of the folder its files are named in.
    std::string library = pv::test::TempDir::Read(PV_EQUIPMENT_LIBRARY);
    const std::string index = "nodename=\"单梁吊车\" nodeindex=\"1\"";
    ASSERT_NE(library.find(index), std::string::npos);
    library.replace(library.find(index), index.size(), "nodename=\"单梁吊车\" nodeindex=\"/../../x\"");
    dir_.Write("crafted/PvSteelEquipment.equ", library);
    const struct {
        std::string file;
        std::string said;  // the start of the warning
    } cases[] = {
        {dir_.File("missing.zpf"), "源图库文件打开失败,操作失败!"},
        {dir_.Write("text.zpf", "not packed"), "源图库文件已损坏(cannot open "},
        {Pack(dir_.File("notes"), "notes.Zpf"), "源图库文件已损坏(没有可读的图库文件PvSteelEquipment.equ),操作失败!"},
        {Pack(evil.string(), "evil.Zpf"), "源图库文件含有不安全的文件名(unsafe entry refused: ..\\x),操作失败!"},
        {Pack(dir_.File("crafted"), "crafted.Zpf"),
         "源图库文件已损坏(没有可读的图库文件PvSteelEquipment.equ：节点“设备库\\钢结构设备\\吊车\\单梁吊车”的编号“/../"
         "../x”不是数字),操作失败!"},
        {dir_.Write("huge.Zpf", huge),
         "源图库文件过大(entry \"1$1$1.dwg\" states 3221225472 bytes, more than the 1073741824 allowed),操作失败!"},
    };
    CEquipMngDlg& dialog = Open();
    const std::string before = TreeDump();
    for (const auto& c : cases) {
        EXPECT_FALSE(dialog.ImportGalleryFile(c.file.c_str())) << c.file;
        ASSERT_FALSE(sink_.Texts().empty());
        EXPECT_EQ(sink_.Texts().back().rfind(c.said, 0), 0u) << sink_.Texts().back();
        EXPECT_EQ(TreeDump(), before) << c.file;
        EXPECT_TRUE(ScratchLeft().empty()) << c.file;
    }
    EXPECT_EQ(sink_.Texts().size(), std::size(cases));
    EXPECT_FALSE(fs::exists(fs::path(tmp_) / "x"));
    EXPECT_FALSE(fs::exists(prj_ + "/equipment.Zpf"));
}

// The scratch folder is the run's own: what another process unpacks into the old
// shared "<tmp>/equ" while this one imports stays as it is.
TEST_F(ImportTest, AnImportLeavesOtherProcessesScratchFoldersAlone) {
    const std::string theirs = dir_.Write("tmp/equ/PvSteelEquipment.equ", "being unpacked");
    CEquipMngDlg& dialog = Open();
    ASSERT_TRUE(dialog.ImportGalleryFile(source_.c_str()));
    EXPECT_EQ(pv::test::TempDir::Read(theirs), "being unpacked");
    EXPECT_TRUE(ScratchLeft().empty());
}

TEST_F(ImportTest, TheImportCommandReportsSuccessOnlyAfterASuccess) {
    CEquipMngDlg& dialog = Open();
    const std::string bad = dir_.Write("bad.zpf", "not packed");
    for (const std::string& file : {bad, source_}) {
        files_.QueueFiles({file});
        sink_.QueueAnswer(IDYES);
        dialog.SendMessage(WM_COMMAND, gallery::cmd::kBarImport);
    }
    Texts texts = sink_.Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].rfind("源图库文件已损坏(", 0), 0u) << texts[1];
    texts[1] = "…";
    EXPECT_EQ(texts, (Texts{"确定要导入图库吗?", "…", "确定要导入图库吗?", "图库操作成功."}));
    // The dialog starts in the system folder's toolbox, made when missing.
    EXPECT_TRUE(fs::is_directory(sys_ + "/工具箱"));
}

TEST_F(ImportTest, TheKeptGalleryGoesOnlyAfterItsMergeSucceeded) {
    CEquipMngDlg& dialog = Open();
    dir_.Write("prj/temp.Zpf", "not packed");
    EXPECT_FALSE(dialog.MergeKeptGallery());
    EXPECT_TRUE(fs::exists(prj_ + "/temp.Zpf"));
    fs::copy_file(source_, prj_ + "/temp.Zpf", fs::copy_options::overwrite_existing);
    EXPECT_TRUE(dialog.MergeKeptGallery());
    EXPECT_FALSE(fs::exists(prj_ + "/temp.Zpf"));
    EXPECT_TRUE(dialog.MergeKeptGallery()) << "nothing kept, nothing to do";
}

TEST_F(ImportTest, AnExportPacksTheGalleryAsItStandsAndImportsBackIntoAnEmptyProject) {
    CEquipMngDlg& dialog = Open();
    ASSERT_TRUE(SelectPath("钢结构设备\\吊车\\双梁吊车"));
    ASSERT_TRUE(dialog.EndTreeRename(dialog.Tree().GetSelectedItem(), CString("双梁桥机")));
    const std::string tree = TreeDump();
    // Typed without an extension: the dialog adds ".zpf".
    files_.QueueFiles({dir_.File("out")});
    dialog.SendMessage(WM_COMMAND, gallery::cmd::kBarExport);
    ASSERT_TRUE(fs::exists(dir_.File("out.zpf")));
    EXPECT_EQ(sink_.Texts(), (Texts{"导出图库成功."}));
    EXPECT_FALSE(fs::exists(prj_ + "/equipment.Zpf")) << "the project was never saved";

    // A second project whose gallery is empty takes the export whole.
    equ_ = (dir_.path() / "equ2").string();
    prj_ = (dir_.path() / "prj2").string();
    fs::create_directories(equ_);
    fs::create_directories(prj_);
    CEquipMngDlg& second = Open();
    ASSERT_FALSE(second.IsGalleryLoaded());
    ASSERT_TRUE(second.ImportGalleryFile(dir_.File("out.zpf").c_str()));
    EXPECT_EQ(TreeDump(), tree);
    EXPECT_NE(tree.find("双梁桥机"), std::string::npos);
}

// The unpacked folder gone while the manager is open (a cleaner of the temporary
// folder): the library cannot be saved, and the export writes nothing over the file
// chosen, nor says it succeeded.
TEST_F(ImportTest, AnExportOfAVanishedFolderKeepsTheChosenFile) {
    CEquipMngDlg& dialog = Open();
    ASSERT_TRUE(dialog.IsGalleryLoaded());
    const std::string mine = dir_.Write("mine.zpf", "the user's gallery");
    fs::remove_all(equ_);
    files_.QueueFiles({mine});
    dialog.SendMessage(WM_COMMAND, gallery::cmd::kBarExport);
    const std::string library = equ_ + "/PvSteelEquipment.equ";
    EXPECT_EQ(sink_.Texts(), (Texts{mine + " 已存在。\n要替换它吗?", "保存" + library + "失败!",
                                    "导出图库失败: 设备库" + library + "不能保存!"}));
    EXPECT_EQ(pv::test::TempDir::Read(mine), "the user's gallery");
}

TEST_F(ImportTest, ACancelledExportWritesNothingAndSaysNothing) {
    CEquipMngDlg& dialog = Open();
    files_.QueueFiles({});
    dialog.SendMessage(WM_COMMAND, gallery::cmd::kBarExport);
    EXPECT_TRUE(sink_.Texts().empty());
}

namespace {

// A library of one type below 暖通\风设备 with the equipment named, indexes from 1.
std::string AirLibrary(const char* type, const std::vector<const char*>& equipment) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<设备库 classtype=\"4_0\" nodename=\"设备库\" nodeindex=\"\" itemname=\"\">"
        "<暖通 classtype=\"4_1\" nodename=\"暖通\" nodeindex=\"1\" itemname=\"\">"
        "<风设备 classtype=\"4_2\" nodename=\"风设备\" nodeindex=\"1\" itemname=\"\">";
    xml += std::string("<") + type + " classtype=\"4_3\" nodename=\"" + type + "\" nodeindex=\"1\" itemname=\"\">";
    int index = 0;
    for (const char* name : equipment)
        xml += std::string("<") + name + " classtype=\"4_4\" nodename=\"" + name + "\" nodeindex=\"" +
               std::to_string(++index) + "\" itemname=\"\"/>";
    xml += std::string("</") + type + "></风设备></暖通></设备库>\n";
    return xml;
}

}  // namespace

TEST_F(ImportTest, TheSourcesOtherEquipmentLandsInTheProjectsOtherAirEquipment) {
    dir_.Write("air/PvSteelEquipment.equ", AirLibrary("其它设备", {"A", "B"}));
    WriteDrawing(dir_.File("air/1$1$1.dwg"), {{"1@0", 10}, {"1@1", 11}, {"2@0", 20}, {"2@1", 21}});
    WriteLibrary(dir_.File("air/1$1$1@2d.slb"), {{"1", 10}, {"2", 20}});
    WriteLibrary(dir_.File("air/1$1$1@3d.slb"), {{"1", 11}, {"2", 21}});
    const std::string packed = Pack(dir_.File("air"), "air.Zpf");
    dir_.Write("equ/PvSteelEquipment.equ", AirLibrary("其它风设备", {"A"}));
    WriteDrawing(Equ("1$1$1.dwg"), {{"1@0", 10}, {"1@1", 11}});
    WriteLibrary(Equ("1$1$1@2d.slb"), {{"1", 10}});
    WriteLibrary(Equ("1$1$1@3d.slb"), {{"1", 11}});

    CEquipMngDlg& dialog = Open();
    ASSERT_TRUE(dialog.ImportGalleryFile(packed.c_str()));
    ASSERT_TRUE(SelectPath("暖通\\风设备\\其它风设备"));
    EXPECT_EQ(ListItems(), (Items{"A", "B"}));
    EXPECT_FALSE(SelectPath("暖通\\风设备\\其它设备"));
    EXPECT_EQ(ReadLibrary(Equ("1$1$1@2d.slb")), (std::vector<std::pair<std::string, int>>{{"1", 10}, {"2", 20}}));
}
