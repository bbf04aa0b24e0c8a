// Debh.alq byte for byte, and the reading of damaged files.
#include <random>
#include <string>
#include <vector>

#include "code_list_fixture.h"
#include "mfc/archive.h"

namespace {

using pv::test::CodeListTest;
using pv::test::Hex;

// Hexadecimal pairs as WrittenHex gives them, from a text grouped for the reader.
std::string HexBytes(const std::string& grouped) { return Hex(pv::test::Bytes(grouped)); }

// 0xFFFF, schema 0, name length 8, "Cone_log".
const std::string kClassRecord = "FF FF 00 00 08 00 43 6F 6E 65 5F 6C 6F 67";
// Code "01", name "A", path "c:\a.mdb".
const std::string kEntry01 = "02 30 31  01 41  08 63 3A 5C 61 2E 6D 64 62";
// Code "02", name "B", path "b". Each text is one length byte followed by that many bytes.
const std::string kEntry02 = "02 30 32  01 42  01 62";

using CodeListFile = CodeListTest;

TEST_F(CodeListFile, WritesTheListsAsTwoObjectArraysSharingOneClassIndex) {
    // Two empty arrays, each just a two-byte count of zero: rate books first, then bill libraries.
    EXPECT_EQ(WrittenHex(), "00 00 00 00");

    COut::Add_one("01", "A", "c:\\a.mdb");
    EXPECT_EQ(WrittenHex(), HexBytes("01 00 " + kClassRecord + " " + kEntry01 + " 00 00"));

    COut::Add_one("02", "B", "b");
    COut::Add_one_Qd("Q1", "C", "c");
    // The class record is written once and takes index 1. Later entries name it as 0x8001, the
    // index with the top bit set and the low byte first, hence "01 80". The numbering runs on into
    // the second array, so the bill library needs no class record of its own.
    EXPECT_EQ(WrittenHex(), HexBytes("02 00 " + kClassRecord + " " + kEntry01 + "  01 80 " + kEntry02 +
                                     "  01 00  01 80 02 51 31 01 43 01 63"));

    // Without rate books the first bill library carries the class record.
    COut::Del_one("01");
    COut::Del_one("02");
    EXPECT_EQ(WrittenHex(), HexBytes("00 00  01 00 " + kClassRecord + " 02 51 31 01 43 01 63"));
}

TEST_F(CodeListFile, WritesLongTextsWithTheWiderPrefixAndChineseInCodePage936) {
    // The lengths sit on both sides of a limit: 254 still fits the single length byte, while 255
    // is 0xFF, the mark that a two-byte length follows.
    COut::Add_one("a", CString('n', 254), CString('p', 255));
    const std::string hex = WrittenHex();
    // Skips the count, the class record and the code "a"; the extra 1 is the space before the next
    // pair. The rest begins at the name's length byte.
    const std::string entry = hex.substr(HexBytes("01 00 " + kClassRecord + " 01 61 ").size() + 1);
    EXPECT_EQ(entry.substr(0, 2), "FE");
    // A pair and its space take three characters. The name fills 1 + 254 = 255 bytes, so the
    // path's prefix starts at character 765: the mark FF, then 255 as "FF 00".
    EXPECT_EQ(entry.substr(3 * 255, 8), "FF FF 00");

    ASSERT_TRUE(COut::ReadFile(dir.File("written.alq").c_str()));
    EXPECT_EQ(Listing(COut::Get_All_name), (std::vector<CString>{CString('n', 254)}));
    EXPECT_EQ(Listing(COut::Get_All_path), (std::vector<CString>{CString('p', 255)}));

    COut::Add_one_Qd("GB50854", "工程量", "qd\\GB50854.db");
    // The prefix counts bytes, not characters: three Chinese characters of two bytes each give 06.
    EXPECT_NE(WrittenHex().find("06 B9 A4 B3 CC C1 BF"), std::string::npos);
    ASSERT_TRUE(COut::ReadFile(dir.File("written.alq").c_str()));
    EXPECT_EQ(Listing(COut::Get_All_Qd), (std::vector<CString>{"清单库", "GB50854", "工程量", "qd\\GB50854.db"}));
}

TEST_F(CodeListFile, ReadsWideTexts) {
    // Code "01" and name "钢" in the wide form, path "a" as usual.
    ASSERT_TRUE(ReadHex("01 00 " + kClassRecord + " FF FE FF 02 30 00 31 00  FF FE FF 01 A2 94  01 61  00 00"));
    // After the mark FF FE FF the length counts UTF-16 units, so 02 covers four bytes. Each unit
    // has its low byte first: A2 94 is U+94A2.
    EXPECT_EQ(Listing(COut::Get_All), (std::vector<CString>{"定额库", "01", "钢", "a"}));
}

TEST_F(CodeListFile, ReadingAnEmptyPathKeepsTheListAndAMissingFileEmptiesIt) {
    COut::Add_one("01", "A", "a");
    EXPECT_FALSE(CDecode_list::ReadFile(""));
    // An empty path is refused before the list is touched.
    EXPECT_EQ(Listing(COut::Get_All_Decode), (std::vector<CString>{"01"}));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CDecode_list::ReadFile(dir.File("missing.alq").c_str()));
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("code list " + dir.File("missing.alq") + " cannot be opened: "), std::string::npos)
        << reported;
    // False does not mean that the list is unchanged: a file that cannot be opened leaves it
    // empty.
    EXPECT_TRUE(Listing(COut::Get_All_Decode).empty());
}

TEST_F(CodeListFile, WritingFailsForAnEmptyPathOrAMissingFolder) {
    EXPECT_FALSE(COut::WriteFile(""));
    EXPECT_FALSE(COut::WriteFile(dir.File("no/such/folder/Debh.alq").c_str()));
}

