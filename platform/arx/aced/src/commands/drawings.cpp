#include "aced/drawings.h"

#include <cerrno>
#include <cstring>

#include "acdb/database.h"
#include "acdb/document.h"
#include "acdb/save_guard.h"
#include "aced/command_runner.h"
#include "aced/view.h"
#include "acrx/acut.h"
#include "command_support.h"

namespace aced {

namespace {

void closeCurrent() {
    if (AcApDocument* current = acDocManager->curDocument()) acDocManager->closeDocument(current);
}

void showWhole() {
    AcEdView& view = AcEdView::instance();
    view.reset();
    view.zoomExtents(commands::drawingExtents());
}

}  // namespace

Acad::ErrorStatus newDrawing() {
    closeCurrent();
    AcApDocument* document = nullptr;
    const Acad::ErrorStatus es = acDocManager->newDocument(document);
    showWhole();
    return es;
}

Acad::ErrorStatus openDrawing(const char* fileName) {
    acedEditor->notify([&](AcEditorReactor* r) { r->beginDwgOpen(fileName); });
    // The new drawing opens beside the current one, which closes only once the file has
    // been read: a file that cannot be read leaves the current drawing as it was.
    AcApDocument* previous = acDocManager->curDocument();
    AcApDocument* document = nullptr;
    const Acad::ErrorStatus es = acDocManager->openDocument(fileName, document);
    if (es == Acad::eOk && previous != nullptr) acDocManager->closeDocument(previous);
    if (es != Acad::eOk) {
        acutPrintf("Cannot open \"%s\": %s\n", fileName, acadErrorStatusText(es));
        return es;
    }
    showWhole();
    acedEditor->notify([&](AcEditorReactor* r) { r->endDwgOpen(fileName); });
    return Acad::eOk;
}

Acad::ErrorStatus saveDrawing(const char* fileName) {
    AcDbDatabase* db = commands::workingDb();
    if (db == nullptr) return Acad::eNoDatabase;
    acedEditor->notify([&](AcEditorReactor* r) { r->beginSave(db, fileName); });
    errno = 0;
    const Acad::ErrorStatus es = db->saveAs(fileName);
    // The guard that refused the file has said why.
    if (es == kAcDbSaveRefused) return es;
    if (es != Acad::eOk) {
        // A file that could not be written says why, as the system put it.
        const int error = es == Acad::eFileAccessErr ? errno : 0;
        acutPrintf("Cannot save \"%s\": %s%s%s%s\n", fileName, acadErrorStatusText(es), error != 0 ? " (" : "",
                   error != 0 ? std::strerror(error) : "", error != 0 ? ")" : "");
        return es;
    }
    acedEditor->notify([&](AcEditorReactor* r) { r->saveComplete(db, fileName); });
    return Acad::eOk;
}

void closeAllDrawings() {
    while (acDocManager->curDocument() != nullptr) closeCurrent();
}

}  // namespace aced
