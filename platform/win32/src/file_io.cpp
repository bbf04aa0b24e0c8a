#include "win32/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace pv::win32 {
namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the close error, which can be the first sign of a full disk.
    int Close() {
        const int result = close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// The process's umask, read from /proc: setting it to read it would race with
// other threads creating files.
mode_t CurrentUmask() {
    FILE* status = std::fopen("/proc/self/status", "re");
    if (!status) return 022;
    unsigned mask = 022;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "Umask: %o", &mask) == 1) break;
    std::fclose(status);
    return static_cast<mode_t>(mask);
}

// Flushes the folder holding path, so that a rename into it survives a power loss.
// Folders whose file system cannot sync them (EINVAL) are taken as they are.
int SyncFolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return errno;
    if (fsync(fd.get()) != 0 && errno != EINVAL) return errno;
    return fd.Close();
}

constexpr std::string_view kTemporaryMark = ".pvtmp.";
constexpr std::size_t kTemporaryLetters = 6;  // what mkostemp puts in place of "XXXXXX"

// Takes the temporary if no writer holds it, and removes it while holding it.
bool RemoveIfNotHeld(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    Descriptor fd(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0 || flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return false;
    return unlink(path.c_str()) == 0;
}

}  // namespace

FileContents ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    FileContents contents;
    contents.limit = maxBytes;
    // O_NONBLOCK: opening a pipe with no writer would wait for one.
    Descriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        if (errno != ENOENT) contents.error = errno;
        return contents;
    }
    contents.exists = true;
    struct stat status {};
    if (fstat(fd.get(), &status) != 0) {
        contents.error = errno;
        return contents;
    }
    if (!S_ISREG(status.st_mode)) {
        contents.error = S_ISDIR(status.st_mode) ? EISDIR : ENODEV;
        return contents;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        contents.error = EFBIG;
        return contents;
    }
    contents.bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            contents.error = errno;
            contents.bytes.clear();
            return contents;
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (contents.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            contents.error = EFBIG;
            contents.bytes.clear();
            return contents;
        }
        contents.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return contents;
}

std::string FileContents::Problem() const {
    if (error == ENODEV) return "not a regular file";
    if (error == EFBIG) {
        const std::string size = limit % kMiB == 0   ? std::to_string(limit / kMiB) + " MiB"
                                  : limit % kKiB == 0 ? std::to_string(limit / kKiB) + " KiB"
                                                      : std::to_string(limit) + " bytes";
        return "larger than " + size + ", the most this file may hold";
    }
    return std::strerror(error != 0 ? error : ENOENT);
}

namespace {

// Writes the bytes to a locked temporary beside path, flushes it and hands it to
// publish (which moves it into place); the temporary is gone afterwards either way.
template <typename Publish>
int WriteThroughTemporary(const std::string& path, const std::string& bytes, mode_t mode, Publish publish) {
    // A unique name, so that two writers of the same file never share a temporary,
    // of a form RemoveLeftoverTemporaries knows.
    std::string temporary = path + std::string(kTemporaryMark) + std::string(kTemporaryLetters, 'X');
    Descriptor fd(mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) return errno;
    // Held until the file is in place (a second descriptor keeps the lock once the first
    // is closed), so a sweep of leftovers never takes the file of a write that runs.
    flock(fd.get(), LOCK_EX | LOCK_NB);
    const Descriptor held(dup(fd.get()));
    int error = fchmod(fd.get(), mode) == 0 ? 0 : errno;
    if (error == 0) error = WriteAll(fd.get(), bytes);
    if (error == 0 && fsync(fd.get()) != 0) error = errno;
    if (const int closeError = fd.Close(); error == 0) error = closeError;
    if (error == 0) error = publish(temporary);
    if (error != 0) {
        unlink(temporary.c_str());
        return error;
    }
    return SyncFolderOf(path);
}

std::atomic<WriteObserver*> observer{nullptr};
// Set while the observer runs on this thread: its own writes are not heard.
thread_local bool observing = false;

// Runs the write between the observer's two calls.
template <typename Write>
int Observed(const std::string& path, const std::string& bytes, Write write) {
    WriteObserver* const heard = observing ? nullptr : observer.load();
    if (!heard) return write();
    observing = true;
    int error = heard->BeforeWrite(path, bytes);
    observing = false;
    if (error != 0) return error;
    error = write();
    observing = true;
    heard->AfterWrite(path, bytes, error);
    observing = false;
    return error;
}

}  // namespace

WriteObserver* SetWriteObserver(WriteObserver* next) { return observer.exchange(next); }

int ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
    return Observed(path, bytes, [&] {
        // Keep the permissions of the file being replaced; a new file gets the usual ones.
        mode_t mode = 0666 & ~CurrentUmask();
        struct stat existing {};
        if (stat(path.c_str(), &existing) == 0) mode = existing.st_mode & 07777;
        return WriteThroughTemporary(path, bytes, mode, [&path](const std::string& temporary) {
            return rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
        });
    });
}

int CreateFileAtomically(const std::string& path, const std::string& bytes) {
    return Observed(path, bytes, [&] {
        return WriteThroughTemporary(path, bytes, 0666 & ~CurrentUmask(), [&path](const std::string& temporary) {
            // A link never replaces: the file a racing writer put there first stays.
            const int error = link(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
            unlink(temporary.c_str());
            return error;
        });
    });
}

bool IsLeftoverTemporaryName(std::string_view fileName) {
    const std::size_t mark = fileName.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view letters = fileName.substr(mark + kTemporaryMark.size());
    if (letters.size() != kTemporaryLetters) return false;
    for (const char c : letters)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

std::vector<std::string> RemoveLeftoverTemporaries(const std::string& folder) {
    std::vector<std::string> removed;
    DIR* listing = opendir(folder.c_str());
    if (!listing) return removed;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (IsLeftoverTemporaryName(name) && RemoveIfNotHeld(folder + "/" + name)) removed.push_back(name);
    }
    closedir(listing);
    return removed;
}

FileLock::FileLock(const std::string& path) {
    fd_ = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    while (flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        error_ = errno;
        return;
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) close(fd_);  // closing releases the lock
}

}  // namespace pv::win32
