/*
 * Exercises the INI profile calls against real files in a temporary folder: single values,
 * integers, whole sections, name lists, writes and deletions. The fixture writes a GBK sample and
 * its Read helper checks termination on the way; a test that needs other contents points file_
 * elsewhere first. Callers pass and receive UTF-8 while the file stays GBK unless it starts with a
 * byte order mark, so written files are compared byte for byte. The last tests let a file age and
 * read it before changing it or reading a second one, because a cache may answer repeated reads.
 */
#include "win32/profile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "temp_dir.h"
#include "win32/codepage.h"
#include "win32/error.h"

namespace {

using pv::codepage::Utf8ToGbk;
using pv::test::TempDir;

// A project's czsz.ini as the suite writes it: GBK, CRLF, with a comment.
const std::string kCzsz =
    "; project defaults\r\n"
    "stray=before any section\r\n"
    "[材质设置]\r\n"
    "钢柱 = Q345 \r\n"
    "Purlin=\"  Q235B  \"\r\n"
    "; note=not a key\r\n"
    "\r\n"
    "[等级设置]\r\n"
    "类型=扭剪型高强度螺栓\r\n"
    "等级=10.9级\r\n"
    "[材质设置]\r\n"
    "钢柱=shadowed by the first section\r\n";

// gtest builds a new fixture for each test, so a test may rewrite or delete the sample without
// affecting the next one.
class ProfileTest : public ::testing::Test {
protected:
    // Fills the buffer with 0x7F first, so the check below proves that the call itself wrote the
    // NUL at the returned length. The result is cut at that length and not at the first NUL, so a
    // name list keeps the terminator after each name and loses just the extra one at its end. A
    // small size lets a test provoke truncation.
    std::string Read(const char* section, const char* key, const char* defaultValue, DWORD size = 100) {
        std::string buffer(size, '\x7F');
        const DWORD length = GetPrivateProfileStringA(section, key, defaultValue, buffer.data(), size, file_.c_str());
        EXPECT_EQ(buffer[length], '\0');
        return buffer.substr(0, length);
    }

    // Must stay declared before file_, whose initialiser writes into this folder: members are
    // built in the order of their declaration.
    TempDir dir_;
    std::string file_ = dir_.Write("czsz.ini", Utf8ToGbk(kCzsz));
};

TEST_F(ProfileTest, ReadsValuesLikeWindows) {
    struct Case {
        const char* section;
        const char* key;
        const char* defaultValue;
        const char* expected;
    };
    // The first row also shows that the first of two sections with the same name wins: the later
    // 钢柱 line of the sample is not seen.
    const Case cases[] = {
        {"材质设置", "钢柱", "Q235", "Q345"},  // trimmed
        {"材质设置", "PURLIN", "", "  Q235B  "},  // any case; enclosing quotes removed
        {"等级设置", "等级", "", "10.9级"},      {"材质设置", "锚栓", "Q235", "Q235"},  // missing key
        {"材质设置", "; note", "none", "none"},  // a comment is not a key
        {"Missing", "等级", "dflt  ", "dflt"},  // default loses trailing blanks
        {"材质设置", "stray", nullptr, ""},  // keys before the first section belong to none
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.section, c.key, c.defaultValue), c.expected) << c.section << "/" << c.key;
}

TEST_F(ProfileTest, MissingFileGivesDefaults) {
    // Nothing is written at this path, so the reads below meet a file that does not exist.
    file_ = dir_.File("pvinfo.ini");
    EXPECT_EQ(Read("parvexcal", "parvexcalVer", "V7.1"), "V7.1");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetPrivateProfileIntA("parvexcal", "SolidMode", 7, file_.c_str()), 7u);
    // A null section asks for the list of sections. For a missing file that list is empty; the
    // default "x" does not take its place.
    EXPECT_EQ(Read(nullptr, nullptr, "x"), "");
}

TEST_F(ProfileTest, ReadsIntegersWithAtoiRules) {
    // The lines end in a bare LF here, and the section is asked for below as MODULE_NUM although
    // the file spells it in lower case.
    file_ = dir_.Write("Modulelist.ini", "[module_num]\nnum= 12 \nhex=0x10\ntext=abc\nneg=-3\nmixed=4abc\n");
    struct Case {
        const char* key;
        UINT expected;
    };
    // Parsing stops at the first character that does not belong to a decimal number, so "0x10"
    // gives 0 and "4abc" gives 4. A key that is present but holds no number gives 0, not the
    // default 99, which is kept for a missing key. The result is unsigned: -3 comes back as
    // 4294967293.
    const Case cases[] = {{"num", 12},  {"hex", 0},  {"text", 0}, {"neg", static_cast<UINT>(-3)},
                          {"mixed", 4}, {"none", 99}};
    for (const auto& c : cases)
        EXPECT_EQ(GetPrivateProfileIntA("MODULE_NUM", c.key, 99, file_.c_str()), c.expected) << c.key;
}

