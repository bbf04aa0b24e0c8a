/*
 * Chooses the file that receives stack text and appends to it in GBK, converting from UTF-8 just
 * before the write.
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "PVHeapWatch/exception_info.h"
#include "ShareFacts/ComData.h"
#include "win32/codepage.h"
#include "win32/paths.h"

namespace pv::heapwatch {

// Falls back from the user folder to HOME and then to the current directory; an empty HOME counts
// as unset.
std::string DiagnosticsFolder() {
    const CString userFolder = CComData::GetComParUserDir();
    if (!userFolder.IsEmpty()) return std::string(userFolder.GetString());
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    return ".";
}

std::string StackFileName() {
    const CString projectFolder = CComData::GetComParPrjDir();
    if (!projectFolder.IsEmpty()) return pv::path::Join(projectFolder.GetString(), "stack.yxl");
    return pv::path::Join(DiagnosticsFolder(), "异常.yxl");
}

bool AppendGbkText(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(pv::path::ToNative(path).c_str(), "a");
    if (!file) return false;
    const std::string bytes = pv::codepage::Utf8ToGbk(text);
    // Buffered bytes may reach the disk only in fclose, so its result counts too; the file is
    // closed even after a short write.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

}  // namespace pv::heapwatch
