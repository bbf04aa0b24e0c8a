#pragma once
// A check a higher layer sets on the bytes of every installation file the platform's
// readers read whole (XML files, pictures), before they take anything from them: why
// they must not be read (the file is one of the installation's whose bytes were
// recorded, and these are other bytes), or empty. None is set at first, and every file
// reads. Set it once, at start-up.

#include <functional>
#include <string>
#include <string_view>

namespace pv::win32 {

using InstalledFileCheck = std::function<std::string(const std::string& nativePath, std::string_view bytes)>;
void SetInstalledFileCheck(InstalledFileCheck check);
// The check's answer for those bytes of the file; empty without a check.
std::string CheckInstalledFile(const std::string& nativePath, std::string_view bytes);

}  // namespace pv::win32
