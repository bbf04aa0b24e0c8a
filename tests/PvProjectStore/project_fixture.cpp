/*
 * Gives the tests of a process one system folder and separate project folders, all below one
 * temporary root. The first call of Shared() copies the generated system data, enters its path in
 * the registry and redirects TMPDIR; SetUpTestSuite makes that call before a test can open a
 * project. SetUp then creates the test's own folder, which NewProject and WriteProject build on.
 */
#include "project_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PvSysStore/SysData.h"
#include "win32/registry.h"

namespace fs = std::filesystem;

namespace pv::test {
namespace {

struct SharedFolders {
    SharedFolders() {
        fs::copy(PV_SYSDATA_DIR, system(), fs::copy_options::recursive);
        HKEY key = nullptr;
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, CISysdata::GetSysKey(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr);
        const std::string path = system().string();
        // The size of a REG_SZ value counts the closing null, hence the + 1.
        RegSetValueExA(key, "Sysdir", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                       static_cast<DWORD>(path.size() + 1));
        RegCloseKey(key);
        // Equipment folders are unpacked below the temporary folder, named after the
        // project: each test process gets a temporary folder of its own.
        fs::create_directories(root.path() / "tmp");
        setenv("TMPDIR", (root.path() / "tmp").c_str(), 1);
    }
    fs::path system() const { return root.path() / "system"; }
    TempDir root;
};

SharedFolders& Shared() {
    static SharedFolders folders;
    return folders;
}

}  // namespace

// A file that can't be opened gives empty text, just as an empty one does.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void ProjectTest::SetUpTestSuite() { Shared(); }

void ProjectTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = NewFolder(std::string(info->test_suite_name()) + "." + info->name());
}

std::string ProjectTest::SystemFolder() { return Shared().system().string(); }

// Asking for the same name again empties the folder, so earlier paths into it become invalid.
std::string ProjectTest::NewFolder(const std::string& name) {
    const fs::path folder = Shared().root.path() / "projects" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

std::string ProjectTest::WriteProject(const std::string& name, const std::string& projectXml) {
    // Takes the last part of folder_, so the new folder stands beside the test's own:
    // OptionsTest.OptionValuesAreStoredAllOrNone.lacking, for example.
    const fs::path folder = NewFolder(folder_.substr(folder_.rfind('/') + 1) + "." + name);
    for (const char* file : {"PvAttribStore.xml", "SectionFile.sf"})
        fs::copy_file(Shared().system() / file, folder / file);
    const fs::path project = folder / (name + ".pvs");
    // The unnamed stream closes at the end of this statement, so the bytes are written before a
    // caller opens the project.
    std::ofstream(project, std::ios::binary) << projectXml;
    return project.string();
}

std::string ProjectTest::NewProject(const std::string& name) {
    const std::string path = (fs::path(folder_) / (name + ".pvs")).string();
    // Preset to show that New clears the text on success.
    CString text = "kept";
    EXPECT_TRUE(CIProject::New(path.c_str(), text));
    EXPECT_EQ(text, "");
    return path;
}

}  // namespace pv::test
