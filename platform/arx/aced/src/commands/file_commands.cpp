// NEW, OPEN, SAVE, SAVEAS, WBLOCK and QUIT.
#include <string>

#include "acdb/database.h"
#include "acdb/id_mapping.h"
#include "acdb/save_guard.h"
#include "aced/command_runner.h"
#include "aced/drawings.h"
#include "aced/editor_input.h"
#include "acrx/acut.h"
#include "command_list.h"
#include "command_support.h"
#include "../text_util.h"

namespace aced::commands {

namespace {

// Gives nullopt both when the prompt is cancelled and when the answer is blank after trimming, so
// callers need only one test. The first argument 1 lets the answer contain spaces, which file
// names may have.
std::optional<std::string> askFileName(const char* prompt) {
    ACHAR buffer[1024];
    if (acedGetString(1, prompt, buffer, sizeof buffer) != RTNORM) return std::nullopt;
    std::string name = trim(buffer);
    if (name.empty()) return std::nullopt;
    return name;
}

// Confirms only a save that returned eOk; for other results nothing is printed here.
void saveUnder(const std::string& name) {
    if (saveDrawing(name.c_str()) == Acad::eOk) acutPrintf("Saved \"%s\".\n", name.c_str());
}

}  // namespace

void newCommand() { newDrawing(); }

void openCommand() {
    if (const std::optional<std::string> name = askFileName("Enter name of drawing to open: "))
        openDrawing(name->c_str());
}

void saveCommand() {
    AcDbDatabase* db = workingDb();
    const ACHAR* current = nullptr;
    // The drawing counts as named only when the call succeeds and yields a non-empty string.
    // Otherwise control falls through to SAVEAS, which asks for a name.
    if (db != nullptr && db->getFilename(current) == Acad::eOk && current != nullptr && *current != '\0') {
        saveUnder(current);
        return;
    }
    saveAsCommand();
}

void saveAsCommand() {
    if (const std::optional<std::string> name = askFileName("Enter file name: ")) saveUnder(*name);
}

// Writes the selected objects to a new drawing file; the working drawing is not changed.
void wblockCommand() {
    const std::optional<std::string> name = askFileName("Enter file name: ");
    if (!name) return;
    const std::vector<AcDbObjectId> ids = askObjects();
    if (ids.empty()) return;
    AcDbDatabase* db = workingDb();
    AcDbObjectIdArray sources;
    for (const AcDbObjectId& id : ids) sources.append(id);
    // The first true builds the default drawing, so that there is a model space to clone into; the
    // second keeps the database apart from any document.
    AcDbDatabase target(true, true);
    AcDbIdMapping map;
    // With kDrcIgnore a record whose name already exists in the target is not overwritten by the
    // clone. The file is written only if cloning succeeded, and es carries the first failure to
    // the message below.
    Acad::ErrorStatus es = db->wblockCloneObjects(sources, target.modelSpaceId(), map, AcDb::kDrcIgnore);
    if (es == Acad::eOk) es = target.saveAs(name->c_str());
    if (es != Acad::eOk) {
        // The save guard that refused the file has said why.
        if (es != kAcDbSaveRefused) acutPrintf("Cannot write \"%s\": %s\n", name->c_str(), acadErrorStatusText(es));
        return;
    }
    // The number is the length of the selection, so anything cloned along with the selected
    // objects is not counted.
    acutPrintf("Wrote %d object(s) to \"%s\".\n", sources.length(), name->c_str());
}

void quitCommand() { AcEdCommandRunner::instance().requestQuit(); }

}  // namespace aced::commands
