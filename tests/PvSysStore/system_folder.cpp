/*
 * Copies the fixtures into a temporary folder and registers it as the system folder on the first
 * request. The helpers that restore or replace a file go through the same function, so the copy
 * exists before they write. They change the copy and leave the fixtures as they were.
 */
#include "system_folder.h"

#include <filesystem>
#include <fstream>

#include "registry_sandbox.h"
#include "temp_dir.h"

namespace pv::test {
namespace {

const std::filesystem::path kFixtures = PV_SYSSTORE_FIXTURES;

struct SystemFolderCopy {
    SystemFolderCopy() {
        std::filesystem::copy(kFixtures, folder.path(), std::filesystem::copy_options::recursive);
        SetInstallValue(HKEY_LOCAL_MACHINE, "Sysdir", folder.path().c_str());
    }
    TempDir folder;
    // Initialised from folder, so it must stay declared after it.
    std::string path = folder.path().string();
};

}  // namespace

const std::string& SystemFolder() {
    static const SystemFolderCopy copy;
    return copy.path;
}

std::string FixturePath(const std::string& name) { return (kFixtures / name).string(); }

void RestoreSystemFile(const std::string& name) {
    std::filesystem::copy_file(kFixtures / name, std::filesystem::path(SystemFolder()) / name,
                               std::filesystem::copy_options::overwrite_existing);
}

std::string WriteSystemFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::path(SystemFolder()) / name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path.string();
}

}  // namespace pv::test
