#include "project_creation.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <utility>

#include "PackWrap/PackWrap.h"
#include "digest_list.h"
#include "project_files.h"
#include "win32/file_io.h"
#include "win32/paths.h"

namespace pv::project {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRecordHeader = "# files a project's creation under way may write; removed when it is whole";
// The scratch folder a user's template is unpacked into.
constexpr const char* kTemplateScratch = ".template";
// A record names a few dozen files.
constexpr std::size_t kMaxRecordBytes = 64 * pv::win32::kKiB;

// The names of what a creation of the project file may write in its folder: the
// project's own files and the template's scratch folder.
std::vector<std::string> NamesACreationMayWrite(const CString& projectPath) {
    std::vector<std::string> names = NamesOfProjectFiles(NameOf(projectPath.view()));
    names.emplace_back(kTemplateScratch);
    return names;
}

// Removes the files named that are there (and the template's scratch folder); the
// names of those removed.
std::vector<std::string> RemoveNamed(const std::string& folder, const std::vector<std::string>& names) {
    std::vector<std::string> removed;
    for (const std::string& name : names) {
        std::error_code error;
        if (name == kTemplateScratch) {
            if (fs::is_directory(fs::path(folder) / name, error))
                pv::packwrap::RemoveFolder(CString(pv::path::Join(folder, name).c_str()));
            continue;
        }
        if (fs::is_regular_file(fs::path(folder) / name, error) && fs::remove(fs::path(folder) / name, error))
            removed.push_back(name);
    }
    return removed;
}

// Writes the record in place: an atomic write's temporary name would be 13 bytes longer,
// and a project's name leaves room for that beside the project file, not beside the
// record. A kill that cuts it short cuts it before anything else was written.
int WriteRecord(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return errno;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    const int error = written ? 0 : errno;
    if (std::fclose(file) != 0 && error == 0) return errno;
    return error;
}

}  // namespace

std::string CreationRecordOf(const CString& projectPath) {
    return pv::path::ToNative(projectPath.view()) + ".creating";
}

int CreationRecord::Begin(const CString& projectPath) {
    record_ = CreationRecordOf(projectPath);
    folder_ = NativeFolder(projectPath.view());
    names_.clear();
    std::string text = std::string(kRecordHeader) + "\n";
    for (const std::string& name : NamesACreationMayWrite(projectPath)) {
        std::error_code error;
        if (fs::exists(fs::path(folder_) / name, error)) continue;
        names_.push_back(name);
        text += name + "\n";
    }
    const int error = WriteRecord(record_, text);
    if (error != 0) {
        std::error_code ignored;
        fs::remove(record_, ignored);
        record_.clear();
    }
    return error;
}

void CreationRecord::TakeBack() {
    if (record_.empty()) return;
    RemoveNamed(folder_, names_);
    Finish();
}

void CreationRecord::Finish() {
    if (record_.empty()) return;
    std::error_code error;
    fs::remove(record_, error);
    record_.clear();
    names_.clear();
}

std::vector<std::string> TakeBackCreation(const CString& projectPath) {
    const std::string record = CreationRecordOf(projectPath);
    const pv::win32::FileContents contents = pv::win32::ReadWholeFile(record, kMaxRecordBytes);
    if (!contents.exists || contents.error != 0) return {};
    // Only names of the project's own files are taken: a record changed by hand removes
    // nothing else.
    const std::vector<std::string> ownNames = NamesACreationMayWrite(projectPath);
    std::vector<std::string> names;
    std::istringstream lines(contents.bytes);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (const std::string& own : ownNames)
            if (line == own) names.push_back(line);
    }
    const std::string folder = NativeFolder(projectPath.view());
    std::vector<std::string> removed = RemoveNamed(folder, names);
    // And what a write the kill cut short left of any of them.
    for (std::string& temporary : pv::win32::RemoveLeftoverTemporaries(folder)) removed.push_back(std::move(temporary));
    std::error_code error;
    fs::remove(record, error);
    return removed;
}

}  // namespace pv::project
