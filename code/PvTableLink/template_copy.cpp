/*
 * Creates a database file from a template when its path is still free, and detects files of zero
 * length. Both functions report failure through their return value alone.
 */
#include "template_copy.h"

#include <filesystem>
#include <string>

#include "win32/file_io.h"
#include "win32/paths.h"

namespace pv::tablelink {
namespace {

// A database template is small; a larger file is no template.
constexpr std::size_t kTemplateLimit = 256 * pv::win32::kMiB;

}  // namespace

bool CopyTemplateIfMissing(const CString& templatePath, const CString& target) {
    const std::string to = pv::path::ToNative(target.str());
    std::error_code status;
    if (std::filesystem::exists(to, status)) return true;
    const pv::win32::FileContents source =
        pv::win32::ReadWholeFile(pv::path::ToNative(templatePath.str()), kTemplateLimit);
    // A template that is missing or fails to read leaves the target uncreated.
    if (!source.exists || source.error != 0) return false;
    // The second test covers a target that appeared after the first check: creation then fails,
    // yet the file is there.
    return pv::win32::CreateFileAtomically(to, source.bytes) == 0 || std::filesystem::exists(to, status);
}

bool IsEmptyFile(const CString& path) {
    std::error_code status;
    const std::string native = pv::path::ToNative(path.str());
    return std::filesystem::is_regular_file(native, status) && std::filesystem::file_size(native, status) == 0 &&
           !status;
}

}  // namespace pv::tablelink
