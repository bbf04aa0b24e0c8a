// Installation settings with and without registry values and "pvinfo.ini".
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "PvSysStore/SysData.h"
#include "registry_sandbox.h"
#include "win32/profile.h"
#include "temp_dir.h"

namespace {

using pv::test::SetInstallValue;

// Every test starts from an empty registry of its own and an empty system folder.
class SettingsTest : public ::testing::Test {
protected:
    // Until this is called the settings do not know the folder, even if files have already been
    // written into it.
    void SetSysDir() { SetInstallValue(HKEY_LOCAL_MACHINE, "Sysdir", sysDir.path().c_str()); }
    void WriteInfo(const std::string& text) { sysDir.Write("pvinfo.ini", text); }
    // A project file that exists, and returns its path.
    std::string MakeProject(const std::string& relativePath) {
        // The file may lie several folders deep, so its parent folders are made before it is
        // written. Its content stays empty because the tests need just its existence and path.
        const std::filesystem::path file = work.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        work.Write(relativePath, "");
        return file.string();
    }

    // GoogleTest builds a new fixture object for each test, so registry values and files set in
    // one test do not reach the next.
    pv::test::ScopedRegistry registry;
    pv::test::TempDir sysDir;
    pv::test::TempDir work;
};

// The two halves run in one test on purpose: the second must see values that were added after the
// first had already read the folders as empty.
TEST_F(SettingsTest, FoldersAreEmptyWithoutRegistryValuesAndKeepTheirCase) {
    EXPECT_EQ(CISysdata::GetPVSysDir(), "");
    EXPECT_EQ(CISysdata::GetPVDir(), "");
    EXPECT_EQ(CISysdata::GetPVUserDir(), "");
    EXPECT_EQ(CISysdata::GetLastEngName(), "");

    SetInstallValue(HKEY_LOCAL_MACHINE, "Sysdir", "/Opt/PvSteel/Sys");
    SetInstallValue(HKEY_LOCAL_MACHINE, "SETUPDIR", "/Opt/PvSteel");
    EXPECT_EQ(CISysdata::GetPVSysDir(), "/Opt/PvSteel/Sys");
    EXPECT_EQ(CISysdata::GetPVDir(), "/Opt/PvSteel");
}

// The version text joins two keys, parvexcalVer and annexText, and each falls back to "V7.1" by
// itself. With neither set the result is "V7.1V7.1", and with parvexcalVer=V8.0 alone it is
// "V8.0V7.1". The update version has its own default, "AZ 1.0.0".
struct VersionCase {
    const char* what;
    bool hasSysDir;
    const char* info;  // null: no "pvinfo.ini"
    const char* version;
    const char* upVersion;
};

// GoogleTest finds this overload through the parameter's namespace and prints the label in its
// messages instead of the bytes of the struct.
void PrintTo(const VersionCase& c, std::ostream* out) { *out << c.what; }

class VersionTest : public SettingsTest, public ::testing::WithParamInterface<VersionCase> {};

// In the NoSystemFolder case the file is written but no registry value names its folder, so the
// defaults must win over its V9.
TEST_P(VersionTest, ComesFromPvinfoWithDefaultsPerKey) {
    const VersionCase& c = GetParam();
    if (c.hasSysDir) SetSysDir();
    if (c.info) WriteInfo(c.info);
    EXPECT_EQ(CISysdata::GetPVVersion(), c.version);
    EXPECT_EQ(CISysdata::GetUpVersion(), c.upVersion);
}

// The label becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores. AllKeys also ends its lines with CR LF, and the CR must not show up in the values.
INSTANTIATE_TEST_SUITE_P(
    Settings, VersionTest,
    ::testing::Values(VersionCase{"NoSystemFolder", false, "[parvexcal]\nparvexcalVer=V9\n", "V7.1V7.1", "AZ 1.0.0"},
                      VersionCase{"NoInfoFile", true, nullptr, "V7.1V7.1", "AZ 1.0.0"},
                      VersionCase{"OtherSection", true, "[other]\nparvexcalVer=V9\n", "V7.1V7.1", "AZ 1.0.0"},
                      VersionCase{"OnlyMainVersion", true, "[parvexcal]\nparvexcalVer=V8.0\n", "V8.0V7.1", "AZ 1.0.0"},
                      VersionCase{"AllKeys", true,
                                  "[parvexcal]\r\nparvexcalVer=V8.0\r\nannexText=-SP1\r\nUpVersion=AZ 2.1.0\r\n",
                                  "V8.0-SP1", "AZ 2.1.0"}),
    [](const auto& info) { return std::string(info.param.what); });

// Two parts are cut from the project path: work/p1/p1.pvs loses the file and then p1, leaving
// work. The last project takes precedence over UserDataDir, which is set here too but not used.
TEST_F(SettingsTest, UserFolderIsTheFolderAboveTheLastProjectsFolder) {
    const std::string project = MakeProject("work/p1/p1.pvs");
    SetInstallValue(HKEY_CURRENT_USER, "lasteng2006", project.c_str());
    SetInstallValue(HKEY_LOCAL_MACHINE, "UserDataDir", "/data/pv");
    EXPECT_EQ(CISysdata::GetLastEngName(), project.c_str());
    EXPECT_EQ(CISysdata::GetPVUserDir(), (work.path() / "work").c_str());

    // Written the Windows way, the path splits the same.
    const std::string windowsPath = work.path().string() + "\\work\\p2\\p2.pvs";
    MakeProject("work/p2/p2.pvs");
    SetInstallValue(HKEY_CURRENT_USER, "lasteng2006", windowsPath.c_str());
    // The separators are kept as written, so the expected folder still has a backslash before
    // "work".
    EXPECT_EQ(CISysdata::GetPVUserDir(), (work.path().string() + "\\work").c_str());
}

// A stored project path counts just while its file exists. Without it the user folder is
// UserDataDir with /For_CAD2006 added, or empty when that value is missing as well.
TEST_F(SettingsTest, UserFolderFallsBackToUserDataWhenTheLastProjectIsGone) {
    const std::string gone = (work.path() / "work/p1/p1.pvs").string();
    SetInstallValue(HKEY_CURRENT_USER, "lasteng2006", gone.c_str());
    EXPECT_EQ(CISysdata::GetLastEngName(), "");
    EXPECT_EQ(CISysdata::GetPVUserDir(), "");

    SetInstallValue(HKEY_LOCAL_MACHINE, "UserDataDir", "/data/pv");
    EXPECT_EQ(CISysdata::GetPVUserDir(), "/data/pv/For_CAD2006");

    // A folder is no project file.
    std::filesystem::create_directories(gone);
    // The stored path exists now, but as a folder, so testing for existence alone would not be
    // enough.
    EXPECT_EQ(CISysdata::GetLastEngName(), "");
}

// The order of calls matters: SetLastEngName does not create the user key, so it fails on the
// fresh registry and works after GetAttTipflag has made the key.
TEST_F(SettingsTest, LastProjectIsStoredOnlyUnderAnExistingUserKey) {
    const std::string project = MakeProject("p/p.pvs");
    EXPECT_FALSE(CISysdata::SetLastEngName(project.c_str()));
    EXPECT_EQ(CISysdata::GetLastEngName(), "");

    // Reading the tip switches creates the user key.
    EXPECT_EQ(CISysdata::GetAttTipflag(), "");
    EXPECT_TRUE(CISysdata::SetLastEngName(project.c_str()));
    EXPECT_EQ(CISysdata::GetLastEngName(), project.c_str());
}

// The limit counts bytes, and 十 takes two. "11111十" would need 5 + 2 = 7, so the whole character
// goes and five digits stay; "1十110" is 1 + 2 + 3 = 6 and fits; "11十111" is 7 and loses its last
// digit. An empty text reads back as "110000".
TEST_F(SettingsTest, TipSwitchesStoreAtMostSixCharacters) {
    const struct {
        const char* given;
        const char* stored;
    } cases[] = {{"", "110000"},
                 {"101", "101"},
                 {"010101", "010101"},
                 {"1111000", "111100"},
                 // Six bytes as code page 936 counts them, never half a character.
                 {"11111十", "11111"},
                 {"1十110", "1十110"},
                 {"11十111", "11十11"}};
    for (const auto& c : cases) {
        CISysdata::SetAttTipflag(c.given);
        EXPECT_EQ(CISysdata::GetAttTipflag(), c.stored) << "given \"" << c.given << "\"";
    }
}

// Both docked bars record whether they are shown in the one settings file, each in its
// own section; without a system folder there is nowhere to write, which the caller hears.
TEST_F(SettingsTest, BarsRecordWhetherTheyAreShownInTheSystemSettings) {
    EXPECT_FALSE(CISysdata::WriteBarShown("ResultBar", true));
    SetSysDir();
    EXPECT_TRUE(CISysdata::WriteBarShown("ResultBar", true));
    EXPECT_TRUE(CISysdata::WriteBarShown("PartBar", false));
    const CString file = CString(sysDir.path().c_str()) + "/sysoption.ini";
    char value[8] = {};
    // The default is empty, so a missing key would read as "" and could not pass for a recorded 0.
    GetPrivateProfileString("ResultBar", "Show", "", value, sizeof value, file);
    EXPECT_STREQ(value, "1");
    GetPrivateProfileString("PartBar", "Show", "", value, sizeof value, file);
    EXPECT_STREQ(value, "0");
}

// Blanks in front are skipped and reading stops at the first character that is no digit, so "3kg"
// gives 3. Results below 1 become 1, and a number too large for an int is held at 2147483647.
TEST(Settings, UnitCodeIsAPositiveNumberOrOne) {
    const struct {
        const char* text;
        int code;
    } cases[] = {{" 12 ", 12}, {"\t7\t", 7}, {"3kg", 3}, {"abc", 1},
                 {"", 1},      {"0", 1},     {"-5", 1},  {"99999999999", 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(CISysdata::GetUnitCode(c.text), c.code) << "text \"" << c.text << "\"";
}

}  // namespace
