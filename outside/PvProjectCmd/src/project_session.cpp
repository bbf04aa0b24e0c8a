#include "project_session.h"

#include <climits>
#include <filesystem>
#include <vector>

#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore/Project.h"
#include "PvProjectStore/ResultFileMessages.h"
#include "PvProjectStore/ResultFileName.h"
#include "PvSysStore/SysData.h"
#include "acrx/acut.h"
#include "project_drawing.h"
#include "project_file_check.h"
#include "project_lock_text.h"
#include "win32/ascii_fold.h"

namespace pvprojectcmd {

namespace {

namespace fs = std::filesystem;

constexpr const char* kProjectExtension = ".pvs";
constexpr const char* kTemplateFile = "DefPrjData.pvs";
// The project file is written through a temporary beside it ("<file>.pvtmp.XXXXXX",
// 13 bytes longer), whose name must fit the file system's limit of a name too.
constexpr std::size_t kTemporarySuffix = 13;
constexpr std::size_t kMaxProjectFileName = NAME_MAX - kTemporarySuffix;

// The project file a typed name stands for, made absolute: the project library
// derives the project folder from the path, so a bare name must carry its folder.
fs::path ProjectPath(const std::string& typedName, bool addExtension) {
    fs::path path(typedName);
    if (addExtension) {
        if (pv::win32::LowerAscii(path.extension().string()) != kProjectExtension) path += kProjectExtension;
    }
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return (error ? path : absolute).lexically_normal();
}

std::string OpenProjectName() { return CIProject::GetPrjName().str(); }

// Saves the project open now, if any, before the project library closes it for
// another one; false when something of it could not be saved.
bool SaveBeforeLeaving() { return CIProject::GetPrjPath().IsEmpty() || SaveProject(); }

// How the project's drawing file that the drawing open stands in for was lost.
const char* LostHow() {
    const ProjectDrawing& drawing = ProjectDrawing::instance();
    return drawing.standsInForMissingFile()   ? "is missing"
           : drawing.standsInForChangedFile() ? "is not what the project last saved"
                                              : "could not be read";
}

// "; <what> were kept as: "a" as "b" and ..." for the files set aside; empty when none were.
std::string SetAsideNote(const char* what, const std::vector<std::pair<std::string, std::string>>& renames) {
    if (renames.empty()) return std::string();
    return std::string("; ") + what + " were kept: " + RenamesText(renames);
}

// What becomes of a drawing file that a new drawing stands in for, and how to get it back.
std::string StandInNote(const std::string& drawing) {
    const ProjectDrawing& projectDrawing = ProjectDrawing::instance();
    const std::string name = fs::path(drawing).filename().string();
    const std::string kept = KeptBackups(drawing);
    std::string note =
        std::string(projectDrawing.standsInForMissingFile() ? "No file is written" : "The file stays as it is") +
        ": saving the project asks before this drawing is written as \"" + name + "\"" + kept + ".";
    if (projectDrawing.standsInForChangedFile()) {
        note += " To keep the changed drawing, close the project (PRJCLOSE) and open it again, answering Yes.";
        if (!kept.empty())
            note += " To take the drawing the project last saved instead, close the project, copy a back-up as \"" +
                    name +
                    "\" (it replaces the changed drawing: copy that elsewhere first to keep it) and open the "
                    "project again.";
        return note;
    }
    if (!kept.empty())
        return note + " To get the drawing back, close the project (PRJCLOSE), copy a back-up as \"" + name +
               "\" and open the project again.";
    if (projectDrawing.standsInForMissingFile())
        note +=
            " No copy of it is in the project's folder: to get the drawing back, close the project (PRJCLOSE), "
            "put a copy of it there as \"" +
            name +
            "\" and open the project again; to start it anew, model in this drawing and save the project, "
            "answering Yes.";
    return note;
}

// Opens the drawing of the project's current floor, or says why there is none.
void OpenProjectDrawing() {
    const CString drawing = CIProject::GetDwgNameByFloor(CIProject::GetCurFloor());
    ProjectDrawing& projectDrawing = ProjectDrawing::instance();
    if (drawing.IsEmpty()) {
        projectDrawing.close();
        acutPrintf("The project names no drawing for its current floor \"%s\".\n",
                   CIProject::GetCurFloor().GetString());
        return;
    }
    const std::string name = fs::path(drawing.str()).filename().string();
    switch (projectDrawing.open(drawing.str())) {
        case ProjectDrawing::OpenResult::kOpened: acutPrintf("Opened drawing \"%s\".\n", name.c_str()); break;
        case ProjectDrawing::OpenResult::kNew:
            acutPrintf("Started a new drawing; saving the project writes it to \"%s\".\n", name.c_str());
            break;
        case ProjectDrawing::OpenResult::kUnreadable:
            acutPrintf(
                "The project's drawing \"%s\" could not be read%s: started a new empty drawing in its place. %s\n",
                name.c_str(),
                projectDrawing.unreadReason().empty() ? "" : (" (" + projectDrawing.unreadReason() + ")").c_str(),
                StandInNote(drawing.str()).c_str());
            break;
        case ProjectDrawing::OpenResult::kChangedKept:
            acutPrintf(
                "Opened drawing \"%s\", changed outside the project, as the project's drawing%s.\n", name.c_str(),
                SetAsideNote("the back-ups of the drawing the project last saved", projectDrawing.setAside()).c_str());
            break;
        case ProjectDrawing::OpenResult::kChangedOutside:
            acutPrintf(
                "The project's drawing \"%s\" reads whole but is not what the project last saved (its SHA-256 differs "
                "from the one in \"%s\"): it was changed outside the project, or damaged. Started a new empty drawing "
                "in its place. %s\n",
                name.c_str(), kFileDigestListName, StandInNote(drawing.str()).c_str());
            break;
        case ProjectDrawing::OpenResult::kDamaged:
            acutPrintf(
                "The project's drawing \"%s\" is damaged: it no longer holds what was last saved (its SHA-256 "
                "differs from the one in \"%s\"). Started a new empty drawing in its place. %s\n",
                name.c_str(), kFileDigestListName, StandInNote(drawing.str()).c_str());
            break;
        case ProjectDrawing::OpenResult::kMissing:
            acutPrintf("The project's drawing \"%s\" is missing: started a new empty drawing in its place. %s\n",
                       name.c_str(), StandInNote(drawing.str()).c_str());
            break;
        case ProjectDrawing::OpenResult::kFailed:
            acutPrintf("The project's drawing could not be opened; saving the project will not write it.\n");
            break;
    }
}

// Reports the project library's state after a create or open that failed.
void ReportProjectLeftOpen() {
    if (CIProject::GetPrjPath().IsEmpty()) {
        ProjectDrawing::instance().forget();
        acutPrintf("No project is open.\n");
    } else
        acutPrintf("Project \"%s\" stays open.\n", OpenProjectName().c_str());
}

// Creates the folder and its missing parents; remembers those it made, deepest last.
bool MakeFolder(const fs::path& folder, std::vector<fs::path>& made, std::string& reason) {
    std::error_code error;
    for (fs::path at = folder; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
        made.insert(made.begin(), at);
        if (at == at.parent_path()) break;
    }
    std::error_code makeError;
    if (fs::create_directories(folder, makeError) || fs::is_directory(folder, error)) return true;
    reason = makeError ? makeError.message() : "a file of that name is in the way";
    return false;
}

// What the entry of a folder is, when it is no plain file: " (a folder)", " (a link to
// a folder)" ...; empty for a plain file.
std::string EntryKind(const fs::path& entry) {
    std::error_code error;
    const fs::file_status own = fs::symlink_status(entry, error);
    if (fs::is_regular_file(own)) return std::string();
    if (fs::is_directory(own)) return " (a folder)";
    if (!fs::is_symlink(own)) return " (no plain file)";
    const fs::file_status target = fs::status(entry, error);
    return fs::is_directory(target)      ? " (a link to a folder)"
           : fs::is_regular_file(target) ? " (a link to a file)"
           : fs::exists(target)          ? " (a link to no plain file)"
                                         : " (a link to nothing)";
}

// The first `most` of the names, each in quotes, joined by ", "; with `folder`, each
// followed by what it is there when it is no plain file.
std::string QuotedNames(const CStringArray& names, INT_PTR most, const fs::path* folder = nullptr) {
    std::string text;
    for (INT_PTR at = 0; at < names.GetSize() && at < most; ++at)
        text += (at == 0 ? "\"" : ", \"") + names[at].str() + "\"" +
                (folder ? EntryKind(*folder / names[at].str()) : std::string());
    return text;
}

// The files of another project in the folder of the project file `path`, and whatever
// else holds a name the project writes, named: the first few, then how many more.
std::string OtherProjectFiles(const fs::path& path) {
    constexpr INT_PTR kNamed = 4;
    CStringArray names;
    CIProject::GetOtherProjectFiles(path.string().c_str(), names);
    const fs::path folder = path.parent_path();
    std::string text = QuotedNames(names, kNamed, &folder);
    if (names.GetSize() > kNamed) text += " and " + std::to_string(names.GetSize() - kNamed) + " more";
    return text;
}

// Takes back what an earlier creation of the project, cut short, left in its folder, and
// says so.
void TakeBackCutShortCreation(const fs::path& path, const char* name) {
    CStringArray removed;
    if (!CIProject::TakeBackCutShortCreation(path.string().c_str(), removed)) return;
    const std::string files = QuotedNames(removed, removed.GetSize());
    acutPrintf(
        "An earlier creation of project \"%s\" was cut short before the project was whole: %s.\n", name,
        files.empty() ? "it had left none of its files" : ("removed the files it wrote (" + files + ")").c_str());
}

// Whether the project file to create is there already (a link to nothing too, which its
// write would replace), which is then said.
bool ProjectFileInTheWay(const fs::path& path, const char* name) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) return false;
    acutPrintf("Cannot create project \"%s\": the file \"%s\"%s already exists.\n", name,
               path.filename().string().c_str(), EntryKind(path).c_str());
    return true;
}

