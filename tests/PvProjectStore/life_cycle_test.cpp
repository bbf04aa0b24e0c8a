#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <zip.h>

#include "CustomDefs/CustomDefs.h"
#include "PackWrap/PackWrap.h"
#include "archive_bytes.h"

#include "PvProfiles/SectionDialogs.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProjectStore/PvProjectStore.h"
#include "ShareFacts/ComData.h"
#include "mfc/dialog_driver.h"
#include "project_fixture.h"
#include "win32/message_sink.h"
#include "win32/profile.h"

namespace fs = std::filesystem;

namespace pv::test {
namespace {

using LifeCycleTest = ProjectTest;

bool Exists(const std::string& folder, const char* name) { return fs::exists(fs::path(folder) / name); }

std::string Profile(const std::string& file, const char* section, const char* key) {
    char buffer[64] = {};
    GetPrivateProfileStringA(section, key, "", buffer, sizeof buffer, file.c_str());
    return buffer;
}

std::string Minimal(const std::string& rootAttributes) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<工程数据 classtype=\"1_0\" nodename=\"工程数据\" " +
           rootAttributes +
           ">\n<楼层表 classtype=\"1_1\" nodename=\"楼层表\" nodeindex=\"1\">"
           "<f classtype=\"1_2\" nodename=\"楼层\" nodeindex=\"1\" 名称=\"3\" 层高=\"3000\" 标高=\"0\"/></楼层表>\n"
           "<工程规则 classtype=\"1_4\" nodename=\"工程规则\" nodeindex=\"2\"/>\n"
           "<视图设置 classtype=\"1_30\" nodename=\"视图设置\" nodeindex=\"3\" depthenabled=\"true\"/>\n"
           "<系统编号 classtype=\"1_5\" nodename=\"系统编号\" nodeindex=\"4\"><钢结构 classtype=\"1_6\" "
           "nodename=\"钢结构\" nodeindex=\"1\"><a classtype=\"1_7\" nodename=\"a\" nodeindex=\"7\"/><b "
           "classtype=\"1_7\" nodename=\"b\" nodeindex=\"7\"/></钢结构></系统编号>\n</工程数据>\n";
}

TEST_F(LifeCycleTest, NewProjectFromTheTemplateKeepsEverythingThroughSaveAndReopen) {
    const std::string path = NewProject();
    EXPECT_EQ(CIProject::GetPrjPath(), path.c_str());
    EXPECT_EQ(CIProject::GetPrjName(), "p1");
    EXPECT_EQ(CIProject::GetPrjDir(), folder_.c_str());
    EXPECT_EQ(CComData::GetComParPrjDir(), folder_.c_str());
    for (const char* file :
         {"PvAttribStore.xml", "SectionFile.sf", "SysDefRule.xml", "equipment.Zpf", "userdef.dat", "materialTable.mdb",
          "TranDb.mdb", "PvJointSchema.xml", "DuctVavleData.xml", "p1_back_op.pvsbak", "PvAttribStore_back_op.xmlbak",
          "SectionFile_back_op.sfbak", "equipment_op.Zpfbak"})
        EXPECT_TRUE(Exists(folder_, file)) << file;
    EXPECT_EQ(Profile(folder_ + "/version.ini", "CADVERSION", "当前CAD版本"), "2006");
    EXPECT_EQ(CIProject::GetCurFloor(), "1");
    EXPECT_TRUE(PvSteelSecMgr::IsLoaded());
    EXPECT_TRUE(fs::exists(fs::path(CIProject::GetCurEquioDir().str()) / "PvSteelEquipment.equ"));

    // Floors, options, system codes, laying modes and settings.
    FloorInfoArray floors;
    ASSERT_TRUE(CIFloorData::GetAllFloorInfo(floors));
    ASSERT_EQ(floors.GetSize(), 2);
    auto* upper = new FloorItemInfo;
    upper->m_strName = "2，4";
    upper->m_dFloorHeight = 3300;
    floors.Add(upper);
    ASSERT_TRUE(CIFloorData::SetAllFloorInfo(floors));
    EXPECT_EQ(upper->m_strName, "2,4");
    EXPECT_EQ(upper->m_strIndex, "3");
    ASSERT_TRUE(CIOptions::SetOptionValue("显示选项", "AM_TextHeight", "250"));
    SysCodeInfoArray codes;
    auto* code = new SysCodeInfo{"给水&排水", 4, 9, "备注"};
    codes.Add(code);
    ASSERT_TRUE(CISysCode::SetAllCodeInfos("钢结构", codes));
    LayModeInfoArray modes;
    modes.Add(new LayModeInfo{"", "SC", "1200", "楼地面", "暗敷"});
    ASSERT_TRUE(CILayMode::SetLayModeInfo("1", modes));
    CIProject::SetTextHeight(300);
    CIProject::SetColorShowType(2);
    ASSERT_TRUE(CIProject::SetViewSet(true, 500, 700));
    ASSERT_TRUE(CIProject::SetCurFloor("2"));
    CIProject::SetOutLevel(-450);
    ASSERT_TRUE(CIProject::Save());

    ASSERT_TRUE(CIProject::Open(path.c_str()));
    for (const char* file : {"p1_back_cl.pvsbak", "PvAttribStore_back_cl.xmlbak", "SectionFile_back_cl.sfbak"})
        EXPECT_TRUE(Exists(folder_, file)) << file;
    FloorInfoArray reread;
    ASSERT_TRUE(CIFloorData::GetAllFloorInfo(reread));
    ASSERT_EQ(reread.GetSize(), 3);
    EXPECT_EQ(reread[2]->m_strName, "2,4");
    EXPECT_EQ(reread[2]->m_dFloorHeight, 3300);
    CString value;
    EXPECT_TRUE(CIOptions::GetOptionValue("显示选项", "AM_TextHeight", value));
    EXPECT_EQ(value, "250");
    SysCodeInfo info;
    ASSERT_TRUE(CISysCode::GetSysCodeInfo("钢结构\\给水&排水", info));
    EXPECT_EQ(info.m_nColor, 4);
    EXPECT_EQ(info.m_nNumber, 9);
    EXPECT_EQ(CILayMode::GetLevelByLayMode("1", "sc"), "1200");
    // The new floors got laying-mode groups cloned from the template group.
    EXPECT_EQ(CILayMode::GetLevelByLayMode("2,4", "CC"), "3300");
    EXPECT_EQ(CIProject::GetTextHeight(), 300);
    EXPECT_EQ(CIProject::GetColorShowType(), 2);
    bool on = false;
    double before = 0;
    double after = 0;
    ASSERT_TRUE(CIProject::GetViewSet(on, before, after));
    EXPECT_TRUE(on);
    EXPECT_EQ(before, 500);
    EXPECT_EQ(after, 700);
    EXPECT_EQ(CIProject::GetCurFloor(), "2");
    EXPECT_EQ(CIProject::GetOutLevel(), -450);
    EXPECT_EQ(CIProject::GetPrjVersion(), "16");
}

TEST_F(LifeCycleTest, DataVersionDecidesWhatOpens) {
    const std::string first = NewProject();
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);

