/*
 * Checks command lines and process control in the Win32 manner on top of Linux processes. The
 * first tests split and join command lines and map program names to files; the later ones start
 * the program named by PV_ARGUMENT_ECHO, which writes its working folder and its arguments, one to
 * a line, to the file named in PV_ARGUMENT_ECHO_FILE. With PV_ARGUMENT_ECHO_EXIT set it ends with
 * that code. Listed and EchoOf look at a started process from outside, through the process list
 * and through the file it wrote. Process handles are closed by the tests that open them.
 */
#include "win32/process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "temp_dir.h"
#include "win32/error.h"

namespace {

using pv::test::TempDir;
using Arguments = std::vector<std::string>;

TEST(CommandLine, SplitsByTheWindowsRules) {
    const struct {
        const char* line;
        Arguments arguments;
    } cases[] = {
        {"", {}},
        {"  \t ", {}},
        {"prog", {"prog"}},
        {"  prog  a\tb  ", {"prog", "a", "b"}},
        // The program token: quotes group, backslashes stay.
        {R"("C:\Program Files\sys16\SheetViewer.exe" x)", {R"(C:\Program Files\sys16\SheetViewer.exe)", "x"}},
        {R"(D:\a\"b c"\d.exe)", {R"(D:\a\b c\d.exe)"}},
        {R"(p "D:\my work\p1.pvs")", {"p", R"(D:\my work\p1.pvs)"}},
        {R"(p a"b c"d)", {"p", "ab cd"}},
        {R"(p "")", {"p", ""}},
        {R"(p \\\"x)", {"p", R"(\"x)"}},  // 2n+1 backslashes: n and a literal quote
        {R"(p \\"x y")", {"p", R"(\x y)"}},  // 2n backslashes: n and the quote opens
        {R"(p a\\b\ c)", {"p", R"(a\\b\)", "c"}},
        {R"(p "a""b" c)", {"p", R"(a"b)", "c"}},  // "" inside quotes is a quote
        {R"(p "D:\folder\" x)", {"p", R"(D:\folder" x)"}},
        {R"(p "unclosed x)", {"p", "unclosed x"}},
    };
    // The first token follows other rules than the rest: in the program name a backslash never
    // escapes a quote, so D:\a\"b c"\d.exe becomes D:\a\b c\d.exe, while among the arguments a\"b
    // would hold a literal quote.
    for (const auto& c : cases) EXPECT_EQ(pv::process::SplitCommandLine(c.line), c.arguments) << c.line;
}

// A joined line reads back as the very program and arguments, whatever their characters.
TEST(CommandLine, JoinedLinesReadBackExactly) {
    // These are the inputs that break careless quoting: no arguments at all, an empty one,
    // trailing backslashes, quotes next to backslashes, and characters that a shell would expand.
    const Arguments arguments[] = {
        {},
        {""},
        {"plain", "two words", "\ttab"},
        {R"(D:\my work\p1.pvs)", R"(D:\folder\)", R"(D:\folder\\)", R"(\\server\share)"},
        {R"(a"b)", R"(")", R"("")", R"(\")", R"(\\"x\)", R"(" --out "elsewhere)"},
        {"100% $(touch pwned) `id` ${HOME} %PATH% ; & | < > *", "工程 一"},
    };
    for (const char* program : {"viewer", R"(C:\Program Files\sys16\SheetViewer.exe)", "/opt/a b/$(x) 100%/viewer"}) {
        for (const Arguments& rest : arguments) {
            const std::string line = pv::process::JoinCommandLine(program, rest);
            // Splitting must give back the program as the first element and then each argument
            // unchanged, empty ones included.
            Arguments expected{program};
            expected.insert(expected.end(), rest.begin(), rest.end());
            EXPECT_EQ(pv::process::SplitCommandLine(line), expected) << line;
        }
    }
    // A plain program stays bare and each argument is quoted, as the suite's lines always were.
    EXPECT_EQ(pv::process::JoinCommandLine(R"(D:\pv\sys16\SheetViewer.exe)", {R"(D:\my work\p1.pvs)"}),
              R"(D:\pv\sys16\SheetViewer.exe "D:\my work\p1.pvs")");
    // The inner quote gets a backslash, and the final backslash is doubled. Left single, it would
    // escape the closing quote and the argument would run on.
    EXPECT_EQ(pv::process::JoinCommandLine("p", {R"(a"b\)"}), R"(p "a\"b\\")");
}

TEST(CommandLine, MapsWindowsProgramNamesToFiles) {
    const struct {
        const char* windowsName;
        const char* file;
    } cases[] = {
        {R"(D:\pv\sys16\SheetViewer.exe)", "D:/pv/sys16/SheetViewer"},
        {"/opt/pv/sys16/SheetViewer.EXE", "/opt/pv/sys16/SheetViewer"},
        {"viewer.exe", "viewer"},
        {"tool.sh", "tool.sh"},
        {".exe", ".exe"},
        {"/bin/true", "/bin/true"},
    };
    // An ".exe" in any case is dropped and backslashes are turned, but a name that is nothing
    // except ".exe" stays, as dropping it would leave no name.
    for (const auto& c : cases) EXPECT_EQ(pv::process::ProgramFile(c.windowsName), c.file) << c.windowsName;
}

// A program whose file carries the ".exe" itself (a set-up program on a medium) is that file.
TEST(CommandLine, KeepsTheNameOfAFileThatHasIt) {
    TempDir dir;
    const std::string setup = dir.Write("my setup.exe", "");
    EXPECT_EQ(pv::process::ProgramFile(setup), setup);
    // No file "other.exe" exists in the folder, so the extension is dropped here, whereas the
    // existing "my setup.exe" keeps it.
    EXPECT_EQ(pv::process::ProgramFile(dir.File("other.exe")), dir.File("other"));
}

// Takes a snapshot of the process list and walks it until the id turns up. Every call takes a
// fresh snapshot, so two calls can show a process before and after it ended.
bool Listed(DWORD processId) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    EXPECT_NE(snapshot, INVALID_HANDLE_VALUE);
    PROCESSENTRY32 entry{};
    // The caller has to fill in the structure size before Process32First, which checks it.
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32First(snapshot, &entry); more && !found; more = Process32Next(snapshot, &entry))
        found = entry.th32ProcessID == processId;
    EXPECT_TRUE(CloseHandle(snapshot));
    return found;
}

// The program under a Windows name inside the folder: "<folder>\sys16\SheetViewer.exe".
std::string InstallAsViewer(const TempDir& dir) {
    std::filesystem::create_directories(dir.path() / "sys16");
    std::filesystem::copy_file(PV_ARGUMENT_ECHO, dir.path() / "sys16" / "SheetViewer");
    // The installed file has no extension while the name returned carries ".exe" and backslashes,
    // so starting it also goes through the mapping of program names.
    return dir.path().string() + R"(\sys16\SheetViewer.exe)";
}

// What the started program wrote; empty when it ended without writing.
std::string EchoOf(HANDLE process, const std::string& file) {
    DWORD code = STILL_ACTIVE;
    // Polls every 5 ms until the file appears. A program that ended, or a handle that cannot be
    // queried, stops the wait too, so a failed start does not hang the test.
    while (!std::filesystem::exists(file) && GetExitCodeProcess(process, &code) && code == STILL_ACTIVE)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return TempDir::Read(file);
}

TEST(Process, StartsListsAndTerminatesAProgram) {
    TempDir dir;
    const std::string echo = dir.File("echo.txt");
    // The environment argument of CreateProcessA is null below, so the child inherits this
    // process's variables; this one must be set before the start and is not needed after it.
    setenv("PV_ARGUMENT_ECHO_FILE", echo.c_str(), 1);
    // The line is a mutable string because CreateProcessA takes a writable buffer, hence
    // line.data() and not c_str().
    std::string line = InstallAsViewer(dir) + R"( "D:\my work\p 1.pvs")";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, nullptr,
                               &startup, &info));
    unsetenv("PV_ARGUMENT_ECHO_FILE");
    // No thread handle is given out, so only hProcess has to be closed.
    EXPECT_EQ(info.hThread, nullptr);
    // The quoted argument arrives as one line with its space and backslashes intact, after the
    // folder the child was started in.
    EXPECT_EQ(EchoOf(info.hProcess, echo), std::filesystem::current_path().string() + "\nD:\\my work\\p 1.pvs\n");
    EXPECT_TRUE(Listed(info.dwProcessId));
    // Starting from 0 makes sure that STILL_ACTIVE really comes from the call.
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    EXPECT_EQ(code, STILL_ACTIVE);

    ASSERT_TRUE(TerminateProcess(info.hProcess, 0));
    // Once TerminateProcess returns the process is already out of the list, yet the open handle
    // still gives the exit code, which is the one passed to TerminateProcess.
    EXPECT_FALSE(Listed(info.dwProcessId));
    ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(CloseHandle(info.hProcess));
    // A closed handle is no longer valid, so closing it again or terminating through it fails
    // instead of reaching some other process.
    EXPECT_FALSE(CloseHandle(info.hProcess));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(TerminateProcess(info.hProcess, 0));
}

TEST(Process, AProgramThatEndedLeavesTheListAndKeepsItsExitCode) {
    TempDir dir;
    const std::string echo = dir.File("echo.txt");
    // An environment block is a run of "NAME=value" strings, each closed by a null, with one more
    // null to end the block. The nulls are added as single characters, since a string literal
    // would be cut at the first one.
    std::string environment = "PV_ARGUMENT_ECHO_EXIT=3";
    environment += '\0';
    environment += "PV_ARGUMENT_ECHO_FILE=" + echo;
    environment += '\0';
    environment += '\0';
    std::string line = std::string(PV_ARGUMENT_ECHO) + " one";
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, environment.data(), dir.path().c_str(),
                               nullptr, &info));
    EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
    // The folder written is the one passed to CreateProcessA, not the test's own.
    EXPECT_EQ(TempDir::Read(echo), dir.path().string() + "\none\n");
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    EXPECT_EQ(code, 3u);
    // The process has left the list before its handle is closed, and the handle still keeps exit
    // code 3. Terminating it now is refused with ACCESS_DENIED, which differs from the
    // INVALID_HANDLE of a closed handle.
    EXPECT_FALSE(Listed(info.dwProcessId));
    EXPECT_FALSE(TerminateProcess(info.hProcess, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(CloseHandle(info.hProcess));
}

// Running is what the process list shows: a child that ended is gone before its parent
// collects it, and so is one collected.
TEST(Process, IsRunningWhileTheProcessRuns) {
    EXPECT_TRUE(pv::process::IsRunning(static_cast<DWORD>(getpid())));
    EXPECT_FALSE(pv::process::IsRunning(0));
    const pid_t child = fork();
    if (child == 0) {
        pause();
        _exit(0);
    }
    EXPECT_TRUE(pv::process::IsRunning(static_cast<DWORD>(child)));
    kill(child, SIGKILL);
    siginfo_t ended{};
    // WNOWAIT waits until the child has ended but leaves it uncollected, so the next check meets a
    // process that has ended and still holds its id. The waitpid after it collects the child for
    // the last check.
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT), 0);
    EXPECT_FALSE(pv::process::IsRunning(static_cast<DWORD>(child)));
    waitpid(child, nullptr, 0);
    EXPECT_FALSE(pv::process::IsRunning(static_cast<DWORD>(child)));
}

