#pragma once
// The module list "acad.rx" of a system folder: the modules to load at start-up, one
// file name or path per line, in code page 936, lines ended by CR LF or LF (the last
// may have none). A line is taken as it stands (no blanks trimmed, no comments); empty
// lines are skipped. Read by cadhost and by the start-up loader module.

#include <cstddef>
#include <string>
#include <vector>

namespace acrx {

// The largest module list read: a larger file is refused unread.
constexpr std::size_t kMaxModuleListBytes = std::size_t{1024} * 1024;

// The module names of an acad.rx text (GBK bytes), in order, in UTF-8.
std::vector<std::string> ModuleList(const std::string& gbkText);
// The acad.rx text (GBK bytes, CR LF after each line) of the module names (UTF-8).
std::string ModuleListText(const std::vector<std::string>& modules);

// What to ask the dynamic linker for a listed module, so that where it is found does not
// depend on the folder the host was started from: an absolute path as it stands; a
// relative path ("sys16\\x.arx") below the list's own folder; a bare name from the
// list's folder when the module lies there, else the bare name, which the linker seeks
// along the module path (beside the host, then PV_MODULE_PATH).
std::string ListedModulePath(const std::string& listFolder, const std::string& module);

}  // namespace acrx
