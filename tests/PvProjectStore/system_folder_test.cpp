#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "PartSketch/GjdPicture.h"
#include "PvAttribStore/InterItem.h"
#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore/PvProjectStore.h"
#include "ShareFacts/ComData.h"
#include "XmlNodeStore/XmlNodeStore.h"
#include "win32/installed_file_check.h"
#include "project_fixture.h"

namespace pv::test {
namespace {

using SystemFolderTest = ProjectTest;

CString AttValue(const CXMLBase& node, const char* key) {
    CStringArray list;
    node.GetDataList(list);
    for (INT_PTR at = 1; at < list.GetSize(); at += 2) {
        const CString& stored = list[at];
        if (stored.Left(stored.Find('@')) == key) return stored.Mid(stored.ReverseFind('@') + 1);
    }
    return CString();
}

// The shared folder store names the folder as the system folder while it lives.
class SystemFolderSet {
public:
    explicit SystemFolderSet(const CString& folder) { CComData::SetComParSysDir(folder); }
    ~SystemFolderSet() { CComData::SetComParSysDir(kept_); }
    SystemFolderSet(const SystemFolderSet&) = delete;
    SystemFolderSet& operator=(const SystemFolderSet&) = delete;

private:
    const CString kept_ = CComData::GetComParSysDir();
};

void CollectSections(CXMLBase& node, std::vector<std::pair<CString, CString>>& sections) {
    pv::xmlstore::ForEachChild(node, [&](CXMLBase& child) {
        if (child.GetNodeName() == "属性描述" && !AttValue(child, "AM_SectSize").IsEmpty())
            sections.emplace_back(AttValue(child, "AM_SectType"), AttValue(child, "AM_SectSize"));
        CollectSections(child, sections);
    });
}

// Every section the system attribute tree and the attribute store name is a size of the
// system catalogue.
TEST_F(SystemFolderTest, DefaultSectionsOfTheComponentKindsAreInTheCatalogue) {
    NewProject();
    std::vector<std::pair<CString, CString>> sections;
    for (const char* file : {"/PvSteelSysAtt.xml", "/PvAttribStore.xml"}) {
        CXMLComposite root;
        CTopXML tree(&root);
        ASSERT_TRUE(tree.InitXMLData((SystemFolder() + file).c_str())) << file;
        CollectSections(root, sections);
    }
    EXPECT_GE(sections.size(), 30u);
    for (const auto& [type, size] : sections) {
        const PvSteelSec* found = nullptr;
        EXPECT_TRUE(PvSteelSecMgr::GetSectionIDFromName(type, size, found)) << type << " " << size;
    }
}

// Every type of a new project's catalogue names the picture its sizes are measured on:
// the system folder has it, and it writes each visible parameter of the type.
TEST_F(SystemFolderTest, EveryCatalogueTypeShowsAPictureOfItsParameters) {
    NewProject();
    const SystemFolderSet system(SystemFolder().c_str());  // the picture reader checks the digests
    PvSteelSecMgr::_secTypeNode* root = nullptr;
    PvSteelSecMgr::GetRootNode(root);
    std::vector<const PvSteelSecMgr::_secTypeNode*> nodes{root};
    for (const auto& child : *root->pChildNodes) nodes.push_back(child.get());
    int types = 0;
    for (const PvSteelSecMgr::_secTypeNode* node : nodes) {
        if (!node->pSecTypes) continue;
        for (const auto& type : *node->pSecTypes) {
            if (!type) continue;
            ++types;
            CString name;
            type->GetSecTypeName(name);
            CString picture;
            ASSERT_TRUE(type->GetSecTypePicName(picture)) << name;
            secTypeAttdId kind = kSecKindError;
            type->GetTypeAttID(kind);
            EXPECT_EQ(picture, GetSecKindPictureName(kind)) << name;
            const pv::sketch::ReadResult read =
                pv::sketch::ReadGjdFile(SystemFolder() + "/sect/" + picture.str() + ".GJD");
            ASSERT_TRUE(read.picture) << name << ": " << read.error;
            std::set<std::string> written;
            for (const auto& value : read.picture->values) written.insert(value.name);
            std::set<std::string> measured;
            for (int i = 0; i < type->GetParamTableCount(PvSteelSecType::VisibleTable); ++i) {
                CString key;
                type->GetParamName(i, key);
                measured.insert(key.str());
            }
            EXPECT_EQ(written, measured) << name;
        }
    }
    EXPECT_EQ(types, 31);
}

// The kinds' template components carry their bills of the installation's bill library.
TEST_F(SystemFolderTest, TemplateComponentsCarryTheirBills) {
    NewProject();
    const std::pair<const char*, const char*> cases[] = {{"钢结构\\梁\\主梁\\GL-1", "010604001001"},
                                                         {"钢结构\\柱\\钢柱\\GZ-1", "010603001001"},
                                                         {"钢结构\\螺栓\\锚栓\\MS-1", "010516001003"}};
    for (const auto& [path, bill] : cases) {
        ObjArrayPtr<QdItemStruct> bills;
        ASSERT_TRUE(CInterItem::GetAllQdInfo(path, bills)) << path;
        ASSERT_EQ(bills.GetSize(), 1) << path;
        EXPECT_EQ(bills[0]->info.index, bill) << path;
    }
}

// The digest list written with the system folder accepts each file it names as built;
// a copy of the folder with one byte of a listed file changed calls it damaged, and a
// copy without a list that can be read vouches for nothing.
TEST_F(SystemFolderTest, TheDigestListTellsADamagedSystemFile) {
    namespace fs = std::filesystem;
    const CString folder = SystemFolder().c_str();
    for (const char* name : kSystemFilesDigested)
        EXPECT_EQ(CheckSystemFileDigest(folder, name), FileDigestCheck::kAgrees) << name;
    EXPECT_EQ(CheckSystemFileDigest(folder, "pv.lin"), FileDigestCheck::kUnlisted);

    const fs::path copy = fs::path(folder_) / "sys";
    fs::create_directories(copy);
    for (const char* name : {"ComponentType.xml", kSystemDigestListName})
        fs::copy_file(fs::path(SystemFolder()) / name, copy / name);
    std::fstream types(copy / "ComponentType.xml", std::ios::in | std::ios::out | std::ios::binary);
    types.seekp(100);
    types.put('#');
    types.close();
    EXPECT_EQ(CheckSystemFileDigest(copy.string().c_str(), "ComponentType.xml"), FileDigestCheck::kDiffers);
    // Without a list that can be read, nothing is vouched for.
    fs::remove(copy / kSystemDigestListName);
    EXPECT_EQ(CheckSystemFileDigest(copy.string().c_str(), "ComponentType.xml"), FileDigestCheck::kNoList);
    fs::create_directory(copy / kSystemDigestListName);
    EXPECT_EQ(CheckSystemFileDigest(copy.string().c_str(), "ComponentType.xml"), FileDigestCheck::kNoList);
}

// The list written with the folder names the wizards' XML files, the component
// manager's grid columns, the bills' templates and the dialogs' pictures as well. One cut short
// anywhere (as a copy broken off leaves it) is damaged: a file whose line it lost is
// never taken for one the list does not name, and read unchecked without a word.
TEST_F(SystemFolderTest, AListCutShortIsDamaged) {
    namespace fs = std::filesystem;
    const CString folder = SystemFolder().c_str();
    for (const char* name :
         {"sys16/GjData/楼梯/Main.xml", "sys16/GjData/楼梯/tread.xml", "sys16/GjData/楼梯/tread_rule.xml",
          "sys16/GjData/柱脚节点/LibQuery.xml", "sys16/GjData/柱脚节点/B1.xml", "sys16/GjData/柱脚节点/B1rule.xml",
          "sys16/GjData/SupplementPara.xml", "sys16/GjData/RecordType.xml", "grf/gjcl.grf", "grf/lslm.grf",
          "sect/brace/zdzc/支撑01.GJD", "sect/brace/djzc/对角点支撑06.GJD", "sect/jiaceng/夹层1.GJD",
          "sect/purlin/屋面檩条.GJD"})
        EXPECT_EQ(CheckSystemFileDigest(folder, name), FileDigestCheck::kAgrees) << name;

    const std::string list = ReadFile((fs::path(SystemFolder()) / kSystemDigestListName).string());
    const fs::path copy = fs::path(folder_) / "sys";
    for (const char* name : kSystemFilesDigested) {
        fs::create_directories((copy / name).parent_path());
        fs::copy_file(fs::path(SystemFolder()) / name, copy / name);
    }
    const std::size_t lastLine = list.rfind('\n', list.size() - 2) + 1;
    for (const std::size_t cut : {std::size_t{0}, list.find('\n') + 1, list.size() / 3, list.size() / 2, lastLine,
                                  list.size() - 20, list.size() - 1}) {
        std::ofstream(copy / kSystemDigestListName, std::ios::binary | std::ios::trunc) << list.substr(0, cut);
        for (const char* name : kSystemFilesDigested)
            EXPECT_NE(CheckSystemFileDigest(copy.string().c_str(), name), FileDigestCheck::kUnlisted)
                << name << " in a list cut at " << cut;
    }
}

// A dialog's picture whose value d1 was renamed d5 (a d1 typed at its place would set
// nothing) is refused by the picture reader, naming the list and the ways out; the same
// bytes in a folder without a list read as they always did.
TEST_F(SystemFolderTest, ThePictureReaderRefusesAPictureTheListDoesNotAccept) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(folder_) / "sys";
    const fs::path picture = copy / "sect/brace/zdzc/支撑01.GJD";
    fs::create_directories(picture.parent_path());
    fs::copy_file(fs::path(SystemFolder()) / "sect/brace/zdzc/支撑01.GJD", picture);
    fs::copy_file(fs::path(SystemFolder()) / kSystemDigestListName, copy / kSystemDigestListName);
    const CString folder = copy.string().c_str();
    const SystemFolderSet system(folder);
    ASSERT_TRUE(pv::sketch::ReadGjdFile(picture.string()).picture);

