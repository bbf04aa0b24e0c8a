#pragma once
// Loading the modules at start-up. When the system folder holds the start-up loader
// module ("PvLoader.arx", beside its "acad.rx"), it alone is loaded and loads the rest
// itself. Otherwise cadhost loads, in order, each module listed in the system
// folder's "acad.rx" (see acrx/module_list.h).

#include <string>

namespace cadhost {

// The system folder: the option's, else $PV_SYSDIR, else the registry's "Sysdir";
// empty when none is named.
std::string SystemFolder(const std::string& fromOption);
// Makes the folder the installation's system folder (the registry's machine value
// "Sysdir"), made absolute, so the suite's libraries read their system files from
// the folder cadhost loads its modules from. Returns the absolute folder; an empty
// folder is left alone.
std::string RecordSystemFolder(const std::string& folder);
// Loads the modules; returns how many of them failed to load (each is reported on
// the command line).
int LoadStartupModules(const std::string& systemFolder);

}  // namespace cadhost
