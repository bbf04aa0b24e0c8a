#pragma once
// A file written beside its path and renamed over it when complete.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace gridreport {

inline std::string PartPathOf(const std::string& path) { return path + ".part"; }

// Renames the finished part over the path; on failure removes it and says why.
inline bool CommitPartFile(const std::string& path, std::string& error) {
    const std::string part = PartPathOf(path);
    if (std::rename(part.c_str(), path.c_str()) == 0) return true;
    error = "cannot write " + path + ": " + std::strerror(errno);
    std::remove(part.c_str());
    return false;
}

}  // namespace gridreport
