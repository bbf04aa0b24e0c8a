// Seeds for the registry file harness: a user hive written by the registry functions,
// with texts, numbers, a default value and escaped characters.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "win32/registry.h"

namespace {

// Fills a registry kept in a scratch folder through the Win32 registry calls, then copies its
// user.reg out as the seed. Create hands main an open key, SetText and SetNumber fill it, and main
// closes it. A create or set that fails is reported through Require with the path or value name.
void SetText(HKEY key, const char* name, const char* text) {
    // The size counts the terminating null, so "ab" goes in as 3 bytes.
    const LONG result = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                                       static_cast<DWORD>(std::strlen(text) + 1));
    pv::fuzz::Require(result == ERROR_SUCCESS, std::string("cannot set ") + (name ? name : "@"));
}

// The name must not be null here, since the message is built from it even when the call succeeds.
void SetNumber(HKEY key, const char* name, DWORD number) {
    const LONG result = RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    pv::fuzz::Require(result == ERROR_SUCCESS, std::string("cannot set ") + name);
}

HKEY Create(const char* path) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    const LONG result =
        RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition);
    pv::fuzz::Require(result == ERROR_SUCCESS, std::string("cannot create ") + path);
    return key;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::string registry = pv::fuzz::ScratchFile("registry");
    // Comes before the first Create, so that the keys land in the scratch folder the copy below
    // reads from.
    setenv("PV_REGISTRY_DIR", registry.c_str(), 1);

    HKEY product = Create("Software\\parvexsoft\\parvexgg2_0\\1.00.001");
    SetText(product, "Sysdir", "/opt/pvsteel/sys");
    SetNumber(product, "Count", 10);
    SetText(product, nullptr, "the key's default value");
    RegCloseKey(product);
    HKEY options = Create("Software\\parvexsoft\\选项");
    SetText(options, "路径 \"C:\\\"", "line one\r\nline two\ttab");
    RegCloseKey(options);

    // Runs after both keys are closed; overwriting lets the seeds be made again in the same
    // folder.
    std::filesystem::copy_file(registry + "/user.reg", folder + "/user.reg",
                               std::filesystem::copy_options::overwrite_existing);
    return 0;
}
