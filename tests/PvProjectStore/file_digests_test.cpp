// The digests a project keeps of its files (PvProjectStore/FileDigests.h).

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "PvProjectStore/PvProjectStore.h"
#include "project_fixture.h"
#include "win32/file_io.h"
#include "win32/message_sink.h"

namespace fs = std::filesystem;

namespace pv::test {
namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

class FileDigestsTest : public ProjectTest {
protected:
    std::string File(const char* name) const { return (fs::path(folder_) / name).string(); }
    void Write(const char* name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    FileDigestCheck Check(const char* name) const { return CheckFileDigest(File(name).c_str()); }
    // The names the list holds a digest of, done or being written.
    std::set<std::string> Listed() const {
        std::set<std::string> names;
        std::ifstream list(File(kFileDigestListName));
        for (std::string line; std::getline(list, line);) {
            if (line.starts_with("# writing ")) line.erase(0, 10);
            if (line.size() > 66 && line[0] != '#') names.insert(line.substr(66));
        }
        return names;
    }
};

// SHA-256 as sha256sum writes it: the list of a folder can be written by that tool,
// and what it does not hold in its form names nothing.
TEST_F(FileDigestsTest, TheListHoldsSha256InTheFormOfSha256sum) {
    struct Case {
        std::string bytes;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length goes into a second block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.digest);
        Write("result.gr", test.bytes);
        std::string wrong = test.digest;
        wrong[10] = wrong[10] == '0' ? '1' : '0';
        const std::pair<std::string, FileDigestCheck> lists[] = {
            {std::string(test.digest) + "  result.gr\n", FileDigestCheck::kAgrees},
            {std::string(test.digest) + " *result.gr\r\n", FileDigestCheck::kAgrees},
            {Upper(test.digest) + "  result.gr\n", FileDigestCheck::kAgrees},
            {wrong + "  result.gr\n", FileDigestCheck::kDiffers},
            // A write under way: its bytes are good as well.
            {wrong + "  result.gr\n# writing " + test.digest + "  result.gr\n", FileDigestCheck::kAgrees},
            // A back-up's bytes copied back in place are ones the project wrote.
            {wrong + "  result.gr\n" + test.digest + "  result_back_cl.grbak\n", FileDigestCheck::kAgrees},
            {wrong + "  main.dwg\n", FileDigestCheck::kUnlisted},
            {std::string(test.digest).substr(1) + "  result.gr\n", FileDigestCheck::kUnlisted},
            {std::string(test.digest) + "\tresult.gr\n", FileDigestCheck::kUnlisted},
        };
        for (const auto& [list, expected] : lists) {
            Write(kFileDigestListName, list);
            EXPECT_EQ(Check("result.gr"), expected) << list;
            // The same verdict on the bytes a reader has in hand.
            EXPECT_EQ(CheckFileDigest(File("result.gr").c_str(), test.bytes), expected) << list;
        }
    }
}

// Every file the project writes whole is named as it is written, and a file read
// whole that the list does not name (a new project's copies) is named by the save;
// files the project only reads are not.
TEST_F(FileDigestsTest, ASaveNamesEveryFileTheProjectWritesWhole) {
    const std::string path = NewProject();
    Write("main.dwg", "drawing");
    CIProject::NoteDrawingRead(File("main.dwg").c_str());
    CIProject::Close();
    const std::set<std::string> expected = {"p1.pvs",
                                            "p1_back_op.pvsbak",
                                            "p1_back_cl.pvsbak",
                                            "PvAttribStore.xml",
                                            "PvAttribStore_back_op.xmlbak",
                                            "PvAttribStore_back_cl.xmlbak",
                                            "SectionFile.sf",
                                            "SectionFile_back_op.sfbak",
                                            "SectionFile_back_cl.sfbak",
                                            "main.dwg",
                                            "main_back_op.dwgbak",
                                            "main_back_cl.dwgbak",
                                            "equipment.Zpf",
                                            "equipment_op.Zpfbak",
                                            "SysDefRule.xml"};
    EXPECT_EQ(Listed(), expected);
    for (const std::string& name : expected) EXPECT_EQ(Check(name.c_str()), FileDigestCheck::kAgrees) << name;
    EXPECT_EQ(Check("userdef.dat"), FileDigestCheck::kUnlisted);

    // Opening only to read writes nothing, the list included.
    const std::string list = ReadFile(File(kFileDigestListName));
    ASSERT_TRUE(CIProject::OpenToRead(path.c_str()));
    CIProject::Close();
    EXPECT_EQ(ReadFile(File(kFileDigestListName)), list);
}

// A drawing written as it is made (a large one is never whole in memory) is named by the
// digest of all its pieces, as one written whole is.
TEST_F(FileDigestsTest, ADrawingWrittenInPiecesIsNamedByItsDigest) {
    const std::string path = NewProject();
    Write("main.dwg", "drawing");
    CIProject::NoteDrawingRead(File("main.dwg").c_str());
    CIProject::Close();
    ASSERT_EQ(Check("main.dwg"), FileDigestCheck::kAgrees);
    ASSERT_TRUE(CIProject::Open(path.c_str()));
    const std::string bytes = std::string(3 * 1024 * 1024 + 5, 'd') + "rawing";
    {
        pv::win32::FileReplacement file(File("main.dwg"));
        for (std::size_t at = 0; at < bytes.size(); at += 100000)
            file.Append(std::string_view(bytes).substr(at, 100000));
        ASSERT_EQ(file.Commit(), 0);
    }
    EXPECT_EQ(CheckFileDigest(File("main.dwg").c_str(), bytes), FileDigestCheck::kAgrees);
    Write("main.dwg", bytes + "!");
    EXPECT_EQ(Check("main.dwg"), FileDigestCheck::kDiffers);
    CIProject::Close();
}

// A project of an older version has no list: it opens as it always did, and the
// next save names its files, but not one that changed after it was read.
TEST_F(FileDigestsTest, FilesWithoutADigestOpenAsBeforeAndTheNextSaveNamesThem) {
    const std::string path = NewProject();
    CIProject::Close();
    fs::remove(File(kFileDigestListName));
    ASSERT_TRUE(CIProject::Open(path.c_str()));
    EXPECT_EQ(Listed().count("PvAttribStore.xml"), 0u);
    EXPECT_EQ(Listed().count("equipment.Zpf"), 0u);
    // Another program changes the gallery while the project is open.
    Write("equipment.Zpf", ReadFile(File("equipment.Zpf")) + " ");
    ASSERT_TRUE(CIProject::Save());
    // Written by the save, or read whole and unchanged since.
    EXPECT_EQ(Check("PvAttribStore.xml"), FileDigestCheck::kAgrees);
    EXPECT_EQ(Check("SectionFile.sf"), FileDigestCheck::kAgrees);
    EXPECT_EQ(Check("equipment.Zpf"), FileDigestCheck::kUnlisted);
    CIProject::Close();
}

// A damaged file is refused, and its back-ups are kept; an older back-up copied back
// in its place opens the project again (its bytes are ones the project wrote).
TEST_F(FileDigestsTest, ABackUpCopiedBackInPlaceOfADamagedFileOpens) {
    const std::string path = NewProject();
    CIProject::Close();
    ASSERT_TRUE(CIProject::Open(path.c_str()));
    CIProject::SetTextHeight(200);
    CIProject::Close();
    std::string damaged = ReadFile(path);
    damaged[damaged.size() / 2] ^= 0x20;
    Write("p1.pvs", damaged);
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    EXPECT_FALSE(CIProject::Open(path.c_str()));
    EXPECT_EQ(CIProject::GetUnreadFile(), path.c_str());
    ASSERT_EQ(sink.Texts().size(), 1u);
    EXPECT_EQ(sink.Texts()[0], "工程文件" + path +
                                   "已损坏（与上次写入时记下的SHA-256校验值不符），工程不能打开，备份"
                                   "p1_back_op.pvsbak、p1_back_cl.pvsbak保留不变!");
    EXPECT_TRUE(ReadFile(path) == damaged);
    // The opening back-up still has the text height of before.
    fs::copy_file(File("p1_back_op.pvsbak"), path, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(CIProject::Open(path.c_str()));
    EXPECT_EQ(CIProject::GetTextHeight(), 150);
    CIProject::Close();
}

// The list carries its own digest on its last line, so that one changed bit of the list
// is told from one of a file: a file the damaged list disagrees with is neither called
// damaged nor vouched for (read, not backed up), and the bytes it accepts stay good. One
// bit anywhere else than in the check's own marker (which only takes the check away)
// makes the list fail its check. A list without the line (older projects, sha256sum's)
// is taken as it stands.
TEST_F(FileDigestsTest, ADamagedListIsToldFromADamagedFile) {
    NewProject();
    Write("main.dwg", "drawing");
    CIProject::NoteDrawingRead(File("main.dwg").c_str());
    CIProject::Close();
    const std::string list = ReadFile(File(kFileDigestListName));
    const std::size_t check = list.rfind("# list ");
    ASSERT_NE(check, std::string::npos);
    ASSERT_EQ(list.find('\n', check), list.size() - 1) << "the check is the last line";
    const std::size_t drawing = list.find("  main.dwg\n") - 64;
    const std::size_t rules = list.find("  SysDefRule.xml\n") - 64;
    struct Case {
        const char* what;
        std::size_t at;
        int bit;
        FileDigestCheck rulesCheck;
    };
    constexpr FileDigestCheck kAgrees = FileDigestCheck::kAgrees;
    constexpr FileDigestCheck kListDamaged = FileDigestCheck::kListDamaged;
    const Case cases[] = {
        {"a digit of the rules' line", rules + 5, 0x01, kListDamaged},
        {"the rules' name", list.find("SysDefRule.xml\n") + 2, 0x01, kListDamaged},
        // The drawing's back-ups hold its bytes: their lines still vouch for it.
        {"a digit of the drawing's line", drawing + 5, 0x01, kAgrees},
        {"the header", 3, 0x20, kAgrees},
        {"the check's digest", check + 9, 0x01, kAgrees},
        // The line no longer reads as the check: the list is one without a check.
        {"the check's marker", check + 2, 0x01, kAgrees},
    };
    for (const Case& c : cases) {
        std::string damaged = list;
        damaged[c.at] = static_cast<char>(damaged[c.at] ^ c.bit);
        Write(kFileDigestListName, damaged);
        EXPECT_EQ(Check("SysDefRule.xml"), c.rulesCheck) << c.what;
        EXPECT_EQ(Check("main.dwg"), kAgrees) << c.what;
    }
    // A damaged file under a good list is damaged, as before.
    Write(kFileDigestListName, list);
    Write("main.dwg", "drawinh");
    EXPECT_EQ(Check("main.dwg"), FileDigestCheck::kDiffers);
    // Damaged both: the list cannot tell.
    std::string damaged = list;
    damaged[drawing] = static_cast<char>(damaged[drawing] ^ 0x01);
    Write(kFileDigestListName, damaged);
    EXPECT_EQ(Check("main.dwg"), FileDigestCheck::kListDamaged);
    // The check taken away, as by a hand edit or an older version: taken as it stands.
    Write(kFileDigestListName, list.substr(0, check));
    EXPECT_EQ(Check("main.dwg"), FileDigestCheck::kDiffers);
    Write("main.dwg", "drawing");
    EXPECT_EQ(Check("main.dwg"), FileDigestCheck::kAgrees);
}

// A damaged list is said at the open, with the files it disputes; it is never written
// again (a save would sign its lines as good), and no back-up is taken of a file it
// cannot vouch for, while the project works as usual.
TEST_F(FileDigestsTest, ADamagedListIsKeptAndSaidAndNoDisputedFileIsBackedUp) {
    const std::string path = NewProject();
    Write("main.dwg", "drawing");
    CIProject::NoteDrawingRead(File("main.dwg").c_str());
    CIProject::Close();
    std::string list = ReadFile(File(kFileDigestListName));
    const std::size_t drawing = list.find("  main.dwg\n") - 64;
    list[drawing] = static_cast<char>(list[drawing] ^ 0x01);
    Write(kFileDigestListName, list);
    const std::string backup = ReadFile(File("main_back_op.dwgbak"));
    Write("main.dwg", "drawing, changed by hand");

    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    ASSERT_TRUE(CIProject::Open(path.c_str()));
    ASSERT_EQ(sink.Texts().size(), 1u);
    EXPECT_EQ(sink.Texts()[0],
              "工程文件的校验值清单" + File(kFileDigestListName) +
                  "已损坏（与清单自身记下的SHA-256校验值不符），不能据它判断文件是否损坏：与清单不符的文件"
                  "main.dwg照常读入，不做备份；清单和文件都保持原样，保存时不改写清单。核对文件无误后删除"
                  "该清单，下次保存时重新记下校验值!");
    CIProject::NoteDrawingRead(File("main.dwg").c_str());
    CIProject::SetTextHeight(200);
    ASSERT_TRUE(CIProject::Save());
    CIProject::Close();
    EXPECT_EQ(ReadFile(File(kFileDigestListName)), list);
    EXPECT_EQ(ReadFile(File("main_back_op.dwgbak")), backup);
    // Files the list still accepts were backed up as usual.
    EXPECT_EQ(Check("SectionFile_back_cl.sfbak"), FileDigestCheck::kAgrees);

    // Without the list the project is as one of an older version: its next save names
    // its files again, with a list of its own check.
    fs::remove(File(kFileDigestListName));
    ASSERT_TRUE(CIProject::Open(path.c_str()));
    CIProject::NoteDrawingRead(File("main.dwg").c_str());
    CIProject::Close();
    EXPECT_EQ(Check("main.dwg"), FileDigestCheck::kAgrees);
    EXPECT_NE(ReadFile(File(kFileDigestListName)).rfind("# list "), std::string::npos);
}

// A new project is not made in a folder another project left (its project file gone,
// its other files kept): nothing is copied over those files, and the list still tells
// the damaged one.
TEST_F(FileDigestsTest, NoNewProjectIsMadeOverAnOldOnesFiles) {
    NewProject("old");
    CIProject::Close();
    std::string catalogue = ReadFile(File("SectionFile.sf"));
    catalogue[100] ^= 1;
    Write("SectionFile.sf", catalogue);
    fs::remove(File("old.pvs"));
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    CString text;
    EXPECT_FALSE(CIProject::New(File("new.pvs").c_str(), text));
    EXPECT_FALSE(fs::exists(File("new.pvs")));
    EXPECT_TRUE(ReadFile(File("SectionFile.sf")) == catalogue);
    EXPECT_EQ(Check("SectionFile.sf"), FileDigestCheck::kDiffers);
}

}  // namespace
}  // namespace pv::test
