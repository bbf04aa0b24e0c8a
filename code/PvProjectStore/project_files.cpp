#include "project_files.h"

#include "digest_list.h"

#include <cstring>
#include <filesystem>
#include <utility>

#include "win32/file_io.h"
#include "win32/files.h"
#include "win32/message_box.h"
#include "win32/paths.h"
#include "win32/window.h"

namespace pv::project {

CString JoinPath(const CString& folder, const char* name) { return CString(pv::path::Join(folder.view(), name)); }

bool CreatedFiles::Copy(const CString& from, const CString& to, bool overwrite) {
    const bool existed = pv::win32::FileExists(to);
    if (!CopyFileA(from, to, overwrite ? FALSE : TRUE)) return false;
    Note(to, existed);
    // A plain copy: no digest was taken of it.
    ForgetFileDigest(to);
    return true;
}

void CreatedFiles::Note(const CString& path, bool existedBefore) {
    if (!existedBefore) created_.push_back(path);
}

void CreatedFiles::RemoveAll() {
    for (const CString& path : created_) DeleteFileA(path);
    created_.clear();
}

std::string BackupName(std::string_view fileName, const char* tag) {
    return std::string(pv::path::Stem(fileName)) + tag + std::string(pv::path::Extension(fileName)) + "bak";
}

CString BackupPath(const CString& filePath, const char* tag) {
    const std::string_view path = filePath.view();
    return JoinPath(CString(pv::path::Folder(path)), BackupName(pv::path::FileName(path), tag).c_str());
}

bool WriteBackup(const CString& filePath, const char* tag, std::string* digest, const std::string* bytesRead) {
    pv::win32::FileContents contents;
    if (!bytesRead) {
        contents = pv::win32::ReadWholeFile(pv::path::ToNative(filePath.view()), kMaxProjectFileBytes);
        if (!contents.exists || contents.error != 0) return false;
        bytesRead = &contents.bytes;
    }
    std::string read;
    // Neither damaged bytes nor bytes that a damaged list cannot vouch for replace a back-up.
    const FileDigestCheck check = CheckFileBytes(filePath, *bytesRead, &read);
    if (check == FileDigestCheck::kDiffers || check == FileDigestCheck::kListDamaged) return false;
    if (digest) *digest = read;
    return pv::win32::ReplaceFileAtomically(pv::path::ToNative(BackupPath(filePath, tag).view()), *bytesRead) == 0;
}

bool SetBackupsAside(const CString& filePath, CString& names, CString& reason) {
    const std::string folder = NativeFolder(filePath.view());
    DigestList list = ReadDigestList(folder);
    const std::pair<const char*, const char*> moves[] = {{kOpeningBackup, kReplacedOpeningBackup},
                                                         {kClosingBackup, kReplacedClosingBackup}};
    // Listed first: a rename cut short never leaves a copy the list does not accept.
    const DigestList before = list;
    for (const auto& [from, to] : moves) {
        const auto listed = list.files.find(BackupName(NameOf(filePath.view()), from));
        if (listed != list.files.end() && pv::win32::FileExists(BackupPath(filePath, from)))
            list.files[BackupName(NameOf(filePath.view()), to)] = listed->second;
    }
    if (const int error = list == before ? 0 : WriteDigestList(folder, list); error != 0) {
        reason = std::strerror(error);
        return false;
    }
    names.Empty();
    for (const auto& [from, to] : moves) {
        const CString backup = BackupPath(filePath, from);
        if (!pv::win32::FileExists(backup)) continue;
        const CString aside = BackupPath(filePath, to);
        std::error_code error;
        std::filesystem::rename(pv::path::ToNative(backup.view()), pv::path::ToNative(aside.view()), error);
        if (error) {
            reason = error.message().c_str();
            return false;
        }
        if (!names.IsEmpty()) names += "、";
        names += CString(pv::path::FileName(aside.view()));
    }
    return true;
}

CString ExistingBackupNames(const CString& filePath, std::initializer_list<const char*> tags) {
    CString names;
    for (const char* tag : tags) {
        const CString backup = BackupPath(filePath, tag);
        if (!pv::win32::FileExists(backup)) continue;
        if (!names.IsEmpty()) names += "、";
        names += CString(pv::path::FileName(backup.view()));
    }
    return names;
}

void Warn(const CString& text) {
    MessageBoxA(GetActiveWindow(), text + "!", "Parvexsoft", MB_OK | MB_ICONWARNING | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace pv::project
