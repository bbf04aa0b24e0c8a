#pragma once
// Whole-file reads and atomic replacement for the small text stores of this layer
// (registry hives, INI files). A reader in another process sees either the old or
// the new file, never a half-written one.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pv::win32 {

struct FileContents {
    bool exists = false;
    // errno of a failed read (0 when read or simply missing); EFBIG when the file is
    // larger than the caller's limit, ENODEV when it is not a regular file.
    int error = 0;
    std::size_t limit = 0;  // the limit the read was made with
    std::string bytes;

    // Why the read failed, for a message after the file's name: "not a regular file",
    // "larger than 64 MiB, the most this file may hold", or the system's text.
    std::string Problem() const;
};

// Reads a regular file whole, at most maxBytes of it: each caller states the largest
// file its format can sensibly be, so a device (/dev/zero), a pipe or a runaway file
// is refused instead of filling the memory. Pipes are not waited for.
FileContents ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Sizes for the limits above.
constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;

// Writes the bytes to a temporary file beside the target, flushes it, renames it over
// the target and flushes the folder, so the new file survives a power loss. The file
// keeps the permissions of the one it replaces (a new one gets 0666 less the umask).
// Returns 0 or the errno of the step that failed; the target is untouched unless the
// rename happened. The temporary is named "<path>.pvtmp.XXXXXX" (six letters or
// digits) and is locked (flock) while the write runs.
int ReplaceFileAtomically(const std::string& path, const std::string& bytes);

// ReplaceFileAtomically for a file made in pieces, none of which need stay in memory
// (a drawing file of a hundred megabytes): the pieces are written to the temporary as
// they come, through a buffer of its own, and the file is put in place whole at
// Commit, or not at all. Whole blocks of the buffer bypass the page cache where the
// file system allows it: the file is flushed to the disk anyway, and copying it into
// the cache first costs as much again as making it. An observer that hears the file
// gets its bytes at Commit, before the target is touched: piece by piece as they come
// when it takes them so (WriteObserver::HearPieces), else whole (kept as they come).
class FileReplacement {
public:
    explicit FileReplacement(std::string path);
    // A replacement not committed leaves the target as it was and no temporary.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    // 0 or the errno of the first failure, which every later call returns again.
    int Append(std::string_view bytes);
    int Commit();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// As ReplaceFileAtomically, for a file that must not exist yet: the new file appears
// whole or not at all, and one already there (or put there meanwhile) is never
// replaced; then the result is EEXIST.
int CreateFileAtomically(const std::string& path, const std::string& bytes);

class PieceHearing;

// Hears of every file that ReplaceFileAtomically or CreateFileAtomically writes (the
// open project keeps a digest of each of its files this way, whoever writes them).
// BeforeWrite comes with the new bytes before the target is touched; an errno other
// than 0 refuses the write, which then returns it. AfterWrite comes once the write
// ended, with its result. Writes the observer makes itself are not heard.
class WriteObserver {
public:
    virtual ~WriteObserver() = default;
    virtual int BeforeWrite(const std::string& path, const std::string& bytes) = 0;
    virtual void AfterWrite(const std::string& path, const std::string& bytes, int error) = 0;
    // Whether the observer wants to hear of writes to the path at all: a file made in
    // pieces (FileReplacement) is kept whole only for an observer that does, and that
    // takes no pieces (HearPieces).
    virtual bool Hears(const std::string& /*path*/) { return true; }
    // An observer that needs no more of a file made in pieces than it can take as they
    // come (a digest) hears it piece by piece through what it returns here, and the file
    // is then never kept whole; null (the default): it is heard whole, if at all.
    virtual std::unique_ptr<PieceHearing> HearPieces(const std::string& /*path*/) { return nullptr; }
};
// An observer's hearing of one file made in pieces: every piece in order, then the two
// calls of a whole-file write, with the same meaning.
class PieceHearing {
public:
    virtual ~PieceHearing() = default;
    virtual void Piece(std::string_view bytes) = 0;
    virtual int BeforeWrite() = 0;
    virtual void AfterWrite(int error) = 0;
};

// Sets the one observer (null: none) and returns the one set before.
WriteObserver* SetWriteObserver(WriteObserver* observer);

// Whether a file name has the form of ReplaceFileAtomically's temporaries.
bool IsLeftoverTemporaryName(std::string_view fileName);
// Removes from the folder the temporaries that writes ended half-way left behind
// (a process killed during a save): regular files of that form that no write holds.
// Files of any other form are never touched. Returns the names removed.
std::vector<std::string> RemoveLeftoverTemporaries(const std::string& folder);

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