    const std::string newer = WriteProject("newer", Minimal("Version=\"17\""));
    EXPECT_FALSE(CIProject::Open(newer.c_str()));
    ASSERT_EQ(sink.Requests().size(), 1u);
    EXPECT_EQ(sink.Requests()[0].text, "该工程为高版本创建，不能打开!");
    EXPECT_EQ(sink.Requests()[0].caption, "Parvexsoft");
    EXPECT_EQ(CIProject::GetPrjPath(), first.c_str());

    const std::string unversioned = WriteProject("unversioned", Minimal(""));
    ASSERT_TRUE(CIProject::Open(unversioned.c_str()));
    EXPECT_TRUE(PvSteelSecMgr::IsLoaded());
    // A file written by this system says "16", whatever it was loaded from.
    ASSERT_TRUE(CIProject::Save());
    EXPECT_NE(ReadFile(unversioned).find("Version=\"16\""), std::string::npos);

    // Old projects: the flag for the system codes, renumbered codes, no catalogue
    // (and not the catalogue of the project opened before).
    const std::string old = WriteProject("old", Minimal("Version=\"11\""));
    ASSERT_TRUE(CIProject::Open(old.c_str()));
    EXPECT_EQ(Profile((fs::path(old).parent_path() / "version.ini").string(), "CADVERSION", "SysCodeNeedRefresh"), "1");
    EXPECT_EQ(CISysCode::GetIndexPath("钢结构\\a"), "1\\1");
    EXPECT_EQ(CISysCode::GetIndexPath("钢结构\\b"), "1\\2");
    EXPECT_FALSE(PvSteelSecMgr::IsLoaded());
    EXPECT_EQ(CIProject::GetCurFloor(), "3");  // the last floor, without a floor "1"

    bool on = true;
    double before = 0;
    double after = 0;
    ASSERT_TRUE(CIProject::GetViewSet(on, before, after));
    EXPECT_FALSE(on);  // "true" is not "1"
    EXPECT_EQ(CIProject::GetColorShowType(), 0);
}

TEST_F(LifeCycleTest, FailedOpenLeavesNoProjectOpen) {
    NewProject();
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    const std::string noCatalogue = WriteProject("nocat", Minimal("Version=\"16\""));
    fs::remove(fs::path(noCatalogue).parent_path() / "SectionFile.sf");
    EXPECT_FALSE(CIProject::Open(noCatalogue.c_str()));
    EXPECT_EQ(CIProject::GetPrjPath(), "");
    EXPECT_EQ(CComData::GetComParPrjDir(), "");
    EXPECT_FALSE(PvSteelSecMgr::IsLoaded());
    EXPECT_FALSE(fs::exists(fs::path(noCatalogue).parent_path() / "SectionFile.sf"));

    // A catalogue file cut short is said to be damaged, and nothing writes over it.
    const std::string cut = WriteProject("cut", Minimal("Version=\"16\""));
    const fs::path cutCatalogue = fs::path(cut).parent_path() / "SectionFile.sf";
    const std::string whole = ReadFile(cutCatalogue.string());
    ASSERT_GT(whole.size(), 100u);
    std::ofstream(cutCatalogue, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 3);
    EXPECT_FALSE(CIProject::Open(cut.c_str()));
    ASSERT_FALSE(sink.Texts().empty());
    EXPECT_NE(sink.Texts().back().find("截面库文件已损坏"), std::string::npos) << sink.Texts().back();
    EXPECT_FALSE(PvSteelSecMgr::Save());
    EXPECT_EQ(ReadFile(cutCatalogue.string()), whole.substr(0, whole.size() / 3));

    const std::string noStore = WriteProject("nostore", Minimal("Version=\"16\""));
    fs::remove(fs::path(noStore).parent_path() / "PvAttribStore.xml");
    EXPECT_FALSE(CIProject::Open(noStore.c_str()));
    EXPECT_EQ(CIProject::GetPrjPath(), "");
    EXPECT_FALSE(CIProject::Save());
}

