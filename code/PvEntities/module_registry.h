#pragma once
// The registry entries through which the host loads the entity module when a drawing
// holds its objects.

#include <string>

#include "win32/types.h"

namespace pventities {

constexpr const char* kAppName = "PvEntities";

// The module's file path as the system reports it for its instance handle; empty when
// the handle is null or the path cannot be had.
std::string ModulePath(HMODULE module);

// Writes, under HKEY_LOCAL_MACHINE\<dbxKey>\Applications\PvEntities, the load control,
// the registry path, the module path (when known) and the application name. Nothing
// is written without a module path; failures of single values are not reported.
void WriteDemandLoadEntries(const std::string& dbxKey, const std::string& modulePath);

}  // namespace pventities
