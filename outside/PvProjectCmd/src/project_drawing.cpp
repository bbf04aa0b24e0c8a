#include "project_drawing.h"

#include <filesystem>

#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore/Project.h"
#include "acdb/document.h"
#include "aced/drawings.h"

namespace pvprojectcmd {

ProjectDrawing& ProjectDrawing::instance() {
    static ProjectDrawing drawing;
    return drawing;
}

ProjectDrawing::OpenResult ProjectDrawing::open(const std::string& path) {
    forget();
    std::error_code error;
    OpenResult result = std::filesystem::exists(path, error) ? OpenResult::kOpened : OpenResult::kNew;
    if (result == OpenResult::kOpened && CheckFileDigest(path.c_str()) == FileDigestCheck::kDiffers)
        result = OpenResult::kDamaged;
    if (result == OpenResult::kOpened && aced::openDrawing(path.c_str()) != Acad::eOk) result = OpenResult::kUnreadable;
    // A drawing of no project would otherwise stay current: another project's, whose
    // file a save would then write.
    if (result != OpenResult::kOpened && aced::newDrawing() != Acad::eOk) return OpenResult::kFailed;
    document_ = acDocManager->curDocument();
    path_ = path;
    standsInForUnreadFile_ = result == OpenResult::kUnreadable || result == OpenResult::kDamaged;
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
    document_ = nullptr;
    path_.clear();
    standsInForUnreadFile_ = false;
}

ProjectDrawing::SaveResult ProjectDrawing::save() {
    if (document_ == nullptr || acDocManager->curDocument() != document_) return SaveResult::kNotOpen;
    // Unchanged means no command left a step to undo: nothing of the user's to keep.
    if (standsInForUnreadFile_ && document_->database()->undoStepCount() == 0) return SaveResult::kKeptUnread;
    if (aced::saveDrawing(path_.c_str()) != Acad::eOk) return SaveResult::kFailed;
    standsInForUnreadFile_ = false;
    CIProject::NoteDrawingWritten(path_.c_str());
    return SaveResult::kSaved;
}

void ProjectDrawing::closing(const AcApDocument* document) {
    if (document == document_) forget();
}

std::string ProjectDrawing::fileName() const {
    return document_ == nullptr ? std::string() : std::filesystem::path(path_).filename().string();
}

}  // namespace pvprojectcmd