// The section library shown while a project without a catalogue is opened: its
// refill reads no file and makes none, and the open fails with nothing left behind.
TEST_F(LifeCycleTest, OpenWithoutACatalogueWhileTheLibraryIsShownLeavesNoFile) {
    NewProject();
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    ExportFunction::DoModalSectionMgrDlg(nullptr, nullptr, nullptr);
    const std::string project = WriteProject("nocat", Minimal("Version=\"16\""));
    const fs::path catalogue = fs::path(project).parent_path() / "SectionFile.sf";
    fs::remove(catalogue);
    EXPECT_FALSE(CIProject::Open(project.c_str()));
    EXPECT_FALSE(fs::exists(catalogue));
    EXPECT_EQ(CIProject::GetUnreadFile(), catalogue.c_str());
    EXPECT_EQ(CIProject::GetPrjPath(), "");
    CIProject::Close();
    EXPECT_FALSE(fs::exists(catalogue));
    if (auto library = pv::ui::DialogDriver::Find(200)) library->Close();
}

// A file that cannot be read never replaces a back-up, at the open or the close:
// the files that refuse the open are named with their kept back-ups; the others
// are named with what the project does without them, and stay as they are.
TEST_F(LifeCycleTest, DamagedFilesAreNamedAndKeepTheirBackups) {
    struct Case {
        const char* file;
        const char* backup;  // the back-up that must keep the good copy
        bool opens;
        const char* said;
    };
    const Case cases[] = {
        {"PvAttribStore.xml", "PvAttribStore_back_op.xmlbak", false, "属性库文件"},
        {"SectionFile.sf", "SectionFile_back_op.sfbak", false, "截面库文件已损坏"},
        {"equipment.Zpf", "equipment_op.Zpfbak", true, "工程以空设备库打开"},
        {"userdef.dat", nullptr, true, "工程不带用户定义数据打开"},
        {"SysDefRule.xml", nullptr, true, "工程不带计算规则打开"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        folder_ = NewFolder(std::string("damaged.") + test.file);
        const std::string path = NewProject();
        const fs::path file = fs::path(folder_) / test.file;
        const std::string good = ReadFile(file.string());
        ASSERT_FALSE(good.empty());
        CIProject::Close();
        // A project of an older version, without digests: the readers' own checks find
        // the damage.
        fs::remove(fs::path(folder_) / kFileDigestListName);
        // Half the file, or text in place of the binary ones.
        const std::string damaged = file.extension() == ".xml" ? good.substr(0, good.size() / 2) : "garbage";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        pv::ui::RecordingMessageSink sink;
        pv::ui::ScopedMessageSink scope(sink);
        EXPECT_EQ(CIProject::Open(path.c_str()), test.opens);
        const std::vector<std::string> texts = sink.Texts();
        const bool named = std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.find(test.said) != std::string::npos && text.find(test.file) != std::string::npos;
        });
        EXPECT_TRUE(named) << (texts.empty() ? "no message" : texts.back());
        if (test.opens) {
            EXPECT_TRUE(CIProject::Save());
            EXPECT_TRUE(CIProject::SaveZip());
            CIProject::Close();
        } else {
            EXPECT_EQ(CIProject::GetUnreadFile(), file.c_str());
            // The catalogue's own message says where its good copy is.
            if (file.filename() == "SectionFile.sf") {
                EXPECT_NE(texts.back().find(test.backup), std::string::npos);
            }
        }
        // Compared whole, without printing the bytes.
        EXPECT_TRUE(ReadFile(file.string()) == damaged);
        if (test.backup) {
            EXPECT_TRUE(ReadFile(folder_ + "/" + test.backup) == good) << test.backup;
        }
    }
}

// A packed gallery whose library states 3 GiB is not unpacked: the open says it is too
// large, the project opens with an empty gallery, and file and back-up stay as they are.
TEST_F(LifeCycleTest, ATooLargeGalleryIsRefusedUnpackedAndKeepsItsBackup) {
    const std::string path = NewProject();
    CIProject::Close();
    const fs::path packed = fs::path(folder_) / "equipment.Zpf", backup = fs::path(folder_) / "equipment_op.Zpfbak";
    const std::string good = ReadFile(backup.string());
    std::string huge = ReadFile(packed.string());
    ASSERT_TRUE(pv::test::StateEntrySize(huge, "PvSteelEquipment.equ", 3u << 30));
    std::ofstream(packed, std::ios::binary | std::ios::trunc) << huge;
    ForgetFileDigest(packed.string().c_str());
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    ASSERT_TRUE(CIProject::Open(path.c_str()));
    ASSERT_EQ(sink.Texts().size(), 1u);
    EXPECT_EQ(sink.Texts()[0], "设备库文件" + packed.string() +
                                   "过大，不能读入（entry \"PvSteelEquipment.equ\" states 3221225472 bytes, more than "
                                   "the 268435456 allowed），工程以空设备库打开，保存修改过的设备库之前该文件保持原样，"
                                   "备份equipment_op.Zpfbak保留不变!");
    EXPECT_FALSE(fs::exists(CIProject::GetCurEquioDir().str() + "/PvSteelEquipment.equ"));
    CIProject::Close();
    EXPECT_TRUE(ReadFile(packed.string()) == huge);
    EXPECT_TRUE(ReadFile(backup.string()) == good);
}

