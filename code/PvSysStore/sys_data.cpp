// Installation settings from the registry and "pvinfo.ini".
#include "PvSysStore/SysData.h"

#include <string>

#include "decimal_text.h"
#include "system_files.h"
#include "win32/codepage.h"
#include "win32/files.h"
#include "win32/paths.h"
#include "win32/profile.h"
#include "win32/registry.h"

namespace {

// The same key path is used under both roots: HKEY_LOCAL_MACHINE for the installation's folders,
// HKEY_CURRENT_USER for the last project and the tip switches.
constexpr const char* kSysKey = "Software\\parvexsoft\\parvexgg2_0\\1.00.001";
constexpr const char* kProfileName = "parvexgg2_0";

constexpr const char* kSysDirValue = "Sysdir";
constexpr const char* kSetupDirValue = "SETUPDIR";
constexpr const char* kUserDataDirValue = "UserDataDir";
constexpr const char* kLastProjectValue = "lasteng2006";
constexpr const char* kAttTipValue = "atttipsetup";

constexpr const char* kInfoSection = "parvexcal";
constexpr const char* kDefaultVersion = "V7.1";
constexpr const char* kDefaultUpVersion = "AZ 1.0.0";
constexpr const char* kDefaultAttTipFlags = "110000";
constexpr std::size_t kAttTipFlagCount = 6;

// Closes a key on every way out.
class OpenKey {
public:
    OpenKey() = default;
    ~OpenKey() {
        if (key_) RegCloseKey(key_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    // Call Open or Create once per object: a second success would overwrite the handle, and the
    // destructor closes only the last one.
    bool Open(HKEY root, REGSAM access) { return RegOpenKeyExA(root, kSysKey, 0, access, &key_) == ERROR_SUCCESS; }
    // Unlike Open, this makes the key when it does not exist yet, so a first use by a new user
    // succeeds.
    bool Create(HKEY root, REGSAM access) {
        return RegCreateKeyExA(root, kSysKey, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key_, nullptr) ==
               ERROR_SUCCESS;
    }

    // The value's text up to its terminator; empty when it is missing. The whole
    // value is read: a path in UTF-8 is longer than the same path was in code
    // page 936, so a fixed buffer would cut it.
    CString Text(const char* valueName) const {
        // The first query passes no buffer and only asks for the size in bytes; the second fetches
        // the data. Either one failing gives an empty text.
        DWORD size = 0;
        if (RegQueryValueExA(key_, valueName, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS || size == 0)
            return {};
        std::string data(size, '\0');
        if (RegQueryValueExA(key_, valueName, nullptr, nullptr, reinterpret_cast<LPBYTE>(data.data()), &size) !=
            ERROR_SUCCESS)
            return {};
        // Going through c_str() drops the stored terminator, which `size` counts; data stored
        // without one still ends, at the string's own terminator.
        return CString(data.c_str());
    }

    bool SetText(const char* valueName, const CString& text) const {
        // The + 1 stores the terminator too, as REG_SZ expects: "abc" is written as 4 bytes.
        return RegSetValueExA(key_, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()),
                              static_cast<DWORD>(text.GetLength() + 1)) == ERROR_SUCCESS;
    }

private:
    HKEY key_ = nullptr;
};

// A key that cannot be opened and a value that is missing both give an empty text, so callers
// cannot tell them apart.
CString ReadValue(HKEY root, const char* valueName) {
    OpenKey key;
    return key.Open(root, KEY_READ) ? key.Text(valueName) : CString();
}

CString ReadInfo(const char* key, const char* defaultValue) {
    const CString file = pv::sysstore::SystemFilePath(pv::sysstore::kInfoFile);
    // Without an installation folder there is no file to ask, so the default is returned directly.
    if (file.IsEmpty()) return defaultValue;
    // Holds at most 99 bytes and the terminator; a longer setting is cut to fit.
    char buffer[100] = {};
    GetPrivateProfileStringA(kInfoSection, key, defaultValue, buffer, sizeof buffer, file);
    return buffer;
}

// A folder of that name does not count as a file.
bool IsExistingFile(const CString& path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

CString CISysdata::GetSysKey() { return kSysKey; }
CString CISysdata::GetProfileName() { return kProfileName; }

CString CISysdata::GetPVSysDir() { return ReadValue(HKEY_LOCAL_MACHINE, kSysDirValue); }
CString CISysdata::GetPVDir() { return ReadValue(HKEY_LOCAL_MACHINE, kSetupDirValue); }

// Prefers the place where the user last worked and falls back to the installation's user data
// folder.
CString CISysdata::GetPVUserDir() {
    // The folder that holds the last project's folder: "/work/p1/p1.pvs" -> "/work".
    const std::string lastProject = GetLastEngName().str();
    // Each LastSeparator cuts one level, first the file and then the project's folder. A path with
    // fewer than two separators, or no last project at all, goes on to the fallback below.
    if (const size_t file = pv::path::LastSeparator(lastProject); file != std::string::npos) {
        const std::string projectFolder = lastProject.substr(0, file);
        if (const size_t folder = pv::path::LastSeparator(projectFolder); folder != std::string::npos)
            return CString(projectFolder.substr(0, folder));
    }
    const CString userData = ReadValue(HKEY_LOCAL_MACHINE, kUserDataDirValue);
    if (userData.IsEmpty()) return {};
    return CString(pv::path::Join(userData.view(), "For_CAD2006"));
}

CString CISysdata::GetPVVersion() {
    return ReadInfo("parvexcalVer", kDefaultVersion) + ReadInfo("annexText", kDefaultVersion);
}

CString CISysdata::GetUpVersion() { return ReadInfo("UpVersion", kDefaultUpVersion); }

// The path is checked at each read, so a project that was deleted or moved since it was stored
// gives an empty text, and GetPVUserDir then uses its fallback.
CString CISysdata::GetLastEngName() {
    const CString path = ReadValue(HKEY_CURRENT_USER, kLastProjectValue);
    return !path.IsEmpty() && IsExistingFile(path) ? path : CString();
}

// The path is stored unchecked, as GetLastEngName does the checking. The key is opened, not
// created, so the result is false when it does not exist.
bool CISysdata::SetLastEngName(const CString& path) {
    OpenKey key;
    return key.Open(HKEY_CURRENT_USER, KEY_WRITE) && key.SetText(kLastProjectValue, path);
}

// Reading creates the key when it is absent. A value never stored comes back empty, not as the
// default switches.
CString CISysdata::GetAttTipflag() {
    OpenKey key;
    return key.Create(HKEY_CURRENT_USER, KEY_ALL_ACCESS) ? key.Text(kAttTipValue) : CString();
}

// Passing an empty text resets the switches to "110000".
void CISysdata::SetAttTipflag(const CString& flags) {
    // The switches are single ASCII characters; a longer text keeps its first six
    // bytes as the value was sized in code page 936, never half a character.
    const CString stored = flags.IsEmpty() ? CString(kDefaultAttTipFlags)
                                           : CString(pv::codepage::GbkPrefix(flags.view(), kAttTipFlagCount));
    OpenKey key;
    if (key.Create(HKEY_CURRENT_USER, KEY_ALL_ACCESS)) key.SetText(kAttTipValue, stored);
}

CString CISysdata::GetCurSpec() { return "钢结构"; }

bool CISysdata::SetCurSpec(const CString&) { return true; }

// Codes start at 1, which also stands in for anything unusable: " 12 " gives 12, while "", "abc",
// "0" and "-3" give 1.
int CISysdata::GetUnitCode(const CString& text) {
    CString trimmed = text;
    trimmed.Trim();
    const int code = pv::sysstore::DecimalValue(trimmed);
    return code > 0 ? code : 1;
}
