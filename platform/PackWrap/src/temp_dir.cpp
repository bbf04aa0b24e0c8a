// The temporary folders: the project's below this process's own, and scratch folders.
#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "PackWrap/PackWrap.h"
#include "process_folder.h"
#include "win32/files.h"
#include "win32/paths.h"

namespace {

CString& TempFolder() {
    static CString folder;
    return folder;
}

}  // namespace

// The trailing slashes go first, so "work/" and "work" name the same folder and "/" becomes empty
// and is refused. Unlike ProcessTempFolder, this has no "/tmp" to fall back on: without a process
// folder below the system's temporary folder it fails.
bool CFaceZip::InitTempDir(const CString& relativePath) {
    std::string relative = pv::path::ToNative(relativePath.view());
    while (!relative.empty() && relative.back() == '/') relative.pop_back();
    if (relative.empty() || !pv::packwrap::IsSafeEntryName(relative)) return false;
    const std::string processFolder = pv::packwrap::ProcessFolder(pv::packwrap::SystemTempFolder());
    if (processFolder.empty()) return false;
    const std::string folder = pv::path::Join(processFolder, relative);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    // Stored last, so a call that fails leaves GetTempDir with the folder of the last successful
    // one, or empty if there was none.
    TempFolder() = folder;
    return true;
}

CString CFaceZip::GetTempDir() { return TempFolder(); }

namespace pv::packwrap {

std::string SystemTempFolder() {
    // With size 0 the call returns the length needed including the closing null; the second call
    // returns it without the null, so the resize drops that character.
    std::string folder(GetTempPathA(0, nullptr), '\0');
    folder.resize(GetTempPathA(static_cast<DWORD>(folder.size()), folder.data()));
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string ProcessTempFolder() {
    for (const std::string& systemTemp : {SystemTempFolder(), std::string("/tmp")}) {
        const std::string processFolder = ProcessFolder(systemTemp);
        if (!processFolder.empty()) return processFolder;
    }
    return "";
}

std::string MakeScratchFolder(const std::string& name) {
    if (name.empty() || !IsSafeEntryName(name) || name.find('/') != std::string::npos) return "";
    for (const std::string& systemTemp : {SystemTempFolder(), std::string("/tmp")}) {
        const std::string processFolder = ProcessFolder(systemTemp);
        if (processFolder.empty()) continue;
        // mkdtemp writes the unique name over the six X in place, so the pattern itself is the
        // result. It creates just the last folder of the path, so the process folder must exist by
        // then.
        std::string pattern = pv::path::Join(processFolder, name + ".XXXXXX");
        if (mkdtemp(pattern.data()) != nullptr) return pattern;
    }
    return "";
}

bool IsSafeEntryName(const std::string& name) {
    const std::string native = pv::path::ToNative(name);
    if (native.empty() || native.front() == '/') return false;
    if (native.size() > 1 && native[1] == ':') return false;  // a drive letter
    std::size_t start = 0;
    // Whole pieces are compared: "a/../b" is refused at its second piece, while "a..b" passes. For
    // the last piece, end is the text's size, so start becomes size + 1 and the loop ends.
    while (start <= native.size()) {
        const std::size_t end = std::min(native.find('/', start), native.size());
        if (native.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

bool RemoveFolder(const CString& folder) {
    if (folder.IsEmpty()) return false;
    std::error_code error;
    std::filesystem::remove_all(pv::path::ToNative(folder.view()), error);
    // A folder that does not exist is no error for remove_all, so removing it again still gives
    // true.
    return !error;
}

}  // namespace pv::packwrap