TEST_F(CodeListFile, ATruncatedFileKeepsTheEntriesReadWhole) {
    const std::string full = HexBytes("02 00 " + kClassRecord + " " + kEntry01 + "  01 80 " + kEntry02 +
                                      "  01 00  01 80 02 51 31 01 43 01 63");
    const std::string bytes = pv::test::Bytes(full);
    // 2 bytes of count, 14 of class record and 14 of entry: from a cut at 30 on, the first entry
    // is whole and must be kept.
    const size_t firstEntryEnd = pv::test::Bytes("02 00 " + kClassRecord + " " + kEntry01).size();
    const std::vector<CString> allCodes = {"01", "02", "Q1"};
    // Starts at 1 because a file of no bytes is no damage: SetUp reads one successfully as an
    // empty list.
    for (size_t cut = 1; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(ReadHex(Hex(bytes.substr(0, cut))));
        const std::vector<CString> codes = Listing(COut::Get_All_Decode);
        // Must stop the test on failure, since std::equal below would otherwise read past the end
        // of allCodes.
        ASSERT_LE(codes.size(), allCodes.size());
        EXPECT_TRUE(std::equal(codes.begin(), codes.end(), allCodes.begin()));
        if (cut >= firstEntryEnd) {
            EXPECT_GE(codes.size(), 1u);
        }
    }
    // The uncut bytes read without complaint, so the failures above come from the cut alone.
    EXPECT_TRUE(ReadHex(full));
    EXPECT_EQ(Listing(COut::Get_All_Decode), allCodes);
}

// A serialisable class of another program: its objects must not end up in the list.
class CForeignRecord : public CObject {
    DECLARE_SERIAL(CForeignRecord)
};
// Registers the class under its name with schema 0, so the archive can create the object and
// reading gets as far as the check of its class. An unregistered name would only repeat the
// "unknown class" case.
IMPLEMENT_SERIAL(CForeignRecord, CObject, 0)

TEST_F(CodeListFile, AGarbledFileIsRefusedWithoutTakingTheProcessDown) {
    struct Case {
        const char* what;
        std::string hex;
        std::vector<CString> codesKept;
        std::string reported;  // what standard error says about it
    };
    // Class and objects share one numbering: the class is 1 and the first entry 2, so the tag "02
    // 00" means that entry again, and "05 80" asks for a class 5 that was never read. "damaged"
    // ends the reading with the entries so far kept; an entry "left out" is skipped and reading
    // goes on, as the null entry before "01" shows.
    const std::vector<Case> cases = {
        {"schema 1", "01 00 FF FF 01 00 08 00 43 6F 6E 65 5F 6C 6F 67 " + kEntry01 + " 00 00", {}, "damaged"},
        {"unknown class", "01 00 FF FF 00 00 08 00 43 6F 6E 65 5F 6C 6F 68 " + kEntry01 + " 00 00", {}, "damaged"},
        {"class name too long", "01 00 FF FF 00 00 FF 7F 43", {}, "damaged"},
        {"another class",
         "01 00 FF FF 00 00 0E 00 43 46 6F 72 65 69 67 6E 52 65 63 6F 72 64 00 00",
         {},
         ": rate book entry 1 is an object of class CForeignRecord, not an entry; left out\n"},
        {"null entry",
         "02 00 00 00 " + kClassRecord + " " + kEntry01 + " 00 00",
         {"01"},
         ": rate book entry 1 is empty (a null reference); left out\n"},
        {"the same entry twice",
         "02 00 " + kClassRecord + " " + kEntry01 + " 02 00  01 00 02 00",
         {"01"},
         ": rate book entry 2 is rate book entry 1 again; left out\n"
         "code list " +
             dir.File("read.alq") + ": bill library entry 1 is rate book entry 1 again; left out\n"},
        {"a class index as an entry", "02 00 " + kClassRecord + " " + kEntry01 + " 05 80 00 00", {"01"}, "damaged"},
        {"a huge count", "FF FF FE FF FF FF " + kClassRecord + " " + kEntry01, {"01"}, "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        // False even where entries were merely left out and the rest was read.
        EXPECT_FALSE(ReadHex(c.hex));
        const std::string reported = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Listing(COut::Get_All_Decode), c.codesKept);
        EXPECT_NE(reported.find("code list " + dir.File("read.alq")), std::string::npos) << reported;
        EXPECT_NE(reported.find(c.reported), std::string::npos) << reported;
    }

    // Random damage anywhere in a good file: any result, but never a crash, and
    // whatever is kept can be listed, edited and written again.
    const std::string good = pv::test::Bytes("02 00 " + kClassRecord + " " + kEntry01 + "  01 80 " + kEntry02 +
                                             "  01 00  01 80 02 51 31 01 43 01 63");
    // A fixed seed gives the same damage in every run, so a failing round can be repeated.
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        std::string damaged = good;
        // One, two or three bytes are replaced in turn; round 5 replaces 1 + 2 = 3.
        for (int flips = 1 + round % 3; flips > 0; --flips)
            damaged[random() % damaged.size()] = static_cast<char>(random() % 256);
        // The result is not checked, because a changed letter in a name still makes a valid file.
        ReadHex(Hex(damaged));
        CStringArray all;
        COut::Get_All(all);
        // Four texts for each entry, so a remainder would mean an entry listed in part.
        EXPECT_EQ(all.GetSize() % 4, 0);
        COut::Add_one("new", "n", "p");
        EXPECT_TRUE(COut::WriteFile(dir.File("rewritten.alq").c_str()));
    }
}

}  // namespace
