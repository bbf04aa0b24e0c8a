/*
 * Tests the registry calls, which keep the machine and user roots in two text files, machine.reg
 * and user.reg, under a folder named by the environment. The fixture points that folder at a
 * temporary directory before each test and puts the variable back afterwards. Tests create or open
 * a key, work through its handle and close it, and often read or rewrite the file directly to
 * check what reached the disk. The handle carries the access rights, while the values come from
 * the file at each call, so outside changes and deleted keys show through an open handle.
 */
#include "win32/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "temp_dir.h"

namespace {

// Four levels: backslashes alone separate keys, and the dots belong to the last name.
constexpr const char* kSysKey = "Software\\parvexsoft\\parvexgg2_0\\1.00.001";

// Each test gets its own registry folder.
class RegistryTest : public ::testing::Test {
protected:
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned.
    void SetUp() override {
        if (const char* previous = std::getenv("PV_REGISTRY_DIR")) saved_ = previous;
        setenv("PV_REGISTRY_DIR", dir_.path().c_str(), 1);
    }
    // An empty optional means the variable was not set before, which is different from set to an
    // empty text, so it is removed and not set to "".
    void TearDown() override {
        if (saved_)
            setenv("PV_REGISTRY_DIR", saved_->c_str(), 1);
        else
            unsetenv("PV_REGISTRY_DIR");
    }

    std::string MachineFile() const { return dir_.File("machine.reg"); }
    std::string UserFile() const { return dir_.File("user.reg"); }

    // Static, like the two helpers below, so the writer threads can call it without a fixture
    // object. It returns a value, which rules out ASSERT; a failure is recorded and the test goes
    // on.
    static HKEY Create(HKEY root, const char* path, REGSAM access = KEY_ALL_ACCESS) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }
    // The size passed includes the terminator, as Windows callers do for REG_SZ.
    static LONG SetText(HKEY key, const char* name, const std::string& text) {
        return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                              static_cast<DWORD>(text.size() + 1));
    }
    // The text of a REG_SZ value read into a 255-byte buffer, or nothing.
    static std::optional<std::string> QueryText(HKEY key, const char* name) {
        char buffer[255] = {};
        DWORD size = sizeof buffer;
        DWORD type = REG_NONE;
        if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
            return std::nullopt;
        EXPECT_EQ(type, REG_SZ);
        EXPECT_EQ(size, std::strlen(buffer) + 1);
        return std::string(buffer);
    }

    pv::test::TempDir dir_;
    std::optional<std::string> saved_;
};

TEST_F(RegistryTest, OpeningAMissingKeyFailsAndCreatesNothing) {
    // Starts as a non-null value, so the null seen below must have been written by the failed
    // call.
    HKEY key = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kSysKey, 0, KEY_WRITE, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, nullptr);
    // Read gives an empty string for a file that is not there, so this shows that the failed open
    // wrote nothing.
    EXPECT_EQ(pv::test::TempDir::Read(UserFile()), "");
}

TEST_F(RegistryTest, CreatesKeyWithItsParentsAndReportsDisposition) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kSysKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    // The same call on an existing key opens it and reports that through the disposition.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kSysKey, 0, nullptr, 0, KEY_READ, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(key);

    HKEY parent = nullptr;
    // This level was never created by name; it exists because creating the full path made its
    // parents.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\parvexsoft", 0, KEY_READ, &parent), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyExA(parent, "parvexgg2_0\\1.00.001", 0, KEY_READ, &key), ERROR_SUCCESS);  // relative
    RegCloseKey(key);
    RegCloseKey(parent);
}

