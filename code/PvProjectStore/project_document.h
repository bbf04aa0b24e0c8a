#pragma once
// The one project document of the process: the root of the project file, the
// document over it, the current path and what the life cycle remembers.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "PvProjectStore/Project.h"
#include "digest_recorder.h"
#include "project_lock.h"
#include "project_nodes.h"
#include "XmlNodeStore/XmlNodeStore.h"

namespace pv::project {

class ProjectDocument {
public:
    static ProjectDocument& Get();

    CProject& Root() { return root_; }
    CTopXML& Top() { return top_; }

    // The first child of exactly that class; null when there is none.
    template <class T>
    T* FindChild() {
        return pv::xmlstore::FirstChildOf<T>(
            root_, [](const T& child) { return child.GetRuntimeClass() == T::GetThisClass(); });
    }
    // The system-code node of that name ("系统编号", "敷设方式"); null when none.
    CSysCodeNode* FindCodeNode(const char* name);
    // The options root, created and appended when the project has none.
    COptionsRoot& OptionsRoot();

    CString currentPath;
    CString previousPath;
    bool equipmentChanged = false;
    // Files of the open project read whole at its open or written whole since: only
    // they are backed up when it closes.
    std::set<CString> wholeFiles;
    // The digest of each file read whole at the open, by path: a file the digest list
    // does not name yet is named with it by the next save, unless it changed since.
    std::map<CString, std::string> digestsRead;
    // The packed gallery was read whole at the open.
    bool galleryReadWhole = false;
    // The user's import replaced a gallery that could not be read: its back-up keeps the
    // gallery from before that choice, which no save rolls until the project is next
    // opened.
    bool galleryReplaced = false;
    // The holder files (PvProjectStore/GalleryHolders.h) the unpacked gallery held when
    // it was last unpacked or packed: no pack may hold fewer of those its library names.
    std::set<std::string> galleryHolders;
    // The file the last open could not read, which refused it.
    CString unreadFile;
    // The file of its folder the last creation could not write, and the system's reason.
    CString unwrittenFile;
    CString unwrittenReason;
    // The system files the last creation would not start from, the system folder's list
    // not vouching for them.
    std::vector<CIProject::UnvouchedFile> unvouchedStarting;
    // The result file the open could not read: whatever replaces it while the project
    // is open never replaces its back-ups.
    CString unreadResult;
    std::string unreadResultDigest;  // of the bytes it held then
    // Why the last save of the result file wrote nothing (empty after one that wrote).
    CString unsavedResultReason;
    // The project's drawing that could not be read, for which the host opened a new
    // drawing; empty once that drawing was written under its name.
    CString unreadDrawing;
    // The project's drawing while the host holds it open as the project's; empty once
    // the host closed it (another drawing opened, a new one started).
    CString openDrawing;
    // The open project is only read: nothing may be written into its folder.
    bool readOnly = false;
    // The lock of the open project (none when it is only read); removed when the
    // project closes or the program ends.
    ProjectLock lock;
    // What the last New or Open found of its project's lock.
    ProjectLockNote lockNote;

private:
    ProjectDocument();

    CProject root_;
    CTopXML top_;
    // Records the digests of the project's files as they are written, while the
    // document lives.
    DigestRecorder recorder_;
};

// The project folder: the current path up to its last separator; empty when none.
CString ProjectFolder();
// A file of the project folder; empty when no project is open.
CString ProjectFile(const char* name);

}  // namespace pv::project
