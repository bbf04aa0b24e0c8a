#include "win32/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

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
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            if (fd_ >= 0) close(fd_);
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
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

// A locked temporary beside path, of a form RemoveLeftoverTemporaries knows.
struct Temporary {
    std::string name;
    Descriptor fd{-1};
    // Keeps the lock once fd is closed, until the file is in place, so a sweep of
    // leftovers never takes the file of a write that runs.
    Descriptor held{-1};
};

// 0 or the errno of the first step that failed.
int OpenTemporary(const std::string& path, mode_t mode, Temporary& temporary) {
    // A unique name, so that two writers of the same file never share a temporary.
    temporary.name = path + std::string(kTemporaryMark) + std::string(kTemporaryLetters, 'X');
    temporary.fd = Descriptor(mkostemp(temporary.name.data(), O_CLOEXEC));
    if (temporary.fd.get() < 0) return errno;
    flock(temporary.fd.get(), LOCK_EX | LOCK_NB);
    temporary.held = Descriptor(dup(temporary.fd.get()));
    return fchmod(temporary.fd.get(), mode) == 0 ? 0 : errno;
}

// Flushes and closes the temporary written so far (error: the writing's result) and hands
// it to publish (which moves it into place); the temporary is gone afterwards either way.
template <typename Publish>
int PublishTemporary(const std::string& path, Temporary& temporary, int error, Publish publish) {
    if (error == 0 && fsync(temporary.fd.get()) != 0) error = errno;
    if (const int closeError = temporary.fd.Close(); error == 0) error = closeError;
    if (error == 0) error = publish(temporary.name);
    if (error != 0) {
        unlink(temporary.name.c_str());
        return error;
    }
    return SyncFolderOf(path);
}

// Writes the bytes to a locked temporary beside path, flushes it and hands it to
// publish (which moves it into place); the temporary is gone afterwards either way.
template <typename Publish>
int WriteThroughTemporary(const std::string& path, const std::string& bytes, mode_t mode, Publish publish) {
    Temporary temporary;
    int error = OpenTemporary(path, mode, temporary);
    if (temporary.fd.get() < 0) return error;
    if (error == 0) error = WriteAll(temporary.fd.get(), bytes);
    return PublishTemporary(path, temporary, error, publish);
}

// The permissions a replacement of path gets: those of the file it replaces, else the
// usual ones.
mode_t ReplacementMode(const std::string& path) {
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
    return 0666 & ~CurrentUmask();
}

int RenameOnto(const std::string& path, const std::string& temporary) {
    return rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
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
        return WriteThroughTemporary(path, bytes, ReplacementMode(path),
                                     [&path](const std::string& temporary) { return RenameOnto(path, temporary); });
    });
}

struct FileReplacement::State {
    // Whole blocks of the buffer are written past the page cache (O_DIRECT), which wants
    // the buffer, the length and the file's offset aligned.
    static constexpr std::size_t kAlignment = 4096;
    static constexpr std::size_t kBufferBytes = 1 << 20;

    std::string path;
    Temporary temporary;
    int error = 0;
    bool direct = false;
    bool committed = false;
    std::unique_ptr<char, decltype(&std::free)> buffer{nullptr, &std::free};
    std::size_t filled = 0;
    WriteObserver* heard = nullptr;
    std::string whole;  // the bytes, for an observer that hears the file whole
    std::unique_ptr<PieceHearing> pieces;  // or piece by piece

    // Writes what the buffer holds; past the cache while the file system takes it.
    int Drain() {
        std::size_t done = 0;
        while (done < filled) {
            const ssize_t n = write(temporary.fd.get(), buffer.get() + done, filled - done);
            if (n >= 0) {
                done += static_cast<std::size_t>(n);
                continue;
            }
            if (errno == EINTR) continue;
            // A file system that refuses direct writes, or a short one that left the
            // offset unaligned: the rest goes through the cache.
            if (errno != EINVAL || !direct) return errno;
            if (int error = Buffered(); error != 0) return error;
        }
        filled = 0;
        return 0;
    }
    // The observer's two calls, when it hears the file, with what it has not yet heard.
    int Before() {
        const bool wasObserving = std::exchange(observing, true);
        const int refusal = pieces != nullptr  ? pieces->BeforeWrite()
                            : heard != nullptr ? heard->BeforeWrite(path, whole)
                                               : 0;
        observing = wasObserving;
        return refusal;
    }
    void After() {
        const bool wasObserving = std::exchange(observing, true);
        if (pieces != nullptr) pieces->AfterWrite(error);
        if (heard != nullptr) heard->AfterWrite(path, whole, error);
        observing = wasObserving;
    }
    int Buffered() {
        direct = false;
        const int flags = fcntl(temporary.fd.get(), F_GETFL);
        return flags >= 0 && fcntl(temporary.fd.get(), F_SETFL, flags & ~O_DIRECT) == 0 ? 0 : errno;
    }
};

FileReplacement::FileReplacement(std::string path) : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.path = std::move(path);
    WriteObserver* const listening = observing ? nullptr : observer.load();
    if (listening != nullptr) {
        state.pieces = listening->HearPieces(state.path);
        if (state.pieces == nullptr && listening->Hears(state.path)) state.heard = listening;
    }
    void* buffer = nullptr;
    if (posix_memalign(&buffer, State::kAlignment, State::kBufferBytes) != 0) {
        state.error = ENOMEM;
        return;
    }
    state.buffer.reset(static_cast<char*>(buffer));
    state.error = OpenTemporary(state.path, ReplacementMode(state.path), state.temporary);
    if (state.error != 0) return;
    const int flags = fcntl(state.temporary.fd.get(), F_GETFL);
    state.direct = flags >= 0 && fcntl(state.temporary.fd.get(), F_SETFL, flags | O_DIRECT) == 0;
}

FileReplacement::~FileReplacement() {
    if (!state_->committed && state_->temporary.fd.get() >= 0) unlink(state_->temporary.name.c_str());
}

int FileReplacement::Append(std::string_view bytes) {
    State& state = *state_;
    if (state.error != 0) return state.error;
    if (state.heard != nullptr) state.whole.append(bytes);
    if (state.pieces != nullptr) state.pieces->Piece(bytes);
    while (!bytes.empty()) {
        const std::size_t taken = std::min(bytes.size(), State::kBufferBytes - state.filled);
        std::memcpy(state.buffer.get() + state.filled, bytes.data(), taken);
        state.filled += taken;
        bytes.remove_prefix(taken);
        if (state.filled == State::kBufferBytes && (state.error = state.Drain()) != 0) return state.error;
    }
    return 0;
}

int FileReplacement::Commit() {
    State& state = *state_;
    if (state.error != 0) return state.error;
    state.committed = true;
    // The end of the file is less than a block: written through the cache.
    if (state.direct) state.error = state.Buffered();
    if (state.error == 0) state.error = state.Drain();
    // The observer hears only of a file whole in its temporary (and then of its end);
    // refused, or not written whole, the target stays as it was.
    if (state.error == 0) state.error = state.Before();
    if (state.error != 0) {
        unlink(state.temporary.name.c_str());
        return state.error;
    }
    state.error = PublishTemporary(state.path, state.temporary, 0, [&state](const std::string& temporary) {
        return RenameOnto(state.path, temporary);
    });
    state.After();
    return state.error;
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
