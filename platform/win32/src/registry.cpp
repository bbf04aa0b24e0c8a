/*
 * Answers the Win32 registry calls from hives, one for each of the two supported roots. A handle
 * records only a root, a key path and access rights, so each call resolves the handle, obtains the
 * hive and looks the key up again by path. Reading calls use LoadHive to fill a local hive;
 * changing calls hand UpdateHive a callback that checks and edits the hive it is given. The set of
 * open handles is shared by all calls and guarded by one mutex.
 */
#include "win32/registry.h"

#include <cstring>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "registry_store.h"
#include "win32/codepage.h"

using pv::win32::RegistryData;
using pv::win32::RegistryHive;
using pv::win32::RegistryKey;
using pv::win32::RegistryRoot;

// What an open key handle points to.
struct HKEY__ {
    RegistryRoot root;
    // A path rather than a pointer to the key, because the hive a call works on does not outlive
    // that call. Empty for a root.
    std::string path;
    REGSAM access;
};

namespace {

// Open handles, so that a closed or foreign handle is refused instead of followed.
std::mutex handlesMutex;
// Guarded by handlesMutex. Each pointer in it was allocated by NewHandle and is freed by
// RegCloseKey.
std::set<HKEY> openHandles;

// Turns a handle into a copy of what it points to. The copy is made under the lock, so the caller
// can go on using it even if another thread closes the handle meanwhile. The two roots are
// predefined values, not allocations, so they are matched first and never followed.
std::optional<HKEY__> Resolve(HKEY key) {
    if (key == HKEY_LOCAL_MACHINE) return HKEY__{RegistryRoot::LocalMachine, {}, KEY_ALL_ACCESS};
    if (key == HKEY_CURRENT_USER) return HKEY__{RegistryRoot::CurrentUser, {}, KEY_ALL_ACCESS};
    std::lock_guard lock(handlesMutex);
    if (!openHandles.count(key)) return std::nullopt;
    return *key;
}

HKEY NewHandle(RegistryRoot root, std::string path, REGSAM access) {
    HKEY handle = new HKEY__{root, std::move(path), access};
    std::lock_guard lock(handlesMutex);
    openHandles.insert(handle);
    return handle;
}

std::string_view NameOf(LPCSTR valueName) { return valueName ? valueName : ""; }

// A key that was deleted after it was opened answers ERROR_KEY_DELETED.
LONG MissingKey(const HKEY__& key) { return key.path.empty() ? ERROR_SUCCESS : ERROR_KEY_DELETED; }

// False when the kind is not one we keep or the bytes do not fit it.
bool DecodeData(DWORD type, const BYTE* data, DWORD size, RegistryData& decoded) {
    if (size > 0 && !data) return false;
    if (type == REG_SZ) {
        const char* text = reinterpret_cast<const char*>(data);
        // The text ends at the first zero byte or after size bytes, whichever comes first, so a
        // caller may leave out the terminator.
        std::string value(text ? text : "", size ? strnlen(text, size) : 0);
        if (!pv::codepage::IsUtf8(value)) return false;
        decoded = std::move(value);
        return true;
    }
    if (type == REG_DWORD && size == 4) {
        // Lowest byte first: 0A 01 00 00 gives 0x10A, which is 266. The top byte is widened to
        // DWORD before its shift, since a value of 0x80 or more shifted by 24 would not fit in an
        // int.
        decoded = static_cast<DWORD>(data[0] | data[1] << 8 | data[2] << 16 | static_cast<DWORD>(data[3]) << 24);
        return true;
    }
    return false;
}

}  // namespace

LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD /*options*/, REGSAM access, PHKEY result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const auto parent = Resolve(key);
    if (!parent) return ERROR_INVALID_HANDLE;
    const auto path = pv::win32::JoinKeyPath(parent->path, NameOf(subKey));
    if (!path) return ERROR_INVALID_PARAMETER;
    RegistryHive hive;
    if (const LONG loaded = pv::win32::LoadHive(parent->root, hive); loaded != ERROR_SUCCESS) return loaded;
    // The path may be empty here, when a root is opened without a sub-key; Find then gives the
    // root, not null.
    const RegistryKey* found = hive.Find(*path);
    if (!found) return ERROR_FILE_NOT_FOUND;
    *result = NewHandle(parent->root, found->path, access);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD /*reserved*/, LPSTR /*keyClass*/, DWORD /*options*/, REGSAM access,
                     const SECURITY_ATTRIBUTES* /*security*/, PHKEY result, LPDWORD disposition) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const auto parent = Resolve(key);
    if (!parent) return ERROR_INVALID_HANDLE;
    const auto path = pv::win32::JoinKeyPath(parent->path, NameOf(subKey));
    if (!path) return ERROR_INVALID_PARAMETER;
    bool created = false;
    std::string spelled;
    const LONG status = pv::win32::UpdateHive(parent->root, [&](RegistryHive& hive) -> LONG {
        // Create adds missing parents, so without this check a parent deleted after it was opened
        // would silently come back.
        if (!parent->path.empty() && !hive.Find(parent->path)) return ERROR_KEY_DELETED;
        // The spelling is copied out because the key belongs to the callback's hive. An existing
        // key keeps the spelling it was first given.
        spelled = hive.Create(*path, created).path;
        return ERROR_SUCCESS;
    });
    if (status != ERROR_SUCCESS) return status;
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = NewHandle(parent->root, spelled, access);
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD /*reserved*/, LPDWORD type, LPBYTE data, LPDWORD size) {
    const auto open = Resolve(key);
    if (!open) return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    if (data && !size) return ERROR_INVALID_PARAMETER;
    RegistryHive hive;
    if (const LONG loaded = pv::win32::LoadHive(open->root, hive); loaded != ERROR_SUCCESS) return loaded;
    const RegistryKey* found = hive.Find(open->path);
    if (!found) return MissingKey(*open);
    const auto* value = found->FindValue(NameOf(valueName));
    if (!value) return ERROR_FILE_NOT_FOUND;

    std::string bytes;
    if (const auto* text = std::get_if<std::string>(&value->data)) {
        bytes.assign(text->c_str(), text->size() + 1);  // with its terminator
        if (type) *type = REG_SZ;
    } else {
        const DWORD number = std::get<DWORD>(value->data);
        // Lowest byte first, matching DecodeData: 266 becomes 0A 01 00 00.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((number >> shift) & 0xFF);
        if (type) *type = REG_DWORD;
    }
    const DWORD needed = static_cast<DWORD>(bytes.size());
    if (!data) {
        if (size) *size = needed;
        return ERROR_SUCCESS;
    }
    // The caller's capacity must be read before *size is overwritten. The needed size is reported
    // even when the buffer is too small: "abc" needs 4 bytes with its terminator, so a buffer of 3
    // gets ERROR_MORE_DATA and nothing is copied.
    const DWORD available = *size;
    *size = needed;
    if (available < needed) return ERROR_MORE_DATA;
    std::memcpy(data, bytes.data(), bytes.size());
    return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD /*reserved*/, DWORD type, const BYTE* data, DWORD size) {
    const auto open = Resolve(key);
    if (!open) return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    RegistryData decoded;
    // Decoded before the hive is touched, so an unsupported type or a misfitting size changes
    // nothing.
    if (!DecodeData(type, data, size, decoded)) return ERROR_INVALID_PARAMETER;
    return pv::win32::UpdateHive(open->root, [&](RegistryHive& hive) -> LONG {
        RegistryKey* found = hive.Find(open->path);
        if (!found) return MissingKey(*open);
        found->SetValue(NameOf(valueName), std::move(decoded));
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteValueA(HKEY key, LPCSTR valueName) {
    const auto open = Resolve(key);
    if (!open) return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    return pv::win32::UpdateHive(open->root, [&](RegistryHive& hive) -> LONG {
        RegistryKey* found = hive.Find(open->path);
        if (!found) return MissingKey(*open);
        return found->EraseValue(NameOf(valueName)) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

LONG RegDeleteKeyA(HKEY key, LPCSTR subKey) {
    const auto parent = Resolve(key);
    if (!parent) return ERROR_INVALID_HANDLE;
    const auto path = pv::win32::JoinKeyPath(parent->path, NameOf(subKey));
    if (!path) return ERROR_INVALID_PARAMETER;
    if (path->empty()) return ERROR_ACCESS_DENIED;  // a root cannot be deleted
    return pv::win32::UpdateHive(parent->root, [&](RegistryHive& hive) -> LONG {
        if (!hive.Find(*path)) return ERROR_FILE_NOT_FOUND;
        // Erase removes one key only. Deleting a key that has sub-keys would leave them without a
        // parent, which Create relies on never happening.
        if (hive.HasSubKeys(*path)) return ERROR_ACCESS_DENIED;
        hive.Erase(*path);
        return ERROR_SUCCESS;
    });
}

LONG RegCloseKey(HKEY key) {
    if (key == HKEY_LOCAL_MACHINE || key == HKEY_CURRENT_USER) return ERROR_SUCCESS;
    std::lock_guard lock(handlesMutex);
    // Removal from the set and the delete share one lock, so Resolve cannot copy from a handle
    // that is being freed. A pointer not in the set is refused without being followed.
    if (!openHandles.erase(key)) return ERROR_INVALID_HANDLE;
    delete key;
    return ERROR_SUCCESS;
}
