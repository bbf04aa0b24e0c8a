#include "win32/file_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "win32/file_io.h"

namespace pv::win32 {
namespace {

constexpr std::string_view kStagingMark = ".pvset.";
constexpr std::size_t kStagingLetters = 6;  // what mkdtemp puts in place of "XXXXXX"
constexpr const char* kCommitFile = ".commit";
// The names of a set are a few file names, one a line.
constexpr std::size_t kMaxCommitBytes = kMiB;

std::string Join(const std::string& folder, const std::string& name) { return folder + "/" + name; }

// Flushes a file or folder to the disk; file systems that cannot (EINVAL) are taken as they are.
int SyncPath(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    if (close(fd) != 0 && error == 0) error = errno;
    return error;
}

// Blocks until the lock is held; false when the file system has no such locks.
bool LockExclusive(int fd) {
    while (flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) return false;
    return true;
}

// Holds the folder's own flock for a scope: sets are begun, settled and committed one
// at a time, so two writers never interleave their renames nor settle each other's set.
class FolderLock {
public:
    explicit FolderLock(int fd) : fd_(fd) { held_ = fd_ >= 0 && LockExclusive(fd_); }
    ~FolderLock() {
        if (held_) flock(fd_, LOCK_UN);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
    bool held_ = false;
};

bool IsRegularFile(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsFolder(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A name the set can hold: one file name of the folder, none of the set's own.
bool IsSetFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name != kCommitFile &&
           name.find_first_of(std::string_view("/\n\0", 3)) == std::string::npos && !IsStagingFolderName(name);
}

std::vector<std::string> CommittedNames(const std::string& staging) {
    const FileContents list = ReadWholeFile(Join(staging, kCommitFile), kMaxCommitBytes);
    std::vector<std::string> names;
    if (!list.exists || list.error != 0) return names;
    std::size_t start = 0;
    while (start < list.bytes.size()) {
        std::size_t end = list.bytes.find('\n', start);
        if (end == std::string::npos) end = list.bytes.size();
        if (const std::string name = list.bytes.substr(start, end - start); IsSetFileName(name)) names.push_back(name);
        start = end + 1;
    }
    return names;
}

// With the folder locked: finishes a committed staging folder no writer holds, removes
// an uncommitted one.
std::vector<std::string> SettleLocked(const std::string& folder) {
    std::vector<std::string> settled;
    DIR* listing = opendir(folder.c_str());
    if (!listing) return settled;
    std::vector<std::string> candidates;
    while (const dirent* entry = readdir(listing))
        if (IsStagingFolderName(entry->d_name)) candidates.push_back(entry->d_name);
    closedir(listing);
    for (const std::string& name : candidates) {
        const std::string staging = Join(folder, name);
        const int fd = open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            bool moved = false;
            for (const std::string& file : CommittedNames(staging)) {
                if (IsRegularFile(Join(staging, file)) && !IsFolder(Join(folder, file)))
                    moved |= std::rename(Join(staging, file).c_str(), Join(folder, file).c_str()) == 0;
            }
            if (moved) SyncPath(folder);
            std::error_code ignored;
            std::filesystem::remove_all(staging, ignored);
            settled.push_back(name);
        }
        close(fd);
    }
    return settled;
}

}  // namespace

bool IsStagingFolderName(const std::string& fileName) {
    if (fileName.size() != kStagingMark.size() + kStagingLetters || !fileName.starts_with(kStagingMark)) return false;
    for (std::size_t i = kStagingMark.size(); i < fileName.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(fileName[i]))) return false;
    return true;
}

std::vector<std::string> SettleInterruptedSets(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};
    std::vector<std::string> settled;
    {
        const FolderLock lock(fd);
        settled = SettleLocked(folder);
    }
    close(fd);
    return settled;
}

FileSetWriter::FileSetWriter(std::string folder) : folder_(std::move(folder)) {
    std::error_code made;
    std::filesystem::create_directories(folder_, made);
    if (made) {
        Fail(made.value(), "cannot make the folder " + folder_ + ": " + made.message());
        return;
    }
    folderFd_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) {
        Fail(errno, "cannot open the folder " + folder_ + ": " + std::strerror(errno));
        return;
    }
    const FolderLock lock(folderFd_);
    SettleLocked(folder_);
    std::string staging = Join(folder_, std::string(kStagingMark) + std::string(kStagingLetters, 'X'));
    if (!mkdtemp(staging.data())) {
        Fail(errno, "cannot write into the folder " + folder_ + ": " + std::strerror(errno));
        return;
    }
    staging_ = staging;
    // Locked before the folder is let go, so no other writer's settling takes it.
    stagingFd_ = open(staging_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (stagingFd_ >= 0) flock(stagingFd_, LOCK_EX | LOCK_NB);
}

FileSetWriter::~FileSetWriter() {
    if (!staging_.empty() && state_ != State::kCommitting) {
        std::error_code ignored;
        std::filesystem::remove_all(staging_, ignored);
    }
    if (stagingFd_ >= 0) close(stagingFd_);
    if (folderFd_ >= 0) close(folderFd_);
}

int FileSetWriter::Fail(int error, const std::string& problem) {
    if (error_ == 0) {
        error_ = error;
        problem_ = problem;
    }
    return error_;
}

std::string FileSetWriter::StagedPath(const std::string& name) {
    if (!IsSetFileName(name)) Fail(EINVAL, "\"" + name + "\" cannot be a file of the set");
    if (error_ != 0) return std::string();
    bool known = false;
    for (const std::string& written : names_) known |= written == name;
    if (!known) names_.push_back(name);
    return Join(staging_, name);
}

int FileSetWriter::Commit() {
    if (error_ != 0 || state_ != State::kStaging) return error_ != 0 ? error_ : EINVAL;
    const FolderLock lock(folderFd_);
    // A set that began beside this one and was killed while moving its files is finished
    // first, so its files never land over this newer set later.
    SettleLocked(folder_);
    for (const std::string& name : names_) {
        if (!IsRegularFile(Join(staging_, name))) return Fail(ENOENT, Join(folder_, name) + " was not written");
        if (IsFolder(Join(folder_, name)))
            return Fail(EISDIR, "cannot write " + Join(folder_, name) + ": a folder of that name is in the way");
        if (const int error = SyncPath(Join(staging_, name)); error != 0)
            return Fail(error, "cannot write " + Join(folder_, name) + ": " + std::strerror(error));
    }
    std::string list;
    for (const std::string& name : names_) list += name + "\n";
    if (const int error = ReplaceFileAtomically(Join(staging_, kCommitFile), list); error != 0)
        return Fail(error, "cannot write into the folder " + folder_ + ": " + std::strerror(error));
    state_ = State::kCommitting;
    for (const std::string& name : names_) {
        if (std::rename(Join(staging_, name).c_str(), Join(folder_, name).c_str()) != 0) {
            const int error = errno;
            return Fail(error, "cannot write " + Join(folder_, name) + ": " + std::strerror(error) +
                                   " (the rest of the set is put in place by the next one written there)");
        }
    }
    SyncPath(folder_);
    std::error_code ignored;
    std::filesystem::remove_all(staging_, ignored);
    state_ = State::kCommitted;
    return 0;
}

}  // namespace pv::win32
