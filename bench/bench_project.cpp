/*
 * Makes and reopens a project whose settings stay in the run's own registry folder. The system
 * folder is given twice before the project is created, as the registry value "Sysdir" and through
 * CComData. Both functions build the same paths from the folder, so reopening needs the one that
 * creation was given.
 */
#include "bench_project.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "PvProjectStore/Project.h"
#include "PvSysStore/SysData.h"
#include "ShareFacts/ComData.h"
#include "scratch_folder.h"
#include "win32/registry.h"

namespace pv::bench {

bool NewBenchProject(const std::filesystem::path& folder) {
    if (!InputExists(PV_SYSDATA_DIR)) return false;
    std::filesystem::create_directories(folder / "project");
    // Set before the first registry call, so that the key below is made in the run's folder.
    setenv("PV_REGISTRY_DIR", (folder / "registry").c_str(), 1);
    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_LOCAL_MACHINE, CISysdata::GetSysKey(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                    nullptr, &key, nullptr);
    const std::string system = PV_SYSDATA_DIR;
    // The size of a REG_SZ value counts its closing null, hence the one added.
    RegSetValueExA(key, "Sysdir", 0, REG_SZ, reinterpret_cast<const BYTE*>(system.c_str()),
                   static_cast<DWORD>(system.size() + 1));
    RegCloseKey(key);
    CComData::SetComParSysDir(system.c_str());
    CString text;
    return CIProject::New((folder / "project" / "bench.pvs").c_str(), text);
}

bool OpenBenchProject(const std::filesystem::path& folder) {
    setenv("PV_REGISTRY_DIR", (folder / "registry").c_str(), 1);
    if (CIProject::Open((folder / "project" / "bench.pvs").c_str())) return true;
    std::fprintf(stderr, "The project in %s does not open again\n", folder.c_str());
    return false;
}

}  // namespace pv::bench
