#include "win32/profile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buffer_copy.h"
#include "win32/file_io.h"
#include "ini_document.h"
#include "profile_cache.h"
#include "win32/error.h"
#include "win32/paths.h"

namespace {

using pv::win32::IniDocument;

// INI files are settings of a few lines; a larger file is refused unread.
constexpr std::size_t kMaxProfileBytes = 4 * pv::win32::kMiB;

// Reads an INI file whole. One refused for its size or kind is named on standard error,
// as the registry names a refused hive: the profile functions have no other way to say it.
pv::win32::FileContents ReadProfile(const std::string& file) {
    pv::win32::FileContents contents = pv::win32::ReadWholeFile(file, kMaxProfileBytes);
    if (contents.error == EFBIG || contents.error == ENODEV)
        std::cerr << "profile: " << file << ": " << contents.Problem() << std::endl;
    return contents;
}

// The document of the file, or nothing (last error set) when the file is missing or unreadable.
// Unchanged files come parsed from the cache.
std::shared_ptr<const IniDocument> Load(const std::string& file) {
    const pv::win32::CachedProfile profile = pv::win32::LoadProfileCached(file, ReadProfile);
    if (profile.contents.error != 0) {
        SetLastError(pv::win32::ErrorFromErrno(profile.contents.error));
        return nullptr;
    }
    if (!profile.contents.exists) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return profile.document;
}

// Copies names as a list: each name and a terminator, then one more terminator.
DWORD CopyList(const std::vector<std::string>& names, LPSTR buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    std::string list;
    for (const auto& name : names) list.append(name).push_back('\0');
    const std::string_view copied = pv::win32::Utf8Prefix(list, size - 2);
    std::memcpy(buffer, copied.data(), copied.size());
    buffer[copied.size()] = '\0';
    buffer[copied.size() + 1] = '\0';
    return static_cast<DWORD>(copied.size());
}

std::string_view TrimTrailingBlanks(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool HasLineBreak(LPCSTR text) { return text && std::strpbrk(text, "\r\n") != nullptr; }

}  // namespace

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName) {
    if (!fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return pv::win32::CopyToBuffer("", buffer, size);
    }
    const auto document = Load(pv::path::ToNative(fileName));
    if (!section) return CopyList(document ? document->SectionNames() : std::vector<std::string>{}, buffer, size);
    if (!key) {
        const auto keys = document ? document->KeyNames(section) : std::nullopt;
        return CopyList(keys ? *keys : std::vector<std::string>{}, buffer, size);
    }
    if (const auto value = document ? document->Value(section, key) : std::nullopt) {
        SetLastError(ERROR_SUCCESS);
        return static_cast<DWORD>(pv::win32::CopyToBuffer(*value, buffer, size));
    }
    if (document) SetLastError(ERROR_FILE_NOT_FOUND);
    return static_cast<DWORD>(
        pv::win32::CopyToBuffer(TrimTrailingBlanks(defaultValue ? defaultValue : ""), buffer, size));
}

DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName) {
    if (!fileName || !section) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return CopyList({}, buffer, size);
    }
    const auto document = Load(pv::path::ToNative(fileName));
    std::vector<std::string> entries;
    if (const auto keys = document ? document->KeyNames(section) : std::nullopt)
        for (const std::string& key : *keys) entries.push_back(key + "=" + document->Value(section, key).value_or(""));
    return CopyList(entries, buffer, size);
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
    if (!fileName || !section || !key) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return static_cast<UINT>(defaultValue);
    }
    const auto document = Load(pv::path::ToNative(fileName));
    const auto value = document ? document->Value(section, key) : std::nullopt;
    if (!value) return static_cast<UINT>(defaultValue);
    return static_cast<UINT>(std::strtol(value->c_str(), nullptr, 10));
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    // All null asks for the cache to be flushed; this layer's cache follows the file on disk.
    if (!section && !key && !value) return TRUE;
    if (!section || !fileName || HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string file = pv::path::ToNative(fileName);
    const pv::win32::FileContents contents = ReadProfile(file);
    if (contents.error != 0) {
        SetLastError(pv::win32::ErrorFromErrno(contents.error));
        return FALSE;
    }
    if (contents.exists && access(file.c_str(), W_OK) != 0) {
        SetLastError(ERROR_ACCESS_DENIED);  // a read-only file stays untouched, as on Windows
        return FALSE;
    }
    IniDocument document = IniDocument::FromBytes(contents.bytes);
    bool changed = true;
    if (!key) {
        changed = document.EraseSection(section);
    } else if (!value) {
        changed = document.EraseKey(section, key);
    } else {
        for (const char* text : {section, key, value}) {
            if (!document.CanEncode(text)) {
                SetLastError(ERROR_NO_UNICODE_TRANSLATION);
                return FALSE;
            }
        }
        document.SetValue(section, key, value);
    }
    if (!changed) return TRUE;
    pv::win32::ForgetProfile(file);
    if (const int error = pv::win32::ReplaceFileAtomically(file, document.ToBytes()); error != 0) {
        SetLastError(error == ENOENT ? ERROR_PATH_NOT_FOUND : pv::win32::ErrorFromErrno(error));
        return FALSE;
    }
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}
