// One folder, one project: the files of a folder that belong to another project than
// the one a path names. Every file of a project but its project file has a fixed name
// (its drawing, attribute store, catalogue, rules, results ...), so a second project
// made in the same folder would take them over; and a creation's record is another
// project's under way, or cut short, whose take-back would remove those names. A folder
// or a link under one of the names the project writes is in its way as well: a write
// there fails after the project was made, or follows the link out of the folder.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore/Project.h"
#include "PvProjectStore/ResultFileName.h"
#include "project_creation.h"
#include "project_files.h"
#include "win32/paths.h"

namespace {

namespace fs = std::filesystem;

// The files a project keeps in its folder under the same name whatever the project's,
// in the order they are named: its drawing and the files that decide its bills first.
constexpr const char* kSharedNames[] = {
    "main.dwg",    "PvAttribStore.xml", "SectionFile.sf", "SysDefRule.xml",    kResultFileName, "equipment.Zpf",
    "userdef.dat", "materialTable.mdb", "PipeSpec.xml",   "PvJointSchema.xml", "TranDb.mdb",    "DuctVavleData.xml",
    "Result.MDB",  kFileDigestListName, "version.ini",    "SysRegedit.ini",    "czsz.ini",
};

bool SameName(const std::string& a, const std::string& b) { return CString(a.c_str()).CompareNoCase(b.c_str()) == 0; }

// The place of a shared file in kSharedNames, its back-ups after all of them; -1 for
// another file.
int SharedRank(const std::string& name) {
    const int count = static_cast<int>(std::size(kSharedNames));
    for (int at = 0; at < count; ++at) {
        if (SameName(name, kSharedNames[at])) return at;
        for (const char* tag : pv::project::kBackupTags)
            if (SameName(name, pv::project::BackupName(kSharedNames[at], tag))) return count + at;
    }
    return -1;
}

bool IsProjectFileName(const std::string& name) {
    return name.size() > 4 && SameName(name.substr(name.size() - 4), ".pvs");
}

}  // namespace

namespace pv::project {

std::vector<std::string> NamesOfProjectFiles(const std::string& projectFileName) {
    std::vector<std::string> names = {projectFileName};
    for (const char* shared : kSharedNames) names.emplace_back(shared);
    const std::size_t files = names.size();
    for (std::size_t at = 0; at < files; ++at)
        for (const char* tag : kBackupTags) names.push_back(BackupName(names[at], tag));
    return names;
}

}  // namespace pv::project

void CIProject::GetOtherProjectFiles(const CString& path, CStringArray& names) {
    names.RemoveAll();
    const fs::path file = pv::path::ToNative(path.view());
    const std::string own = file.filename().string();
    // What a creation of this project cut short left is this project's, as long as it is
    // as that creation wrote it; another creation's record is another project's.
    const std::vector<std::string> ownCreation = pv::project::FilesOfCutShortCreation(path);
    const std::string ownRecord = own + pv::project::kCreationRecordSuffix;
    std::vector<std::string> projects;
    std::vector<std::pair<int, std::string>> shared;
    const std::string ownScratch = own + pv::project::kTemplateScratchSuffix;
    // The project file's own back-ups are written by its opens and closes: only a plain
    // file may be there (one left by an earlier project of the name, replaced as any
    // back-up is).
    const std::string ownBackups[] = {pv::project::BackupName(own, pv::project::kOpeningBackup),
                                      pv::project::BackupName(own, pv::project::kClosingBackup)};
    std::error_code error;
    for (fs::directory_iterator at(file.parent_path().empty() ? fs::path(".") : file.parent_path(), error), end;
         !error && at != end; at.increment(error)) {
        const std::string name = at->path().filename().string();
        // A name the project writes is in its way whatever holds it: a folder, or a link
        // (to a folder, to a file, to nothing), which a write would fail on or follow.
        // The own record, scratch folder and back-ups are the project's, as it writes
        // them (a back-up written over a link would replace it, or fail on a folder).
        std::error_code kindError;
        const fs::file_status kind = at->symlink_status(kindError);
        const bool ownBackup = std::any_of(std::begin(ownBackups), std::end(ownBackups),
                                           [&name](const std::string& backup) { return SameName(name, backup); });
        if (SameName(name, ownRecord) || SameName(name, ownScratch) || ownBackup) {
            const bool asWritten = SameName(name, ownScratch) ? fs::is_directory(kind) : fs::is_regular_file(kind);
            if (!asWritten) projects.push_back(name);
            continue;
        }
        if (const int rank = SharedRank(name); rank >= 0) {
            if (std::find(ownCreation.begin(), ownCreation.end(), name) == ownCreation.end())
                shared.emplace_back(rank, name);
            continue;
        }
        // Another project's file or record; a folder of such a name is none.
        if (at->is_directory(kindError)) continue;
        if ((IsProjectFileName(name) && name != own) || pv::project::IsCreationRecordName(name))
            projects.push_back(name);
    }
    std::sort(projects.begin(), projects.end());
    std::sort(shared.begin(), shared.end());
    for (const std::string& name : projects) names.Add(name.c_str());
    for (const auto& [rank, name] : shared) names.Add(name.c_str());
}
