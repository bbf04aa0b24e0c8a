#include "project_drawing.h"

#include <filesystem>

#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore/Project.h"
#include "acdb/database.h"
#include "acdb/document.h"
#include "aced/drawings.h"
#include "acrx/acut.h"
#include "win32/message_box.h"
#include "win32/window.h"

namespace pvprojectcmd {

namespace {

namespace fs = std::filesystem;

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

// A path as the file system finds it, however it was spelled (a name typed relative to
// the working folder, the project's absolute one).
fs::path Spelled(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const fs::path canonical = fs::weakly_canonical(error ? fs::path(path) : absolute, error);
    return (error ? absolute : canonical).lexically_normal();
}

using Renames = std::vector<std::pair<std::string, std::string>>;

// The renames of the files set aside (planned or made), by file name.
Renames RenamesOf(const CStringArray& from, const CStringArray& to) {
    Renames renames;
    for (INT_PTR at = 0; at < from.GetSize(); ++at)
        renames.emplace_back(FileName(from[at].str()), FileName(to[at].str()));
    return renames;
}

// What the drawing's set-aside plan renames now, withFile or not.
Renames PlannedRenames(const std::string& path, bool withFile) {
    CStringArray from;
    CStringArray to;
    CIProject::GetDrawingAsidePlan(path.c_str(), withFile, from, to);
    return RenamesOf(from, to);
}

}  // namespace

std::string RenamesText(const Renames& renames) {
    std::string text;
    for (std::size_t at = 0; at < renames.size(); ++at)
        text += std::string(at == 0                    ? ""
                            : at + 1 == renames.size() ? " and "
                                                       : ", ") +
                "\"" + renames[at].first + "\" as \"" + renames[at].second + "\"";
    return text;
}

namespace {

// The copies set aside before that are there, quoted and joined; empty when none is.
std::string EarlierSetAside(const std::string& path) {
    CStringArray copies;
    CIProject::GetKeptCopies(path.c_str(), copies);
    std::string names;
    for (INT_PTR at = 0; at < copies.GetSize(); ++at) {
        const std::string copy = copies[at].str();
        if (copy == CIProject::GetBackupPath(path.c_str(), false).str() ||
            copy == CIProject::GetBackupPath(path.c_str(), true).str())
            continue;
        names += (names.empty() ? "\"" : ", \"") + FileName(copy) + "\"";
    }
    return names;
}

// Whether the file reads whole as a drawing, read apart from the drawing the host works on.
bool ReadsWhole(const std::string& path) {
    AcDbDatabase probe(false, true);
    return probe.readDwgFile(path.c_str()) == Acad::eOk;
}

bool AskYesNo(const std::string& text) {
    return MessageBoxA(GetActiveWindow(), text.c_str(), "Parvexsoft",
                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2 | MB_TASKMODAL | MB_SETFOREGROUND) == IDYES;
}

}  // namespace

ProjectDrawing& ProjectDrawing::instance() {
    static ProjectDrawing drawing;
    return drawing;
}

ProjectDrawing::OpenResult ProjectDrawing::open(const std::string& path) {
    forget();
    std::error_code error;
    unreadReason_ = CIProject::GetDrawingNoFileReason(path.c_str()).str();
    OpenResult result = !unreadReason_.empty()    ? OpenResult::kUnreadable
                        : fs::exists(path, error) ? OpenResult::kOpened
                                                  : OpenResult::kNew;
    // A drawing gone while the project held one (its copies, its digest or its results
    // are there) is lost for the moment, not new: its copies must not take a new drawing.
    if (result == OpenResult::kNew && CIProject::IsDrawingLost(path.c_str())) result = OpenResult::kMissing;
    if (result == OpenResult::kOpened && CheckFileDigest(path.c_str()) == FileDigestCheck::kDiffers) {
        // Bytes the project did not write that read whole may be the user's own work,
        // saved outside the project: the user says whether they are the project's.
        if (!ReadsWhole(path))
            result = OpenResult::kDamaged;
        else if (keepsChangedFile(path) && setAsideFiles(path, false) && CIProject::TakeDrawingAsItIs(path.c_str()))
            result = OpenResult::kChangedKept;
        else
            result = OpenResult::kChangedOutside;
    }
    const bool read = result == OpenResult::kOpened || result == OpenResult::kChangedKept;
    if (read && aced::openDrawing(path.c_str()) != Acad::eOk) result = OpenResult::kUnreadable;
    const bool opened = result == OpenResult::kOpened || result == OpenResult::kChangedKept;
    // A drawing of no project would otherwise stay current: another project's, whose
    // file a save would then write.
    if (!opened && aced::newDrawing() != Acad::eOk) return OpenResult::kFailed;
    document_ = acDocManager->curDocument();
    path_ = path;
    standsInForUnreadFile_ = !opened && result != OpenResult::kNew;
    fileMissing_ = result == OpenResult::kMissing;
    fileChanged_ = result == OpenResult::kChangedOutside;
    CIProject::NoteDrawingOpen(path.c_str());
    if (opened) CIProject::NoteDrawingRead(path.c_str());
    // No calculation takes the new drawing for the project's until it is saved as such.
    if (standsInForUnreadFile_) CIProject::NoteDrawingUnread(path.c_str());
    return result;
}

void ProjectDrawing::close() {
    aced::newDrawing();
    forget();
}

void ProjectDrawing::forget() {
    if (document_ != nullptr) CIProject::NoteDrawingClosed();
    document_ = nullptr;
    path_.clear();
    standsInForUnreadFile_ = false;
    fileMissing_ = false;
    fileChanged_ = false;
    unreadReason_.clear();
}

bool ProjectDrawing::mayReplaceUnreadFile() const {
    const std::string name = FileName(path_);
    const Renames plan = PlannedRenames(path_, true);
    const std::string earlier = EarlierSetAside(path_);
    std::string kept = plan.empty() ? "no file of it is there to set aside"
                                    : "the files that hold it are set aside first: " + RenamesText(plan);
    if (!earlier.empty()) kept += "; the copies set aside before (" + earlier + ") stay as they are";
    const char* lost = fileMissing_   ? "\" is missing"
                       : fileChanged_ ? "\" is not what the project last saved"
                                      : "\" could not be read";
    return AskYesNo("The project's drawing \"" + name + lost +
                    ", and the drawing open is the new drawing that stands in for it. Write this drawing as \"" + name +
                    "\"? Yes: " + kept + ". No: \"" + name +
                    "\" and its copies stay as they are, and the changes of this drawing are not saved.");
}

bool ProjectDrawing::keepsChangedFile(const std::string& path) const {
    const std::string name = FileName(path);
    const Renames plan = PlannedRenames(path, false);
    const std::string kept =
        plan.empty()
            ? std::string()
            : " The back-ups that hold the drawing the project last saved are kept: " + RenamesText(plan) + ".";
    return AskYesNo("The project's drawing \"" + name +
                    "\" reads whole, but it is not what the project last saved (its SHA-256 differs from the one in "
                    "\"" +
                    kFileDigestListName +
                    "\"): it was changed outside the project, or damaged. Keep it as the project's drawing? Yes: it "
                    "opens as the project's drawing." +
                    kept + " No: a new empty drawing stands in for it, and \"" + name +
                    "\" and its copies stay as they are.");
}

bool ProjectDrawing::setAsideFiles(const std::string& path, bool withFile) {
    setAside_.clear();
    CStringArray from;
    CStringArray to;
    CString reason;
    const bool setAside = CIProject::SetDrawingAside(path.c_str(), withFile, from, to, reason);
    setAside_ = RenamesOf(from, to);
    // Should the write that follows fail, the file is no longer where it was.
    for (INT_PTR at = 0; at < from.GetSize(); ++at)
        if (from[at].str() == path) fileMissing_ = true;
    if (!setAside)
        acutPrintf("The copies of \"%s\" could not all be set aside (%s), so %s.%s%s\n", FileName(path).c_str(),
                   reason.GetString(), withFile ? "it was not written" : "it was not taken as the project's drawing",
                   setAside_.empty() ? "" : " Kept before that: ", RenamesText(setAside_).c_str());
    return setAside;
}

ProjectDrawing::SaveResult ProjectDrawing::save() {
    setAside_.clear();
    if (document_ == nullptr || acDocManager->curDocument() != document_) return SaveResult::kNotOpen;
    const bool replacing = standsInForUnreadFile_;
    // Unchanged means no command left a step to undo: nothing of the user's to keep.
    if (replacing && document_->database()->undoStepCount() == 0) return SaveResult::kKeptUnread;
    // The guard asks the user and sets the file and its back-ups aside (beginWrite).
    saving_ = true;
    declined_ = false;
    const Acad::ErrorStatus es = aced::saveDrawing(path_.c_str());
    saving_ = false;
    if (es != Acad::eOk) return declined_ ? SaveResult::kDeclined : SaveResult::kFailed;
    return replacing ? SaveResult::kReplacedUnread : SaveResult::kSaved;
}

bool ProjectDrawing::isProjectDatabase(const AcDbDatabase* database) const {
    return document_ != nullptr && document_->database() == database;
}

Acad::ErrorStatus ProjectDrawing::beginWrite(AcDbDatabase* database, const char* fileName) {
    if (CIProject::GetPrjPath().IsEmpty() || CIProject::IsOpenToRead()) return Acad::eOk;
    const std::string drawing = CIProject::GetDwgNameByFloor(CIProject::GetCurFloor()).str();
    if (drawing.empty()) return Acad::eOk;
    const fs::path target = Spelled(fileName);
    const fs::path own = Spelled(drawing);
    const std::string project = CIProject::GetPrjName().str();
    const std::string name = own.filename().string();
    if (target.parent_path() == own.parent_path() &&
        CIProject::IsKeptCopyName(target.filename().string().c_str(), drawing.c_str())) {
        acutPrintf(
            "\"%s\" was not written: it is a copy kept of the drawing \"%s\" of project \"%s\", and no "
            "drawing is saved under its name.\n",
            target.filename().string().c_str(), name.c_str(), project.c_str());
        return kAcDbSaveRefused;
    }
    if (target != own) return Acad::eOk;
    if (!isProjectDatabase(database)) {
        acutPrintf(
            "\"%s\" was not written: it is the drawing of project \"%s\", and the drawing saved is not the one "
            "the project opened. To work on the project's drawing, open the project again (PRJOPEN).\n",
            name.c_str(), project.c_str());
        return kAcDbSaveRefused;
    }
    if (!standsInForUnreadFile_) return Acad::eOk;
    // The new drawing written in place of the one it stands in for: only with the user's
    // Yes, and only once that file and its back-ups were set aside.
    if (!mayReplaceUnreadFile()) {
        declined_ = true;
        if (!saving_) acutPrintf("\"%s\" was not written: it and its copies stay as they are.\n", name.c_str());
        return kAcDbSaveRefused;
    }
    if (!setAsideFiles(path_, true)) return kAcDbSaveRefused;
    if (!saving_ && !setAside_.empty()) acutPrintf("Kept %s.\n", RenamesText(setAside_).c_str());
    return Acad::eOk;
}

void ProjectDrawing::written(AcDbDatabase* database, const char* fileName) {
    if (!isProjectDatabase(database) || path_.empty() || Spelled(fileName) != Spelled(path_)) return;
    standsInForUnreadFile_ = false;
    fileMissing_ = false;
    fileChanged_ = false;
    CIProject::NoteDrawingWritten(path_.c_str());
}

void ProjectDrawing::closing(const AcApDocument* document) {
    if (document == document_) forget();
}

std::string ProjectDrawing::fileName() const { return document_ == nullptr ? std::string() : FileName(path_); }

}  // namespace pvprojectcmd
