#pragma once
// Whole-file reads and atomic replacement for the small text stores of this layer
// (registry hives, INI files). A reader in another process sees either the old or
// the new file, never a half-written one.

#include <string>

namespace pv::win32 {

struct FileContents {
    bool exists = false;
    int error = 0;  // errno of a failed read (0 when read or simply missing)
    std::string bytes;
};

FileContents ReadWholeFile(const std::string& path);

// Writes the bytes to a temporary file beside the target, flushes it, renames it over
// the target and flushes the folder, so the new file survives a power loss. The file
// keeps the permissions of the one it replaces (a new one gets 0666 less the umask).
// Returns 0 or the errno of the step that failed; the target is untouched unless the
// rename happened.
int ReplaceFileAtomically(const std::string& path, const std::string& bytes);

// An exclusive advisory lock (flock) on "<path>.lock", held for the object's life,
// so read-modify-write cycles of several processes do not lose each other's changes.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // 0 when the lock is held, else the errno of the failure.
    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace pv::win32
