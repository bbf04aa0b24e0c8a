#pragma once
// The Win32 file and folder calls the system makes, over POSIX. Every path may use
// "\" or "/". Functions return FALSE (or the documented failure value) and leave the
// reason for GetLastError.
//
// Attributes: FILE_ATTRIBUTE_DIRECTORY for folders; FILE_ATTRIBUTE_READONLY when the
// owner may not write (setting it removes every write permission, clearing it gives
// the owner write permission back); FILE_ATTRIBUTE_NORMAL for a file with neither.
// As on Windows, a read-only file can be neither deleted nor overwritten.

#include <string_view>

#include "win32/types.h"

#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define FILE_ATTRIBUTE_READONLY 0x01u
#define FILE_ATTRIBUTE_HIDDEN 0x02u
#define FILE_ATTRIBUTE_DIRECTORY 0x10u
#define FILE_ATTRIBUTE_ARCHIVE 0x20u
#define FILE_ATTRIBUTE_NORMAL 0x80u

struct FILETIME {
    DWORD dwLowDateTime;  // 100-nanosecond intervals since 1601-01-01 UTC
    DWORD dwHighDateTime;
};

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATAA = WIN32_FIND_DATAA*;

DWORD GetFileAttributesA(LPCSTR path);
BOOL SetFileAttributesA(LPCSTR path, DWORD attributes);
BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES security);
// Removes an empty folder.
BOOL RemoveDirectoryA(LPCSTR path);
BOOL DeleteFileA(LPCSTR path);
// With failIfExists, an existing target fails with ERROR_FILE_EXISTS.
BOOL CopyFileA(LPCSTR existingFile, LPCSTR newFile, BOOL failIfExists);
// Moves a file or folder; an existing target fails with ERROR_ALREADY_EXISTS.
BOOL MoveFileA(LPCSTR existingFile, LPCSTR newFile);
// The temporary folder ($TMPDIR, else /tmp) with a trailing "/". Returns its length,
// or the size needed (terminator included) when the buffer is too small.
DWORD GetTempPathA(DWORD size, LPSTR buffer);

// Lists the entries of one folder whose names match the pattern's last component
// ("*" any run of characters, "?" one character, letters without regard to case;
// "*.*" matches every name). The entries are read when the search starts.
HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
BOOL FindNextFileA(HANDLE search, LPWIN32_FIND_DATAA data);
BOOL FindClose(HANDLE search);

#define GetFileAttributes GetFileAttributesA
#define SetFileAttributes SetFileAttributesA
#define CreateDirectory CreateDirectoryA
#define RemoveDirectory RemoveDirectoryA
#define DeleteFile DeleteFileA
#define CopyFile CopyFileA
#define MoveFile MoveFileA
#define GetTempPath GetTempPathA
#define WIN32_FIND_DATA WIN32_FIND_DATAA
#define FindFirstFile FindFirstFileA
#define FindNextFile FindNextFileA

namespace pv::win32 {

// Whether a file, not a folder, is at the path ("\" or "/").
bool FileExists(LPCSTR path);

}  // namespace pv::win32

namespace pv::path {

// Whether the name matches a Win32 wildcard pattern (see FindFirstFileA).
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace pv::path