    std::string text = ReadFile(picture.string());
    text.replace(text.find("VALUE d1 "), 9, "VALUE d5 ");
    std::ofstream(picture, std::ios::binary | std::ios::trunc) << text;
    const pv::sketch::ReadResult changed = pv::sketch::ReadGjdFile(picture.string());
    EXPECT_FALSE(changed.picture);
    EXPECT_FALSE(changed.missing);
    EXPECT_EQ(changed.error,
              picture.string() + ": 已损坏，" + SystemDigestMismatch().str() + "；" + SystemDigestWayOut(folder).str());

    fs::remove(copy / kSystemDigestListName);
    EXPECT_TRUE(pv::sketch::ReadGjdFile(picture.string()).picture);
}

// Under a list that fails its own check, every line of it whole: the readers take a
// disputed file as it is, but for the kinds' files, which they take only as the list
// vouches for them; a kind file the list still accepts reads. Without a list, nothing
// vouches for a kind file, not even as shipped; the other files read as they are.
TEST_F(SystemFolderTest, UnderADamagedOrMissingListTheReadersRefuseOnlyTheKindFilesItCannotVouchFor) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(folder_) / "sys";
    const char* picture = "sect/brace/zdzc/支撑01.GJD";
    for (const char* name : {"ComponentType.xml", "PvSteelSysAtt.xml", "SysOptions.xml", picture}) {
        fs::create_directories((copy / name).parent_path());
        fs::copy_file(fs::path(SystemFolder()) / name, copy / name);
    }
    std::string list = ReadFile((fs::path(SystemFolder()) / kSystemDigestListName).string());
    char& digit = list[list.rfind("# list ") + 7];
    digit = digit == '0' ? '1' : '0';
    const CString folder = copy.string().c_str();
    const SystemFolderSet system(folder);
    const auto answer = [&copy](const char* name, const std::string& bytes) {
        return pv::win32::CheckInstalledFile((copy / name).string(), bytes);
    };
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "no list" : "a list failing its own check");
        if (missing)
            fs::remove(copy / kSystemDigestListName);
        else
            std::ofstream(copy / kSystemDigestListName, std::ios::binary) << list;
        const std::string refused = "无从核对，" + (missing ? SystemListMissing() : SystemListCannotVouch()).str() +
                                    "；" + SystemDigestWayOut(folder).str();
        const struct {
            const char* name;
            bool kind;
        } cases[] = {
            {"ComponentType.xml", true}, {"PvSteelSysAtt.xml", true}, {"SysOptions.xml", false}, {picture, false}};
        for (const auto& [name, kind] : cases) {
            std::string bytes = ReadFile((copy / name).string());
            EXPECT_EQ(answer(name, bytes), kind && missing ? refused : "") << name << " as shipped";
            bytes[bytes.size() / 2] ^= 1;
            EXPECT_EQ(answer(name, bytes), kind ? refused : "") << name << " changed";
        }
    }
}

