#include "project_files.h"

#include "win32/files.h"
#include "win32/message_box.h"
#include "win32/paths.h"
#include "win32/window.h"

namespace pv::project {

bool FileExists(const CString& path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

CString JoinPath(const CString& folder, const char* name) { return CString(pv::path::Join(folder.view(), name)); }

bool CreatedFiles::Copy(const CString& from, const CString& to, bool overwrite) {
    const bool existed = FileExists(to);
    if (!CopyFileA(from, to, overwrite ? FALSE : TRUE)) return false;
    Note(to, existed);
    return true;
}

void CreatedFiles::Note(const CString& path, bool existedBefore) {
    if (!existedBefore) created_.push_back(path);
}

void CreatedFiles::RemoveAll() {
    for (const CString& path : created_) DeleteFileA(path);
    created_.clear();
}

void WriteBackups(const CString& projectPath, const char* tag) {
    const CString folder(pv::path::Folder(projectPath.view()));
    const CString projectName(pv::path::Stem(projectPath.view()));
    const CString suffix(tag);
    const struct {
        CString from;
        CString to;
    } copies[] = {
        {CString(pv::path::FileName(projectPath.view())), projectName + suffix + ".pvsbak"},
        {"PvAttribStore.xml", "PvAttribStore" + suffix + ".xmlbak"},
        {"SectionFile.sf", "SectionFile" + suffix + ".sfbak"},
        {"result.gr", "result" + suffix + ".grbak"},
        {"main.dwg", "main" + suffix + ".dwgbak"},
    };
    for (const auto& copy : copies) CopyFileA(JoinPath(folder, copy.from), JoinPath(folder, copy.to), FALSE);
}

void Warn(const CString& text) {
    MessageBoxA(GetActiveWindow(), text + "!", "Parvexsoft", MB_OK | MB_ICONWARNING | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace pv::project
