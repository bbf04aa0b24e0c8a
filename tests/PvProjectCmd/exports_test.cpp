/*
 * Loads the command module under two names and calls its save export through the address that
 * GetProcAddress gives, first with no project open and then with a new one. The outcome is read
 * from the command-line transcript and from the disk. The system folder is registered before the
 * project is created.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PvProjectCmd/PvProjectCmd.h"
#include "PvProjectStore/Project.h"
#include "PvSysStore/SysData.h"
#include "acrx/acut.h"
#include "temp_dir.h"
#include "win32/module.h"
#include "win32/registry.h"

namespace pv::test {
namespace {

namespace fs = std::filesystem;

void SetSystemFolder(const std::string& folder) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, CISysdata::GetSysKey(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The length of a REG_SZ value includes the terminating zero, hence the + 1.
    RegSetValueExA(key, "Sysdir", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   static_cast<DWORD>(folder.size() + 1));
    RegCloseKey(key);
}

// A module that saves the project finds the export by name, whether it loads the
// module by its bare name or from the system folder's "sys16", and both are one module.
TEST(Exports, SaveProjectIsFoundByNameAndSavesTheOpenProject) {
    const HMODULE bare = LoadLibraryA("PvProjectCmd.arx");
    ASSERT_NE(bare, nullptr) << pv::module::LastLoadError();
    const HMODULE fromSystemFolder = LoadLibraryA(PV_SYSDATA_DIR "\\sys16\\PvProjectCmd.arx");
    ASSERT_NE(fromSystemFolder, nullptr) << pv::module::LastLoadError();
    const auto save = reinterpret_cast<PSaveProjectFunction>(GetProcAddress(fromSystemFolder, "pSaveProject"));
    ASSERT_NE(save, nullptr);
    // Equal addresses show one loaded module; two copies would each have their own address and
    // their own state.
    EXPECT_EQ(reinterpret_cast<FARPROC>(save), GetProcAddress(bare, "pSaveProject"));
    EXPECT_EQ(GetProcAddress(bare, "pSaveProjectX"), nullptr);

    AcCommandLineTranscript& transcript = AcCommandLineTranscript::instance();
    transcript.clear();
    save();
    EXPECT_EQ(transcript.take(), "No project is open.\n");

    TempDir folder;
    SetSystemFolder(PV_SYSDATA_DIR);
    setenv("TMPDIR", folder.path().c_str(), 1);
    const std::string project = folder.File("p1.pvs");
    CString text;
    ASSERT_TRUE(CIProject::New(project.c_str(), text));
    // With the file that New wrote gone, its presence after save() proves that the export wrote
    // it.
    fs::remove(project);
    save();
    EXPECT_EQ(transcript.take(), "Saved project \"p1\"; its drawing is not open, so it was not saved.\n");
    EXPECT_TRUE(fs::exists(project));
    CIProject::Close();
    // Each successful LoadLibraryA adds a reference, so both handles are released, after the last
    // call through save.
    FreeLibrary(fromSystemFolder);
    FreeLibrary(bare);
}

}  // namespace
}  // namespace pv::test