// Why the last creation would not start from the system files the system folder's digest
// list does not vouch for, naming them and the list; empty when it did not refuse so.
std::string UnvouchedStartingFiles(const CString& systemFolder) {
    const std::string list = (fs::path(systemFolder.str()) / kSystemDigestListName).string();
    const std::vector<CIProject::UnvouchedFile> files = CIProject::GetUnvouchedStartingFiles();
    std::string why;
    for (const FileDigestCheck check :
         {FileDigestCheck::kDiffers, FileDigestCheck::kListDamaged, FileDigestCheck::kNoList}) {
        std::string named;
        int count = 0;
        for (const CIProject::UnvouchedFile& file : files)
            if (file.check == check) named += (count++ == 0 ? "\"" : ", \"") + file.path.str() + "\"";
        if (count == 0) continue;
        const std::string these = (count == 1 ? "the system file " : "the system files ") + named;
        why += why.empty() ? "" : "; ";
        if (check == FileDigestCheck::kDiffers)
            why +=
                these + (count == 1 ? " no longer holds" : " no longer hold") + " the bytes \"" + list + "\" records";
        else if (check == FileDigestCheck::kListDamaged)
            why += "the damaged digest list \"" + list + "\" cannot vouch for " + these;
        else
            why += "no digest list \"" + list + "\" can be read to vouch for " + these;
    }
    return why;
}

