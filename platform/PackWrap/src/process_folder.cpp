#include "process_folder.h"

#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "win32/paths.h"
#include "win32/process.h"
#include "win32/system_info.h"

namespace fs = std::filesystem;

namespace pv::packwrap {

namespace {

constexpr std::string_view kPrefix = "pvtemp.";
constexpr std::size_t kUniqueLetters = 6;

// Removes the folders that processes of this host left behind: their process has ended.
void RemoveFoldersOfEndedProcesses(const std::string& systemTemp, const std::string& host) {
    std::error_code error;
    for (auto it = fs::directory_iterator(systemTemp, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        std::string owner;
        unsigned long processId = 0;
        if (!ParseProcessFolderName(it->path().filename().string(), owner, processId) || owner != host) continue;
        if (processId == GetCurrentProcessId() || pv::process::IsRunning(static_cast<DWORD>(processId))) continue;
        std::error_code ignored;
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) fs::remove_all(it->path(), ignored);
    }
}

class Folder {
public:
    // Each process removes the folders it made; a child forked from this process
    // (without starting another program) goes on using its parent's folder, as a copy
    // of the process does, and leaves it to the parent.
    ~Folder() {
        std::error_code ignored;
        for (const auto& [folder, maker] : made_)
            if (maker == GetCurrentProcessId()) fs::remove_all(folder, ignored);
    }

    std::string Below(const std::string& systemTemp) {
        std::error_code error;
        if (!current_.empty() && systemTemp_ == systemTemp && fs::is_directory(current_, error)) return current_;
        const std::string host = pv::win32::ComputerName();
        RemoveFoldersOfEndedProcesses(systemTemp, host);
        std::string pattern =
            pv::path::Join(systemTemp, std::string(kPrefix) + host + "." + std::to_string(GetCurrentProcessId()) + "." +
                                           std::string(kUniqueLetters, 'X'));
        current_.clear();
        if (!mkdtemp(pattern.data())) return current_;
        current_ = pattern;
        systemTemp_ = systemTemp;
        made_.emplace_back(current_, GetCurrentProcessId());
        return current_;
    }

private:
    // The folder in use and the temporary folder it is below.
    std::string current_;
    std::string systemTemp_;
    // Every folder made, with the process that made it: one made before the temporary
    // folder changed may still hold what a project unpacked, so all wait for the end.
    std::vector<std::pair<std::string, DWORD>> made_;
};

}  // namespace

std::string ProcessFolder(const std::string& systemTemp) {
    static Folder folder;
    return folder.Below(systemTemp);
}

bool ParseProcessFolderName(const std::string& name, std::string& host, unsigned long& processId) {
    if (name.size() <= kPrefix.size() + kUniqueLetters || name.compare(0, kPrefix.size(), kPrefix) != 0) return false;
    const std::size_t unique = name.size() - kUniqueLetters;
    if (name[unique - 1] != '.') return false;
    for (std::size_t at = unique; at < name.size(); ++at)
        if (!std::isalnum(static_cast<unsigned char>(name[at]))) return false;
    const std::size_t dot = name.rfind('.', unique - 2);
    if (dot == std::string::npos || dot < kPrefix.size()) return false;
    const std::string digits = name.substr(dot + 1, unique - 2 - dot);
    if (digits.empty() || digits.size() > 10) return false;
    for (const char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    host = name.substr(kPrefix.size(), dot - kPrefix.size());
    processId = std::stoul(digits);
    return !host.empty();
}

}  // namespace pv::packwrap