// A file an administrator changed on purpose is accepted once the list is written
// again; a folder that lacks a file it names keeps the list it has.
TEST_F(SystemFolderTest, TheDigestListIsWrittenAgainOverADeliberateChange) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(folder_) / "sys";
    for (const char* name : kSystemFilesDigested) {
        fs::create_directories((copy / name).parent_path());
        fs::copy_file(fs::path(SystemFolder()) / name, copy / name);
    }
    fs::copy_file(fs::path(SystemFolder()) / kSystemDigestListName, copy / kSystemDigestListName);
    const CString folder = copy.string().c_str();
    std::ofstream(copy / "ComponentType.xml", std::ios::app) << "<!-- 本单位的构件类型 -->\n";
    ASSERT_EQ(CheckSystemFileDigest(folder, "ComponentType.xml"), FileDigestCheck::kDiffers);

    CString problem;
    ASSERT_TRUE(WriteSystemDigestList(folder, problem)) << problem.str();
    for (const char* name : kSystemFilesDigested)
        EXPECT_EQ(CheckSystemFileDigest(folder, name), FileDigestCheck::kAgrees) << name;

    const std::string written = ReadFile((copy / kSystemDigestListName).string());
    fs::remove(copy / "SysOptions.xml");
    EXPECT_FALSE(WriteSystemDigestList(folder, problem));
    EXPECT_NE(problem.Find("SysOptions.xml: no such file"), -1) << problem.str();
    EXPECT_EQ(ReadFile((copy / kSystemDigestListName).string()), written);
}

}  // namespace
}  // namespace pv::test
