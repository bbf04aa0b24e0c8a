/*
 * Recognises a changed file without reading it: StampOf records identity, size and times from one
 * stat call, and stamps are equal only if all of these match.
 */
#include "win32/file_stamp.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace pv::win32 {
namespace {

long long Nanoseconds(const timespec& time) { return time.tv_sec * 1'000'000'000LL + time.tv_nsec; }

// The margin past the clock's tick, with room to spare.
constexpr long long kSettledNanoseconds = 100'000'000;

}  // namespace

bool FileStamp::operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           Nanoseconds(modified) == Nanoseconds(other.modified) && Nanoseconds(changed) == Nanoseconds(other.changed);
}

// Writes the stamp only for kRegular; on the other results the caller's old stamp stays as it was.
Stamped StampOf(const std::string& file, FileStamp& stamp) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return errno == ENOENT ? Stamped::kMissing : Stamped::kOther;
    if (!S_ISREG(status.st_mode)) return Stamped::kOther;
    stamp = {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
    return Stamped::kRegular;
}

// A change within 100 ms of the last one might leave the same times, so only older stamps count as
// settled. Times in the future never do.
bool Settled(const FileStamp& stamp) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long latest = std::max(Nanoseconds(stamp.modified), Nanoseconds(stamp.changed));
    return Nanoseconds(now) - latest > kSettledNanoseconds;
}

}  // namespace pv::win32
