#include "win32/file_match.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace pv::win32 {

struct FileMatch::State {
    // Reads past the page cache (O_DIRECT) want the buffer, the length and the file's
    // offset aligned.
    static constexpr std::size_t kAlignment = 4096;
    static constexpr std::size_t kBufferBytes = 1 << 20;

    int fd = -1;
    bool direct = false;
    bool failed = false;  // a piece differed, or the file could not be read
    std::unique_ptr<char, decltype(&std::free)> buffer{nullptr, &std::free};
    std::size_t filled = 0;  // bytes of the file in the buffer
    std::size_t used = 0;  // of which matched already

    ~State() {
        if (fd >= 0) close(fd);
    }

    // Reads the file's next stretch into the buffer; false at its end or when it cannot
    // be read (failed).
    bool Fill() {
        used = filled = 0;
        for (;;) {
            const ssize_t n = read(fd, buffer.get(), kBufferBytes);
            if (n > 0) {
                filled = static_cast<std::size_t>(n);
                return true;
            }
            if (n == 0) return false;
            if (errno == EINTR) continue;
            // A file system that refuses direct reads, or a short one that left the
            // offset unaligned: the rest is read through the cache.
            if (errno == EINVAL && direct && Buffered()) continue;
            failed = true;
            return false;
        }
    }
    bool Buffered() {
        direct = false;
        const int flags = fcntl(fd, F_GETFL);
        return flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_DIRECT) == 0;
    }
};

FileMatch::FileMatch(const std::string& path) : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.failed = true;
    // O_NONBLOCK: opening a pipe with no writer would wait for one.
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    state.fd = open(path.c_str(), kFlags | O_DIRECT);
    state.direct = state.fd >= 0;
    if (state.fd < 0 && errno == EINVAL) state.fd = open(path.c_str(), kFlags);
    if (state.fd < 0) return;
    struct stat status {};
    if (fstat(state.fd, &status) != 0 || !S_ISREG(status.st_mode)) return;
    void* buffer = nullptr;
    if (posix_memalign(&buffer, State::kAlignment, State::kBufferBytes) != 0) return;
    state.buffer.reset(static_cast<char*>(buffer));
    state.failed = false;
}

FileMatch::~FileMatch() = default;

bool FileMatch::Next(std::string_view bytes) {
    State& state = *state_;
    while (!state.failed && !bytes.empty()) {
        if (state.used == state.filled && !state.Fill()) {
            state.failed = true;  // the file ended first
            break;
        }
        const std::size_t taken = std::min(bytes.size(), state.filled - state.used);
        if (std::memcmp(state.buffer.get() + state.used, bytes.data(), taken) != 0) state.failed = true;
        state.used += taken;
        bytes.remove_prefix(taken);
    }
    return !state.failed;
}

bool FileMatch::Whole() {
    State& state = *state_;
    if (state.failed || state.used < state.filled) return false;
    if (state.Fill()) state.failed = true;  // the file goes on
    return !state.failed;
}

}  // namespace pv::win32