TEST_F(RegistryTest, StringAndDwordValuesRoundTrip) {
    HKEY key = Create(HKEY_LOCAL_MACHINE, kSysKey);
    ASSERT_EQ(SetText(key, "Sysdir", "/opt/钢结构/sys"), ERROR_SUCCESS);
    // Four different bytes, so a value stored or read in the wrong byte order would not compare
    // equal.
    const DWORD number = 0x12345678;
    ASSERT_EQ(RegSetValueExA(key, "Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), ERROR_SUCCESS);
    // The six characters alone, without a terminator, as a caller may store them.
    ASSERT_EQ(RegSetValueExA(key, "atttipsetup", 0, REG_SZ, reinterpret_cast<const BYTE*>("110000xx"), 6),
              ERROR_SUCCESS);

    EXPECT_EQ(QueryText(key, "Sysdir"), "/opt/钢结构/sys");
    // The query adds the missing terminator: QueryText expects a size of 7 for these six
    // characters. The "xx" behind the given size must not be stored.
    EXPECT_EQ(QueryText(key, "atttipsetup"), "110000");
    DWORD read = 0, type = 0, size = sizeof read;
    ASSERT_EQ(RegQueryValueExA(key, "Count", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(read, number);
    EXPECT_EQ(QueryText(key, "missing"), std::nullopt);
    RegCloseKey(key);
}

TEST_F(RegistryTest, QueryFollowsTheBufferSizeRules) {
    HKEY key = Create(HKEY_LOCAL_MACHINE, kSysKey);
    const std::string text = "主梁";  // 6 UTF-8 bytes + terminator
    ASSERT_EQ(SetText(key, "kind", text), ERROR_SUCCESS);

    DWORD size = 0;
    // A null buffer asks for the size alone, so the 0 passed in is not taken as a buffer that is
    // too small.
    EXPECT_EQ(RegQueryValueExA(key, "kind", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 7u);

    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    // One byte short of the 7 needed: the call fails, reports the full size for a second try and
    // leaves the buffer untouched, with no cut text.
    size = 6;
    EXPECT_EQ(RegQueryValueExA(key, "kind", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(buffer[0], 'x');  // nothing copied

    size = 7;
    EXPECT_EQ(RegQueryValueExA(key, "kind", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size), ERROR_SUCCESS);
    EXPECT_STREQ(buffer, "主梁");

    ASSERT_EQ(SetText(key, "empty", ""), ERROR_SUCCESS);
    size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "empty", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    // An empty text still occupies one byte for its terminator.
    EXPECT_EQ(size, 1u);
    RegCloseKey(key);
}

TEST_F(RegistryTest, WritesPersistAtOnceAndReadsSeeTheFile) {
    HKEY key = Create(HKEY_LOCAL_MACHINE, kSysKey);
    ASSERT_EQ(SetText(key, "Sysdir", "C:\\PV \"sys\""), ERROR_SUCCESS);
    // Read while the key is still open, so the value must have been written by the set call and
    // not by the close.
    const std::string written = pv::test::TempDir::Read(MachineFile());
    // Backslashes and quotes in a value are escaped with a backslash, while the key path in the
    // header keeps its single backslashes.
    EXPECT_NE(written.find("[Software\\parvexsoft\\parvexgg2_0\\1.00.001]\n\"Sysdir\"=\"C:\\\\PV \\\"sys\\\"\"\n"),
              std::string::npos)
        << written;
    EXPECT_EQ(pv::test::TempDir::Read(UserFile()), "");  // the other root is untouched

    // Another process rewrites the file: an open handle sees the new state.
    dir_.Write("machine.reg",
               "[software\\PARVEXSOFT\\parvexgg2_0\\1.00.001]\n\"sysdir\"=\"/srv/pv\"\n@=dword:0000002a\n");
    // The new file spells the key and the value name in another case, and the handle must still
    // find both.
    EXPECT_EQ(QueryText(key, "Sysdir"), "/srv/pv");
    DWORD number = 0, size = 4;
    // A null name reads the unnamed value, written as @ in the file; 2a in hexadecimal is 42.
    EXPECT_EQ(RegQueryValueExA(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(&number), &size), ERROR_SUCCESS);
    EXPECT_EQ(number, 42u);
    RegCloseKey(key);
}

TEST_F(RegistryTest, KeysAndValueNamesIgnoreCaseAndKeepTheirSpelling) {
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\ParvexSoft\\Settings");
    ASSERT_EQ(SetText(key, "LastEng2006", "/p/p1.pvs"), ERROR_SUCCESS);
    RegCloseKey(key);

    // One trailing backslash in a path is accepted and ignored.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\parvexsoft\\settings\\", 0, KEY_ALL_ACCESS, &key),
              ERROR_SUCCESS);
    EXPECT_EQ(QueryText(key, "lasteng2006"), "/p/p1.pvs");
    ASSERT_EQ(SetText(key, "LASTENG2006", "/p/p2.pvs"), ERROR_SUCCESS);
    RegCloseKey(key);

    const std::string file = pv::test::TempDir::Read(UserFile());
    // The value was replaced through LASTENG2006, but the file keeps the name as first written.
    // There is one entry, not two that differ in case.
    EXPECT_NE(file.find("[Software\\ParvexSoft\\Settings]\n\"LastEng2006\"=\"/p/p2.pvs\"\n"), std::string::npos)
        << file;
}

TEST_F(RegistryTest, EnforcesAccessAndRefusesBadValues) {
    HKEY created = Create(HKEY_CURRENT_USER, kSysKey);
    RegCloseKey(created);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kSysKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    // KEY_READ does not include the right to set values, even for a key that this process created.
    EXPECT_EQ(SetText(key, "x", "1"), ERROR_ACCESS_DENIED);
    RegCloseKey(key);

    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kSysKey, 0, KEY_WRITE, &key), ERROR_SUCCESS);
    const BYTE binary[] = {1, 2, 3};
    // Only the type is at fault here: the three bytes match the given size. The next call has an
    // accepted type but three bytes where a REG_DWORD needs four.
    EXPECT_EQ(RegSetValueExA(key, "bin", 0, 3 /* REG_BINARY */, binary, 3), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueExA(key, "short", 0, REG_DWORD, binary, 3), ERROR_INVALID_PARAMETER);
    // 0xD6 opens a two-byte UTF-8 character and 0xF7 cannot continue it, so the text is refused.
    EXPECT_EQ(SetText(key, "gbk", "\xD6\xF7"), ERROR_INVALID_PARAMETER);  // texts are UTF-8 in memory
    DWORD size = 0;
    // No value x was ever stored, so this error shows that the access right is checked before the
    // value is looked up.
    EXPECT_EQ(RegQueryValueExA(key, "x", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);  // write-only
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A closed handle is recognised and refused by a second close as well as by a write.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(SetText(key, "x", "1"), ERROR_INVALID_HANDLE);
    // The doubled backslash leaves an empty key name in the middle of the path, which is invalid,
    // unlike a single one at the end.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\\\x", 0, KEY_READ, &key), ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryTest, DeletesValuesAndLeafKeys) {
    HKEY key = Create(HKEY_CURRENT_USER, kSysKey);
    ASSERT_EQ(SetText(key, "lasteng2006", "/p/p1.pvs"), ERROR_SUCCESS);
    // The name differs in case from the stored one, and the second delete proves that the value is
    // gone.
    EXPECT_EQ(RegDeleteValueA(key, "LastEng2006"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueA(key, "lasteng2006"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(QueryText(key, "lasteng2006"), std::nullopt);

    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\parvexsoft"), ERROR_ACCESS_DENIED);  // has sub-keys
    // The leaf is deleted while key is still open on it, which sets up the write through that
    // handle below.
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, kSysKey), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, kSysKey), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(SetText(key, "x", "1"), ERROR_KEY_DELETED);  // the handle outlived its key
    RegCloseKey(key);
    HKEY parent = nullptr;
    // Deleting the leaf leaves its parents in place, even though they were created along with it.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\parvexsoft\\parvexgg2_0", 0, KEY_READ, &parent),
              ERROR_SUCCESS);
    RegCloseKey(parent);
}

TEST_F(RegistryTest, ConcurrentWritersLoseNoChange) {
    // Each write reads, changes and replaces the whole file: without the lock,
    // writers running side by side would overwrite each other's values.
    constexpr int kWriters = 4;
    constexpr int kValuesEach = 20;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        // Each thread opens its own handle, so what they share is the file, and the creation of
        // the same key is contested too.
        writers.emplace_back([w] {
            HKEY key = Create(HKEY_CURRENT_USER, kSysKey);
            for (int i = 0; i < kValuesEach; ++i) {
                // The name carries the writer and the index, and the value repeats the name, so
                // both a lost value and one stored under a wrong name are noticed.
                const std::string name = "v" + std::to_string(w) + "_" + std::to_string(i);
                EXPECT_EQ(SetText(key, name.c_str(), name), ERROR_SUCCESS);
            }
            RegCloseKey(key);
        });
    }
    // All writers must have finished before the check below, and a std::thread destroyed without a
    // join would end the program.
    for (auto& writer : writers) writer.join();
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kSysKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    // Looks for each of the 4 x 20 = 80 values; one overwritten file would lose at least one of
    // them.
    for (int w = 0; w < kWriters; ++w) {
        for (int i = 0; i < kValuesEach; ++i) {
            const std::string name = "v" + std::to_string(w) + "_" + std::to_string(i);
            EXPECT_EQ(QueryText(key, name.c_str()), name);
        }
    }
    RegCloseKey(key);
}

TEST_F(RegistryTest, ADamagedFileIsReportedAndLeftAlone) {
    // The entry uses a value type that the store does not accept, and this makes the whole file
    // unreadable, not just the one value.
    const std::string damaged = "[Software\\x]\n\"a\"=hex:01\n";
    dir_.Write("machine.reg", damaged);
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\x", 0, KEY_READ, &key), ERROR_BADDB);
    // Creating an unrelated key must fail too: writing replaces the whole file, so going on would
    // destroy the text that could not be read.
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\y", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_BADDB);
    EXPECT_EQ(pv::test::TempDir::Read(MachineFile()), damaged);
}

// A key path has at most 512 levels, as on Windows: a deeper one in a file made reading
// it take time that grew with the cube of its length.
TEST_F(RegistryTest, KeyPathsHaveAtMost512Levels) {
    // Joins the given number of one-letter names: path(3) is k\k\k.
    const auto path = [](int levels) {
        std::string text = "k";
        for (int i = 1; i < levels; ++i) text += "\\k";
        return text;
    };
    // 511 levels here and one more through the handle reach exactly 512, which is allowed. Another
    // k below that would be level 513 and is refused.
    HKEY key = Create(HKEY_CURRENT_USER, path(511).c_str());
    HKEY deepest = nullptr;
    EXPECT_EQ(RegCreateKeyExA(key, "k", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &deepest, nullptr), ERROR_SUCCESS);
    HKEY tooDeep = nullptr;
    EXPECT_EQ(RegCreateKeyExA(deepest, "k", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &tooDeep, nullptr),
              ERROR_INVALID_PARAMETER);
    // The same limit holds when the 513 levels come in a single path from the root, so it counts
    // the full depth and not the length of the relative path.
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path(513).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &tooDeep,
                              nullptr),
              ERROR_INVALID_PARAMETER);
    RegCloseKey(deepest);
    RegCloseKey(key);

    const std::string deepFile = "[" + path(4000) + "]\n";
    dir_.Write("machine.reg", deepFile);
    // Asking for the first level alone fails as well, because the file is rejected as a whole, and
    // it is left as it was.
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "k", 0, KEY_READ, &key), ERROR_BADDB);
    EXPECT_EQ(pv::test::TempDir::Read(MachineFile()), deepFile);
}