// The result file is backed up when the component model read it whole, and only then.
// The frames of the project opened before are never the next project's.
TEST_F(LifeCycleTest, AProjectWithoutUserDataOpensWithoutTheLastProjectsFrames) {
    const std::string path = NewProject();
    ASSERT_GT(CFaceUserDef::FoldNew(0, CFaceUserDef::kFrameFolder, "刚架"), 0);
    CIProject::Close();
    fs::remove(fs::path(folder_) / "userdef.dat");
    ASSERT_TRUE(CIProject::Open(path.c_str()));
    EXPECT_LT(CFaceUserDef::getFoldProp(CFaceUserDef::kFrameFolder), 0);
    CIProject::Close();
}

TEST_F(LifeCycleTest, AResultFileIsBackedUpOnlyWhenTheModelReadIt) {
    const std::string path = NewProject();
    CIProject::Close();
    std::ofstream(folder_ + "/result.gr") << "tree";
    std::ofstream(folder_ + "/result_back_op.grbak") << "good";
    bool readable = false;
    ProjectModelHooks hooks;
    hooks.loadResultFile = [&readable](const CString&, std::string*) { return readable; };
    hooks.writeResultFile = [] { return true; };
    RegisterProjectModelHooks(hooks);
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    EXPECT_TRUE(CIProject::Open(path.c_str()));
    ASSERT_FALSE(sink.Texts().empty());
    EXPECT_NE(sink.Texts().back().find("result.gr不能读入"), std::string::npos) << sink.Texts().back();
    EXPECT_NE(sink.Texts().back().find("result_back_op.grbak保留不变"), std::string::npos);
    CIProject::Close();
    EXPECT_EQ(ReadFile(folder_ + "/result_back_op.grbak"), "good");
    EXPECT_FALSE(fs::exists(folder_ + "/result_back_cl.grbak"));

    readable = true;
    EXPECT_TRUE(CIProject::Open(path.c_str()));
    EXPECT_EQ(ReadFile(folder_ + "/result_back_op.grbak"), "tree");
    CIProject::Close();
    RegisterProjectModelHooks({});
    EXPECT_EQ(ReadFile(folder_ + "/result_back_cl.grbak"), "tree");
}

// The back-up is of the bytes the model read whole, not of what the file holds by the
// time the back-up is made; a model that kept no bytes has the file read again.
TEST_F(LifeCycleTest, AResultFileIsBackedUpAsTheModelReadIt) {
    const std::string path = NewProject();
    CIProject::Close();
    const std::string result = folder_ + "/result.gr";
    bool keepsBytes = true;
    ProjectModelHooks hooks;
    hooks.loadResultFile = [&](const CString&, std::string* bytesRead) {
        if (keepsBytes && bytesRead) *bytesRead = ReadFile(result);
        std::ofstream(result) << "changed after the read";
        return true;
    };
    hooks.writeResultFile = [] { return true; };
    RegisterProjectModelHooks(hooks);
    for (const bool keeps : {true, false}) {
        keepsBytes = keeps;
        std::ofstream(result) << "tree";
        ASSERT_TRUE(CIProject::Open(path.c_str()));
        EXPECT_EQ(ReadFile(folder_ + "/result_back_op.grbak"), keeps ? "tree" : "changed after the read");
        CIProject::Close();
    }
    RegisterProjectModelHooks({});
}

// A well-formed XML file whose root is not the project's is no project.
TEST_F(LifeCycleTest, AFileWhoseRootIsNotTheProjectsIsRefused) {
    std::string xml = Minimal("Version=\"16\"");
    for (const std::string tag : {"<工程数据", "</工程数据"}) {
        const std::string other = tag.substr(0, tag.size() - std::string("工程数据").size()) + "图纸数据";
        xml.replace(xml.find(tag), tag.size(), other);
    }
    const std::string project = WriteProject("other", xml);
    EXPECT_FALSE(CIProject::Open(project.c_str()));
    EXPECT_EQ(CIProject::GetPrjPath(), "");
    EXPECT_FALSE(fs::exists(fs::path(project).parent_path() / "other_back_op.pvsbak"));
}

// A system file the new project starts with that is missing, or that the new project's
// open cannot read, is named; the folder is left as the creation found it (it held a
// file of the user's), so the same creation works once the file is back.
TEST_F(LifeCycleTest, NewFailsWholeWhenTheSystemFolderLacksAFile) {
    const fs::path system(SystemFolder());
    const struct {
        const char* what;
        const char* file;
        bool empty;  // left empty and accepted by the digest list written again, instead of removed
    } cases[] = {
        {"no attribute store", "PvAttribStore.xml", false},
        {"no catalogue", "SectionFile.sf", false},
        {"no rules", "rule/SysDefRule.xml", false},
        {"no gallery", "equipment.Zpf", false},
        {"a catalogue of no bytes, accepted by the list", "SectionFile.sf", true},
    };
    for (const auto& c : cases) {
        const fs::path folder = NewFolder(std::string("lacking ") + c.what);
        std::ofstream(folder / "notes.txt") << "kept";
        const std::string path = (folder / "p2.pvs").string();
        const fs::path file = system / c.file;
        const fs::path list = system / "PvSysFiles.sha256";
        fs::rename(file, file.string() + ".away");
        CString problem;
        if (c.empty) {
            std::ofstream{file};
            fs::rename(list, list.string() + ".away");
            ASSERT_TRUE(WriteSystemDigestList(system.c_str(), problem)) << problem.str();
        }
        pv::ui::RecordingMessageSink sink;
        pv::ui::ScopedMessageSink scope(sink);
        const CString open = CIProject::GetPrjPath();
        CString text;
        const bool created = CIProject::New(path.c_str(), text);
        const std::string unread = CIProject::GetUnreadFile().str();
        if (c.empty) {
            fs::remove(file);
            fs::rename(list.string() + ".away", list);
        }
        fs::rename(file.string() + ".away", file);
        EXPECT_FALSE(created) << c.what;
        EXPECT_EQ(unread, (system / c.file).string()) << c.what;
        if (!c.empty) {
            ASSERT_FALSE(sink.Requests().empty()) << c.what;
            EXPECT_NE(sink.Requests().back().text.find((system / c.file).string()), std::string::npos) << c.what;
        }
        // A missing file is found before the project open is closed; the open of the
        // new one closed it.
        EXPECT_EQ(CIProject::GetPrjPath(), c.empty ? CString() : open) << c.what;
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"notes.txt"}) << c.what;
        EXPECT_TRUE(CIProject::New(path.c_str(), text)) << c.what;
    }

    const std::string path = folder_ + "/p2.pvs";
    const fs::path templateFile = system / "DefPrjData.pvs";
    fs::rename(templateFile, templateFile.string() + ".away");
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    CString text;
    const bool fromNoTemplate = CIProject::New(path.c_str(), text);
    fs::rename(templateFile.string() + ".away", templateFile);
    EXPECT_FALSE(fromNoTemplate);
    ASSERT_FALSE(sink.Requests().empty());
    EXPECT_NE(sink.Requests().back().text.find("DefPrjData.pvs"), std::string::npos);
}

