/*
 * Lists the processes found under /proc through the Win32 snapshot calls, and tells whether a
 * single process id is alive. Creating a snapshot reads the process folders once into a vector
 * held by a registered kernel object. Process32First and Process32Next then copy entries out of
 * that vector, so processes that start or end later do not change the walk. Both go through
 * Deliver, which keeps the position in the snapshot itself. IsRunning uses no snapshot and asks
 * the system afresh on each call.
 */
#include <dirent.h>
#include <signal.h>

#include <cctype>
#include <cerrno>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "buffer_copy.h"
#include "kernel_objects.h"
#include "win32/error.h"
#include "win32/process.h"

namespace {

struct ProcessSnapshot : pv::win32::KernelObject {
    std::vector<PROCESSENTRY32> entries;
    std::size_t next = 0;
};

bool IsNumber(const char* name) {
    if (!*name) return false;
    for (; *name; ++name)
        if (!std::isdigit(static_cast<unsigned char>(*name))) return false;
    return true;
}

// One process from /proc/<pid>/stat: "pid (name) state ppid ... threads ...".
// Ended processes not yet collected by their parent ("Z", "X") are not listed.
bool ReadEntry(const std::string& pid, PROCESSENTRY32& entry) {
    std::ifstream file("/proc/" + pid + "/stat");
    std::string stat;
    if (!std::getline(file, stat)) return false;  // ended while the folder was read
    // The name may itself hold spaces and parentheses, so it ends at the last ')': in "7 (a) b) S
    // 1" it is "a) b".
    const auto open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    std::istringstream rest(stat.substr(close + 1));
    char state = 0;
    long parent = 0;
    rest >> state >> parent;
    if (state == 'Z' || state == 'X') return false;
    std::string field;
    // Fields 5 to 19 of the line are passed over; field 20 is the thread count.
    for (int skip = 0; skip < 15 && rest >> field; ++skip) {}
    long threads = 0;
    rest >> threads;

    entry = PROCESSENTRY32{};
    entry.dwSize = sizeof(PROCESSENTRY32);
    entry.th32ProcessID = static_cast<DWORD>(std::stoul(pid));
    entry.th32ParentProcessID = static_cast<DWORD>(parent);
    entry.cntThreads = static_cast<DWORD>(threads);
    pv::win32::CopyToBuffer(stat.substr(open + 1, close - open - 1), entry.szExeFile, sizeof entry.szExeFile);
    return true;
}

BOOL Deliver(HANDLE snapshot, LPPROCESSENTRY32 entry, bool fromStart) {
    auto* walk = pv::win32::Find<ProcessSnapshot>(snapshot);
    if (!walk || !entry) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // The caller sets dwSize before the first call. Stored entries carry the same size, so a
    // filled entry can go straight back into Process32Next.
    if (entry->dwSize != sizeof(PROCESSENTRY32)) {
        SetLastError(ERROR_BAD_LENGTH);
        return FALSE;
    }
    if (fromStart) walk->next = 0;
    if (walk->next >= walk->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *entry = walk->entries[walk->next++];
    return TRUE;
}

}  // namespace

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD) {
    if ((flags & TH32CS_SNAPPROCESS) == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    auto snapshot = std::make_unique<ProcessSnapshot>();
    std::unique_ptr<DIR, int (*)(DIR*)> proc(opendir("/proc"), closedir);
    if (!proc) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    while (const dirent* item = readdir(proc.get())) {
        PROCESSENTRY32 entry;
        if (IsNumber(item->d_name) && ReadEntry(item->d_name, entry)) snapshot->entries.push_back(entry);
    }
    return pv::win32::RegisterObject(std::move(snapshot));
}

BOOL Process32First(HANDLE snapshot, LPPROCESSENTRY32 entry) { return Deliver(snapshot, entry, true); }

BOOL Process32Next(HANDLE snapshot, LPPROCESSENTRY32 entry) { return Deliver(snapshot, entry, false); }

namespace pv::process {

bool IsRunning(DWORD processId) {
    // kill treats 0 and negative ids as process groups, and an id above the pid_t range could turn
    // negative in the cast below.
    if (processId == 0 || processId > static_cast<DWORD>(std::numeric_limits<pid_t>::max())) return false;
    // A process of another user answers too (EPERM), even where /proc hides it.
    if (kill(static_cast<pid_t>(processId), 0) != 0 && errno != EPERM) return false;
    // It exists, but may have ended and wait for its parent to collect it.
    std::ifstream file("/proc/" + std::to_string(processId) + "/stat");
    std::string stat;
    if (!std::getline(file, stat)) return true;
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 2 >= stat.size()) return true;
    // One space separates ')' from the state: in "7 (sh) S 1" they stand at offsets 5 and 7.
    const char state = stat[close + 2];
    return state != 'Z' && state != 'X';
}

}  // namespace pv::process
