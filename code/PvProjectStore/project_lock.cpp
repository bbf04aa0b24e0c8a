#include "project_lock.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

#include "win32/file_io.h"
#include "win32/paths.h"
#include "win32/process.h"
#include "win32/system_info.h"

namespace pv::project {

namespace {

// A lock file is a few short lines; anything larger is not one.
constexpr std::size_t kLockFileLimit = 4 * pv::win32::kKiB;
// Takes after a lock that vanished or was replaced meanwhile, before giving up.
constexpr int kAttempts = 3;

struct Holder {
    DWORD process = 0;
    std::string user;
    std::string host;
    std::string time;
};

std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[40] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %z", &local);
    return text;
}

// A value holds no line break, so one cannot add a line of its own.
std::string OneLine(std::string value) {
    for (char& c : value)
        if (c == '\n' || c == '\r') c = ' ';
    return value;
}

std::string Describe(const Holder& holder) {
    return "process=" + std::to_string(holder.process) + "\nuser=" + OneLine(holder.user) +
           "\nhost=" + OneLine(holder.host) + "\ntime=" + OneLine(holder.time) + "\n";
}

// The holder a lock file names; false when it names no process and host.
bool Parse(const std::string& bytes, Holder& holder) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "process") {
            if (value.empty() || value.size() > 10 || value.find_first_not_of("0123456789") != std::string::npos)
                return false;
            const unsigned long long id = std::stoull(value);
            if (id == 0 || id > 0xFFFFFFFFull) return false;
            holder.process = static_cast<DWORD>(id);
        } else if (key == "user") {
            holder.user = value;
        } else if (key == "host") {
            holder.host = value;
        } else if (key == "time") {
            holder.time = value;
        }
    }
    return holder.process != 0 && !holder.host.empty();
}

// A process of this computer that has ended (or one of this process's own id, which
// holds no lock of that name) no longer holds the project.
bool IsStale(const Holder& holder) {
    if (holder.host != pv::win32::ComputerName()) return false;
    return holder.process == GetCurrentProcessId() || !pv::process::IsRunning(holder.process);
}

// Removes the stale lock file whose bytes were read as `seen`. It is first renamed
// aside, so that a lock another program put there meanwhile is told apart and put
// back (unless yet another took its place) rather than removed. False when the file
// was no longer the stale one.
bool RemoveStale(const std::string& file, const std::string& seen) {
    const std::string aside = file + ".stale." + std::to_string(GetCurrentProcessId());
    if (std::rename(file.c_str(), aside.c_str()) != 0) return false;
    const pv::win32::FileContents moved = pv::win32::ReadWholeFile(aside, kLockFileLimit);
    const bool stale = moved.exists && moved.error == 0 && moved.bytes == seen;
    if (!stale) link(aside.c_str(), file.c_str());
    unlink(aside.c_str());
    return stale;
}

// A lock of another project file of the same folder ("<file>.lock" beside that file)
// that a running program holds: that project's drawing, attribute store, results ...
// are this one's files too. `own` is this project's lock file. A lock that names
// nobody, or a stale one, keeps nothing from anyone here: its own project's next open
// deals with it.
bool FindFolderHolder(const std::string& own, std::string& lock, Holder& holder) {
    namespace fs = std::filesystem;
    const fs::path ownPath(own);
    std::error_code error;
    for (fs::directory_iterator at(ownPath.parent_path(), error), end; !error && at != end; at.increment(error)) {
        const fs::path& path = at->path();
        if (path.extension() != ".lock" || path == ownPath) continue;
        std::error_code kindError;
        if (!fs::is_regular_file(path.parent_path() / path.stem(), kindError)) continue;
        const pv::win32::FileContents found = pv::win32::ReadWholeFile(path.string(), kLockFileLimit);
        Holder named;
        if (!found.exists || found.error != 0 || !Parse(found.bytes, named) || IsStale(named)) continue;
        lock = path.string();
        holder = named;
        return true;
    }
    return false;
}

