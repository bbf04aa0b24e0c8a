#pragma once
// Where the two registry roots live on disk and how they are read and changed.
//
// Folder: $PV_REGISTRY_DIR, else ${XDG_CONFIG_HOME:-$HOME/.config}/pvsteel/registry;
// files "machine.reg" (local machine) and "user.reg" (current user). Every call reads
// the file afresh, so a change made by another process is seen at once; every change
// is written at once, under a lock, by replacing the file atomically.

#include <functional>
#include <string>

#include "registry_hive.h"
#include "win32/types.h"

namespace pv::win32 {

enum class RegistryRoot { LocalMachine, CurrentUser };

std::string RegistryFolder();
std::string RegistryFile(RegistryRoot root);

// ERROR_SUCCESS, or ERROR_BADDB when the file cannot be read or parsed (the reason
// goes to standard error: a damaged hive must not pass for an empty one).
LONG LoadHive(RegistryRoot root, RegistryHive& hive);

// Loads the hive under the root's lock, applies the change and, when the change
// succeeds and altered the hive, writes it back. Returns the change's result or the
// error of loading or writing.
LONG UpdateHive(RegistryRoot root, const std::function<LONG(RegistryHive&)>& change);

}  // namespace pv::win32
