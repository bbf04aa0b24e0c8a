/*
 * Carries the Windows module calls over to the dynamic linker, with a dlopen handle serving as the
 * HMODULE. A Windows module name becomes an ordered list of candidate files, which loading tries
 * one after another and a handle lookup matches against what is already loaded. Fail sets the
 * Windows error code and a per-thread message together. Freeing a module calls the registered
 * listeners before and after the close.
 */
#include "win32/module.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "win32/ascii_fold.h"
#include "buffer_copy.h"
#include "win32/error.h"
#include "win32/paths.h"

namespace pv::module {
namespace {

// Per thread, like the Windows last error. A later success does not clear it, so it tells
// something only right after a failed call.
thread_local std::string lastLoadError;

std::vector<ModuleCloseListener>& CloseListeners() {
    static std::vector<ModuleCloseListener> listeners;
    return listeners;
}

// RTLD_NOW makes an unresolved symbol fail the load itself rather than a later call, and
// RTLD_LOCAL keeps a module's exports from resolving the symbols of modules loaded after it.
constexpr int kLoadFlags = RTLD_NOW | RTLD_LOCAL;

void Fail(DWORD code, std::string message) {
    lastLoadError = std::move(message);
    SetLastError(code);
}

std::string DlError() {
    // dlerror clears its message as it returns it, so it is read once and the result kept.
    const char* message = dlerror();
    return message ? message : "unknown dynamic linker error";
}

std::string ExecutablePath() {
    std::string buffer(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0) return {};
    // readlink writes no terminating NUL; its result is the only sign of where the path ends.
    buffer.resize(static_cast<std::size_t>(length));
    return buffer;
}

bool HasFolder(const std::string& file) { return file.find('/') != std::string::npos; }

// The folders of PV_MODULE_PATH, in order; empty parts are passed over.
std::vector<std::string> ModulePathFolders() {
    std::vector<std::string> folders;
    const char* value = std::getenv("PV_MODULE_PATH");
    if (value == nullptr) return folders;
    const std::string_view text(value);
    std::size_t start = 0;
    // For "a::b" the colon at 1 gives "a", the one at 2 equals start and is passed over, then none
    // is found and the size, 4, ends "b"; start becomes 5 and the loop stops.
    while (start <= text.size()) {
        const std::size_t colon = std::min(text.find(':', start), text.size());
        if (colon > start) folders.emplace_back(text.substr(start, colon - start));
        start = colon + 1;
    }
    return folders;
}

// The files of the loaded modules, as the dynamic linker names them (the program's own
// entry has no name and is left out).
std::vector<std::string> LoadedModuleFiles() {
    std::vector<std::string> files;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
            // Zero keeps the iteration going; another value would stop it at this module.
            return 0;
        },
        &files);
    return files;
}

// A path made absolute against the current folder, without "." and "..", for comparing.
std::string ComparablePath(const std::string& file) {
    std::error_code error;
    // This overload reports failure through the error code instead of throwing, and the path is
    // then compared as it was given.
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return (error ? std::filesystem::path(file) : absolute).lexically_normal().string();
}

// Whether a loaded module's file answers to a candidate as Windows matches module names,
// without regard to case: the whole path for a candidate with a folder, else its name.
bool AnswersTo(const std::string& loaded, const std::string& candidate) {
    if (!HasFolder(candidate)) return win32::EqualsNoCase(path::FileName(loaded), candidate);
    return win32::EqualsNoCase(ComparablePath(loaded), ComparablePath(candidate));
}

}  // namespace

// The files to try for a Windows module name, in order of preference. "calc.dll" or plain "calc"
// gives libcalc.so, then calc.so; a name with another extension, such as .arx, is kept. A name
// with a folder is tried in that folder alone; otherwise the executable's folder comes first, then
// those of PV_MODULE_PATH, then the bare names.
std::vector<std::string> CandidateFiles(std::string_view windowsName) {
    const std::string native = path::ToNative(windowsName);
    const std::string_view folder = path::Folder(native);
    const std::string_view file = path::FileName(native);
    const std::string extension = win32::LowerAscii(path::Extension(file));

    std::vector<std::string> names;
    if (extension.empty() || extension == ".dll") {
        const std::string stem(path::Stem(file));
        names = {"lib" + stem + ".so", stem + ".so"};
    } else {
        names = {std::string(file)};
    }

    std::vector<std::string> candidates;
    if (!folder.empty()) {
        for (const auto& name : names) candidates.push_back(path::Join(folder, name));
        return candidates;
    }
    const std::string beside = ExecutableFolder();
    if (!beside.empty())
        for (const auto& name : names) candidates.push_back(path::Join(beside, name));
    for (const std::string& folder : ModulePathFolders())
        for (const auto& name : names) candidates.push_back(path::Join(folder, name));
    // A name without a slash makes dlopen search its own library paths; LoadLibraryA tells these
    // candidates from files in a folder by that.
    candidates.insert(candidates.end(), names.begin(), names.end());
    return candidates;
}

std::string ExecutableFolder() { return std::string(path::Folder(ExecutablePath())); }

HMODULE ModuleContaining(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname) return nullptr;
    // RTLD_NOLOAD gives a handle only for a module that is already loaded, so asking for it maps
    // nothing new.
    void* handle = dlopen(info.dli_fname, kLoadFlags | RTLD_NOLOAD);
    if (!handle) return GetModuleHandleA(nullptr);  // the executable itself
    dlclose(handle);  // RTLD_NOLOAD took a reference; the module stays loaded
    return static_cast<HMODULE>(handle);
}

std::string LastLoadError() { return lastLoadError; }

