#pragma once
// The temporary folder of this process: "pvtemp.<host>.<process id>.XXXXXX" below the
// system's temporary folder, made with mkdtemp at its first use, so no other process
// (another project of the same name, another user) ever unpacks into it or empties it.
// It goes with everything in it when the process ends; one that a process of this host
// left behind when it was killed is removed when the next process makes its own. A
// child forked without starting another program shares its parent's folder and never
// removes it.

#include <string>

namespace pv::packwrap {

// The folder of this process below `systemTemp`; made when there is none there yet (one
// made below another temporary folder stays until the process ends). Empty when it
// cannot be made.
std::string ProcessFolder(const std::string& systemTemp);

// Whether a folder name has the form above; `host` and `processId` get its parts.
bool ParseProcessFolderName(const std::string& name, std::string& host, unsigned long& processId);

}  // namespace pv::packwrap