TEST_F(ProfileTest, TruncatesToTheBufferWithoutCuttingCharacters) {
    struct Case {
        const char* key;
        DWORD size;
        const char* expected;
    };
    // One byte of the size goes to the terminator, and the limit counts UTF-8 bytes although the
    // file is GBK. With size 5, four bytes remain: "10.9" fits and the three-byte 级 is dropped
    // whole. With size 1 there is room for the terminator alone.
    const Case cases[] = {
        {"类型", 30, "扭剪型高强度螺栓"},  // 24 UTF-8 bytes fit
        {"类型", 10, "扭剪型"},  // 9 bytes: three whole characters
        {"类型", 9, "扭剪"},  // 8 bytes would split the third one
        {"等级", 5, "10.9"},
        {"等级", 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Read("等级设置", c.key, "", c.size), c.expected) << c.key << " " << c.size;
    // A null buffer of size 0 returns 0, so the call cannot be used to ask how much room a value
    // needs.
    EXPECT_EQ(GetPrivateProfileStringA("等级设置", "类型", "", nullptr, 0, file_.c_str()), 0u);
}

TEST_F(ProfileTest, ListsSectionsAndKeysDoubleNullTerminated) {
    using namespace std::string_literals;
    // The list repeats a name that occurs twice in the file, although reads by name use the first
    // section alone. The s suffix is needed in these expectations: a plain literal would end at
    // its first NUL.
    EXPECT_EQ(Read(nullptr, nullptr, ""), "材质设置\0等级设置\0材质设置\0"s);
    EXPECT_EQ(Read("等级设置", nullptr, ""), "类型\0等级\0"s);
    // As with a missing file, the key list of an unknown section is empty and the default is
    // ignored.
    EXPECT_EQ(Read("missing", nullptr, "x"), "");

    // A list that does not fit ends with two terminators after what fits.
    char buffer[12];
    // "类型" and its terminator take 7 bytes and "等" takes 3, which makes 10; the last 2 of the 12
    // hold the two terminators. 级 would need 3 more bytes, so it is left out whole. The returned
    // length is 10, hence the length + 2 below to compare the full buffer.
    const DWORD length = GetPrivateProfileStringA("等级设置", nullptr, "", buffer, sizeof buffer, file_.c_str());
    EXPECT_EQ(std::string(buffer, length + 2), "类型\0等\0\0"s);
}

// A whole section in one read: "key=value" entries with the values as single reads give
// them (trimmed, quotes removed), the first section of a name only.
TEST_F(ProfileTest, ReadsAWholeSectionAsEntries) {
    using namespace std::string_literals;
    std::string buffer(100, '\x7F');
    DWORD length = GetPrivateProfileSectionA("材质设置", buffer.data(), 100, file_.c_str());
    // The length counts the terminator of each entry but not the final one: 12 bytes for the first
    // entry and 17 for the second make 29, and one more byte is compared to see the end of the
    // list. Comments and blank lines do not appear.
    EXPECT_EQ(buffer.substr(0, length + 1), "钢柱=Q345\0Purlin=  Q235B  \0\0"s);
    length = GetPrivateProfileSectionA("missing", buffer.data(), 100, file_.c_str());
    EXPECT_EQ(length, 0u);
    // The buffer still held the entries of the previous read, so a NUL here shows that the call
    // emptied it.
    EXPECT_EQ(buffer[0], '\0');
}

// A NUL byte ends a line's text for every reader: a single value, an integer, a whole
// section, the key and section lists all see the same entries, none split at it.
TEST_F(ProfileTest, EveryReaderEndsALineAtANulByte) {
    using namespace std::string_literals;
    // The entries of a list: texts up to each terminator, until an empty one.
    const auto list = [](const std::string& buffer, DWORD length) {
        std::vector<std::string> items;
        // Steps to just after the next NUL each time, so it relies on a terminator behind each
        // entry. The empty text at the end of the list stops it before the 0x7F filling is
        // reached.
        for (std::size_t at = 0; at < length && buffer[at] != '\0'; at = buffer.find('\0', at) + 1)
            items.emplace_back(buffer.c_str() + at);
        return items;
    };
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> sections;
        std::vector<std::string> entries;  // of the first section, "key=value"
    };
    // A line cut before its "=" is no entry, which is why "k" is absent from the second row. A
    // section header needs no closing bracket once cut: "[s" still opens s. Quotes are removed
    // only as a pair within the cut text, so k gives " 7 " with its blanks, while j keeps its
    // single opening quote.
    const Case cases[] = {
        {"in a value", "[s]\nk=12\0x=1\nj=2\n"s, {"s"}, {"k=12", "j=2"}},
        {"in a key", "[s]\nk\0x=1\nj=2\n"s, {"s"}, {"j=2"}},
        {"first on a line", "[s]\n\0k=1\nj=2\n"s, {"s"}, {"j=2"}},
        {"in a section name", "[s\0t]\nk=1\n"s, {"s"}, {"k=1"}},
        {"after a quoted value", "[s]\nk=\" 7 \"\0\"\nj=\"2\0\"\n"s, {"s"}, {"k= 7 ", "j=\"2"}},
        {"in a GBK line", Utf8ToGbk("[材质]\r\n钢柱=Q3\0\r\n45\r\n梁=Q2\r\n"s), {"材质"}, {"钢柱=Q3", "梁=Q2"}},
    };
    for (const Case& c : cases) {
        file_ = dir_.Write("nul.ini", c.file);
        std::string buffer(256, '\x7F');
        // With section and key both null the call lists the sections, which must agree with what
        // the reads by name find below.
        DWORD length = GetPrivateProfileStringA(nullptr, nullptr, "", buffer.data(), 256, file_.c_str());
        EXPECT_EQ(list(buffer, length), c.sections) << c.what;
        const char* section = c.sections.front().c_str();
        length = GetPrivateProfileSectionA(section, buffer.data(), 256, file_.c_str());
        EXPECT_EQ(list(buffer, length), c.entries) << c.what;
        std::vector<std::string> keys;
        for (const std::string& entry : c.entries) {
            // Splits at the first "=", so the expected entry serves both as the key to ask for and
            // as the value to compare.
            const std::string key = entry.substr(0, entry.find('=')), value = entry.substr(entry.find('=') + 1);
            keys.push_back(key);
            length = GetPrivateProfileStringA(section, key.c_str(), "none", buffer.data(), 256, file_.c_str());
            EXPECT_EQ(buffer.substr(0, length + 1), value + '\0') << c.what << ": " << key;
            // The default of -1 tells a key that was not found from one whose text is no number:
            // "Q3" must give 0, while " 7 " gives 7 because leading blanks are skipped.
            EXPECT_EQ(GetPrivateProfileIntA(section, key.c_str(), -1, file_.c_str()),
                      static_cast<UINT>(std::atoi(value.c_str())))
                << c.what << ": " << key;
        }
        length = GetPrivateProfileStringA(section, nullptr, "", buffer.data(), 256, file_.c_str());
        EXPECT_EQ(list(buffer, length), keys) << c.what;
        EXPECT_EQ(Read(section, "x", "none"), "none") << c.what << ": nothing after a NUL is a key";
    }
}

