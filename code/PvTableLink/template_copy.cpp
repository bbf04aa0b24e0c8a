#include "template_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "win32/file_io.h"
#include "win32/paths.h"

namespace pv::tablelink {
namespace {

// A database template is small; a larger file is no template.
constexpr std::size_t kTemplateLimit = 256 * pv::win32::kMiB;

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = write(fd, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) return false;
        written += static_cast<std::size_t>(step);
    }
    return fsync(fd) == 0;
}

}  // namespace

bool CopyTemplateIfMissing(const CString& templatePath, const CString& target) {
    const std::string to = pv::path::ToNative(target.str());
    std::error_code status;
    if (std::filesystem::exists(to, status)) return true;
    const pv::win32::FileContents source = pv::win32::ReadWholeFile(pv::path::ToNative(templatePath.str()), kTemplateLimit);
    if (!source.exists || source.error != 0) return false;
    // The temporary has the form the project's open sweeps away if a copy is cut short.
    std::string temporary = to + ".pvtmp.XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);  // as any new file, not the temporary's private mode
    const bool whole = WriteAll(fd, source.bytes);
    close(fd);
    const bool linked = whole && link(temporary.c_str(), to.c_str()) == 0;
    unlink(temporary.c_str());
    return linked || std::filesystem::exists(to, status);
}

}  // namespace pv::tablelink