// The list has no removal, so FreeLibrary must check that a listener's code is still mapped before
// calling it.
void AddModuleCloseListener(ModuleCloseListener listener) { CloseListeners().push_back(listener); }

bool IsMapped(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) != 0;
}

}  // namespace pv::module

HMODULE LoadLibraryA(LPCSTR fileName) {
    using namespace pv::module;
    if (!fileName || !*fileName) {
        Fail(ERROR_INVALID_PARAMETER, "no module name");
        return nullptr;
    }
    std::string tried;
    for (const std::string& candidate : CandidateFiles(fileName)) {
        // A candidate in a folder is tested for existence first: an absent file moves on to the
        // next candidate, while one that is present but does not load ends the search with the
        // linker's reason. For a bare name the linker does the searching, and a failure moves on.
        const bool inFolder = HasFolder(candidate);
        if (inFolder && access(candidate.c_str(), F_OK) != 0) {
            tried += (tried.empty() ? "" : ", ") + candidate;
            continue;
        }
        if (void* handle = dlopen(candidate.c_str(), kLoadFlags)) {
            SetLastError(ERROR_SUCCESS);
            return static_cast<HMODULE>(handle);
        }
        const std::string reason = DlError();
        if (inFolder) {  // the file is there but cannot be loaded: say why
            Fail(ERROR_BAD_EXE_FORMAT, reason);
            return nullptr;
        }
        tried += (tried.empty() ? "" : ", ") + candidate;
    }
    Fail(ERROR_MOD_NOT_FOUND, std::string("module ") + fileName + " not found (tried " + tried + ")");
    return nullptr;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
    using namespace pv::module;
    if (!module) {
        Fail(ERROR_INVALID_HANDLE, "no module handle");
        return nullptr;
    }
    // Windows also accepts an ordinal in the low word; our modules export by name only.
    if (!procName || reinterpret_cast<std::uintptr_t>(procName) < 0x10000) {
        Fail(ERROR_PROC_NOT_FOUND, "exports are looked up by name only");
        return nullptr;
    }
    dlerror();
    void* symbol = dlsym(module, procName);
    // An export whose address is null counts as missing too.
    if (!symbol) {
        Fail(ERROR_PROC_NOT_FOUND, std::string("no export ") + procName);
        return nullptr;
    }
    SetLastError(ERROR_SUCCESS);
    return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module) {
    using namespace pv::module;
    if (!module) {
        Fail(ERROR_INVALID_HANDLE, "no module handle");
        return FALSE;
    }
    // A copy: a listener may be in a library that this close unloads.
    const std::vector<ModuleCloseListener> listeners = CloseListeners();
    // The address is tested anew for each call, because a listener registered by a library that
    // has since been unloaded points at unmapped code.
    for (const ModuleCloseListener& listener : listeners)
        if (listener.closing && IsMapped(reinterpret_cast<const void*>(listener.closing))) listener.closing(module);
    // dlclose gives back one reference; the module can be unloaded only when its last one is gone,
    // so success here does not mean that it is.
    const bool closed = dlclose(module) == 0;
    // This round runs whether or not the close succeeded, and tests the mapping again because the
    // close may have unloaded a listener's own library.
    for (const ModuleCloseListener& listener : listeners)
        if (listener.closed && IsMapped(reinterpret_cast<const void*>(listener.closed))) listener.closed();
    if (!closed) {
        Fail(ERROR_INVALID_HANDLE, DlError());
        return FALSE;
    }
    return TRUE;
}

HMODULE GetModuleHandleA(LPCSTR moduleName) {
    using namespace pv::module;
    // Null asks for the program itself, as on Windows.
    if (!moduleName) return static_cast<HMODULE>(dlopen(nullptr, RTLD_NOW));
    const std::vector<std::string> candidates = CandidateFiles(moduleName);
    for (const std::string& candidate : candidates) {
        // Only an already loaded module is found. Since the reference is given back at once, the
        // returned handle is good only as long as another reference keeps the module loaded.
        if (void* handle = dlopen(candidate.c_str(), kLoadFlags | RTLD_NOLOAD)) {
            dlclose(handle);  // Windows takes no reference here
            return static_cast<HMODULE>(handle);
        }
    }
    // Windows finds a module by its name whatever the case ("quantityrun.arx" is the
    // loaded QuantityRun.arx); the dynamic linker compares names exactly.
    for (const std::string& loaded : LoadedModuleFiles()) {
        for (const std::string& candidate : candidates) {
            if (!AnswersTo(loaded, candidate)) continue;
            // Opened under the linker's own name for the file, because the candidate's spelling
            // has just failed to match.
            if (void* handle = dlopen(loaded.c_str(), kLoadFlags | RTLD_NOLOAD)) {
                dlclose(handle);
                return static_cast<HMODULE>(handle);
            }
        }
    }
    Fail(ERROR_MOD_NOT_FOUND, std::string("module ") + moduleName + " is not loaded");
    return nullptr;
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size) {
    using namespace pv::module;
    std::string file;
    link_map* map = nullptr;
    // A null module skips the lookup and leaves map null, which leads to the executable's path
    // below.
    if (module && dlinfo(module, RTLD_DI_LINKMAP, &map) != 0) {
        Fail(ERROR_INVALID_HANDLE, DlError());
        return 0;
    }
    // The program's own entry has an empty name.
    file = (map && map->l_name && *map->l_name) ? map->l_name : ExecutablePath();
    if (file.empty()) {
        Fail(ERROR_FILE_NOT_FOUND, "cannot read /proc/self/exe");
        return 0;
    }
    const std::size_t copied = pv::win32::CopyToBuffer(file, fileName, size);
    // A count below the path's length means that the path did not fit; the buffer size is then
    // returned, as Windows does for a cut-off path.
    if (copied < file.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(copied);
}