TEST(Process, RefusesAMissingProgramAndAnEmptyLine) {
    TempDir dir;
    const struct {
        std::string line;
        DWORD error;
    } cases[] = {
        {dir.path().string() + R"(\sys16\SheetViewer.exe "D:\p1.pvs")", ERROR_FILE_NOT_FOUND},
        {"no-such-program-anywhere", ERROR_FILE_NOT_FOUND},
        {"   ", ERROR_INVALID_PARAMETER},
    };
    // Each case is copied, as the line has to be writable and the table is const.
    for (auto c : cases) {
        PROCESS_INFORMATION info{};
        EXPECT_FALSE(
            CreateProcessA(nullptr, c.line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info))
            << c.line;
        EXPECT_EQ(GetLastError(), c.error) << c.line;
        // A failed start must leave info as it was, so there is no handle to close.
        EXPECT_EQ(info.hProcess, nullptr);
    }
}

TEST(Process, StartTakesTheArgumentsAsTheyAre) {
    TempDir dir;
    const std::string echo = dir.File("echo.txt");
    setenv("PV_ARGUMENT_ECHO_FILE", echo.c_str(), 1);
    // An exit code makes the program end by itself; without it the wait below, which has no limit,
    // would not return.
    setenv("PV_ARGUMENT_ECHO_EXIT", "0", 1);
    PROCESS_INFORMATION info{};
    const BOOL started = pv::process::Start(InstallAsViewer(dir), {R"(a "quoted" \arg)", ""}, &info);
    // The variables are removed before the ASSERT, which leaves the test on failure, so they
    // cannot leak into later tests.
    unsetenv("PV_ARGUMENT_ECHO_FILE");
    unsetenv("PV_ARGUMENT_ECHO_EXIT");
    ASSERT_TRUE(started);
    EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
    // The empty argument shows up as an empty line of its own, which is why the text ends in two
    // line breaks.
    EXPECT_EQ(TempDir::Read(echo), std::filesystem::current_path().string() + "\na \"quoted\" \\arg\n\n");
    EXPECT_TRUE(CloseHandle(info.hProcess));
}

// A program whose handle went while it ran leaves no ended process behind.
TEST(Process, AChildLeftRunningIsCollectedOnceItHasEnded) {
    std::string line = PV_ARGUMENT_ECHO;
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info));
    // The id has to be read while the handle is still open; from here on it is the only way to
    // reach the child.
    const auto pid = static_cast<pid_t>(GetProcessId(info.hProcess));
    ASSERT_TRUE(CloseHandle(info.hProcess));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    siginfo_t ended{};
    // WNOWAIT again leaves the ended child uncollected, so that collecting it falls to the library
    // and not to this test.
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT), 0);
    EXPECT_FALSE(Listed(static_cast<DWORD>(pid)));

    // Starting another program is the moment when children left behind are collected. An ended
    // process keeps its /proc entry until then, so the missing entry is the proof.
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info));
    EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(pid)));
    ASSERT_TRUE(TerminateProcess(info.hProcess, 0));
    ASSERT_TRUE(CloseHandle(info.hProcess));
}

}  // namespace