// An INI file past the settings limit (sparse: no disk is used) is refused unread, with
// its name and the limit on standard error; a read gives the default, a write fails.
TEST_F(ProfileTest, AnOversizedFileIsRefusedUnread) {
    const std::string huge = dir_.Write("huge.ini", "[s]\r\nk=v\r\n");
    // One byte past 4 MiB, the smallest size that must be refused. The file still begins with a
    // valid k=v, so getting the default proves that its contents were not used.
    std::filesystem::resize_file(huge, 4 * 1024 * 1024 + 1);
    testing::internal::CaptureStderr();
    char value[10];
    EXPECT_EQ(GetPrivateProfileStringA("s", "k", "default", value, sizeof value, huge.c_str()), 7u);
    EXPECT_STREQ(value, "default");
    // Must run before the capture is ended below, so that a message from the write is captured too
    // and kept out of the test output.
    EXPECT_FALSE(WritePrivateProfileStringA("s", "k", "w", huge.c_str()));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("profile: " + huge + ": larger than 4 MiB, the most this file may hold"), std::string::npos)
        << said;
}

TEST_F(ProfileTest, WritingKeepsEveryOtherLine) {
    ASSERT_TRUE(WritePrivateProfileStringA("材质设置", "钢柱", "Q390", file_.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("材质设置", "主梁", "Q235", file_.c_str()));  // new key
    ASSERT_TRUE(WritePrivateProfileStringA("CADVERSION", "当前CAD版本", "2006", file_.c_str()));  // new section
    // A changed line is rewritten without the blanks around "=". The new key follows the last key
    // of its section, ahead of the comment and the blank line, and goes into the first of the two
    // sections named 材质设置. The new section is appended at the end with no blank line before it.
    const std::string expected =
        "; project defaults\r\n"
        "stray=before any section\r\n"
        "[材质设置]\r\n"
        "钢柱=Q390\r\n"
        "Purlin=\"  Q235B  \"\r\n"
        "主梁=Q235\r\n"
        "; note=not a key\r\n"
        "\r\n"
        "[等级设置]\r\n"
        "类型=扭剪型高强度螺栓\r\n"
        "等级=10.9级\r\n"
        "[材质设置]\r\n"
        "钢柱=shadowed by the first section\r\n"
        "[CADVERSION]\r\n"
        "当前CAD版本=2006\r\n";
    // Compared as hex because the bytes are GBK, which would be unreadable in a failure message.
    EXPECT_EQ(pv::test::Hex(TempDir::Read(file_)), pv::test::Hex(Utf8ToGbk(expected)));
    EXPECT_EQ(Read("cadversion", "当前cad版本", ""), "2006");
}

TEST_F(ProfileTest, NullValueDeletesKeyAndNullKeyDeletesSection) {
    ASSERT_TRUE(WritePrivateProfileStringA("等级设置", "等级", nullptr, file_.c_str()));
    EXPECT_EQ(Read("等级设置", "等级", "gone"), "gone");
    EXPECT_EQ(Read("等级设置", "类型", ""), "扭剪型高强度螺栓");

    ASSERT_TRUE(WritePrivateProfileStringA("等级设置", nullptr, nullptr, file_.c_str()));
    const std::string text = pv::codepage::GbkToUtf8(TempDir::Read(file_));
    // The whole file is searched, so neither the header nor the key that was left in the section
    // may remain.
    EXPECT_EQ(text.find("等级设置"), std::string::npos);
    EXPECT_EQ(text.find("类型"), std::string::npos);
    EXPECT_NE(text.find("[材质设置]\r\n钢柱=shadowed"), std::string::npos);  // the next section stays

    EXPECT_TRUE(WritePrivateProfileStringA("none", "none", nullptr, file_.c_str()));  // nothing to delete
}

TEST_F(ProfileTest, WriteCreatesAMissingFileInGbk) {
    // The path joins folder and file with a backslash, yet the file is then found under its normal
    // path: the call accepts both separators.
    ASSERT_TRUE(WritePrivateProfileStringA("SYSDATA", "当前专业", "钢结构",
                                           (dir_.path().string() + "\\SysRegedit.ini").c_str()));
    EXPECT_EQ(pv::test::Hex(TempDir::Read(dir_.File("SysRegedit.ini"))),
              pv::test::Hex(Utf8ToGbk("[SYSDATA]\r\n当前专业=钢结构\r\n")));

    // A missing file is created but a missing folder is not, and the error code tells the two
    // apart.
    EXPECT_FALSE(WritePrivateProfileStringA("PartBar", "Show", "1", dir_.File("missing/sysoption.ini").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(ProfileTest, RefusesTextsTheFileCannotHold) {
    const std::string before = TempDir::Read(file_);
    // 한 has no GBK code, so the text cannot be stored in this file. The line feed further down is
    // refused because it would split the value into two lines.
    EXPECT_FALSE(WritePrivateProfileStringA("材质设置", "钢柱", "Q345한", file_.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    EXPECT_FALSE(WritePrivateProfileStringA("材质设置", "钢柱", "a\nb", file_.c_str()));
    // Equal bytes after both refusals show that a failed write leaves the file as it was.
    EXPECT_EQ(TempDir::Read(file_), before);
}

TEST_F(ProfileTest, KeepsUtf8FilesWithByteOrderMarkInUtf8) {
    file_ = dir_.Write("matshowsetting.ini", "\xEF\xBB\xBF[setting]\nacccomshow=1\n");
    EXPECT_EQ(Read("setting", "acccomshow", ""), "1");
    // The same character is refused for a GBK file, but here the mark makes the file UTF-8 and it
    // can be stored. The new line ends in LF, like the first line.
    ASSERT_TRUE(WritePrivateProfileStringA("setting", "说明", "한", file_.c_str()));
    EXPECT_EQ(TempDir::Read(file_), "\xEF\xBB\xBF[setting]\nacccomshow=1\n说明=한\n");
}

// Each line keeps its own line end; new lines take the first line's.
TEST_F(ProfileTest, WritingKeepsEachLinesOwnLineEnd) {
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        std::string after;
    };
    // In the second row the changed line keeps its LF although the first line ends in CRLF. In the
    // third the last line had no end, so it first gets the CRLF of the first line and the new key
    // then follows with the same end.
    const Case cases[] = {
        {"another section's lines", TempDir::Read(PV_WIN32_FIXTURES "/mixed-line-ends.ini"), "b", "x",
         "[a]\nk=v\r\nj=w\r\n[b]\nx=1\n"},
        {"the changed line", "[a]\r\nk=v\nj=w\r\n", "a", "k", "[a]\r\nk=1\nj=w\r\n"},
        {"no end at the end", "[a]\r\nk=v", "a", "j", "[a]\r\nk=v\r\nj=1\r\n"},
        {"a lone CR at the end", "[a]\nk=v\r", "a", "k", "[a]\nk=1\r"},
        // The value "v\r" stays "v\r".
        {"two CRs at the end", "[a]\nk=v\r\r", "a", "j", "[a]\nk=v\r\r\nj=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fixture file that could not be read would come back as an empty string; this stops the
        // case instead of testing an empty file.
        ASSERT_FALSE(c.before.empty());
        const std::string path = dir_.Write("lines.ini", c.before);
        ASSERT_TRUE(WritePrivateProfileStringA(c.section, c.key, "1", path.c_str()));
        EXPECT_EQ(pv::test::Hex(TempDir::Read(path)), pv::test::Hex(c.after));
    }
}

// Reads of an unchanged file may come from a cache; every way a file can change under it
// must still be seen, even one that keeps its size and modification time.
TEST_F(ProfileTest, ReadsFollowTheFileOnDisk) {
    namespace fs = std::filesystem;
    // The values must all be four characters long, like Q345 and Q390, or the size of the file
    // would give the change away.
    const auto sameSizeWith = [](const char* value) {
        return Utf8ToGbk("[材质设置]\r\n钢柱=" + std::string(value) + "\r\n");
    };
    // Puts the modification time back as it was, as a copy that keeps times would.
    const auto restoreTime = [](const std::string& file, const struct stat& before) {
        // utimensat takes the access time first and the modification time second. The call itself
        // moves the file's change time, which is not put back.
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    };
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"rewritten in place",
         [&](const std::string& file) {
             struct stat before {};
             ASSERT_EQ(stat(file.c_str(), &before), 0);
             // Opening with in as well keeps the file from being truncated, so the same file is
             // overwritten in place. The stream is a temporary that closes at the end of the
             // statement; the time must be restored after that, as a later flush would move it
             // again.
             std::ofstream(file, std::ios::binary | std::ios::in) << sameSizeWith("Q390");
             restoreTime(file, before);
         },
         "Q390"},
        {"replaced by another file",
         [&](const std::string& file) {
             struct stat before {};
             ASSERT_EQ(stat(file.c_str(), &before), 0);
             const std::string other = file + ".new";
             std::ofstream(other, std::ios::binary) << sameSizeWith("Q420");
             // Set before the rename, so the file that appears under the old name already has the
             // old size and time but is a different file on disk.
             restoreTime(other, before);
             fs::rename(other, file);
         },
         "Q420"},
        {"written by this process",
         [](const std::string& file) {
             ASSERT_TRUE(WritePrivateProfileStringA("材质设置", "钢柱", "Q460", file.c_str()));
         },
         "Q460"},
        {"removed", [](const std::string& file) { fs::remove(file); }, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so no case starts with a path that an earlier one has read.
        const TempDir project;
        const std::string file = project.Write("czsz.ini", sameSizeWith("Q345"));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // old enough to be kept
        char value[32] = {};
        // This read gives the cache its chance to keep the file; without it the read after the
        // change would have nothing stale to return.
        GetPrivateProfileStringA("材质设置", "钢柱", "none", value, sizeof value, file.c_str());
        ASSERT_STREQ(value, "Q345");
        c.change(file);
        GetPrivateProfileStringA("材质设置", "钢柱", "none", value, sizeof value, file.c_str());
        EXPECT_STREQ(value, c.expected);
    }
}

// Another project's file of the same name is its own.
TEST_F(ProfileTest, EachProjectReadsItsOwnFile) {
    const TempDir other;
    const std::string otherFile = other.Write("czsz.ini", Utf8ToGbk("[材质设置]\r\n钢柱=Q420\r\n"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // both old enough to be kept
    EXPECT_EQ(Read("材质设置", "钢柱", ""), "Q345");
    char value[32] = {};
    GetPrivateProfileStringA("材质设置", "钢柱", "", value, sizeof value, otherFile.c_str());
    EXPECT_STREQ(value, "Q420");
    // Read again after the other project's file, so an entry replaced or mixed up by that read
    // would show here.
    EXPECT_EQ(Read("材质设置", "钢柱", ""), "Q345");
}

}  // namespace
