/*
 * Implements the Windows calls for file attributes, folders, deleting, copying, moving and the
 * temporary path on top of POSIX. Path arguments go through ToNative first, then a stat or lstat
 * often checks what the POSIX call would not refuse by itself. Failures end in FailWithErrno or
 * FailMissing, which turn errno into the thread's last error, so errno has to be read before
 * another call can overwrite it. The BOOL functions finish through Succeed, which clears the last
 * error.
 */
#include "win32/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "buffer_copy.h"
#include "win32/error.h"
#include "win32/paths.h"

namespace fs = std::filesystem;

namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

BOOL FailWithErrno(int error) {
    SetLastError(pv::win32::ErrorFromErrno(error));
    return FALSE;
}

BOOL Succeed() {
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

// A missing folder on the way reads as "path not found", a missing last part as "file not found".
BOOL FailMissing(const std::string& path) {
    const std::string folder(pv::path::Folder(path));
    SetLastError(folder.empty() || access(folder.c_str(), F_OK) == 0 ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    return FALSE;
}

// Only the owner's write bit counts, whoever runs the process; SetFileAttributesA sets the same
// bit to make a file writable again.
bool IsReadOnly(const struct stat& status) { return (status.st_mode & S_IWUSR) == 0; }

}  // namespace

DWORD GetFileAttributesA(LPCSTR path) {
    if (!path) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_FILE_ATTRIBUTES;
    }
    const std::string native = pv::path::ToNative(path);
    struct stat status {};
    // Follows links, so the attributes are those of the target.
    if (stat(native.c_str(), &status) != 0) {
        if (errno == ENOENT)
            FailMissing(native);
        else
            FailWithErrno(errno);
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = 0;
    if (S_ISDIR(status.st_mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (IsReadOnly(status)) attributes |= FILE_ATTRIBUTE_READONLY;
    // FILE_ATTRIBUTE_NORMAL stands for "no other attribute" and is never combined with one.
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

BOOL SetFileAttributesA(LPCSTR path, DWORD attributes) {
    if (!path) return FailWithErrno(EINVAL);
    const std::string native = pv::path::ToNative(path);
    struct stat status {};
    if (stat(native.c_str(), &status) != 0) return errno == ENOENT ? FailMissing(native) : FailWithErrno(errno);
    mode_t mode = status.st_mode & 07777;
    // Read-only takes the write bit from everyone, but clearing it gives the bit back to the owner
    // alone: 0666 becomes 0444, then 0644. Other attributes are ignored.
    mode = (attributes & FILE_ATTRIBUTE_READONLY) ? (mode & ~kWriteBits) : (mode | S_IWUSR);
    if (chmod(native.c_str(), mode) != 0) return FailWithErrno(errno);
    return Succeed();
}

BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES /*security*/) {
    if (!path) return FailWithErrno(EINVAL);
    const std::string native = pv::path::ToNative(path);
    // Makes the last folder only. A missing parent gives ENOENT, which FailMissing reports as
    // "path not found". The umask narrows 0777.
    if (mkdir(native.c_str(), 0777) != 0) return errno == ENOENT ? FailMissing(native) : FailWithErrno(errno);
    return Succeed();
}

BOOL RemoveDirectoryA(LPCSTR path) {
    if (!path) return FailWithErrno(EINVAL);
    const std::string native = pv::path::ToNative(path);
    if (rmdir(native.c_str()) != 0) return errno == ENOENT ? FailMissing(native) : FailWithErrno(errno);
    return Succeed();
}

BOOL DeleteFileA(LPCSTR path) {
    if (!path) return FailWithErrno(EINVAL);
    const std::string native = pv::path::ToNative(path);
    struct stat status {};
    // lstat looks at a link itself, as unlink removes the link and not its target.
    if (lstat(native.c_str(), &status) != 0) return errno == ENOENT ? FailMissing(native) : FailWithErrno(errno);
    // unlink asks for write permission on the folder, not on the file, so a read-only file would
    // be deleted without this check.
    if (S_ISDIR(status.st_mode) || (S_ISREG(status.st_mode) && IsReadOnly(status))) return FailWithErrno(EACCES);
    if (unlink(native.c_str()) != 0) return FailWithErrno(errno);
    return Succeed();
}

BOOL CopyFileA(LPCSTR existingFile, LPCSTR newFile, BOOL failIfExists) {
    if (!existingFile || !newFile) return FailWithErrno(EINVAL);
    const std::string from = pv::path::ToNative(existingFile);
    const std::string to = pv::path::ToNative(newFile);
    struct stat target {};
    if (stat(to.c_str(), &target) == 0) {
        if (failIfExists) {
            SetLastError(ERROR_FILE_EXISTS);
            return FALSE;
        }
        // Refused here so that a read-only target gives the same error even to a process whose
        // rights would let it write.
        if (S_ISDIR(target.st_mode) || IsReadOnly(target)) return FailWithErrno(EACCES);
    }
    std::error_code ec;
    fs::copy_file(from, to, failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing, ec);
    // ENOENT can concern either path; only when the source is really absent is it reported as a
    // missing source.
    if (ec)
        return ec.value() == ENOENT && access(from.c_str(), F_OK) != 0 ? FailMissing(from) : FailWithErrno(ec.value());
    return Succeed();
}

BOOL MoveFileA(LPCSTR existingFile, LPCSTR newFile) {
    if (!existingFile || !newFile) return FailWithErrno(EINVAL);
    const std::string from = pv::path::ToNative(existingFile);
    const std::string to = pv::path::ToNative(newFile);
    struct stat status {};
    if (lstat(from.c_str(), &status) != 0) return errno == ENOENT ? FailMissing(from) : FailWithErrno(errno);
    // rename would silently replace an existing target, so it is looked for first. With lstat even
    // a link that points nowhere counts as existing.
    if (lstat(to.c_str(), &status) == 0) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return FALSE;
    }
    if (rename(from.c_str(), to.c_str()) == 0) return Succeed();
    if (errno != EXDEV) return FailWithErrno(errno);
    // Another file system: copy, then remove the original, as Windows does across volumes.
    std::error_code ec;
    fs::copy(from, to, fs::copy_options::recursive, ec);
    // The original is removed only after the whole copy succeeded; a failed copy leaves it in
    // place.
    if (!ec) fs::remove_all(from, ec);
    return ec ? FailWithErrno(ec.value()) : Succeed();
}

DWORD GetTempPathA(DWORD size, LPSTR buffer) {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = (tmp && *tmp) ? tmp : "/tmp";
    if (folder.back() != '/') folder += '/';
    // Too small a buffer is left untouched and the needed size returned, terminator included:
    // "/tmp/" has 5 characters, so a size of 5 returns 6 and a size of 6 is enough.
    if (!buffer || size <= folder.size()) return static_cast<DWORD>(folder.size() + 1);
    return static_cast<DWORD>(pv::win32::CopyToBuffer(folder, buffer, size));
}

namespace pv::win32 {

bool FileExists(LPCSTR path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace pv::win32
