// The project's "result.gr": its exact bytes, round trips, and damaged files.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <utility>

#include "MemberModel/ResultQuery.h"
#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore/ResultFileMessages.h"
#include "mfc/archive.h"
#include "mfc/file.h"
#include "model_fixture.h"
#include "temp_dir.h"
#include "win32/codepage.h"
#include "win32/message_sink.h"

namespace pv::test {
namespace {

using ResultFileTest = ModelTest;

std::string Le32(std::int32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A tree holding every kind of node and row.
void BuildFullTree() {
    CStringArray steel, bolts, calc;
    AddSteelTexts(steel, 1, "HN300*150", 6000, 220.2, 1, "beam");
    AddBoltTexts(bolts, 20, 8, "10.9S");
    AddCalcTexts(calc, "刷漆", 12.5, "two coats");
    ASSERT_GT(CreateBeam("2A", &steel, &bolts, &calc), 0);
    CStringArray floorRows;
    CFaceUser::GetTreeStrAryByFloor1(&floorRows);
    const long floor1 = atol(floorRows[14]);  // the second floor's own id
    const long folder = CFaceUser::TreeNew(floor1, PV_FOLDER);
    ASSERT_GT(folder, 0);
    CString name = "handmade";
    CStringArray pictures, wizardSteel;
    pictures.Add("pic.bmp");
    wizardSteel.Add("钢板");
    wizardSteel.Add("10*200");
    wizardSteel.Add("1000");
    wizardSteel.Add("Q345");
    wizardSteel.Add("2");
    wizardSteel.Add("plate");
    ASSERT_GT(CFaceUser::CreateWizCom(name, &pictures, &wizardSteel, nullptr, nullptr, folder), 0);
}

TEST_F(ResultFileTest, EmptyModelIsTheSixtySixBytesOfABuildingWithoutChildren) {
    CFaceUser::Clear();
    const std::string bytes = TreeBytes();
    const CString guid = dynamic_cast<MEMBERMODEL::IObBase*>(IResultQuery::GetBuildObj())->GetGUID();
    ASSERT_EQ(guid.GetLength(), 38);
    // A random (version 4, variant 10) GUID in lower-case braces, as the system writes one.
    EXPECT_TRUE(std::regex_match(
        guid.GetString(), std::regex("\\{[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\}")))
        << guid.GetString();
    const std::string expected = std::string("\x00\x00\x01\x00", 4) + Le32(0) + Le32(-1) + std::string(1, '\0') +
                                 Le32(1) + std::string(1, '\x26') + guid.GetString() + std::string(2, '\0') + Le32(1) +
                                 Le32(0);
    EXPECT_EQ(Hex(bytes), Hex(expected));
    EXPECT_EQ(bytes.size(), 66u);
}

TEST_F(ResultFileTest, FullTreeRoundTripsByteForByteWithIdsAndCounter) {
    BuildFullTree();
    ASSERT_TRUE(CFaceUser::WriteResultFile());
    const std::string written = TempDir::Read(ResultFile());
    // The first floor names its class; the second refers to it by index.
    size_t floorTags = 0;
    for (size_t at = written.find("CFloor"); at != std::string::npos; at = written.find("CFloor", at + 1)) ++floorTags;
    EXPECT_EQ(floorTags, 1u);
    for (const char* name : {"CComType", "CUserFlod", "CComponentType", "CPicCom2", "CSteelMaterial", "CBoltMaterial",
                             "CCalItemRes", "CSameDataPic"}) {
        EXPECT_NE(written.find(name), std::string::npos) << name;
    }

    CFaceUser::Clear();
    ASSERT_TRUE(CFaceUser2::LoadFile(projectDir_, false));
    EXPECT_EQ(Hex(TreeBytes()), Hex(written));
    // Identifiers go on after the highest one written.
    std::int32_t counter = 0;
    std::memcpy(&counter, written.data() + written.size() - 4, sizeof counter);
    CStringArray rows;
    CFaceUser::GetTreeStrAryByFloor1(&rows);
    EXPECT_EQ(CFaceUser::TreeNew(atol(rows[14]), PV_FOLDER), counter + 1);
}

TEST_F(ResultFileTest, LoadingAMissingFileWritesTheProjectsFloors) {
    std::filesystem::remove(ResultFile());
    CFaceUser::Clear();
    ASSERT_TRUE(CFaceUser2::LoadFile(projectDir_, true));
    ASSERT_TRUE(std::filesystem::exists(ResultFile()));
    CStringArray rows;
    CFaceUser::GetTreeStrAryByFloor1(&rows);
    ASSERT_EQ(rows.GetSize(), 18);  // the building and floors "0" and "1"
    EXPECT_EQ(rows[9], "0");
    EXPECT_EQ(rows[15], "1");
}

// A cleared model reads its file again: it never answers "loaded" over an empty tree.
TEST_F(ResultFileTest, ClearForgetsTheLoadedFolderSoTheNextWriteKeepsTheTree) {
    BuildFullTree();
    ASSERT_TRUE(CFaceUser::WriteResultFile());
    const std::string full = TempDir::Read(ResultFile());
    ASSERT_TRUE(CFaceUser2::LoadFile(projectDir_, false));
    CFaceUser::Clear();
    ASSERT_TRUE(CFaceUser2::LoadFile(projectDir_, false));
    ASSERT_TRUE(CFaceUser::WriteResultFile());
    EXPECT_EQ(Hex(TempDir::Read(ResultFile())), Hex(full));
}

// A calculation given up part-way puts back the tree it kept: the same bytes, from the
// same file, which it may still be written over; a second put-back finds nothing kept.
TEST_F(ResultFileTest, KeptTreeComesBackExactlyAndMayStillReplaceItsFile) {
    BuildFullTree();
    ASSERT_TRUE(CFaceUser::WriteResultFile());
    CFaceUser::KeepTree();
    const std::string kept = TreeBytes();
    ASSERT_TRUE(CFaceUser::DelPicComponentByInsGUID("2A", true));
    ASSERT_NE(TreeBytes(), kept);
    EXPECT_TRUE(CFaceUser::PutBackKeptTree());
    EXPECT_EQ(Hex(TreeBytes()), Hex(kept));
    EXPECT_TRUE(CFaceUser::WriteResultFile());
    EXPECT_EQ(Hex(TempDir::Read(ResultFile())), Hex(kept));
    EXPECT_FALSE(CFaceUser::PutBackKeptTree());

    // A tree kept and forgotten is not put back.
    CFaceUser::KeepTree();
    ASSERT_TRUE(CFaceUser::DelPicComponentByInsGUID("2A", true));
    CFaceUser::ForgetKeptTree();
    EXPECT_FALSE(CFaceUser::PutBackKeptTree());
    EXPECT_NE(TreeBytes(), kept);
}

TEST_F(ResultFileTest, DamagedFileIsReportedReadAgainAndNeverOverwritten) {
    BuildFullTree();
    ASSERT_TRUE(CFaceUser::WriteResultFile());
    const std::string full = TempDir::Read(ResultFile());
    for (size_t keep : {full.size() - 2, full.size() / 2, size_t{10}}) {
        std::ofstream(ResultFile(), std::ios::binary | std::ios::trunc) << full.substr(0, keep);
        const std::string damaged = TempDir::Read(ResultFile());
        CFaceUser::Clear();
        EXPECT_FALSE(CFaceUser2::LoadFile(projectDir_, true)) << keep;
        EXPECT_FALSE(CFaceUser2::LoadFile(projectDir_, true)) << keep;
        EXPECT_FALSE(CFaceUser::WriteResultFile()) << keep;
        EXPECT_FALSE(CFaceUser::OpenResultFile(ResultFile().c_str())) << keep;
        EXPECT_EQ(TempDir::Read(ResultFile()), damaged) << keep;
    }
    // A good file again is read and may be written.
    std::ofstream(ResultFile(), std::ios::binary | std::ios::trunc) << full;
    EXPECT_TRUE(CFaceUser2::LoadFile(projectDir_, true));
    EXPECT_TRUE(CFaceUser::WriteResultFile());
}

// A file that could not be opened leaves nothing that may be written over the
// project's file: neither what was read of it, nor the tree loaded before. The
// project's close saves the results, so it is checked too.
TEST_F(ResultFileTest, FailedOpenLeavesNothingWrittenOverTheProjectsFile) {
    BuildFullTree();
    ASSERT_TRUE(CFaceUser::WriteResultFile());
    const std::string full = TempDir::Read(ResultFile());
    const std::string otherFolder = NewFolder("other");
    const std::string otherFile = otherFolder + "/result.gr";
    struct Case {
        const char* what;
        bool projectsOwn;
        std::string bytes;
    };
    const Case cases[] = {
        {"another project's file cut short", false, full.substr(0, full.size() * 2 / 3)},
        {"the project's file cut short", true, full.substr(0, full.size() * 2 / 3)},
        {"the project's file with bytes after the tree", true, full + "more"},
        {"another project's file with bytes after the tree", false, full + std::string(5000, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(ResultFile(), std::ios::binary | std::ios::trunc) << full;
        ASSERT_TRUE(CFaceUser2::LoadFile(projectDir_, false));
        const std::string opened = c.projectsOwn ? ResultFile() : otherFile;
        std::ofstream(opened, std::ios::binary | std::ios::trunc) << c.bytes;
        const std::string expected = c.projectsOwn ? c.bytes : full;

        EXPECT_FALSE(CFaceUser::OpenResultFile(opened.c_str()));
        EXPECT_FALSE(CFaceUser::WriteResultFile());
        EXPECT_EQ(TempDir::Read(opened), c.bytes);
        // The save reads the project's file again: a good one is written back as it was.
        EXPECT_EQ(CIProject::SaveCalResult(), !c.projectsOwn);
        EXPECT_EQ(TempDir::Read(ResultFile()), expected);
        EXPECT_EQ(TempDir::Read(opened), c.bytes);

        EXPECT_FALSE(CFaceUser::OpenResultFile(opened.c_str()));
        const CString project = CIProject::GetPrjPath();
        CIProject::Close();
        EXPECT_EQ(TempDir::Read(ResultFile()), expected);
        EXPECT_EQ(TempDir::Read(opened), c.bytes);
        ASSERT_TRUE(CIProject::Open(project));
    }
}

// A cleared tree is empty: it replaces no file until it is loaded again or
// built on purpose.
TEST_F(ResultFileTest, ClearedTreeIsNeverWrittenOverAFile) {
    BuildFullTree();
    ASSERT_TRUE(CFaceUser::WriteResultFile());
    const std::string full = TempDir::Read(ResultFile());
    CFaceUser::Clear();
    EXPECT_FALSE(CFaceUser::WriteResultFile());
    EXPECT_EQ(Hex(TempDir::Read(ResultFile())), Hex(full));
    // Nor once something was added to it.
    CFaceUser::UpdateFloorAry();
    EXPECT_FALSE(CFaceUser::WriteResultFile());
    EXPECT_EQ(Hex(TempDir::Read(ResultFile())), Hex(full));
    const CString project = CIProject::GetPrjPath();
    CIProject::Close();
    EXPECT_EQ(Hex(TempDir::Read(ResultFile())), Hex(full));
    ASSERT_TRUE(CIProject::Open(project));

    // Where no file is, the tree is written; a tree built on purpose replaces one.
    CFaceUser::Clear();
    std::filesystem::remove(ResultFile());
    EXPECT_TRUE(CFaceUser::WriteResultFile());
    std::ofstream(ResultFile(), std::ios::binary | std::ios::trunc) << full;
    CFaceUser::Clear();
    ASSERT_TRUE(CFaceUser::InitResultStru());
    EXPECT_TRUE(CFaceUser::WriteResultFile());
    EXPECT_NE(TempDir::Read(ResultFile()), full);
}

// The project's life cycle saves the tree through the hooks the model registers.
TEST_F(ResultFileTest, ProjectSavesItsResultThroughTheModel) {
    BuildFullTree();
    ASSERT_TRUE(CFaceUser::WriteResultFile());
    const std::string full = TempDir::Read(ResultFile());
    CFaceUser::Clear();
    EXPECT_TRUE(CIProject::SaveCalResult());
    EXPECT_EQ(Hex(TempDir::Read(ResultFile())), Hex(full));
}

// What keeps a tree from being loaded or saved is kept for the messages, which name
// the file with it, or say that no project is open.
TEST_F(ResultFileTest, WhyATreeWasNotLoadedOrSavedIsSaid) {
    BuildFullTree();
    ASSERT_TRUE(CFaceUser::WriteResultFile());
    const std::string full = TempDir::Read(ResultFile());
    const std::string failedLoad = "加载结果文件" + ResultFile() + "出错";
    EXPECT_FALSE(CFaceUser2::LoadFile("", true));
    EXPECT_EQ(ResultFileNotLoaded("", "报表无法打开"), "没有打开的工程，报表无法打开!");
    std::ofstream(ResultFile(), std::ios::binary | std::ios::trunc) << full.substr(0, 10);
    CFaceUser::Clear();
    EXPECT_FALSE(CFaceUser2::LoadFile(projectDir_, true));
    EXPECT_EQ(ResultFileNotLoaded(projectDir_, "计算无法继续"),
              failedLoad + "（已损坏，与上次写入时记下的SHA-256校验值不符），计算无法继续!");

    // A folder put in place of the file the tree was read from: the save says why it
    // wrote nothing; loaded afresh, the folder is read, and refused as no file.
    std::ofstream(ResultFile(), std::ios::binary | std::ios::trunc) << full;
    ASSERT_TRUE(CFaceUser2::LoadFile(projectDir_, true));
    std::filesystem::remove(ResultFile());
    std::filesystem::create_directory(ResultFile());
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    EXPECT_FALSE(CIProject::SaveCalResult());
    EXPECT_EQ(GetUnsavedResultReason(), std::strerror(EISDIR));
    EXPECT_TRUE(sink.Texts().empty());
    CFaceUser::Clear();
    EXPECT_FALSE(CIProject::SaveCalResult());
    EXPECT_EQ(GetUnsavedResultReason(), std::strerror(EISDIR));
    EXPECT_EQ(sink.Texts(),
              std::vector<std::string>{failedLoad + "（" + std::strerror(EISDIR) + "），计算结果不能保存!"});
    EXPECT_TRUE(std::filesystem::is_directory(ResultFile()));
    std::filesystem::remove(ResultFile());
    EXPECT_TRUE(CIProject::SaveCalResult());
    EXPECT_EQ(GetUnsavedResultReason(), "");
}

TEST_F(ResultFileTest, ReservedComponentTextIsSkippedWhenRead) {
    CString name = "one";
    CStringArray rows;
    CFaceUser::GetTreeStrAryByFloor1(&rows);
    ASSERT_GT(CFaceUser::CreateWizCom(name, nullptr, nullptr, nullptr, nullptr, atol(rows[8])), 0);
    std::string bytes = TreeBytes();
    // After the component's GUID: no children (WORD), no pictures (WORD), then the
    // reserved text (BYTE 0); give it a value.
    const size_t tag = bytes.find("CComponentType");
    ASSERT_NE(tag, std::string::npos);
    const size_t reserved = bytes.find('}', tag) + 1 + 4;
    ASSERT_EQ(bytes[reserved], '\0');
    const std::string original = bytes;
    bytes.replace(reserved, 1, std::string("\x03xyz", 4));
    CMemFile memory(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&memory, CArchive::load);
    ASSERT_TRUE(CFaceUser2::Serialize(ar, 0, CString(), CString()));
    EXPECT_EQ(Hex(TreeBytes()), Hex(original));
}

// A row's supplement text and list, which nothing in the model sets, come back from a
// file and go to it again as they were, and the row's copy keeps its own.
TEST_F(ResultFileTest, RowSupplementTextsRoundTripAndCopiesKeepThem) {
    CStringArray steel;
    AddSteelTexts(steel, 1, "HN300*150", 6000, 221.5, 1);
    const int beam = CreateBeam("2A", &steel);
    ASSERT_GT(beam, 0);
    std::string bytes = TreeBytes();
    // After the row's extras: its tag, mark and number (LONG, BYTE, LONG), then the empty
    // text (BYTE 0) and list (WORD 0); give them values.
    const size_t extras = bytes.find("steel remark");
    ASSERT_NE(extras, std::string::npos);
    const size_t text = extras + std::strlen("steel remark") + 9;
    ASSERT_EQ(bytes.substr(text, 3), std::string(3, '\0'));
    const std::string supplement("\x03xyz\x01\x00\x01q", 8);
    bytes.replace(text, 3, supplement);
    CMemFile memory(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&memory, CArchive::load);
    ASSERT_TRUE(CFaceUser2::Serialize(ar, 0, CString(), CString()));
    EXPECT_EQ(Hex(TreeBytes()), Hex(bytes));

    const auto supplements = [&supplement] {
        const std::string tree = TreeBytes();
        size_t count = 0;
        for (size_t at = tree.find(supplement); at != std::string::npos; at = tree.find(supplement, at + 1)) ++count;
        return count;
    };
    const long type = FindNode(beam)->GetParentItem()->GetID();
    ASSERT_TRUE(CFaceUser::TreeCopy(beam, type, nullptr));
    EXPECT_EQ(supplements(), 2u);
    ASSERT_TRUE(CFaceUser::TreeDel(beam));
    EXPECT_EQ(supplements(), 1u);
}

// A file's texts with the length prefix of an archive's text.
std::string StoredText(const std::string& bytes) {
    if (bytes.size() < 0xFF) return std::string(1, static_cast<char>(bytes.size())) + bytes;
    std::string prefix = "\xFF";
    prefix += static_cast<char>(bytes.size() & 0xFF);
    prefix += static_cast<char>(bytes.size() >> 8);
    return prefix + bytes;
}

// Instances hold their GUIDs inline and share their attribute paths: a file whose GUIDs
// have other lengths (an older or damaged file's), and whose paths are long, is read and
// written again byte for byte, and its instances show their own texts.
TEST_F(ResultFileTest, InstanceTextsOfAnyLengthRoundTrip) {
    for (const char* handle : {"A1", "A2", "A3"}) {
        CStringArray steel;
        AddSteelTexts(steel, 24, "HN300*150", 6000, 150, 1);
        ASSERT_GT(CreateBeam(handle, &steel, nullptr, nullptr), 0);
    }
    for (const auto& [part, member] : {std::pair{"P1", "A1"}, std::pair{"P2", "A2"}, std::pair{"P3", "A3"}}) {
        CStringArray steel;
        AddSteelTexts(steel, 24, "PL10*200", 300, 4.7, 1);
        ASSERT_GT(CreateBeam(part, &steel, nullptr, nullptr, member, "LB-1"), 0);
    }
    const std::string written = TreeBytes();
    ASSERT_NE(written.find("CSameDataPic"), std::string::npos);
    // Each GUID becomes a text of another length (equal GUIDs stay equal), and the
    // members' path one far longer than a short text.
    static const std::regex guid("\x26\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}");
    const std::vector<size_t> lengths = {0, 5, 37, 39, 300};
    std::map<std::string, std::string> replaced;
    std::string patched;
    auto last = written.cbegin();
    for (std::sregex_iterator it(written.cbegin(), written.cend(), guid), end; it != end; ++it) {
        patched.append(last, (*it)[0].first);
        auto [found, added] = replaced.emplace(it->str(), "");
        if (added) {
            const size_t length = lengths[(replaced.size() - 1) % lengths.size()];
            found->second = StoredText(std::string(length, static_cast<char>('a' + replaced.size() % 26)));
        }
        patched += found->second;
        last = (*it)[0].second;
    }
    patched.append(last, written.cend());
    ASSERT_GT(replaced.size(), lengths.size());
    const std::string path = pv::codepage::Utf8ToGbk("钢结构\\梁\\主梁\\GL-1");
    const std::string longPath = pv::codepage::Utf8ToGbk(std::string(150, 'L') + "长") + path;
    size_t paths = 0;
    for (size_t at = patched.find(StoredText(path)); at != std::string::npos;
         at = patched.find(StoredText(path), at + 1), ++paths) {
        patched.replace(at, path.size() + 1, StoredText(longPath));
    }
    ASSERT_GE(paths, 4u);

    const auto load = [](const std::string& bytes) {
        CMemFile memory(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
        CArchive ar(&memory, CArchive::load);
        ASSERT_TRUE(CFaceUser2::Serialize(ar, 0, CString(), CString()));
    };
    load(patched);
    EXPECT_EQ(Hex(TreeBytes()), Hex(patched));
    // Showing another instance and then the first again puts each text back in place.
    CStringArray steel, bolts, calc;
    ASSERT_TRUE(CFaceUser::GetPicComponent("A3", &steel, &bolts, &calc));
    EXPECT_NE(TreeBytes(), patched);
    ASSERT_TRUE(CFaceUser::GetPicComponent("A1", &steel, &bolts, &calc));
    EXPECT_EQ(Hex(TreeBytes()), Hex(patched));
}

// A file whose tree refers back to a node read before: that node would have two
// owners (freed twice when the model is cleared). Such a file is refused as damaged.
TEST_F(ResultFileTest, TreeReferringBackToANodeReadBeforeIsRefused) {
    const std::string damaged = std::string(PV_FUZZ_FINDINGS) + "/result_file/child-read-twice.gr";
    const std::string copy = std::string(projectDir_.GetString()) + "/damaged.gr";
    std::filesystem::copy_file(damaged, copy);
    EXPECT_FALSE(CFaceUser::OpenResultFile(copy.c_str()));
    CFaceUser::Clear();
    ASSERT_TRUE(CFaceUser::InitResultStru());
    CStringArray rows;
    CFaceUser::GetTreeStrAryByFloor1(&rows);
    EXPECT_FALSE(rows.IsEmpty());
}

// The fuzzer's file: a whole tree followed by four more bytes. Loading the project
// refuses it like any damage, and nothing is written over it.
TEST_F(ResultFileTest, ProjectFileWithBytesAfterItsTreeIsRefusedAndKept) {
    const std::string damaged = std::string(PV_FUZZ_FINDINGS) + "/result_file/bytes-after-the-tree.gr";
    std::filesystem::copy_file(damaged, ResultFile(), std::filesystem::copy_options::overwrite_existing);
    CFaceUser::Clear();
    EXPECT_FALSE(CFaceUser2::LoadFile(projectDir_, false));
    EXPECT_FALSE(CFaceUser::WriteResultFile());
    EXPECT_EQ(TempDir::Read(ResultFile()), TempDir::Read(damaged));
}

// Every count of the tree is one a count field takes (0..999999). A file holding
// another, as only damage leaves one, is refused, naming where the count stands, and
// kept; the bounds themselves read.
TEST_F(ResultFileTest, CountsNoFieldTakesAreRefusedByNameAndKept) {
    CStringArray floorRows;
    CFaceUser::GetTreeStrAryByFloor1(&floorRows);
    const long folder = CFaceUser::TreeNew(atol(floorRows[14]), PV_FOLDER);
    const long component = CFaceUser::TreeNew(folder, PV_USERCOM);
    ASSERT_GT(component, 0);
    CString steelCount = "777003";
    CString boltCount = "777004";
    ASSERT_TRUE(CFaceUser::GridChange(CFaceUser::GridNew(component, PV_STEEL), 6, steelCount));
    ASSERT_TRUE(CFaceUser::GridChange(CFaceUser::GridNew(component, PV_BOLT), 6, boltCount));
    CFaceUser::SetUserObjCount(folder, 777001);
    CFaceUser::SetUserObjCount(component, 777002);
    ASSERT_TRUE(CFaceUser::WriteResultFile());
    const std::string good = TempDir::Read(ResultFile());
    // An older project's file, which no digest tells damaged.
    std::filesystem::remove(std::filesystem::path(projectDir_.str()) / kFileDigestListName);
    struct Case {
        std::int32_t written;
        std::int32_t read;
        const char* where;  // how the refusal starts; null: the file is read
    };
    const Case cases[] = {
        {777001, -1, "文件夹“"},      {777002, 1000000, "构件“"},
        {777003, -5, "构件“"},  // the steel row's count and its number alike
        {777004, INT32_MIN, "构件“"}, {777001, 0, nullptr},
        {777002, 999999, nullptr},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        const std::string from = Le32(c.written);
        for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 4))
            bytes.replace(at, 4, Le32(c.read));
        std::ofstream(ResultFile(), std::ios::binary | std::ios::trunc) << bytes;
        CFaceUser::Clear();
        EXPECT_EQ(CFaceUser2::LoadFile(projectDir_, false), c.where == nullptr) << c.read;
        const std::string problem = CFaceUser::GetLoadProblem().str();
        if (c.where == nullptr) {
            EXPECT_EQ(problem, "") << c.read;
            continue;
        }
        EXPECT_EQ(problem.rfind(std::string("已损坏：") + c.where, 0), 0u) << problem;
        EXPECT_NE(problem.find("的数量" + std::to_string(c.read) + "不在0到999999之间"), std::string::npos) << problem;
        EXPECT_FALSE(CFaceUser::WriteResultFile()) << c.read;
        EXPECT_EQ(TempDir::Read(ResultFile()), bytes) << c.read;
    }
}

}  // namespace
}  // namespace pv::test
