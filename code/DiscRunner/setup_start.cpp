/*
 * Launches a program and, when an exit code is asked for, blocks until that program ends before
 * reading the code.
 */
#include "setup_start.h"

#include "win32/process.h"

namespace pv::discrunner {

bool StartSetupProgram(const std::string& path, DWORD* exitCode) {
    PROCESS_INFORMATION info{};
    if (!pv::process::Start(path, {}, &info)) return false;
    if (exitCode) {
        WaitForSingleObject(info.hProcess, INFINITE);
        GetExitCodeProcess(info.hProcess, exitCode);
    }
    CloseHandle(info.hProcess);
    return true;
}

}  // namespace pv::discrunner
