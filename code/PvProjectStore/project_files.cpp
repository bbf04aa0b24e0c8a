#include "project_files.h"

#include "digest_list.h"
#include "sha256.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "win32/file_io.h"
#include "win32/files.h"
#include "win32/message_box.h"
#include "win32/paths.h"
#include "win32/window.h"

namespace pv::project {

CString JoinPath(const CString& folder, const char* name) { return CString(pv::path::Join(folder.view(), name)); }

bool CopyIntoProject(const CString& from, const CString& to, CString& reason, CString& failed) {
    const pv::win32::FileContents contents =
        pv::win32::ReadWholeFile(pv::path::ToNative(from.view()), kMaxProjectFileBytes);
    if (!contents.exists || contents.error != 0) {
        reason = contents.exists ? contents.Problem().c_str() : std::strerror(ENOENT);
        failed = from;
        return false;
    }
    // Whole or not at all, as every file a creation writes (project_creation.h).
    if (const int error = pv::win32::ReplaceFileAtomically(pv::path::ToNative(to.view()), contents.bytes); error != 0) {
        reason = std::strerror(error);
        failed = to;
        return false;
    }
    // A plain copy: no digest was taken of it.
    ForgetFileDigest(to);
    return true;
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
    const CString backup = BackupPath(filePath, tag);
    if (const int error = pv::win32::ReplaceFileAtomically(pv::path::ToNative(backup.view()), *bytesRead); error != 0) {
        // The user counts on the back-up: one left as it was, or never made, is said.
        Warn("备份文件" + backup + "写不进去（" + std::strerror(error) + "），" + filePath + "这次没有备份");
        return false;
    }
    return true;
}

namespace {

constexpr const char* kSetAsidePrefix = "_replaced";
// The kinds of copy a set holds, in the order they are named: the opening back-up,
// the closing one, the file itself.
constexpr const char* kSetAsideKinds[] = {"_op", "_cl", ""};

// The tag of a set-aside copy: set 1 has no number ("_replaced_op"), later ones do.
std::string SetAsideTag(int set, int kind) {
    return kSetAsidePrefix + (set == 1 ? std::string() : std::to_string(set)) + kSetAsideKinds[kind];
}

// The set and kind of a set-aside copy's name of the file, or nothing for another name.
std::optional<std::pair<int, int>> SetAsideRank(std::string_view name, std::string_view fileName) {
    const std::string_view stem = pv::path::Stem(fileName);
    const std::string end = std::string(pv::path::Extension(fileName)) + "bak";
    if (name.size() < stem.size() + end.size() || !name.starts_with(stem) || !name.ends_with(end)) return {};
    std::string_view tag = name.substr(stem.size(), name.size() - stem.size() - end.size());
    if (!tag.starts_with(kSetAsidePrefix)) return {};
    tag.remove_prefix(std::string_view(kSetAsidePrefix).size());
    int set = 1;
    if (!tag.empty() && tag.front() >= '1' && tag.front() <= '9') {
        set = 0;
        while (!tag.empty() && tag.front() >= '0' && tag.front() <= '9' && set < 1000000) {
            set = set * 10 + (tag.front() - '0');
            tag.remove_prefix(1);
        }
        if (set < 2) return {};
    }
    for (int kind = 0; kind < static_cast<int>(std::size(kSetAsideKinds)); ++kind)
        if (tag == kSetAsideKinds[kind]) return std::pair(set, kind);
    return {};
}

// The file's copies that move when it is set aside: its opening and closing back-ups,
// then the file itself.
std::vector<CString> FilesSetAside(const CString& drawingPath) {
    return {BackupPath(drawingPath, kOpeningBackup), BackupPath(drawingPath, kClosingBackup), drawingPath};
}

}  // namespace

bool IsCopyName(std::string_view name, std::string_view fileName) {
    for (const char* tag : {kOpeningBackup, kClosingBackup, kGalleryBackup})
        if (name == BackupName(fileName, tag)) return true;
    return SetAsideRank(name, fileName).has_value();
}

std::vector<CString> KeptCopies(const CString& filePath) {
    std::vector<CString> copies;
    for (const char* tag : {kOpeningBackup, kClosingBackup})
        if (const CString backup = BackupPath(filePath, tag); pv::win32::FileExists(backup)) copies.push_back(backup);
    const std::string fileName = NameOf(filePath.view());
    std::vector<std::pair<std::pair<int, int>, std::string>> setAside;
    std::error_code error;
    for (std::filesystem::directory_iterator at(NativeFolder(filePath.view()), error), end; !error && at != end;
         at.increment(error)) {
        const std::string name = at->path().filename().string();
        if (const auto rank = SetAsideRank(name, fileName); rank && at->is_regular_file(error))
            setAside.emplace_back(*rank, name);
    }
    std::sort(setAside.begin(), setAside.end());
    for (const auto& [rank, name] : setAside)
        copies.push_back(JoinPath(CString(pv::path::Folder(filePath.view())), name.c_str()));
    return copies;
}

std::vector<AsideMove> DrawingAsidePlan(const CString& drawingPath, bool withFile) {
    const std::vector<CString> files = FilesSetAside(drawingPath);
    // The first set none of whose names is taken: no copy set aside before is replaced.
    int set = 1;
    const auto taken = [&](int candidate) {
        for (int kind = 0; kind < static_cast<int>(files.size()); ++kind)
            if (GetFileAttributesA(BackupPath(drawingPath, SetAsideTag(candidate, kind).c_str())) !=
                INVALID_FILE_ATTRIBUTES)
                return true;
        return false;
    };
    while (taken(set)) ++set;
    std::vector<AsideMove> plan;
    for (int kind = 0; kind < static_cast<int>(files.size()); ++kind)
        if ((withFile || files[kind] != drawingPath) && pv::win32::FileExists(files[kind]))
            plan.push_back({files[kind], BackupPath(drawingPath, SetAsideTag(set, kind).c_str())});
    return plan;
}

bool SetDrawingAside(const CString& drawingPath, bool withFile, std::vector<AsideMove>& done, CString& reason) {
    done.clear();
    const std::vector<AsideMove> plan = DrawingAsidePlan(drawingPath, withFile);
    const std::string folder = NativeFolder(drawingPath.view());
    DigestList list = ReadDigestList(folder);
    // Listed first: a rename cut short never leaves a back-up the list does not accept.
    // A back-up the list does not name (a project of an older version, a list lost in a
    // copy) is listed as it is: only a file read whole was ever backed up.
    const DigestList before = list;
    for (const AsideMove& move : plan) {
        if (move.from == drawingPath) continue;
        const auto listed = list.files.find(NameOf(move.from.view()));
        std::string digest = listed != list.files.end() ? listed->second : std::string();
        if (digest.empty()) {
            const pv::win32::FileContents contents =
                pv::win32::ReadWholeFile(pv::path::ToNative(move.from.view()), kMaxProjectFileBytes);
            if (contents.exists && contents.error == 0) digest = Sha256Hex(contents.bytes);
        }
        if (!digest.empty()) list.files[NameOf(move.to.view())] = digest;
    }
    if (const int error = list == before ? 0 : WriteDigestList(folder, list); error != 0) {
        reason = std::strerror(error);
        return false;
    }
    for (const AsideMove& move : plan) {
        std::error_code error;
        if (std::filesystem::exists(pv::path::ToNative(move.to.view()), error)) {
            reason = "\"" + CString(pv::path::FileName(move.to.view())) + "\" is in the way";
            return false;
        }
        std::filesystem::rename(pv::path::ToNative(move.from.view()), pv::path::ToNative(move.to.view()), error);
        if (error) {
            reason = error.message().c_str();
            return false;
        }
        done.push_back(move);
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
