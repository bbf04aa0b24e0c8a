#include "project_creation.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <system_error>
#include <utility>

#include "digest_list.h"
#include "project_files.h"
#include "sha256.h"
#include "win32/ascii_fold.h"
#include "win32/file_io.h"
#include "win32/paths.h"

namespace pv::project {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRecordHeader =
    "# files a project's creation under way wrote, each with the SHA-256 of its bytes; removed when it is whole";
constexpr std::size_t kDigestLength = 64;
constexpr std::string_view kDigestGap = "  ";
// A line a file; a creation writes each file a few times at most.
constexpr std::size_t kMaxRecordBytes = pv::win32::kMiB;

// The creation under way in this program, whose record notes its writes.
std::mutex underWayMutex;
CreationRecord* underWay = nullptr;

bool IsDigest(std::string_view text) {
    return text.size() == kDigestLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// The names of the files a creation of the project file may write in its folder.
std::vector<std::string> NamesACreationMayWrite(const CString& projectPath) {
    return NamesOfProjectFiles(NameOf(projectPath.view()));
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// What the record notes: the digests of each file's bytes, by name. Only whole lines of
// the form "<digest>  <name>" count, and only names of the project's own files: a line a
// kill cut short, or one written by hand that names anything else ("../x", a path), names
// nothing.
std::map<std::string, std::set<std::string>> ReadRecord(const CString& projectPath) {
    std::map<std::string, std::set<std::string>> noted;
    const pv::win32::FileContents contents = pv::win32::ReadWholeFile(CreationRecordOf(projectPath), kMaxRecordBytes);
    if (!contents.exists || contents.error != 0) return noted;
    const std::vector<std::string> ownNames = NamesACreationMayWrite(projectPath);
    std::string_view text = contents.bytes;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view digest = line.substr(0, kDigestLength);
        if (!IsDigest(digest) || line.substr(kDigestLength, kDigestGap.size()) != kDigestGap) continue;
        const std::string name(line.substr(kDigestLength + kDigestGap.size()));
        if (Contains(ownNames, name)) noted[name].insert(pv::win32::LowerAscii(digest));
    }
    return noted;
}

// Whether the entry of the folder is a regular file (a link is not followed) whose bytes
// have one of the digests.
bool HoldsNotedBytes(const fs::path& file, const std::set<std::string>& digests) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(file, error))) return false;
    const pv::win32::FileContents contents = pv::win32::ReadWholeFile(file.string(), kMaxProjectFileBytes);
    return contents.exists && contents.error == 0 && digests.count(Sha256Hex(contents.bytes)) > 0;
}

// Appends the line to the record in place, as the record itself was written.
int AppendLine(const std::string& path, const std::string& line, const char* mode = "ab") {
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file) return errno;
    const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size() && std::fflush(file) == 0;
    const int error = written ? 0 : errno;
    if (std::fclose(file) != 0 && error == 0) return errno;
    return error;
}

}  // namespace

std::string CreationRecordOf(const CString& projectPath) {
    return pv::path::ToNative(projectPath.view()) + kCreationRecordSuffix;
}

CString TemplateScratchOf(const CString& projectPath) { return projectPath + kTemplateScratchSuffix; }

bool IsCreationRecordName(const std::string& fileName) {
    const std::string suffix = std::string(".pvs") + kCreationRecordSuffix;
    return fileName.size() > suffix.size() &&
           CString(fileName.substr(fileName.size() - suffix.size()).c_str()).CompareNoCase(suffix.c_str()) == 0;
}

CreationRecord::~CreationRecord() { End(); }

// Written in place: an atomic write's temporary name would be 13 bytes longer, and a
// project's name leaves room for that beside the project file, not beside the record.
// A kill that cuts a line short cuts it before the file it names was written.
int CreationRecord::Begin(const CString& projectPath) {
    projectPath_ = projectPath;
    record_ = CreationRecordOf(projectPath);
    folder_ = NativeFolder(projectPath.view());
    noted_.clear();
    const int error = AppendLine(record_, std::string(kRecordHeader) + "\n", "wb");
    if (error != 0) {
        std::error_code ignored;
        fs::remove(record_, ignored);
        record_.clear();
        return error;
    }
    const std::lock_guard lock(underWayMutex);
    underWay = this;
    return 0;
}

bool CreationRecord::Notes(const std::string& path) const {
    return !record_.empty() && SameFolder(NativeFolder(path), folder_) &&
           Contains(NamesACreationMayWrite(projectPath_), NameOf(path));
}

int CreationRecord::Note(const std::string& path, const std::string& digest) {
    if (!Notes(path)) return 0;
    const std::string name = NameOf(path);
    const auto noted = noted_.find(name);
    if (noted != noted_.end() && noted->second.count(digest)) return 0;
    std::error_code error;
    if (noted == noted_.end() && fs::exists(fs::symlink_status(fs::path(folder_) / name, error))) return 0;
    if (const int written = AppendLine(record_, digest + std::string(kDigestGap) + name + "\n"); written != 0)
        return written;
    noted_[name].insert(digest);
    return 0;
}

void CreationRecord::TakeBack() {
    if (record_.empty()) return;
    End();
    TakeBackCreation(projectPath_);
}

void CreationRecord::Finish() {
    if (record_.empty()) return;
    std::error_code error;
    fs::remove(record_, error);
    End();
}

void CreationRecord::End() {
    {
        const std::lock_guard lock(underWayMutex);
        if (underWay == this) underWay = nullptr;
    }
    record_.clear();
    noted_.clear();
}

bool CreationNotes(const std::string& path) {
    const std::lock_guard lock(underWayMutex);
    return underWay != nullptr && underWay->Notes(path);
}

int NoteCreationWrite(const std::string& path, const std::string& digest) {
    const std::lock_guard lock(underWayMutex);
    return underWay != nullptr ? underWay->Note(path, digest) : 0;
}

std::vector<std::string> FilesOfCutShortCreation(const CString& projectPath) {
    std::vector<std::string> files;
    const fs::path folder = NativeFolder(projectPath.view());
    const std::map<std::string, std::set<std::string>> noted = ReadRecord(projectPath);
    // In the order the project's files are named: the project file first.
    for (const std::string& name : NamesACreationMayWrite(projectPath))
        if (const auto at = noted.find(name); at != noted.end() && HoldsNotedBytes(folder / name, at->second))
            files.push_back(name);
    return files;
}

std::vector<std::string> TakeBackCreation(const CString& projectPath) {
    const std::string record = CreationRecordOf(projectPath);
    const pv::win32::FileContents contents = pv::win32::ReadWholeFile(record, kMaxRecordBytes);
    if (!contents.exists || contents.error != 0) return {};
    const std::string folder = NativeFolder(projectPath.view());
    std::vector<std::string> removed;
    for (std::string& name : FilesOfCutShortCreation(projectPath)) {
        std::error_code error;
        if (fs::remove(fs::path(folder) / name, error)) removed.push_back(std::move(name));
    }
    // The scratch folder is the creation's own: no other writer has its name.
    std::error_code error;
    const fs::path scratch = pv::path::ToNative(TemplateScratchOf(projectPath).view());
    if (fs::is_directory(fs::symlink_status(scratch, error))) fs::remove_all(scratch, error);
    // And what a write the kill cut short left of any of them.
    for (std::string& temporary : pv::win32::RemoveLeftoverTemporaries(folder)) removed.push_back(std::move(temporary));
    fs::remove(record, error);
    return removed;
}

}  // namespace pv::project
