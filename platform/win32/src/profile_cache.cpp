#include "profile_cache.h"

#include <mutex>
#include <unordered_map>

#include "win32/file_stamp.h"

namespace pv::win32 {
namespace {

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
