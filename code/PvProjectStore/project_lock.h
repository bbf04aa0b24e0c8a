#pragma once
// The lock that keeps an open project to one program (see CIProject::GetLockNote for
// the file and its form). A ProjectLock holds at most one project's lock file and
// removes it when released or destroyed, unless the file is no longer the one it made
// (or the object is a forked child's copy).

#include <string>

#include "PvProjectStore/Project.h"

namespace pv::project {

class ProjectLock {
public:
    ProjectLock() = default;
    ~ProjectLock() { Release(); }
    ProjectLock(ProjectLock&& other) noexcept;
    ProjectLock& operator=(ProjectLock&& other) noexcept;
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    // Takes the lock of the project file for this process; a lock that a process of
    // this computer left when it ended is taken over. The note says what was found;
    // when it refuses (ProjectLockNote::Refuses) nothing was written.
    ProjectLockNote Take(const CString& projectPath);
    // Removes the lock file this object made; nothing when it holds none.
    void Release();
    bool IsHeld() const;
    // Whether this object holds the lock of that project file.
    bool Holds(const CString& projectPath) const;

    // "<project file>.lock", beside the project file its path names after links are
    // followed.
    static std::string FileOf(const CString& projectPath);

private:
    std::string file_;
    std::string content_;  // what was written into it
    DWORD owner_ = 0;  // the process that took it (a forked child holds none of it)
};

}  // namespace pv::project
