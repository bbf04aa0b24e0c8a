#pragma once
// The start-up loader's one step: load every module of a module list ("acad.rx").

#include <string>

#include "PvLoader_export.h"

namespace pvloader {

// Loads, in line order, each module named in the list at listPath, echoing each name
// on the command line (and a second line with the reason when the module did not
// load), then prints "加载完毕". Relative names are sought from the list's own folder
// and along the module path, never from the current folder. A list that is missing or
// cannot be read is named in one line and nothing is loaded.
PVLOADER_EXPORT void LoadListedModules(const std::string& listPath);

}  // namespace pvloader