// A system folder without its digest list (removed, or one that cannot be read) vouches
// for none of the files a new project starts from: each is named with why, before
// anything is written, and the project open before stays open.
TEST_F(LifeCycleTest, NewIsRefusedWithoutTheSystemFoldersList) {
    const fs::path system(SystemFolder());
    const fs::path list = system / kSystemDigestListName;
    const std::string before = NewProject("before");
    const fs::path folder = NewFolder("without list");
    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "a folder in the list's place" : "no list");
        fs::rename(list, list.string() + ".away");
        if (unreadable) fs::create_directory(list);
        pv::ui::RecordingMessageSink sink;
        pv::ui::ScopedMessageSink scope(sink);
        CString text;
        const bool created = CIProject::New((folder / "p.pvs").c_str(), text);
        const std::vector<CIProject::UnvouchedFile> refused = CIProject::GetUnvouchedStartingFiles();
        fs::remove(list);
        fs::rename(list.string() + ".away", list);
        EXPECT_FALSE(created);
        std::vector<std::string> named;
        for (const CIProject::UnvouchedFile& file : refused) {
            named.push_back(file.path.str());
            EXPECT_EQ(file.check, FileDigestCheck::kNoList) << file.path.str();
        }
        const std::vector<std::string> starting = {
            (system / "DefPrjData.pvs").string(), (system / "SectionFile.sf").string(),
            (system / "PvAttribStore.xml").string(), (system / "rule/SysDefRule.xml").string()};
        EXPECT_EQ(named, starting);
        ASSERT_FALSE(sink.Requests().empty());
        EXPECT_NE(sink.Requests().back().text.find(SystemListMissing().str()), std::string::npos);
        EXPECT_TRUE(fs::is_empty(folder));
        EXPECT_EQ(CIProject::GetPrjPath(), CString(before.c_str()));
    }
    CString text;
    EXPECT_TRUE(CIProject::New((folder / "p.pvs").c_str(), text));
    EXPECT_TRUE(CIProject::GetUnvouchedStartingFiles().empty());
}

// Every file of a project but its project file has a fixed name: a new project in a
// folder that holds another project's files is refused, and writes nothing there.
TEST_F(LifeCycleTest, NewIsRefusedInAFolderHoldingAnotherProjectsFiles) {
    const struct {
        const char* what;
        std::vector<std::string> files;
        std::vector<std::string> others;  // as named, in order
    } cases[] = {
        {"an empty folder", {}, {}},
        {"files of no project", {"notes.txt", "p2.pvsx", "main.dwg.txt"}, {}},
        {"another project",
         {"SysDefRule.xml", "zz.PVS", "main.dwg", "a.pvs"},
         {"a.pvs", "zz.PVS", "main.dwg", "SysDefRule.xml"}},
        {"the back-up of one's results", {"result_back_cl.grbak"}, {"result_back_cl.grbak"}},
        {"a catalogue of another letter case", {"sectionfile.SF"}, {"sectionfile.SF"}},
        {"another project's creation record", {"b.pvs.creating", "notes.txt"}, {"b.pvs.creating"}},
    };
    for (const auto& c : cases) {
        const fs::path folder = NewFolder(std::string("folder ") + c.what);
        for (const std::string& file : c.files) std::ofstream(folder / file) << "kept";
        const std::string path = (folder / "p2.pvs").string();
        CStringArray others;
        CIProject::GetOtherProjectFiles(path.c_str(), others);
        std::vector<std::string> named;
        for (INT_PTR at = 0; at < others.GetSize(); ++at) named.push_back(others[at].str());
        EXPECT_EQ(named, c.others) << c.what;

        pv::ui::RecordingMessageSink sink;
        pv::ui::ScopedMessageSink scope(sink);
        const CString open = CIProject::GetPrjPath();
        CString text;
        EXPECT_EQ(CIProject::New(path.c_str(), text), c.others.empty()) << c.what;
        if (c.others.empty()) continue;
        // Refused before anything else: the project open stays open.
        EXPECT_EQ(CIProject::GetPrjPath(), open) << c.what;
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            ++count;
            EXPECT_EQ(ReadFile(entry.path().string()), "kept") << entry.path();
        }
        EXPECT_EQ(count, c.files.size()) << c.what;
    }
}

