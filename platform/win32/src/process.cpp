/*
 * Runs child processes behind Windows process handles. Spawn starts a program and registers a
 * ChildProcess, which the later calls look up by its handle; Ended collects the child's exit and
 * stores its code, and waiting, terminating and reading the exit code all go through it. Closing
 * the handle of a child not yet collected moves its pid to an orphan list, which is swept at each
 * spawn and each new orphan so that ended children do not pile up as zombies.
 */
#include "win32/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "kernel_objects.h"
#include "win32/error.h"

extern char** environ;

namespace {

// Children whose handles were closed while they ran. Never destroyed: handles still
// open when the program exits are closed by the handle table's own destruction.
struct Orphans {
    std::mutex mutex;
    std::vector<pid_t> pids;
};
Orphans& TheOrphans() {
    static auto* orphans = new Orphans;
    return *orphans;
}

// Collects the orphans that have ended. No thread waits for them: it would outlive
// the handle table when the program exits with a child still running.
void CollectOrphans() {
    Orphans& orphans = TheOrphans();
    std::lock_guard lock(orphans.mutex);
    // waitpid gives 0 only for a child that is still running. A collected pid and an error such as
    // ECHILD both drop the entry, as neither leaves anything to wait for.
    std::erase_if(orphans.pids, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void Orphan(pid_t pid) {
    {
        // The inner scope releases the mutex before CollectOrphans locks it again; std::mutex is
        // not recursive, so holding it across the call would deadlock.
        Orphans& orphans = TheOrphans();
        std::lock_guard lock(orphans.mutex);
        orphans.pids.push_back(pid);
    }
    CollectOrphans();
}

DWORD ExitCodeOf(int status) {
    if (WIFEXITED(status)) return static_cast<DWORD>(WEXITSTATUS(status));
    // Follows the shell's convention: a child killed by signal 9 gives 137.
    if (WIFSIGNALED(status)) return static_cast<DWORD>(128 + WTERMSIG(status));
    return 0;
}

// Carries the duty to collect one child. An empty exitCode means that this has not happened yet;
// once it is set, the system may reuse the pid, so it must no longer be waited for or signalled.
struct ChildProcess : pv::win32::KernelObject {
    explicit ChildProcess(pid_t id) : pid(id) {}
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // A child still running when its handle goes is collected once it has ended.
    ~ChildProcess() override {
        if (!exitCode) Orphan(pid);
    }

    // Whether the child has ended, collecting its exit when it has.
    bool Ended(bool wait) {
        if (exitCode) return true;
        int status = 0;
        pid_t result;
        // An interrupted wait (EINTR) says nothing about the child and is repeated. Without
        // waiting, a result of 0 means that it is still running.
        while ((result = waitpid(pid, &status, wait ? 0 : WNOHANG)) < 0 && errno == EINTR) {}
        if (result == 0) return false;
        // ECHILD: collected elsewhere, so it has ended all the same.
        exitCode = result == pid ? ExitCodeOf(status) : 0;
        return true;
    }

    pid_t pid;
    std::optional<DWORD> exitCode;
};

ChildProcess* FindChild(HANDLE handle) {
    // A handle of another kind fails the cast in Find and is refused like an unknown one.
    auto* child = pv::win32::Find<ChildProcess>(handle);
    if (!child) SetLastError(ERROR_INVALID_HANDLE);
    return child;
}

// "NAME=value\0NAME=value\0\0" -> the strings of an envp array.
std::vector<std::string> EnvironmentStrings(const char* block) {
    std::vector<std::string> strings;
    // Each step passes the string and its NUL, so "A=1" moves the entry on by 4; an empty string
    // ends the block.
    for (const char* entry = block; *entry; entry += strings.back().size() + 1) strings.emplace_back(entry);
    return strings;
}

// The pointers lead into the strings themselves, so the vector must not grow or go away while they
// are in use. The closing null marks the end, as argv and envp need.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

BOOL Spawn(std::string_view windowsProgram, const std::vector<std::string>& arguments, const char* environment,
           const char* folder, LPPROCESS_INFORMATION info) {
    CollectOrphans();
    std::vector<std::string> argv{pv::process::ProgramFile(windowsProgram)};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envStrings;
    if (environment) envStrings = EnvironmentStrings(environment);
    auto argPointers = Pointers(argv);
    auto envPointers = Pointers(envStrings);

    // The program starts with default signal handling and nothing blocked, as a
    // freshly started Windows program knows none of its parent's settings.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // The mask and the default signals set above take effect only through these flags.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The folder changes in the child alone, before its program is executed; this process keeps
    // its own.
    if (folder) posix_spawn_file_actions_addchdir_np(&actions, folder);

    // A bare name is looked up on PATH; one with a slash is taken as a path.
    const bool searchPath = argv.front().find('/') == std::string::npos;
    pid_t pid = 0;
    // A given block replaces the whole environment; without one the child inherits this program's.
    char** envp = environment ? envPointers.data() : environ;
    const int error = searchPath
                          ? posix_spawnp(&pid, argv.front().c_str(), &actions, &attributes, argPointers.data(), envp)
                          : posix_spawn(&pid, argv.front().c_str(), &actions, &attributes, argPointers.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // posix_spawn returns the error number rather than leaving it in errno.
    if (error != 0) {
        SetLastError(pv::win32::ErrorFromErrno(error));
        return FALSE;
    }
    *info = PROCESS_INFORMATION{};
    // The object takes over the pid here. Only the process handle and id are filled in; the thread
    // fields stay zero.
    info->hProcess = pv::win32::RegisterObject(std::make_unique<ChildProcess>(pid));
    info->dwProcessId = static_cast<DWORD>(pid);
    return TRUE;
}

}  // namespace

BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL,
                    DWORD, LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFOA,
                    LPPROCESS_INFORMATION processInformation) {
    // The first word of a command line names the program. With an application name given that word
    // is dropped, since Spawn puts the program in argv[0] itself; otherwise it becomes the
    // program, so "tool a b" runs tool with a and b.
    auto arguments = pv::process::SplitCommandLine(commandLine ? commandLine : "");
    std::string program;
    if (applicationName && *applicationName) {
        program = applicationName;
        if (!arguments.empty()) arguments.erase(arguments.begin());
    } else if (!arguments.empty()) {
        program = arguments.front();
        arguments.erase(arguments.begin());
    }
    if (program.empty() || !processInformation) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return Spawn(program, arguments, static_cast<const char*>(environment), currentDirectory, processInformation);
}

BOOL TerminateProcess(HANDLE process, UINT exitCode) {
    auto* child = FindChild(process);
    if (!child) return FALSE;
    // Asked before the kill because the pid of a collected child may already belong to another
    // process.
    if (child->Ended(false)) {
        SetLastError(ERROR_ACCESS_DENIED);  // as Windows answers for an ended process
        return FALSE;
    }
    kill(child->pid, SIGKILL);
    // Waits until the child is gone and collects it. This normally stores 137 (128 + 9), which the
    // next line replaces with the code the caller asked for.
    child->Ended(true);
    child->exitCode = exitCode;
    return TRUE;
}

// A running child reads as STILL_ACTIVE. When it has ended, the check collects it and keeps the
// code, so later calls give the same answer.
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode) {
    auto* child = FindChild(process);
    if (!child || !exitCode) return FALSE;
    *exitCode = child->Ended(false) ? *child->exitCode : STILL_ACTIVE;
    return TRUE;
}

DWORD GetProcessId(HANDLE process) {
    auto* child = FindChild(process);
    return child ? static_cast<DWORD>(child->pid) : 0;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    auto* child = FindChild(handle);
    if (!child) return WAIT_FAILED;
    if (milliseconds == INFINITE) {
        child->Ended(true);
        return WAIT_OBJECT_0;
    }
    // waitpid has no timeout, so the child is polled every 5 ms against a clock that changes of
    // the system time do not move. The child is checked before the deadline, so zero milliseconds
    // is a plain test that never sleeps.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!child->Ended(false)) {
        if (std::chrono::steady_clock::now() >= deadline) return WAIT_TIMEOUT;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WAIT_OBJECT_0;
}

namespace pv::process {

// The null environment and folder let the child inherit both from this program. The arguments
// reach it as given, without the splitting that CreateProcessA does.
BOOL Start(std::string_view windowsProgram, const std::vector<std::string>& arguments,
           LPPROCESS_INFORMATION processInformation) {
    return Spawn(windowsProgram, arguments, nullptr, nullptr, processInformation);
}

}  // namespace pv::process
