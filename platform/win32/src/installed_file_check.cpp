/*
 * Holds one process-wide check for installed files, which CheckInstalledFile runs on a path and
 * its bytes; while none is set, the answer is an empty string.
 */
#include "win32/installed_file_check.h"

#include <utility>

namespace pv::win32 {

namespace {

InstalledFileCheck& InstalledCheck() {
    static InstalledFileCheck check;
    return check;
}

}  // namespace

void SetInstalledFileCheck(InstalledFileCheck check) { InstalledCheck() = std::move(check); }

std::string CheckInstalledFile(const std::string& nativePath, std::string_view bytes) {
    const InstalledFileCheck& check = InstalledCheck();
    return check ? check(nativePath, bytes) : std::string();
}

}  // namespace pv::win32
