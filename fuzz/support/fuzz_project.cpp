/*
 * Points the environment, the registry and the system folder setting at copies in the scratch
 * folder before the project store is asked for a new project. It can run once per process: the
 * copy has no overwrite option, so a second call throws on files already there.
 */
#include "fuzz_project.h"

#include <cstdlib>
#include <filesystem>

#include "PvProjectStore/Project.h"
#include "PvSysStore/SysData.h"
#include "ShareFacts/ComData.h"
#include "fuzz_support.h"
#include "win32/registry.h"

namespace fs = std::filesystem;

namespace pv::fuzz {

std::string NewScratchProject(const std::string& systemFolder) {
    const fs::path system = ScratchFile("system");
    fs::copy(systemFolder, system, fs::copy_options::recursive);
    const fs::path registry = ScratchFile("registry");
    fs::create_directories(registry);
    setenv("PV_REGISTRY_DIR", registry.c_str(), 1);
    // The scratch folder was fixed by the first ScratchFile call above, so changing TMPDIR does
    // not move it.
    fs::create_directories(ScratchFile("tmp"));
    setenv("TMPDIR", ScratchFile("tmp").c_str(), 1);
    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_LOCAL_MACHINE, CISysdata::GetSysKey(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                    nullptr, &key, nullptr);
    const std::string path = system.string();
    RegSetValueExA(key, "Sysdir", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                   static_cast<DWORD>(path.size() + 1));
    RegCloseKey(key);
    CComData::SetComParSysDir(path.c_str());
    const fs::path project = ScratchFile("project");
    fs::create_directories(project);
    CString message;
    Require(CIProject::New((project / "p1.pvs").c_str(), message),
            std::string("a new project: ") + message.GetString());
    return project.string();
}

}  // namespace pv::fuzz