ProjectLockNote Note(ProjectLockNote::Kind kind, const std::string& file, const Holder& holder = {},
                     const std::string& reason = {}) {
    ProjectLockNote note;
    note.kind = kind;
    note.file = file.c_str();
    note.process = holder.process;
    note.user = holder.user.c_str();
    note.host = holder.host.c_str();
    note.time = holder.time.c_str();
    note.reason = reason.c_str();
    return note;
}

}  // namespace

ProjectLock::ProjectLock(ProjectLock&& other) noexcept
    : file_(std::exchange(other.file_, {})),
      content_(std::exchange(other.content_, {})),
      owner_(std::exchange(other.owner_, 0)) {}

ProjectLock& ProjectLock::operator=(ProjectLock&& other) noexcept {
    if (this != &other) {
        Release();
        file_ = std::exchange(other.file_, {});
        content_ = std::exchange(other.content_, {});
        owner_ = std::exchange(other.owner_, 0);
    }
    return *this;
}

std::string ProjectLock::FileOf(const CString& projectPath) {
    // One project, one lock, however its path is spelled (a link to its folder, "..").
    const std::string native = pv::path::ToNative(projectPath.view());
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(native, error);
    return (error ? native : canonical.string()) + ".lock";
}

bool ProjectLock::IsHeld() const { return !file_.empty() && owner_ == GetCurrentProcessId(); }

bool ProjectLock::Holds(const CString& projectPath) const { return IsHeld() && file_ == FileOf(projectPath); }

ProjectLockNote ProjectLock::Take(const CString& projectPath) {
    Release();
    const std::string file = FileOf(projectPath);
    const Holder self{GetCurrentProcessId(), pv::win32::UserName(), pv::win32::ComputerName(), Now()};
    const std::string content = Describe(self);
    bool tookOver = false;
    Holder previous;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const pv::win32::FileContents found = pv::win32::ReadWholeFile(file, kLockFileLimit);
        if (found.exists) {
            Holder holder;
            if (found.error != 0) return Note(ProjectLockNote::kUnreadable, file, {}, found.Problem());
            if (!Parse(found.bytes, holder))
                return Note(ProjectLockNote::kUnreadable, file, {}, "it names no process and computer");
            if (!IsStale(holder)) return Note(ProjectLockNote::kHeld, file, holder);
            if (RemoveStale(file, found.bytes)) {
                tookOver = true;
                previous = holder;
            }
            continue;
        }
        const int error = pv::win32::CreateFileAtomically(file, content);
        if (error == EEXIST) continue;  // another program took it first: see whose it is
        if (error != 0) return Note(ProjectLockNote::kNotMade, file, {}, std::strerror(error));
        file_ = file;
        content_ = content;
        owner_ = self.process;
        // Looked for only once this lock is there: of two programs taking the locks of
        // two projects of one folder at once, the later always finds the earlier.
        std::string folderLock;
        Holder folderHolder;
        if (FindFolderHolder(file, folderLock, folderHolder)) {
            Release();
            return Note(ProjectLockNote::kFolderHeld, folderLock, folderHolder);
        }
        return tookOver ? Note(ProjectLockNote::kTakenOver, file, previous) : Note(ProjectLockNote::kNone, file);
    }
    // Others keep taking and dropping it: whoever holds it now is named.
    Holder holder;
    const pv::win32::FileContents found = pv::win32::ReadWholeFile(file, kLockFileLimit);
    if (found.exists && found.error == 0 && Parse(found.bytes, holder))
        return Note(ProjectLockNote::kHeld, file, holder);
    return Note(ProjectLockNote::kUnreadable, file, {}, "it changed while it was read");
}

void ProjectLock::Release() {
    if (!IsHeld()) {
        file_.clear();
        content_.clear();
        return;
    }
    // A lock someone removed by hand and another program took since stays that program's.
    const pv::win32::FileContents found = pv::win32::ReadWholeFile(file_, kLockFileLimit);
    if (found.exists && found.error == 0 && found.bytes == content_) unlink(file_.c_str());
    file_.clear();
    content_.clear();
}

}  // namespace pv::project
