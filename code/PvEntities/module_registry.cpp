/*
 * Finds the file path of a loaded module and writes the registry entries that name it to the host.
 * The path from ModulePath goes into WriteDemandLoadEntries, which gives up early when the path is
 * empty or a main key cannot be had. Key handles close themselves at the end of their scope.
 */
#include "module_registry.h"

#include "win32/module.h"
#include "win32/registry.h"

namespace pventities {

namespace {

// A created or opened key that closes itself.
class Key {
public:
    Key(HKEY parent, const std::string& subKey) {
        if (RegCreateKeyExA(parent, subKey.c_str(), 0, const_cast<char*>(""), REG_OPTION_NON_VOLATILE, KEY_WRITE,
                            nullptr, &key_, nullptr) != ERROR_SUCCESS) {
            // A null handle marks failure for operator bool and keeps the destructor from closing
            // a key that was not opened.
            key_ = nullptr;
        }
    }
    ~Key() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    // A copy would close the same handle a second time.
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    explicit operator bool() const { return key_ != nullptr; }
    HKEY get() const { return key_; }

    // Strings are written with their terminating zero counted.
    void setText(const char* name, const std::string& value) const {
        // The size is in bytes with the zero included: "PvEntities" has 10 characters and is
        // written as 11.
        RegSetValueExA(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1));
    }
    void setNumber(const char* name, DWORD value) const {
        RegSetValueExA(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    }

private:
    HKEY key_ = nullptr;
};

}  // namespace

std::string ModulePath(HMODULE module) {
    if (module == nullptr) return {};
    char path[512] = {};
    const DWORD length = GetModuleFileNameA(module, path, sizeof(path));
    // A path that does not fit is cut and reported with the full buffer size. So 511 characters
    // pass, while a result of 512 counts as unknown and gives an empty string.
    return length > 0 && length < sizeof(path) ? std::string(path, length) : std::string();
}

void WriteDemandLoadEntries(const std::string& dbxKey, const std::string& modulePath) {
    if (modulePath.empty()) return;
    const std::string applications = dbxKey + "\\Applications\\";
    std::string appKeyPath = applications + kAppName;
    {
        const Key parent(HKEY_LOCAL_MACHINE, applications);
        if (!parent) return;
    }
    const Key app(HKEY_LOCAL_MACHINE, appKeyPath);
    if (!app) return;
    app.setNumber("LOADCTRLS", 1);
    app.setText("REGPATH", "\\\\HKEY_LOCAL_MACHINE\\" + applications + kAppName);
    // The subkey is opened relative to app, which therefore has to stay open. If it fails, the
    // Name key below is still tried.
    if (const Key loader(app.get(), "Loader"); loader) loader.setText("MODULE", modulePath);
    if (const Key name(app.get(), "Name"); name) name.setText(kAppName, kAppName);
}

}  // namespace pventities
