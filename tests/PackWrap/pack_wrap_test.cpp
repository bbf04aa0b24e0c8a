/*
 * Tests packing a folder into a zip archive and unpacking it again, with the weight on archives
 * that must be refused. Ordinary archives are made by CPvAzZip itself; hostile ones are built with
 * libzip or by changing header bytes afterwards. A refusal is checked three ways: the return
 * value, the kind of failure or message kept by CPvAzZip, and the files that must not have
 * appeared. The last tests cover the temporary folders, whose names carry the computer and
 * process, and which are cleaned up when a process ends or when another one makes its own. Those
 * tests fork children and change TMPDIR, so the order of their steps matters.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PackWrap/PackWrap.h"
#include "archive_bytes.h"
#include "temp_dir.h"
#include "win32/system_info.h"

namespace fs = std::filesystem;

namespace pv::test {
namespace {

// Reads in binary, so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// An archive holding the given entries, each with a short text.
std::string WriteArchive(const TempDir& dir, const std::vector<std::string>& entries) {
    // The name is fixed, so a second call with the same folder replaces the first archive.
    const std::string path = dir.File("crafted.zip");
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const std::string& name : entries) {
        static const char kText[] = "payload";
        // The last argument 0 tells libzip not to free the buffer. libzip does not copy it either,
        // so it must live until zip_close; the static array does. The size leaves out the closing
        // zero byte.
        zip_source_t* source = zip_source_buffer(archive, kText, sizeof kText - 1, 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    // libzip reads the sources and writes the file here; before this call there is no archive to
    // read.
    zip_close(archive);
    return path;
}

TEST(PackWrap, FolderRoundTripsThroughAnArchive) {
    TempDir dir;
    const fs::path source = dir.path() / "source";
    fs::create_directories(source / "子目录");
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before packing starts. The Chinese names show that file and folder names survive both ways.
    std::ofstream(source / "设备.equ") << "第一";
    std::ofstream(source / "子目录" / "b.txt") << std::string(5000, 'x');
    const std::string archive = dir.File("equipment.Zpf");
    ASSERT_TRUE(CPvAzZip::PvAzZip(source.c_str(), archive.c_str())) << CPvAzZip::GetLastError();
    const fs::path target = dir.path() / "target";
    ASSERT_TRUE(CPvAzZip::PvAzUnZip(archive.c_str(), target.c_str())) << CPvAzZip::GetLastError();
    EXPECT_EQ(Read(target / "设备.equ"), "第一");
    EXPECT_EQ(Read(target / "子目录" / "b.txt"), std::string(5000, 'x'));
}

// The archive's own check: one bit of an entry's bytes, and the archive does not unpack
// (the system folder's gallery is guarded by it alone).
TEST(PackWrap, AFlippedBitOfAnEntryRefusesTheArchive) {
    TempDir dir;
    const fs::path source = dir.path() / "source";
    fs::create_directories(source);
    // Bytes that do not shrink, so the entry's bytes are packed as they are.
    std::string text;
    // A fixed sequence with the same bytes on each run. Unsigned arithmetic wraps on overflow by
    // definition, and the cast keeps bits 16 to 23 of the value.
    for (unsigned value = 1; text.size() < 3000; value = value * 1103515245u + 12345u)
        text += static_cast<char>(value >> 16);
    std::ofstream(source / "设备.equ", std::ios::binary) << text;
    const std::string archive = dir.File("equipment.Zpf");
    ASSERT_TRUE(CPvAzZip::PvAzZip(source.c_str(), archive.c_str())) << CPvAzZip::GetLastError();
    const std::string bytes = Read(archive);
    // The packed bytes lie after the local header: 30 bytes, the name and the extra field,
    // whose lengths it gives at 26 and 28.
    const auto length = [&bytes](std::size_t at) {
        // Zip numbers are little-endian. Going through unsigned char stops a byte of 0x80 or more
        // from being widened as a negative number.
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at]) |
                                        static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    // The name 设备.equ takes 10 bytes in UTF-8, so with no extra field the data would start at 40.
    const std::size_t data = 30 + length(26) + length(28);
    // Both places lie within the 3000 or so stored bytes. Each round starts from the intact copy,
    // so exactly one bit differs, and unpacks into a target of its own.
    for (const std::size_t at : {data + 100, data + 2000}) {
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
        std::ofstream(archive, std::ios::binary | std::ios::trunc) << damaged;
        const fs::path target = dir.path() / ("target" + std::to_string(at));
        EXPECT_FALSE(CPvAzZip::PvAzUnZip(archive.c_str(), target.c_str())) << "bit at " << at;
    }
}

TEST(PackWrap, EmptyFolderGivesAnEmptyArchive) {
    TempDir dir;
    const std::string archive = dir.File("empty.Zpf");
    // A source folder that does not exist is packed like an empty one and is no failure.
    ASSERT_TRUE(CPvAzZip::PvAzZip(dir.File("missing").c_str(), archive.c_str()));
    // 22 bytes is the length of the end of central directory record without a comment, the least a
    // zip file can hold.
    EXPECT_EQ(fs::file_size(archive), 22u);
    ASSERT_TRUE(CPvAzZip::PvAzUnZip(archive.c_str(), dir.File("out").c_str()));
    // The target folder is created even though no entry is written into it.
    EXPECT_TRUE(fs::is_empty(dir.File("out")));
}

TEST(PackWrap, EntriesLeavingTheTargetRefuseTheWholeArchive) {
    // Besides plain parent steps the names cover an absolute path, a step that climbs out by way
    // of a subfolder, backslashes and a drive letter. "a/.." stays inside but names the target
    // itself, and is refused too.
    for (const char* bad :
         {"../evil.txt", "/tmp/evil.txt", "a/../../evil.txt", "..\\evil.txt", "C:\\evil.txt", "a/.."}) {
        TempDir dir;
        // The good entry comes first, so unpacking entry by entry would have written it before
        // reaching the bad one. Its absence shows that the names are checked beforehand.
        const std::string archive = WriteArchive(dir, {"good.txt", bad});
        // One level deeper than needed, so that "../evil.txt" would land in "deep", inside the
        // test's own folder, where the check below looks for it.
        const fs::path target = dir.path() / "deep" / "target";
        EXPECT_FALSE(CPvAzZip::PvAzUnZip(archive.c_str(), target.c_str())) << bad;
        EXPECT_NE(CPvAzZip::GetLastError().Find("unsafe"), -1) << bad;
        EXPECT_FALSE(fs::exists(target / "good.txt")) << bad;
        EXPECT_FALSE(fs::exists(dir.path() / "deep" / "evil.txt")) << bad;
    }
    TempDir dir;
    // Two dots within a longer name are no parent step, so these names must be accepted.
    const std::string fine = WriteArchive(dir, {"a/..b/c.txt", "x..y.txt"});
    EXPECT_TRUE(CPvAzZip::PvAzUnZip(fine.c_str(), dir.File("t").c_str()));
}

// Little-endian numbers inside the bytes of an archive.
std::uint64_t ReadLe(const std::string& bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    // Starts with the highest byte and shifts it up as lower ones follow: the bytes 34 12 give
    // 0x1234.
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
void WriteLe(std::string& bytes, std::size_t at, int size, std::uint64_t value) {
    // Writes the lowest byte first; bits beyond the given size are dropped.
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

TEST(PackWrap, EntryStatingMoreThanItHoldsFailsWithoutAFileOrAHugeAllocation) {
    TempDir dir;
    std::string bytes = Read(WriteArchive(dir, {"a.txt"}));
    // The entry's central directory record states 2^62 bytes, through its zip64 field.
    const std::size_t central = bytes.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    // Offset 24 holds the uncompressed size. All ones there mean that the real value stands in the
    // zip64 extra field.
    WriteLe(bytes, central + 24, 4, 0xFFFFFFFF);
    // A central record has 46 fixed bytes, then the name and the extra field, whose lengths stand
    // at 28 and 30. With the 5 bytes of "a.txt" and no extra field this is central + 51.
    const std::size_t extraAt = central + 46 + ReadLe(bytes, central + 28, 2) + ReadLe(bytes, central + 30, 2);
    std::string zip64(12, '\0');
    // The zip64 field is 12 bytes: the id 1 in two, the length 8 of its data in two, then the size
    // itself in eight.
    WriteLe(zip64, 0, 2, 1);
    WriteLe(zip64, 2, 2, 8);
    WriteLe(zip64, 4, 8, std::uint64_t{1} << 62);
    bytes.insert(extraAt, zip64);
    // The record must count the inserted bytes as part of its extra field, or the reader would
    // look for the next record in the wrong place.
    WriteLe(bytes, central + 30, 2, ReadLe(bytes, central + 30, 2) + 12);
    // Searched after the insertion, which has moved the end record by 12 bytes.
    const std::size_t end = bytes.find("PK\x05\x06");
    ASSERT_NE(end, std::string::npos);
    // Offset 12 is the size of the central directory, which grew by 12. Its start has not moved,
    // so the offset stored behind it stays right.
    WriteLe(bytes, end + 12, 4, ReadLe(bytes, end + 12, 4) + 12);

    const std::string archive = dir.File("lying.zip");
    std::ofstream(archive, std::ios::binary) << bytes;
    const fs::path target = dir.path() / "target";
    EXPECT_FALSE(CPvAzZip::PvAzUnZip(archive.c_str(), target.c_str()));
    EXPECT_NE(CPvAzZip::GetLastError().Find("a.txt"), -1) << CPvAzZip::GetLastError();
    EXPECT_FALSE(fs::exists(target / "a.txt"));
}

// An archive of one entry of the given bytes whose headers state `stated` bytes.
std::string ArchiveStating(const TempDir& dir, const std::string& name, const std::string& content,
                           std::uint32_t stated) {
    const std::string path = dir.File("stating.zip");
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // The buffer is handed over without a copy; the caller's string outlives zip_close, which
    // reads it.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0),
                 ZIP_FL_ENC_UTF_8);
    zip_close(archive);
    std::string bytes = Read(path);
    // Changes the stated size alone and leaves the packed bytes as they were, so the headers and
    // the content disagree.
    EXPECT_TRUE(StateEntrySize(bytes, name, stated));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

// Limits of 1000 bytes an entry ("big.bin" may hold 2000), 1500 in all, three entries.
packwrap::UnpackLimits SmallLimits() {
    // Holds a limit per entry that depends on its name, then the total, then the number of
    // entries.
    return {[](const std::string& name) -> std::uint64_t { return name == "big.bin" ? 2000 : 1000; }, 1500, 3};
}

// Sizes and counts past the limits refuse the archive before anything is written; an
// entry that brings other than it stated is damaged, cut off one byte past what it
// stated, no file of it stays, and the message says what it brought (up to its limit).
TEST(PackWrap, LimitsRefuseLargeEntriesAndStopWritingAtThem) {
    using packwrap::UnpackFailure;
    // In the case over the total, each entry keeps to its own 1000 bytes, but 1000 + 501 = 1501
    // exceeds 1500. "big.bin" may hold 2000 by itself, yet its message names 1500, because the
    // total is the tighter bound.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::size_t>> entries;  // names and sizes
        std::uint32_t stated;  // 0: as they are
        UnpackFailure failure;
        const char* said = "";  // what the message says, when it matters
    } const cases[] = {
        {"within the limits", {{"a.txt", 1000}, {"b.txt", 500}}, 0, UnpackFailure::kNone},
        {"an entry past its limit", {{"a.txt", 1001}}, 0, UnpackFailure::kTooLarge},
        {"an entry stating 3 GiB", {{"a.txt", 7}}, 3u << 30, UnpackFailure::kTooLarge},
        {"all of them past the total", {{"a.txt", 1000}, {"b.txt", 501}}, 0, UnpackFailure::kTooLarge},
        {"more entries than allowed", {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}}, 0, UnpackFailure::kTooLarge},
        {"an entry bringing more than it stated",
         {{"big.bin", 5000}},
         100,
         UnpackFailure::kDamaged,
         "entry \"big.bin\" states 100 bytes but brings more than the 1500 bytes allowed"},
        {"an entry bringing more than it stated, within the limits",
         {{"a.txt", 900}},
         100,
         UnpackFailure::kDamaged,
         "entry \"a.txt\" states 100 bytes but brings 900 bytes"},
        {"an entry bringing less than it stated",
         {{"a.txt", 100}},
         900,
         UnpackFailure::kDamaged,
         "entry \"a.txt\" states 900 bytes but brings 100 bytes"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string archive;
        // A case with a stated size uses its first entry alone, in an archive with altered
        // headers; the others are packed from real files.
        if (c.stated != 0) {
            archive = ArchiveStating(dir, c.entries[0].first, std::string(c.entries[0].second, 'x'), c.stated);
        } else {
            const fs::path source = dir.path() / "source";
            fs::create_directories(source);
            for (const auto& [name, size] : c.entries) std::ofstream(source / name) << std::string(size, 'x');
            archive = dir.File("limits.zip");
            ASSERT_TRUE(CPvAzZip::PvAzZip(source.c_str(), archive.c_str()));
        }
        const fs::path target = dir.path() / "target";
        EXPECT_EQ(CPvAzZip::PvAzUnZip(archive.c_str(), target.c_str(), SmallLimits()),
                  c.failure == UnpackFailure::kNone)
            << c.what;
        EXPECT_EQ(CPvAzZip::GetLastUnpackFailure(), c.failure) << c.what << ": " << CPvAzZip::GetLastError();
        // Position 0 means that the message has to begin with the expected text, not merely
        // contain it.
        EXPECT_EQ(CPvAzZip::GetLastError().Find(c.said), 0) << c.what << ": " << CPvAzZip::GetLastError();
        if (c.failure != UnpackFailure::kNone) {
            // A refusal before any writing may leave no target folder at all, and one during
            // writing may leave it empty. Both are accepted.
            EXPECT_TRUE(!fs::exists(target) || fs::is_empty(target)) << c.what;
        }
    }
}

TEST(PackWrap, EachFailureSaysWhatKindItIs) {
    using packwrap::UnpackFailure;
    TempDir dir;
    const std::string notPacked = dir.Write("text.zip", "not packed");
    const std::string unsafe = WriteArchive(dir, {"../evil.txt"});
    const struct {
        std::string archive;
        UnpackFailure failure;
    } cases[] = {
        {dir.File("missing.zip"), UnpackFailure::kUnreadable},
        {notPacked, UnpackFailure::kDamaged},
        {unsafe, UnpackFailure::kUnsafeName},
    };
    // The kinds tell apart a file that cannot be opened, one that opens but is no archive, and a
    // sound archive with a forbidden name.
    for (const auto& c : cases) {
        EXPECT_FALSE(CPvAzZip::PvAzUnZip(c.archive.c_str(), dir.File("out").c_str())) << c.archive;
        EXPECT_EQ(CPvAzZip::GetLastUnpackFailure(), c.failure) << c.archive << ": " << CPvAzZip::GetLastError();
    }
}

// Scratch folders are made in this process's own temporary folder, a new one each time.
TEST(PackWrap, ScratchFoldersAreNewEachTimeAndThisProcesss) {
    const std::string first = packwrap::MakeScratchFolder("equ"), second = packwrap::MakeScratchFolder("equ");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::is_directory(first));
    // Both lie in the same folder of this process and differ in their own last part.
    EXPECT_EQ(fs::path(first).parent_path(), fs::path(second).parent_path());
    const std::string prefix = "pvtemp." + pv::win32::ComputerName() + "." + std::to_string(getpid()) + ".";
    EXPECT_EQ(fs::path(first).parent_path().filename().string().rfind(prefix, 0), 0u) << first;
    EXPECT_EQ(fs::path(first).filename().string().rfind("equ.", 0), 0u) << first;
    // The argument becomes part of a folder name, so one with a path in it is refused, which shows
    // as an empty result.
    EXPECT_EQ(packwrap::MakeScratchFolder("../x"), "");
    // Removes the two scratch folders but not the process folder above them.
    for (const std::string& folder : {first, second}) packwrap::RemoveFolder(folder.c_str());
}

TEST(PackWrap, PackIntoAMissingFolderFailsWithAReason) {
    TempDir dir;
    fs::create_directories(dir.path() / "src");
    std::ofstream(dir.path() / "src" / "a.txt") << "a";
    // Packing does not create missing folders on the way to the archive; it fails and says that it
    // cannot write.
    EXPECT_FALSE(CPvAzZip::PvAzZip(dir.File("src").c_str(), dir.File("no/such/folder/a.Zpf").c_str()));
    EXPECT_NE(CPvAzZip::GetLastError().Find("cannot write"), -1);
}

TEST(PackWrap, TemporaryFolderStaysBelowTheSystemTemporaryFolder) {
    // Backslashes count as separators and come back as forward slashes.
    EXPECT_TRUE(CFaceZip::InitTempDir("parvexsteel1\\工程"));
    EXPECT_NE(CFaceZip::GetTempDir().Find("parvexsteel1/工程"), -1);
    // Two parent steps after one folder would climb out of the temporary folder, so the path is
    // refused, as is the absolute one below.
    EXPECT_FALSE(CFaceZip::InitTempDir("parvexsteel1\\..\\..\\etc"));
    EXPECT_FALSE(CFaceZip::InitTempDir("/etc"));
}

// Each process unpacks below a temporary folder of its own, which goes when the process
// ends; one that an ended process of this computer left goes when the next one is
// made, and every other folder stays.
TEST(PackWrap, EachProcessHasATemporaryFolderOfItsOwn) {
    TempDir temp;
    const std::string host = pv::win32::ComputerName();
    const pid_t ended = fork();
    // Ends the child at once without running the exit handlers it inherited from this process.
    if (ended == 0) _exit(0);
    // Until it is waited for, an ended child remains in the process table and could pass for a
    // running one. After this its number belongs to an ended process, as the test needs.
    waitpid(ended, nullptr, 0);
    const std::string endedHere = "pvtemp." + host + "." + std::to_string(ended) + ".abc123";
    const std::vector<std::string> kept = {
        "pvtemp." + host + "." + std::to_string(getppid()) + ".abc123",  // a process that runs
        "pvtemp.elsewhere." + std::to_string(ended) + ".abc123",  // another computer's
        "pvtemp." + host + "." + std::to_string(ended) + ".abc12",  // not of that form
        "other",
    };
    // Each folder gets a file, so the cleanup has to cope with folders that are not empty.
    for (const std::string& name : kept) temp.Write(name + "/f", "x");
    temp.Write(endedHere + "/f", "x");

    const char* before = std::getenv("TMPDIR");
    // Copied, because the setenv below may invalidate the pointer from getenv. Afterwards the
    // pointer itself is just compared with null.
    const std::string previous = before ? before : "";
    setenv("TMPDIR", temp.path().c_str(), 1);
    ASSERT_TRUE(CFaceZip::InitTempDir("parvexsteel1\\工程"));
    // The folder returned ends in parvexsteel1/工程, so two steps up lead to the folder of the
    // process.
    const fs::path mine = fs::path(CFaceZip::GetTempDir().str()).parent_path().parent_path();
    EXPECT_EQ(mine.parent_path(), temp.path());
    const std::string prefix = "pvtemp." + host + "." + std::to_string(getpid()) + ".";
    EXPECT_EQ(mine.filename().string().substr(0, prefix.size()), prefix);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(temp.path())) left.push_back(entry.path().filename().string());
    // The folder of the ended process is left out here: making the new folder must have removed
    // it.
    std::vector<std::string> expected = kept;
    expected.push_back(mine.filename().string());
    // A directory is listed in no particular order, so both lists are sorted before they are
    // compared.
    std::sort(left.begin(), left.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);

    // A forked child shares this folder and leaves it; one below another temporary
    // folder is its own, and goes when it ends.
    const std::string childFolders = temp.File("child.txt");
    const pid_t child = fork();
    if (child == 0) {
        // The child has its own copy of memory, so it passes its two folder names back through a
        // file.
        std::ofstream out(childFolders);
        out << (CFaceZip::InitTempDir("parvexsteel1\\工程") ? CFaceZip::GetTempDir().str() : "") << "\n";
        // "other" exists already as one of the kept folders. With TMPDIR changed, the next call
        // has to make a new folder there instead of using the inherited one.
        setenv("TMPDIR", temp.File("other").c_str(), 1);
        out << (CFaceZip::InitTempDir("parvexsteel1\\工程") ? CFaceZip::GetTempDir().str() : "") << "\n";
        // std::exit does not destroy local objects, so without this the buffered names would be
        // lost.
        out.close();
        // Unlike _exit above, this runs the exit handlers, and the removal of the child's own
        // folder depends on a normal end.
        std::exit(0);
    }
    waitpid(child, nullptr, 0);
    std::istringstream folders(Read(childFolders));
    std::string shared, own;
    std::getline(folders, shared);
    std::getline(folders, own);
    // The child's first folder is the parent's, since the fork inherited it. The second carries
    // the child's process number.
    EXPECT_EQ(shared, CFaceZip::GetTempDir().str());
    EXPECT_EQ(own.find(temp.File("other") + "/pvtemp." + host + "." + std::to_string(child) + "."), 0u) << own;
    EXPECT_FALSE(fs::exists(own));
    // The child has ended and removed its own folder, but the shared one must remain for the
    // parent.
    EXPECT_TRUE(fs::is_directory(CFaceZip::GetTempDir().str()));
    // An unset variable is unset again, as setting it to an empty text would not be the same
    // state.
    if (before)
        setenv("TMPDIR", previous.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

}  // namespace
}  // namespace pv::test