// Takes back the folders a failed creation made, as long as they are empty.
void RemoveFolders(const std::vector<fs::path>& made) {
    std::error_code error;
    for (auto at = made.rbegin(); at != made.rend(); ++at)
        if (fs::is_empty(*at, error)) fs::remove(*at, error);
}

}  // namespace

bool CreateProject(const std::string& typedName) {
    const fs::path path = ProjectPath(typedName, true);
    const char* name = typedName.c_str();
    // A project file a cut-short creation of this project wrote goes with its take-back.
    if (!CIProject::IsCreationCutShort(path.string().c_str()) && ProjectFileInTheWay(path, name)) return false;
    // Before anything is taken back: a folder of another project's files (or another
    // creation's record) is refused as it is, whatever a record there names.
    if (const std::string others = OtherProjectFiles(path); !others.empty()) {
        acutPrintf(
            "Cannot create project \"%s\": its folder holds another project's files (%s), which the new "
            "project's files would replace; make it in a folder of its own.\n",
            name, others.c_str());
        return false;
    }
    TakeBackCutShortCreation(path, name);
    if (ProjectFileInTheWay(path, name)) return false;
    std::error_code error;
    if (const std::size_t length = path.filename().string().size(); length > kMaxProjectFileName) {
        acutPrintf(
            "Cannot create project \"%s\": its name is too long (its file's name \"%s\" has %zu bytes; at most "
            "%zu leave room for the temporary file it is written through).\n",
            name, path.filename().string().c_str(), length, kMaxProjectFileName);
        return false;
    }
    const CString systemFolder = CISysdata::GetPVSysDir();
    if (systemFolder.IsEmpty()) {
        acutPrintf("Cannot create project \"%s\": no system folder is set.\n", name);
        return false;
    }
    const fs::path templateFile = fs::path(systemFolder.str()) / kTemplateFile;
    if (!fs::is_regular_file(templateFile, error)) {
        acutPrintf("Cannot create project \"%s\": there is no project template \"%s\".\n", name,
                   templateFile.string().c_str());
        return false;
    }
    if (!SaveBeforeLeaving()) {
        acutPrintf("Project \"%s\" was not created.\n", name);
        return false;
    }
    std::vector<fs::path> madeFolders;
    std::string reason;
    if (!MakeFolder(path.parent_path(), madeFolders, reason)) {
        acutPrintf("Cannot create project \"%s\": its folder cannot be made (%s).\n", name, reason.c_str());
        return false;
    }
    CString text;
    if (!CIProject::New(path.string().c_str(), text)) {
        RemoveFolders(madeFolders);
        std::string why = LockRefusal(CIProject::GetLockNote());
        CString reason;
        if (const CString unwritten = CIProject::GetUnwrittenFile(reason); why.empty() && !unwritten.IsEmpty())
            why = "the file \"" + unwritten.str() + "\" cannot be written (" + reason.str() + ")";
        if (const CString unread = CIProject::GetUnreadFile(); why.empty() && !unread.IsEmpty())
            why = "the system file \"" + unread.str() + "\" cannot be read or copied";
        if (why.empty()) why = UnvouchedStartingFiles(systemFolder);
        acutPrintf("Cannot create project \"%s\": %s.\n", name,
                   why.empty() ? "the template's files cannot be read or copied" : why.c_str());
        ReportProjectLeftOpen();
        return false;
    }
    acutPrintf("Created project \"%s\".\n", OpenProjectName().c_str());
    ReportLockTaken(CIProject::GetLockNote(), OpenProjectName());
    OpenProjectDrawing();
    return true;
}

