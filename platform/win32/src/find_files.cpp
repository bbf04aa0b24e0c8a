/*
 * Implements the Windows file search on top of readdir. FindFirstFileA reads the whole folder at
 * once, keeps the entries that match the wildcard in a Search and returns its address as the
 * handle. FindNextFileA hands out the stored entries one by one, so later changes in the folder do
 * not show, and FindClose frees them. The set of open searches, guarded by a mutex, is what tells
 * a valid handle from any other value.
 */
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "win32/ascii_fold.h"
#include "buffer_copy.h"
#include "win32/error.h"
#include "win32/files.h"
#include "win32/paths.h"

namespace {

// The matches found at opening; next is the index of the entry to hand out next, and equals the
// size once all are given.
struct Search {
    std::vector<WIN32_FIND_DATAA> entries;
    std::size_t next = 0;
};

std::mutex searchesMutex;
std::set<Search*> searches;

Search* Lookup(HANDLE handle) {
    std::lock_guard lock(searchesMutex);
    auto* search = static_cast<Search*>(handle);
    // The pointer is only compared with the listed ones, never followed, so a null or foreign
    // handle is harmless here.
    return searches.count(search) ? search : nullptr;
}

FILETIME ToFileTime(const timespec& time) {
    // 100-nanosecond ticks between 1601-01-01 and 1970-01-01.
    constexpr std::uint64_t kEpochOffset = 116444736000000000ull;
    // One second is 10,000,000 ticks, so 1970-01-01 00:00:01 gives 116444736010000000. Seconds
    // before 1970 are negative, and the unsigned sum wraps round to the right value.
    const std::uint64_t ticks = kEpochOffset + static_cast<std::uint64_t>(time.tv_sec) * 10000000ull +
                                static_cast<std::uint64_t>(time.tv_nsec) / 100;
    return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

WIN32_FIND_DATAA Describe(const std::string& name, const struct stat& status) {
    WIN32_FIND_DATAA data{};
    data.dwFileAttributes = S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : 0;
    if ((status.st_mode & S_IWUSR) == 0) data.dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
    if (data.dwFileAttributes == 0) data.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
    // The inode's change time stands in for the creation time, so a chmod also moves it.
    data.ftCreationTime = ToFileTime(status.st_ctim);
    data.ftLastAccessTime = ToFileTime(status.st_atim);
    data.ftLastWriteTime = ToFileTime(status.st_mtim);
    const auto size = static_cast<std::uint64_t>(status.st_size);
    // The size is split into two 32-bit halves: 5 GiB (5368709120) gives high 1 and low
    // 1073741824.
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
    pv::win32::CopyToBuffer(name, data.cFileName, sizeof data.cFileName);
    return data;
}

// Length of the UTF-8 character that starts with this byte.
std::size_t CharLength(char lead) {
    const auto c = static_cast<unsigned char>(lead);
    return c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
}

}  // namespace

namespace pv::path {

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*") return true;  // Windows reads "*.*" as "every name"
    // Greedy match with backtracking to the last "*".
    std::size_t n = 0, p = 0;
    // starP is the last "*" seen, npos while there is none; starN is where the text after that
    // star's share begins.
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            // Steps over a whole UTF-8 character, so "?" matches one letter and not one byte of
            // it.
            n += CharLength(name[n]);
            ++p;
        } else if (p < pattern.size() && win32::AsciiLower(pattern[p]) == win32::AsciiLower(name[n])) {
            ++n;
            ++p;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            // The star takes one more character and the rest is tried again. With "*.ini" and
            // "a.b.ini" the first dot matches but "b" is not "i", so the star grows until it
            // covers "a.b".
            n = starN += CharLength(name[starN]);
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace pv::path

HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data) {
    if (!pattern || !data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::string native = pv::path::ToNative(pattern);
    // A pattern without a separator searches the current folder. Wildcards work only in the last
    // part of the path, as the folder is opened literally.
    const std::string folder =
        pv::path::LastSeparator(native) == std::string::npos ? "." : std::string(pv::path::Folder(native));
    const std::string_view namePattern = pv::path::FileName(native);

    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        SetLastError(errno == ENOENT ? ERROR_PATH_NOT_FOUND : pv::win32::ErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    auto search = std::make_unique<Search>();
    while (const dirent* entry = readdir(dir)) {
        if (!pv::path::MatchesWildcard(entry->d_name, namePattern)) continue;
        struct stat status {};
        // Flag 0 follows links, so an entry describes what the link points to.
        if (fstatat(dirfd(dir), entry->d_name, &status, 0) != 0) continue;  // vanished since it was listed
        search->entries.push_back(Describe(entry->d_name, status));
    }
    closedir(dir);
    if (search->entries.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    *data = search->entries[search->next++];
    std::lock_guard lock(searchesMutex);
    // Listed before release gives up ownership: if the insertion throws, the unique_ptr still
    // frees the search.
    searches.insert(search.get());
    SetLastError(ERROR_SUCCESS);
    return search.release();
}

BOOL FindNextFileA(HANDLE handle, LPWIN32_FIND_DATAA data) {
    Search* search = Lookup(handle);
    if (!search || !data) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Reaching the end does not free the search; the handle stays valid until FindClose.
    if (search->next == search->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *data = search->entries[search->next++];
    return TRUE;
}

BOOL FindClose(HANDLE handle) {
    std::lock_guard lock(searchesMutex);
    auto* search = static_cast<Search*>(handle);
    // Taken off the list before it is deleted, both under the lock, so a handle that is not listed
    // is refused and never deleted.
    if (!searches.erase(search)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    delete search;
    return TRUE;
}