TEST_F(LifeCycleTest, CloseSavesWritesClosingBackupsAndLeavesNoProjectOpen) {
    const std::string path = NewProject();
    ASSERT_TRUE(CIProject::SetCurFloor("0"));
    CIProject::Close();
    EXPECT_EQ(CIProject::GetPrjPath(), "");
    EXPECT_EQ(CComData::GetComParPrjDir(), "");
    EXPECT_FALSE(PvSteelSecMgr::IsLoaded());
    EXPECT_FALSE(CIProject::Save());
    for (const char* file : {"p1_back_cl.pvsbak", "PvAttribStore_back_cl.xmlbak", "SectionFile_back_cl.sfbak"})
        EXPECT_TRUE(Exists(folder_, file)) << file;
    EXPECT_NE(ReadFile(path).find("当前楼层=\"0\""), std::string::npos);
    CIProject::Close();  // nothing open: nothing to do
    EXPECT_EQ(CIProject::GetPrjPath(), "");
}

TEST_F(LifeCycleTest, SaveAsLeavesTheCurrentPathAndGettersAnswerWhatWasSet) {
    const std::string path = NewProject();
    const std::string copy = folder_ + "/copy.pvs";
    ASSERT_TRUE(CIProject::SaveAs(copy.c_str()));
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_EQ(CIProject::GetPrjPath(), path.c_str());

    EXPECT_EQ(CIProject::GetCurSpec(), "钢结构");
    ASSERT_TRUE(CIProject::SetCurSpec("给排水"));
    EXPECT_EQ(CIProject::GetCurSpec(), "给排水");
    ASSERT_TRUE(CIProject::SetCurFloor("0"));
    EXPECT_EQ(CIProject::GetCurFloor(), "0");

    const std::string upper = folder_ + "/MAIN.DWG";
    EXPECT_EQ(CIProject::GetFloorByDwgName(upper.c_str()), "0");
    EXPECT_EQ(CIProject::GetFloorByDwgName(""), "");
    EXPECT_EQ(CIProject::GetDwgNameByFloor("1"), (folder_ + "/main.dwg").c_str());
    EXPECT_EQ(CIProject::GetDwgNameByFloor("9"), "");
}

TEST_F(LifeCycleTest, EquipmentGalleryRepacksOnlyWhenChanged) {
    NewProject();
    const fs::path packed = fs::path(folder_) / "equipment.Zpf";
    const auto stamp = fs::last_write_time(packed);
    EXPECT_TRUE(CIProject::SaveZip());
    EXPECT_EQ(fs::last_write_time(packed), stamp);

    const fs::path equipment = CIProject::GetCurEquioDir().str();
    std::ofstream(equipment / "added.equ") << "x";
    std::ofstream(equipment / "scratch.tmp") << "x";
    CIProject::SetFlagEquChange(true);
    ASSERT_TRUE(CIProject::SaveZip());
    fs::remove_all(equipment);
    ASSERT_TRUE(CIProject::Open((fs::path(folder_) / "p1.pvs").string().c_str()));
    EXPECT_TRUE(fs::exists(equipment / "added.equ"));
    EXPECT_TRUE(fs::exists(equipment / "PvSteelEquipment.equ"));
    EXPECT_FALSE(fs::exists(equipment / "scratch.tmp"));

    // A gallery folder emptied, or gone, since the open (a cleaner of the temporary
    // folder) holds no gallery: the save packs nothing over the file and its back-up and
    // says so; the changes went with the folder, and the next save has nothing to pack.
    const fs::path backup = fs::path(folder_) / "equipment_op.Zpfbak";
    const std::string good = ReadFile(backup.string());
    ASSERT_FALSE(good.empty());
    const std::string saved = ReadFile(packed.string());
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    for (const bool emptied : {true, false}) {
        fs::remove_all(equipment);
        if (emptied) fs::create_directories(equipment);
        CIProject::SetFlagEquChange(true);
        EXPECT_FALSE(CIProject::SaveZip());
        ASSERT_FALSE(sink.Texts().empty());
        EXPECT_EQ(sink.Texts().back(), "设备库文件夹" + equipment.string() +
                                           "里没有可读的设备库PvSteelEquipment.equ，设备库没有保存，" +
                                           packed.string() + "保持原样，备份equipment_op.Zpfbak保留不变!");
        EXPECT_FALSE(CIProject::GetFlagEquChange());
        EXPECT_TRUE(CIProject::SaveZip());
        EXPECT_TRUE(ReadFile(packed.string()) == saved);
        EXPECT_TRUE(ReadFile(backup.string()) == good);
    }

    // An archive that unpacks but holds no library (an empty one, left by another program
    // without a digest), or a library cut short, is damaged: the open says so and the
    // back-up keeps the good copy.
    const std::string halfLibrary = [&] {
        const fs::path folder = fs::path(folder_) / "half";
        EXPECT_TRUE(CPvAzZip::PvAzUnZip(packed.string().c_str(), folder.string().c_str()));
        const fs::path library = folder / "PvSteelEquipment.equ";
        fs::resize_file(library, fs::file_size(library) / 2);
        const std::string archive = (fs::path(folder_) / "half.Zpf").string();
        EXPECT_TRUE(CPvAzZip::PvAzZip(folder.string().c_str(), archive.c_str()));
        fs::remove_all(folder);
        return ReadFile(archive);
    }();
    const std::string emptyArchive("PK\x05\x06" + std::string(18, '\0'));
    for (const std::string& archive : {emptyArchive, halfLibrary}) {
        std::ofstream(packed, std::ios::binary | std::ios::trunc) << archive;
        ForgetFileDigest(packed.string().c_str());
        const std::size_t before = sink.Texts().size();
        ASSERT_TRUE(CIProject::Open((fs::path(folder_) / "p1.pvs").string().c_str()));
        ASSERT_EQ(sink.Texts().size(), before + 1);
        const std::string said = sink.Texts().back();
        EXPECT_EQ(said.rfind("设备库文件" + packed.string() + "已损坏（没有可读的设备库PvSteelEquipment.equ", 0), 0u)
            << said;
        EXPECT_NE(
            said.find("工程以空设备库打开，保存修改过的设备库之前该文件保持原样，备份equipment_op.Zpfbak保留不变!"),
            std::string::npos);
        EXPECT_TRUE(!fs::exists(equipment) || fs::is_empty(equipment));
        EXPECT_TRUE(ReadFile(backup.string()) == good);
        CIProject::Close();
        EXPECT_TRUE(ReadFile(backup.string()) == good);
    }

    // A file of no bytes, left by another program (no digest was taken of it), holds no
    // gallery at all: it is damaged, said so, and its back-up keeps the good copy.
    fs::resize_file(packed, 0);
    ForgetFileDigest(packed.string().c_str());
    const std::size_t said = sink.Texts().size();
    for (std::size_t reopen = 0; reopen < 2; ++reopen) {
        ASSERT_TRUE(CIProject::Open((fs::path(folder_) / "p1.pvs").string().c_str()));
        ASSERT_EQ(sink.Texts().size(), said + 1 + reopen);
        EXPECT_EQ(sink.Texts().back(),
                  "设备库文件" + packed.string() +
                      "已损坏（文件是空的），工程以空设备库打开，保存修改过的设备库之前该文件保持原样，"
                      "备份equipment_op.Zpfbak保留不变!");
        EXPECT_TRUE(ReadFile(backup.string()) == good);
        EXPECT_EQ(fs::file_size(packed), 0u);
        CIProject::Close();
        EXPECT_TRUE(ReadFile(backup.string()) == good);
    }
}