bool OpenProject(const std::string& typedName) {
    const fs::path path = ProjectPath(typedName, false);
    const char* name = typedName.c_str();
    std::error_code error;
    if (!fs::exists(path, error)) {
        acutPrintf("Cannot open project \"%s\": there is no such file.\n", name);
        return false;
    }
    if (fs::is_directory(path, error)) {
        acutPrintf("Cannot open project \"%s\": it is a folder, not a project file.\n", name);
        return false;
    }
    if (!SaveBeforeLeaving()) {
        acutPrintf("Project \"%s\" was not opened.\n", name);
        return false;
    }
    if (!CIProject::Open(path.string().c_str())) {
        acutPrintf("Cannot open project \"%s\": %s.\n", name, WhyProjectDidNotOpen(path.string()).c_str());
        ReportProjectLeftOpen();
        return false;
    }
    acutPrintf("Opened project \"%s\".\n", OpenProjectName().c_str());
    ReportLockTaken(CIProject::GetLockNote(), OpenProjectName());
    OpenProjectDrawing();
    return true;
}

bool SaveProject() {
    if (CIProject::GetPrjPath().IsEmpty()) {
        acutPrintf("No project is open.\n");
        return false;
    }
    std::vector<std::string> failed;
    const ProjectDrawing::SaveResult drawing = ProjectDrawing::instance().save();
    if (drawing == ProjectDrawing::SaveResult::kFailed) failed.push_back("its drawing");
    if (!CIProject::Save()) failed.push_back("the project file or its attribute store");
    if (!CIProject::SaveSecLib()) failed.push_back("its section catalogue");
    if (!CIProject::SaveZip()) failed.push_back("its equipment gallery");
    if (!CIProject::SaveCalResult())
        failed.push_back("its calculation results \"" +
                         (fs::path(CIProject::GetPrjDir().str()) / kResultFileName).string() + "\" (" +
                         GetUnsavedResultReason().str() + ")");

    const std::string project = OpenProjectName();
    if (!failed.empty()) {
        std::string parts;
        for (const std::string& part : failed) parts += (parts.empty() ? "" : ", ") + part;
        acutPrintf("Project \"%s\" was not saved whole: %s could not be written.\n", project.c_str(), parts.c_str());
        return false;
    }
    const std::string drawingName = ProjectDrawing::instance().fileName();
    const bool missing = ProjectDrawing::instance().standsInForMissingFile();
    if (drawing == ProjectDrawing::SaveResult::kSaved)
        acutPrintf("Saved project \"%s\" and its drawing \"%s\".\n", project.c_str(), drawingName.c_str());
    else if (drawing == ProjectDrawing::SaveResult::kReplacedUnread)
        acutPrintf(
            "Saved project \"%s\" and its drawing \"%s\": the new drawing replaced the one it stood in for%s.\n",
            project.c_str(), drawingName.c_str(),
            SetAsideNote("the drawing it replaced and its back-ups", ProjectDrawing::instance().setAside()).c_str());
    else if (drawing == ProjectDrawing::SaveResult::kKeptUnread)
        acutPrintf("Saved project \"%s\"; its drawing \"%s\" %s and the new one is unchanged, so %s.\n",
                   project.c_str(), drawingName.c_str(), LostHow(),
                   missing ? "no file was written" : "the file was left as it is");
    else if (drawing == ProjectDrawing::SaveResult::kDeclined)
        acutPrintf(
            "Saved project \"%s\"; its drawing \"%s\" %s, and the new drawing that stands in for it was not "
            "written as it: %s were left as they are.\n",
            project.c_str(), drawingName.c_str(), LostHow(), missing ? "its copies" : "the file and its copies");
    else
        acutPrintf("Saved project \"%s\"; its drawing is not open, so it was not saved.\n", project.c_str());
    return true;
}

bool CloseProject() {
    if (CIProject::GetPrjPath().IsEmpty()) {
        acutPrintf("No project is open.\n");
        return false;
    }
    const std::string project = OpenProjectName();
    // Unsaved work stays open rather than being dropped.
    if (!SaveProject()) {
        acutPrintf("Project \"%s\" stays open.\n", project.c_str());
        return false;
    }
    CIProject::Close();
    ProjectDrawing::instance().close();
    acutPrintf("Closed project \"%s\".\n", project.c_str());
    return true;
}

}  // namespace pvprojectcmd