TEST_F(RegistryTest, FolderFollowsTheEnvironment) {
    pv::test::TempDir other;
    const std::string folder = (other.path() / "nested" / "registry").string();
    // Takes effect for the calls that follow, after SetUp has already set another folder. Neither
    // nested nor registry exists yet, so the store has to create both.
    setenv("PV_REGISTRY_DIR", folder.c_str(), 1);
    HKEY key = Create(HKEY_LOCAL_MACHINE, kSysKey);
    ASSERT_EQ(SetText(key, "Sysdir", "/opt/pv"), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_NE(pv::test::TempDir::Read(folder + "/machine.reg").find("\"Sysdir\"=\"/opt/pv\""), std::string::npos);
    // Nothing may reach the folder that was set before.
    EXPECT_EQ(pv::test::TempDir::Read(MachineFile()), "");

    // Without the variable the store lives under the XDG configuration folder.
    unsetenv("PV_REGISTRY_DIR");
    setenv("XDG_CONFIG_HOME", other.path().c_str(), 1);
    // Creating the key is enough to write the file; no value is needed.
    key = Create(HKEY_CURRENT_USER, kSysKey);
    RegCloseKey(key);
    unsetenv("XDG_CONFIG_HOME");
    // kSysKey can be searched for as it is, since the header holds the path with single
    // backslashes.
    EXPECT_NE(pv::test::TempDir::Read((other.path() / "pvsteel/registry/user.reg").string()).find(kSysKey),
              std::string::npos);
}

}  // namespace
