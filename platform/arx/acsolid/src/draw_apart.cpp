#include "draw_apart.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <type_traits>

namespace acsolid_detail {

namespace {

static_assert(std::is_trivially_copyable_v<AcGePoint3d> && sizeof(AcGePoint3d) == 3 * sizeof(double));

// The most a child's record may take: far more than the triangles a drawing is given.
constexpr std::size_t kMostRecordBytes = std::size_t{256} << 20;

enum Answer : unsigned char { kAnswerFailed = 0, kAnswerDrawn = 1, kAnswerTooLarge = 2 };

template <typename T>
void put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
void putAll(std::string& out, const std::vector<T>& values) {
    put(out, static_cast<std::uint64_t>(values.size()));
    out.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}
    template <typename T>
    bool get(T& value) {
        if (bytes_.size() - at_ < sizeof value) return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    template <typename T>
    bool getAll(std::vector<T>& values) {
        std::uint64_t count = 0;
        if (!get(count) || count > (bytes_.size() - at_) / sizeof(T)) return false;
        values.resize(count);
        std::memcpy(values.data(), bytes_.data() + at_, count * sizeof(T));
        at_ += count * sizeof(T);
        return true;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    const std::string& bytes_;
    std::size_t at_ = 0;
};

std::string recordBytes(Answer answer, const RecordedDrawing& drawing) {
    std::string out;
    put(out, answer);
    if (answer != kAnswerDrawn) return out;
    putAll(out, drawing.polylineSizes);
    putAll(out, drawing.points);
    put(out, static_cast<std::uint64_t>(drawing.shells.size()));
    for (const RecordedDrawing::Shell& shell : drawing.shells) {
        putAll(out, shell.nodes);
        putAll(out, shell.faceList);
    }
    return out;
}

DrawnApart readRecord(const std::string& bytes, RecordedDrawing& drawing) {
    Reader in(bytes);
    Answer answer = kAnswerFailed;
    if (!in.get(answer)) return DrawnApart::kFailed;
    if (answer == kAnswerTooLarge && in.atEnd()) return DrawnApart::kTooLarge;
    if (answer != kAnswerDrawn) return DrawnApart::kFailed;
    RecordedDrawing read;
    std::uint64_t shells = 0;
    if (!in.getAll(read.polylineSizes) || !in.getAll(read.points) || !in.get(shells)) return DrawnApart::kFailed;
    std::uint64_t points = 0;
    for (const std::uint32_t size : read.polylineSizes) points += size;
    if (points != read.points.size()) return DrawnApart::kFailed;
    for (std::uint64_t i = 0; i < shells; ++i) {
        RecordedDrawing::Shell& shell = read.shells.emplace_back();
        if (!in.getAll(shell.nodes) || !in.getAll(shell.faceList)) return DrawnApart::kFailed;
    }
    if (!in.atEnd()) return DrawnApart::kFailed;
    drawing = std::move(read);
    return DrawnApart::kDrawn;
}

void writeAll(int fd, const std::string& bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        at += static_cast<std::size_t>(written);
    }
}

// The child's data may grow by this much past what it holds when it starts: its
// allocations fail beyond (the kernel's then end its drawing with a failure).
constexpr std::uint64_t kChildDataGrowth = std::uint64_t{1} << 30;

// Holds the child's private data (the heap and private mappings, as the system counts
// them) to what it holds now and kChildDataGrowth more: counted from what it holds, so a
// program that reserves much as it starts (the sanitizers' shadow memory) draws as well.
void limitDataGrowth() {
    std::ifstream status("/proc/self/status");
    std::string line;
    std::uint64_t heldKiB = 0;
    while (std::getline(status, line))
        if (line.starts_with("VmData:")) heldKiB = std::strtoull(line.c_str() + 7, nullptr, 10);
    rlimit data{};
    if (heldKiB == 0 || ::getrlimit(RLIMIT_DATA, &data) != 0) return;
    const rlim_t bound = heldKiB * 1024 + kChildDataGrowth;
    if (data.rlim_max != RLIM_INFINITY && data.rlim_max < bound) return;
    data.rlim_cur = bound;
    ::setrlimit(RLIMIT_DATA, &data);
}

// The child: draws, sends the record and ends without running anything of the
// program's own ending (its streams, its exit handlers, a leak check).
[[noreturn]] void drawInChild(const std::function<bool(RecordedDrawing&)>& draw, int fd, int seconds) {
    // Past its processor time the system stops the child (SIGXCPU, then SIGKILL a second
    // later), leaving no core file; past its memory its allocations fail.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlimit processorTime{static_cast<rlim_t>(seconds), static_cast<rlim_t>(seconds) + 1};
    ::setrlimit(RLIMIT_CPU, &processorTime);
    ::signal(SIGXCPU, SIG_DFL);
    limitDataGrowth();
    if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0) {
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
    }
    std::string bytes;
    try {
        RecordedDrawing drawing;
        bytes = recordBytes(draw(drawing) ? kAnswerDrawn : kAnswerTooLarge, drawing);
    } catch (...) {
        bytes = recordBytes(kAnswerFailed, {});
    }
    writeAll(fd, bytes);
    ::_exit(0);
}

// Reads the child's record until it ends, the time is up or it grows past its bound.
bool readUntil(int fd, std::chrono::steady_clock::time_point deadline, std::string& bytes) {
    char block[1 << 16];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()) + 1);
        if (polled < 0 && errno != EINTR) return false;
        if (polled <= 0) continue;
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        bytes.append(block, static_cast<std::size_t>(got));
        if (bytes.size() > kMostRecordBytes) return false;
    }
}

}  // namespace

DrawnApart drawApart(const std::function<bool(RecordedDrawing&)>& draw, RecordedDrawing& drawing, int seconds,
                     int wallSeconds) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return DrawnApart::kFailed;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(wallSeconds);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        drawInChild(draw, ends[1], seconds);
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        return DrawnApart::kFailed;
    }
    std::string bytes;
    const bool answered = readUntil(ends[0], deadline, bytes);
    ::close(ends[0]);
    if (!answered) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (!answered || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return DrawnApart::kFailed;
    return readRecord(bytes, drawing);
}

}  // namespace acsolid_detail
