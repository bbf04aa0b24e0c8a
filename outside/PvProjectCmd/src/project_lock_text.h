#pragma once
// What the project's lock means for the user, in words for the command line.

#include <string>

#include "PvProjectStore/Project.h"

namespace pvprojectcmd {

// Why a lock refused the project, as the end of a sentence: who holds it, or that its
// lock file says nobody; empty when the lock refused nothing.
std::string LockRefusal(const ProjectLockNote& note);

// Tells the user of a lock taken over from a program that ended, or of a project open
// without a lock; nothing for a lock taken plainly.
void ReportLockTaken(const ProjectLockNote& note, const std::string& projectName);

}  // namespace pvprojectcmd
