// The leak probe's module list (Modulelist.ini): the records come from the last
// "module<n>" key down to "module1", at most one per key the file's [module_name]
// section holds (a count of two thousand million must not read the file that often),
// none hooked, each the value of its key as the profile functions read it, or empty when
// that value takes MAX_PATH bytes or more of the file's code page (a path no longer than
// a path may be is taken whole; a longer one is refused, never cut).
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "module_records.h"
#include "win32/codepage.h"
#include "win32/profile.h"

namespace {

// The key names of the module section, as the profile functions list them. Read from
// code page 936, a byte of the file gives at most three bytes of UTF-8.
std::vector<std::string> ModuleKeys(const std::string& path, std::size_t bytes) {
    std::string list(3 * bytes + 16, '\0');
    const DWORD copied = GetPrivateProfileStringA("module_name", nullptr, "", list.data(),
                                                  static_cast<DWORD>(list.size()), path.c_str());
    std::vector<std::string> keys;
    for (std::size_t at = 0; at < copied;) {
        const std::string key(list.c_str() + at);
        keys.push_back(key);
        at += key.size() + 1;
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = pv::fuzz::ScratchFile("Modulelist.ini");
    pv::fuzz::WriteBytes(path, pv::fuzz::AsText(data, size));
    const std::vector<pv::leakprobe::ModuleRecord> records = pv::leakprobe::ReadModuleList(path);
    const std::vector<std::string> keys = ModuleKeys(path, size);
    pv::fuzz::Require(records.size() <= keys.size(), "no more records than the file has module keys");
    for (std::size_t at = 0; at < records.size(); ++at) {
        pv::fuzz::Require(!records[at].hooked, "a module read from the list is not hooked");
        const std::string key = "module" + std::to_string(records.size() - at);
        // Room for any value the file can hold (each of its bytes up to three of UTF-8).
        std::string value(3 * size + 16, '\0');
        GetPrivateProfileStringA("module_name", key.c_str(), "", value.data(), static_cast<DWORD>(value.size()),
                                 path.c_str());
        value.resize(std::strlen(value.c_str()));
        const bool fits = pv::codepage::GbkLength(value) < MAX_PATH;
        pv::fuzz::RequireSame(fits ? value : std::string(), records[at].name,
                              "a record names its key's module, or nothing when the path is too long");
    }
    return 0;
}
