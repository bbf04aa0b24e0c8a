#include "project_drawing.h"

#include <filesystem>

#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore/Project.h"
#include "acdb/document.h"
#include "aced/drawings.h"
#include "acrx/acut.h"
#include "win32/message_box.h"
#include "win32/window.h"

namespace pvprojectcmd {

namespace {

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool HasBackup(const std::string& path) {
    for (const bool closing : {false, true})
        if (IsFile(CIProject::GetBackupPath(path.c_str(), closing).str())) return true;
    return false;
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

ProjectDrawing& ProjectDrawing::instance() {
    static ProjectDrawing drawing;
    return drawing;
}

ProjectDrawing::OpenResult ProjectDrawing::open(const std::string& path) {
    forget();
    std::error_code error;
    OpenResult result = std::filesystem::exists(path, error) ? OpenResult::kOpened : OpenResult::kNew;
    // A drawing gone while its back-ups are there is lost for the moment, not new: the
    // back-ups must not take a new drawing.
    if (result == OpenResult::kNew && HasBackup(path)) result = OpenResult::kMissing;
    if (result == OpenResult::kOpened && CheckFileDigest(path.c_str()) == FileDigestCheck::kDiffers)
        result = OpenResult::kDamaged;
    if (result == OpenResult::kOpened && aced::openDrawing(path.c_str()) != Acad::eOk) result = OpenResult::kUnreadable;
    // A drawing of no project would otherwise stay current: another project's, whose
    // file a save would then write.
    if (result != OpenResult::kOpened && aced::newDrawing() != Acad::eOk) return OpenResult::kFailed;
    document_ = acDocManager->curDocument();
    path_ = path;
    standsInForUnreadFile_ =
        result == OpenResult::kUnreadable || result == OpenResult::kDamaged || result == OpenResult::kMissing;
    fileMissing_ = result == OpenResult::kMissing;
    CIProject::NoteDrawingOpen(path.c_str());
    if (result == OpenResult::kOpened) CIProject::NoteDrawingRead(path.c_str());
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
}

bool ProjectDrawing::mayReplaceUnreadFile() const {
    const std::string name = FileName(path_);
    const std::string text =
        "The project's drawing \"" + name + (fileMissing_ ? "\" is missing" : "\" could not be read") +
        ", and the drawing open is the new drawing that stands in for it. Write this drawing as \"" + name +
        "\"? Yes: its back-ups are kept under the names \"" +
        FileName(CIProject::GetSetAsideBackupPath(path_.c_str(), false).str()) + "\" and \"" +
        FileName(CIProject::GetSetAsideBackupPath(path_.c_str(), true).str()) + "\". No: \"" + name +
        "\" and its back-ups stay as they are, and the changes of this drawing are not saved.";
    return MessageBoxA(GetActiveWindow(), text.c_str(), "Parvexsoft",
                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2 | MB_TASKMODAL | MB_SETFOREGROUND) == IDYES;
}

ProjectDrawing::SaveResult ProjectDrawing::save() {
    setAside_.clear();
    if (document_ == nullptr || acDocManager->curDocument() != document_) return SaveResult::kNotOpen;
    bool replacing = false;
    if (standsInForUnreadFile_) {
        // Unchanged means no command left a step to undo: nothing of the user's to keep.
        if (document_->database()->undoStepCount() == 0) return SaveResult::kKeptUnread;
        if (!mayReplaceUnreadFile()) return SaveResult::kDeclined;
        // The back-ups hold the drawing that could not be read: they go aside first, so
        // that no back-up of the new drawing is ever written over them.
        CString names;
        CString reason;
        if (!CIProject::SetDrawingBackupsAside(path_.c_str(), names, reason)) {
            acutPrintf("The back-ups of \"%s\" could not be set aside (%s), so it was not written.\n",
                       FileName(path_).c_str(), reason.GetString());
            return SaveResult::kFailed;
        }
        setAside_ = names.str();
        replacing = true;
    }
    if (aced::saveDrawing(path_.c_str()) != Acad::eOk) return SaveResult::kFailed;
    standsInForUnreadFile_ = false;
    fileMissing_ = false;
    CIProject::NoteDrawingWritten(path_.c_str());
    return replacing ? SaveResult::kReplacedUnread : SaveResult::kSaved;
}

void ProjectDrawing::closing(const AcApDocument* document) {
    if (document == document_) forget();
}

std::string ProjectDrawing::fileName() const { return document_ == nullptr ? std::string() : FileName(path_); }

}  // namespace pvprojectcmd
