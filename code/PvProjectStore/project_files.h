#pragma once
// File chores of the project life cycle: copies between the system folder and the
// project folder, back-ups, and the files a failed creation must take back.

#include <vector>

#include "mfc/cstring.h"

namespace pv::project {

bool FileExists(const CString& path);
CString JoinPath(const CString& folder, const char* name);

// Copies that remember the targets they created, so that a creation that fails
// can remove them again.
class CreatedFiles {
public:
    // Copies `from` to `to`; with overwrite false an existing target is left alone.
    bool Copy(const CString& from, const CString& to, bool overwrite);
    // Notes a file this creation wrote when it was not there before.
    void Note(const CString& path, bool existedBefore);
    // Removes every file noted.
    void RemoveAll();

private:
    std::vector<CString> created_;
};

// Copies the project's five main files to their back-up names ("_back_op" after
// opening, "_back_cl" on closing); failed copies are passed over.
void WriteBackups(const CString& projectPath, const char* tag);

// Shows a project message: caption "Parvexsoft", warning, "!" after the text.
void Warn(const CString& text);

}  // namespace pv::project
