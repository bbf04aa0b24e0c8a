#pragma once
// Starting, listing and ending programs, the Win32 way, over posix_spawn and /proc.
//
// A command line is split by the rules Windows programs use to read theirs (see
// pv::process::SplitCommandLine); the program named by its first token is mapped to
// the Linux file it stands for: "\" separators become "/", and a trailing ".exe" is
// dropped, since Linux programs carry no extension ("<sysdir>\sys16\SheetViewer.exe"
// -> "<sysdir>/sys16/SheetViewer"), unless a file of the full name exists: that file
// is the program. A program without a folder is looked up along PATH.
//
// A process handle owns its child: TerminateProcess and the waits collect the child's
// exit; a child whose handle was closed while it ran is collected at a later start
// once it has ended. The process snapshot lists the living processes of the system:
// ended ones not yet collected are left out, as Windows leaves out ended processes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "win32/types.h"

#define NORMAL_PRIORITY_CLASS 0x00000020u
#define STILL_ACTIVE 259u
#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu
#define TH32CS_SNAPPROCESS 0x00000002u
#define ERROR_BAD_LENGTH 24

using ULONG_PTR = std::uintptr_t;

struct STARTUPINFOA {
    DWORD cb;  // the only field read: the others stand for window placement and std handles
    LPSTR lpReserved;
    LPSTR lpDesktop;
    LPSTR lpTitle;
    DWORD dwX, dwY, dwXSize, dwYSize, dwXCountChars, dwYCountChars, dwFillAttribute, dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput, hStdOutput, hStdError;
};
using LPSTARTUPINFOA = STARTUPINFOA*;

struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;  // always null: nothing here stands for a thread of another process
    DWORD dwProcessId;
    DWORD dwThreadId;
};
using LPPROCESS_INFORMATION = PROCESS_INFORMATION*;

struct PROCESSENTRY32 {
    DWORD dwSize;
    DWORD cntUsage;
    DWORD th32ProcessID;
    ULONG_PTR th32DefaultHeapID;
    DWORD th32ModuleID;
    DWORD cntThreads;
    DWORD th32ParentProcessID;
    LONG pcPriClassBase;
    DWORD dwFlags;
    CHAR szExeFile[MAX_PATH];  // the program's name as the system knows it
};
using LPPROCESSENTRY32 = PROCESSENTRY32*;

// Starts the program of the command line (applicationName, when given, names the
// program and the whole command line becomes its arguments after the first token).
// The environment, when given, is a block of "NAME=value\0" strings ended by an empty
// one; the working folder, when given, is where the program starts. Security
// attributes, handle inheritance, creation flags and start-up information have no
// Linux meaning and are accepted as they come. Fails with ERROR_FILE_NOT_FOUND when
// the program does not exist, ERROR_INVALID_PARAMETER for an empty command line.
BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES processAttributes,
                    LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                    LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFOA startupInfo,
                    LPPROCESS_INFORMATION processInformation);
// Kills the program at once; its exit code becomes exitCode.
BOOL TerminateProcess(HANDLE process, UINT exitCode);
// STILL_ACTIVE while the program runs, else its exit code (128 + signal when a
// signal ended it, unless TerminateProcess set the code).
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);
DWORD GetProcessId(HANDLE process);
// Waits for a process to end: 0 looks without waiting, INFINITE waits for good.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// Closes a process handle or a process snapshot.
BOOL CloseHandle(HANDLE handle);

// Only TH32CS_SNAPPROCESS is known; processId is ignored, as Windows ignores it there.
HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD processId);
// dwSize must hold sizeof(PROCESSENTRY32); the walk ends with ERROR_NO_MORE_FILES.
BOOL Process32First(HANDLE snapshot, LPPROCESSENTRY32 entry);
BOOL Process32Next(HANDLE snapshot, LPPROCESSENTRY32 entry);

#define CreateProcess CreateProcessA
#define STARTUPINFO STARTUPINFOA

namespace pv::process {

// The arguments of a command line by the rules Windows programs read theirs with.
// The first token (the program) ends at the first blank or tab outside double quotes,
// and its quotes are only taken away. In the others: blanks and tabs outside quotes
// separate; 2n backslashes before a quote give n backslashes and the quote opens or
// closes; 2n+1 give n backslashes and a literal quote; "" inside quotes gives a
// literal quote; backslashes before anything else stay as they are.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// The command line SplitCommandLine reads back as exactly this program and these
// arguments: the program in quotes when it holds a blank or a tab, each argument in
// quotes, its quotes and the backslashes before a quote escaped. A program name that
// holds a double quote has no such line (Windows names hold none): it is written as
// it stands, so the line can still be shown, and Start takes such a program as it is.
std::string JoinCommandLine(std::string_view program, const std::vector<std::string>& arguments);

// The Linux file a Windows program name stands for (see the top of this file).
std::string ProgramFile(std::string_view windowsName);

// Whether a process of that id runs on this computer, whoever's it is; one that has
// ended but is not yet collected by its parent counts as gone, as in the snapshot.
bool IsRunning(DWORD processId);

// Starts a program with its arguments (not including the program itself) in the
// current environment and folder: the start CreateProcessA makes after splitting.
BOOL Start(std::string_view windowsProgram, const std::vector<std::string>& arguments,
           LPPROCESS_INFORMATION processInformation);

}  // namespace pv::process
