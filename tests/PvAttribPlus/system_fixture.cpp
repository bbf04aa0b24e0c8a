/*
 * Gives the test process a system attribute tree of its own. The first suite to ask for it has the
 * fixture folder copied to a temporary one, whose path then goes into the registry.
 */
#include <cstring>
#include <filesystem>

#include "PvSysStore/SysData.h"
#include "fixtures.h"
#include "temp_dir.h"
#include "win32/registry.h"

namespace pv::test {
namespace {

const std::filesystem::path kSystemFixtures = std::filesystem::path(PV_ATTRIBPLUS_FIXTURES) / "system";

// Names the folder as the installation's system folder ("Sysdir").
void SetSystemFolder(const std::string& folder) {
    HKEY key = nullptr;
    // A failed ASSERT leaves only this function, so the suite still goes on to its tests.
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, CISysdata::GetSysKey(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The size of a REG_SZ value includes the terminating zero, hence the + 1.
    EXPECT_EQ(RegSetValueExA(key, "Sysdir", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                             static_cast<DWORD>(folder.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

struct SystemFolderCopy {
    SystemFolderCopy() {
        std::filesystem::copy(kSystemFixtures, folder.path(), std::filesystem::copy_options::recursive);
        SetSystemFolder(folder.path().string());
    }
    TempDir folder;
};

}  // namespace

// A local static is built on the first call only, so all suites share one copy.
void SystemTreeTest::SetUpTestSuite() { static const SystemFolderCopy copy; }

}  // namespace pv::test
