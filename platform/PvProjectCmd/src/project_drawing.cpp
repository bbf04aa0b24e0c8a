/*
 * Ties the project to the drawing document that is open for it. A successful open records document
 * and path, close and closing forget them, and save writes only while that same document is the
 * current one. A null document means that no project drawing is open.
 */
#include "project_drawing.h"

#include <filesystem>

#include "acdb/document.h"
#include "aced/drawings.h"

namespace pvprojectcmd {

ProjectDrawing& ProjectDrawing::instance() {
    static ProjectDrawing drawing;
    return drawing;
}

bool ProjectDrawing::open(const std::string& path) {
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    // A path without a file gets a new drawing; the path is still recorded, so save writes to it.
    const Acad::ErrorStatus es = exists ? aced::openDrawing(path.c_str()) : aced::newDrawing();
    if (es != Acad::eOk) {
        // The drawing that stays open belongs to no project now.
        forget();
        return false;
    }
    document_ = acDocManager->curDocument();
    path_ = path;
    return true;
}

void ProjectDrawing::close() {
    aced::newDrawing();
    forget();
}

void ProjectDrawing::forget() {
    document_ = nullptr;
    path_.clear();
}

ProjectDrawing::SaveResult ProjectDrawing::save() {
    if (document_ == nullptr || acDocManager->curDocument() != document_) return SaveResult::kNotOpen;
    return aced::saveDrawing(path_.c_str()) == Acad::eOk ? SaveResult::kSaved : SaveResult::kFailed;
}

// Another document's closing leaves the project's drawing recorded.
void ProjectDrawing::closing(const AcApDocument* document) {
    if (document == document_) forget();
}

std::string ProjectDrawing::fileName() const {
    return document_ == nullptr ? std::string() : std::filesystem::path(path_).filename().string();
}

}  // namespace pvprojectcmd
