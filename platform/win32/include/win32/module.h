#pragma once
// Dynamic loading over the dynamic linker (dlopen/dlsym/dlclose).
//
// Configuration files and callers name modules the Windows way ("PvJointLayout.arx",
// "<sysdir>\sys16\memberbrowser.dll"). The loader maps such a name to the Linux file
// it stands for:
//   - "\" separators become "/"; the folder and the base name keep their spelling;
//   - "<name>.dll" (or a name without extension, which Windows reads as ".dll")
//     -> "lib<name>.so", then "<name>.so", in the same folder;
//   - "<name>.arx" and "<name>.dbx" -> the same file name: CAD modules are built
//     under the names users and configuration files see;
//   - any other name is taken as it stands;
//   - a name without a folder is searched beside the running executable first, then
//     in the folders of PV_MODULE_PATH (":"-separated, as Windows searches its PATH),
//     then along the dynamic linker's usual path; a relative folder is relative to the
//     current folder, as on Windows.
// Modules are loaded with RTLD_NOW | RTLD_LOCAL: missing symbols fail the load, and
// two modules may export the same names without clashing.

#include <string>
#include <string_view>
#include <vector>

#include "win32/types.h"

HMODULE LoadLibraryA(LPCSTR fileName);
// nullptr when the export is missing; sets ERROR_PROC_NOT_FOUND.
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
BOOL FreeLibrary(HMODULE module);
// The handle of a module already loaded (no reference taken); nullptr -> the program.
// The name is matched without regard to case, as Windows matches module names: a loaded
// "QuantityRun.arx" answers to "quantityrun.arx".
HMODULE GetModuleHandleA(LPCSTR moduleName);
// The file of a loaded module; nullptr -> the running executable. Returns the length
// copied; when the buffer is too small the name is cut to size - 1 bytes, the result
// is size and the last error ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size);

#define LoadLibrary LoadLibraryA
#define GetModuleHandle GetModuleHandleA
#define GetModuleFileName GetModuleFileNameA

namespace pv::module {

// The files a Windows module name stands for, in the order they are tried.
std::vector<std::string> CandidateFiles(std::string_view windowsName);

// The folder that holds the running executable.
std::string ExecutableFolder();

// The loaded module whose code or data holds the address (a module's own instance
// handle); nullptr when no module does.
HMODULE ModuleContaining(const void* address);

// The dynamic linker's explanation of this thread's last failed load or lookup.
std::string LastLoadError();

// Told by FreeLibrary around closing a module, so that a layer can end what the
// module's code serves (its windows) while that code is still loaded: `closing`
// with the module before the dynamic linker closes it, `closed` afterwards, when
// the libraries that went with the module are gone too.
struct ModuleCloseListener {
    void (*closing)(HMODULE module) = nullptr;
    void (*closed)() = nullptr;
};
void AddModuleCloseListener(ModuleCloseListener listener);

// True when the address lies in a loaded module or the program: code or data that
// may still be used.
bool IsMapped(const void* address);

}  // namespace pv::module
