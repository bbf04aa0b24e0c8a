#pragma once
// Files that replace their earlier versions in a folder as one set (the bills of one
// export): a reader, or a process killed half-way, never leaves some files of the old
// set beside some of the new one.
//
// The files are written into a staging folder inside the target folder
// (".pvset.XXXXXX", locked with flock while its writer lives). When all are written,
// Commit flushes them, records their names in the staging folder's ".commit" file
// (written atomically) and renames each over its namesake; then the staging folder
// goes. A set dropped before Commit leaves the folder as it was.
//
// What an interrupted set leaves is settled by the next set begun or committed in the folder:
// a staging folder with a ".commit" file is finished (its remaining files moved into
// place, so the folder holds the whole new set), one without is removed. Staging
// folders that a live writer holds are never touched.

#include <string>
#include <vector>

namespace pv::win32 {

class FileSetWriter {
public:
    // Makes the folder when missing, settles the sets interrupted there and opens a
    // staging folder. error() is 0 when ready, else the errno of the step that failed.
    explicit FileSetWriter(std::string folder);
    // A set not committed is removed; the folder keeps its files.
    ~FileSetWriter();
    FileSetWriter(const FileSetWriter&) = delete;
    FileSetWriter& operator=(const FileSetWriter&) = delete;

    int error() const { return error_; }
    const std::string& folder() const { return folder_; }

    // Where to write the file of that name (a plain file name, no folder): a path in the
    // staging folder. Naming a file twice names it once.
    std::string StagedPath(const std::string& name);

    // Puts every named file into the folder, each over its namesake. 0, or the errno of
    // the step that failed with problem() naming the file: a failure before the renames
    // leaves the folder as it was (one of the set missing or a folder in the way of
    // one is found before); a rename that fails after others leaves the set to be
    // finished by the next set written there.
    int Commit();
    const std::string& problem() const { return problem_; }

private:
    int Fail(int error, const std::string& problem);

    enum class State { kStaging, kCommitting, kCommitted };

    std::string folder_;
    std::string staging_;
    int folderFd_ = -1;  // the folder, locked (flock) while a set is begun or committed
    int stagingFd_ = -1;  // the staging folder, locked for the writer's life
    std::vector<std::string> names_;
    State state_ = State::kStaging;
    int error_ = 0;
    std::string problem_;
};

// Whether a file name has the form of a staging folder's.
bool IsStagingFolderName(const std::string& fileName);

// Finishes or removes the staging folders that interrupted sets left in the folder (see
// above); returns the names of those settled. Called by FileSetWriter itself.
std::vector<std::string> SettleInterruptedSets(const std::string& folder);

}  // namespace pv::win32
