#include "profile_cache.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <mutex>
#include <unordered_map>

namespace pv::win32 {
namespace {

// What identifies one state of a file on disk. The change time cannot be set back by
// a writer, so an in-place rewrite that restores the size and modification time still
// shows.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

enum class Stamped { kRegular, kMissing, kOther };

Stamped StampOf(const std::string& file, FileStamp& stamp) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return errno == ENOENT ? Stamped::kMissing : Stamped::kOther;
    if (!S_ISREG(status.st_mode)) return Stamped::kOther;
    stamp = {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
    return Stamped::kRegular;
}

long long Nanoseconds(const timespec& time) { return time.tv_sec * 1'000'000'000LL + time.tv_nsec; }

// The file system stamps times from a clock that advances in ticks of a few
// milliseconds; a file changed within this margin of now could change again with the
// same stamp, so it is not kept.
constexpr long long kSettledNanoseconds = 100'000'000;

bool Settled(const FileStamp& stamp) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long latest = std::max(Nanoseconds(stamp.modified), Nanoseconds(stamp.changed));
    return Nanoseconds(now) - latest > kSettledNanoseconds;
}

struct Entry {
    FileStamp stamp;
    CachedProfile profile;
};

std::mutex& CacheLock() {
    static std::mutex lock;
    return lock;
}

std::unordered_map<std::string, Entry>& Cache() {
    static std::unordered_map<std::string, Entry> cache;
    return cache;
}

}  // namespace

CachedProfile LoadProfileCached(const std::string& file, FileContents (*read)(const std::string&)) {
    FileStamp before;
    const Stamped found = StampOf(file, before);
    CachedProfile profile;
    if (found == Stamped::kMissing) {
        // Most projects never write their settings files: a missing one is common and
        // needs no open.
        ForgetProfile(file);
        return profile;
    }
    if (found == Stamped::kRegular) {
        const std::lock_guard<std::mutex> guard(CacheLock());
        if (const auto entry = Cache().find(file); entry != Cache().end() && entry->second.stamp == before)
            return entry->second.profile;
    }
    profile.contents = read(file);
    if (profile.contents.error == 0 && profile.contents.exists)
        profile.document = std::make_shared<const IniDocument>(IniDocument::FromBytes(profile.contents.bytes));

    // Kept only when the file did not change while it was read and has settled.
    FileStamp after;
    const bool keep = profile.document && found == Stamped::kRegular && StampOf(file, after) == Stamped::kRegular &&
                      after == before && Settled(after);
    const std::lock_guard<std::mutex> guard(CacheLock());
    if (keep) {
        profile.contents.bytes.clear();  // the document holds them
        Cache()[file] = Entry{after, profile};
    } else {
        Cache().erase(file);
    }
    return profile;
}

void ForgetProfile(const std::string& file) {
    const std::lock_guard<std::mutex> guard(CacheLock());
    Cache().erase(file);
}

}  // namespace pv::win32