// A gallery read whole whose unpacked folder a cleaner of the temporary folder took,
// or took the holder files of, is read again from its file, as the open reads it; a
// file that changed since it was written is named instead, and the gallery counts as
// not read: its file and back-up are kept, a save packs nothing over them. A whole
// folder is left as it is.
TEST_F(LifeCycleTest, AGalleryFolderLostSinceTheOpenIsReadAgainFromItsFile) {
    enum class Loss { kNone, kFolder, kHolderFiles };
    struct Case {
        const char* name;
        Loss loss;
        bool damaged;  // the gallery file changed on disk since it was written
        bool readAgain;
        const char* said;  // how the message ends; nothing said when empty
    };
    const Case cases[] = {
        {"whole", Loss::kNone, false, false, ""},
        {"lost", Loss::kFolder, false, true,
         "不完整（没有可读的设备库PvSteelEquipment.equ），已从<file>重新读入；上次保存以后对设备库的修改已丢失!"},
        // The template's gallery: 9 holder drawings, and slide libraries of 7 of those holders.
        {"stripped", Loss::kHolderFiles, false, true,
         "不完整（缺少设备库列出的23个文件（1$1$1.dwg、1$1$2.dwg、2$1$1.dwg、2$1$1@2d.slb…）），已从<file>重新读入；"
         "上次保存以后对设备库的修改已丢失!"},
        {"lost from a damaged file", Loss::kFolder, true, false,
         "已损坏（与上次写入时记下的SHA-256校验值不符），临时文件夹里的设备库不能重新读入，设备库为空，"
         "保存修改过的设备库之前该文件保持原样，备份equipment_op.Zpfbak保留不变!"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        folder_ = NewFolder(std::string("lost.") + test.name);
        NewProject();
        // Saved, the digest list names the gallery file.
        ASSERT_TRUE(CIProject::Save());
        const fs::path packed = fs::path(folder_) / "equipment.Zpf", backup = fs::path(folder_) / "equipment_op.Zpfbak";
        const fs::path equipment = CIProject::GetCurEquioDir().str();
        const std::string file = ReadFile(packed.string()), kept = ReadFile(backup.string());
        ASSERT_FALSE(kept.empty());
        if (test.loss == Loss::kFolder) fs::remove_all(equipment);
        if (test.loss == Loss::kHolderFiles)
            for (const auto& entry : fs::directory_iterator(equipment))
                if (entry.path().extension() != ".equ") fs::remove(entry.path());
        if (test.damaged) std::ofstream(packed, std::ios::binary | std::ios::app) << "x";
        CIProject::SetFlagEquChange(true);
        pv::ui::RecordingMessageSink sink;
        pv::ui::ScopedMessageSink scope(sink);
        EXPECT_EQ(CIProject::ReadLostGalleryAgain(), test.readAgain);
        if (*test.said == '\0') {
            EXPECT_TRUE(sink.Texts().empty());
        } else {
            std::string said = test.said;
            if (const auto at = said.find("<file>"); at != std::string::npos) said.replace(at, 6, packed.string());
            ASSERT_EQ(sink.Texts().size(), 1u);
            EXPECT_TRUE(sink.Texts().back().ends_with(said)) << sink.Texts().back();
            EXPECT_NE(sink.Texts().back().find(packed.string()), std::string::npos);
        }
        EXPECT_EQ(fs::exists(equipment / "PvSteelEquipment.equ"), !test.damaged);
        EXPECT_EQ(CIProject::GetUnreadGalleryKept().IsEmpty(), !test.damaged);
        // Nothing is read again twice, and the back-up stays as the open wrote it.
        EXPECT_FALSE(CIProject::ReadLostGalleryAgain());
        EXPECT_TRUE(ReadFile(backup.string()) == kept);
        // A save packs the gallery read again; over a damaged file it packs nothing.
        CIProject::SetFlagEquChange(true);
        EXPECT_EQ(CIProject::SaveZip(), !test.damaged);
        if (test.damaged) {
            EXPECT_TRUE(ReadFile(packed.string()) == file + "x");
            EXPECT_TRUE(ReadFile(backup.string()) == kept);
        }
        CIProject::Close();
    }
}

// Project files named ".pvs", "..pvs" and "...pvs" have names that are no folder's
// ("", ".", ".."): their galleries open all the same, each in a folder of its own
// below this process's temporary folder. A gallery with no folder to go to is missing,
// and the open says so.
TEST_F(LifeCycleTest, EveryProjectFileNameOpensWithItsGallery) {
    std::vector<fs::path> galleries;
    for (const char* name : {".", "..", "..."}) {
        const std::string path =
            (fs::path(NewFolder(std::string("dots") + name)) / (std::string(name) + "pvs")).string();
        CString text;
        ASSERT_TRUE(CIProject::New(path.c_str(), text)) << path;
        const fs::path gallery = CIProject::GetCurEquioDir().str();
        EXPECT_TRUE(fs::exists(gallery / "PvSteelEquipment.equ")) << gallery;
        const fs::path temp = pv::packwrap::SystemTempFolder();
        EXPECT_EQ(gallery.lexically_normal().string().find(temp.string() + "/pvtemp."), 0u) << gallery;
        EXPECT_EQ(gallery.lexically_normal(), gallery);
        galleries.push_back(gallery);
    }
    EXPECT_NE(galleries[0], galleries[1]);
    EXPECT_NE(galleries[1], galleries[2]);

    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    const std::string temp = std::getenv("TMPDIR");
    const std::string notAFolder = NewFolder("no-temp") + "/file";
    std::ofstream(notAFolder) << "x";
    setenv("TMPDIR", notAFolder.c_str(), 1);
    const std::string project = CIProject::GetPrjPath().str();
    const bool opened = CIProject::Open(project.c_str());
    const CString gallery = CIProject::GetCurEquioDir();
    setenv("TMPDIR", temp.c_str(), 1);
    EXPECT_TRUE(opened);
    EXPECT_EQ(gallery, "");
    const std::string packed = (fs::path(project).parent_path() / "equipment.Zpf").string();
    EXPECT_EQ(sink.Texts(),
              std::vector<std::string>{"设备库文件" + packed + "不能解包（临时文件夹" + notAFolder +
                                       "里不能建立本工程的文件夹），工程以空设备库打开，该文件保持原样!"});
    // The gallery of the earlier open is still there, and nothing was packed over the file.
    EXPECT_TRUE(fs::exists(galleries[2] / "PvSteelEquipment.equ"));
    EXPECT_TRUE(CIProject::SaveZip());
}

TEST_F(LifeCycleTest, UserTemplateUnpacksIntoTheNewProject) {
    const fs::path source = NewFolder("template-source");
    std::ofstream(source / "PvAttribStore.xml") << ReadFile(SystemFolder() + "/PvAttribStore.xml");
    std::ofstream(source / "DuctVavleData.xml") << "<阀门 nodename=\"阀门\"/>";
    const std::string zip = (fs::path(folder_) / "user.zip").string();
    ASSERT_TRUE(CPvAzZip::PvAzZip(source.string().c_str(), zip.c_str()));

    const std::string path = (fs::path(NewFolder("from-template")) / "t.pvs").string();
    CString text = "kept";
    ASSERT_TRUE(CIProject::New(path.c_str(), text, zip.c_str()));
    EXPECT_EQ(text, "kept");
    const fs::path folder = fs::path(path).parent_path();
    EXPECT_EQ(ReadFile((folder / "DuctVavleData.xml").string()), "<阀门 nodename=\"阀门\"/>");
    EXPECT_FALSE(fs::exists(path + ".template"));
    EXPECT_FALSE(fs::exists(fs::path(SystemFolder()) / "用户模板"));

    // A template with an entry that climbs out of its folder makes no project.
    const std::string hostile = (fs::path(folder_) / "hostile.zip").string();
    int error = 0;
    zip_t* archive = zip_open(hostile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    static const char kText[] = "x";
    zip_file_add(archive, "PvAttribStore.xml", zip_source_buffer(archive, kText, 1, 0), 0);
    zip_file_add(archive, "../../escaped.txt", zip_source_buffer(archive, kText, 1, 0), 0);
    zip_close(archive);
    const fs::path target = fs::path(NewFolder("hostile")) / "h.pvs";
    EXPECT_FALSE(CIProject::New(target.c_str(), text, hostile.c_str()));
    EXPECT_EQ(CIProject::GetPrjPath(), "");
    EXPECT_TRUE(fs::is_empty(target.parent_path()));
    EXPECT_FALSE(fs::exists(target.parent_path().parent_path().parent_path() / "escaped.txt"));
}

}  // namespace
}  // namespace pv::test
