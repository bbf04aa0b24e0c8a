// LINETYPE: loads line types from a line-type file and sets the current one.
#include <string>

#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/linetype_table.h"
#include "acdb/open_object.h"
#include "aced/command_runner.h"
#include "aced/editor_input.h"
#include "aced/linetype_file.h"
#include "acrx/acut.h"
#include "command_list.h"
#include "command_support.h"
#include "win32/file_io.h"
#include "../text_util.h"

namespace aced::commands {

namespace {

// Adds the definition to the drawing, or gives a loaded line type of its name the
// file's pattern. False when the table refuses it.
bool storeLinetype(AcDbDatabase* db, const LinetypeDefinition& definition) {
    AcDbLinetypeTable* table = nullptr;
    if (db->getLinetypeTable(table, AcDb::kForWrite) != Acad::eOk) return false;
    AcDbLinetypeTableRecord* record = nullptr;
    // This form of getAt opens the record itself for write, so a found record and a newly added
    // one reach the code below in the same state.
    const bool loaded = table->getAt(definition.name.c_str(), record, AcDb::kForWrite) == Acad::eOk;
    if (!loaded) {
        record = new AcDbLinetypeTableRecord;
        Acad::ErrorStatus es = record->setName(definition.name.c_str());
        if (es == Acad::eOk) es = table->add(record);
        if (es != Acad::eOk) {
            // The table did not take the record, so it still belongs to this function and must be
            // freed here.
            delete record;
            table->close();
            return false;
        }
    }
    // The table is no longer needed once the record is open; the record stays open by itself until
    // it has been filled.
    table->close();
    record->setComments(definition.description.c_str());
    // The count is set before the lengths so that every index below is within range. A pattern of
    // 0.5 and -0.25 sets the count to 2 and then fills indexes 0 and 1; on a reload this also
    // replaces the old count.
    record->setNumDashes(static_cast<int>(definition.dashes.size()));
    for (std::size_t i = 0; i < definition.dashes.size(); ++i)
        record->setDashLengthAt(static_cast<int>(i), definition.dashes[i]);
    record->close();
    acutPrintf(loaded ? "Line type \"%s\" reloaded.\n" : "Line type \"%s\" loaded.\n", definition.name.c_str());
    return true;
}

// Reads the file; false (with the reason printed) when it cannot be read.
bool readLinetypeFile(const std::string& typed, LinetypeFile& file) {
    // An empty path is how the search reports that nothing was found. Messages use the name as
    // typed, not the path that was resolved.
    const std::string path = acdbHostApplicationServices()->findFile(typed);
    if (path.empty()) {
        acutPrintf("Cannot find the line-type file \"%s\".\n", typed.c_str());
        return false;
    }
    // The size limit bounds how much is read into memory. A missing file and a read error both end
    // in the same message.
    const pv::win32::FileContents contents = pv::win32::ReadWholeFile(path, kMaxLinetypeFileBytes);
    if (contents.error != 0 || !contents.exists) {
        acutPrintf("Cannot read the line-type file \"%s\": %s.\n", typed.c_str(), contents.Problem().c_str());
        return false;
    }
    file = ParseLinetypeFile(contents.bytes);
    // Problems found while parsing are printed but do not fail the read; the caller goes on with
    // the definitions the parser returned.
    for (const std::string& problem : file.problems) acutPrintf("%s, %s\n", typed.c_str(), problem.c_str());
    return true;
}

// False when a name was not loaded.
bool loadLinetypes() {
    ACHAR names[1024];
    // The first argument 0 makes a space end the input, so several names are separated by commas
    // alone. The file prompt below passes 1 because a path may contain spaces. Cancelling either
    // prompt returns true, as it is not a failure.
    if (acedGetString(0, "Enter line type name(s) to load (* for all): ", names, sizeof names) != RTNORM) return true;
    ACHAR typed[1024];
    const std::string prompt = std::string("Line-type file <") + kDefaultLinetypeFile + ">: ";
    if (acedGetString(1, prompt.c_str(), typed, sizeof typed) != RTNORM) return true;
    // A blank answer, or one of spaces only, selects the default shown in the prompt.
    const std::string fileName = trim(typed).empty() ? kDefaultLinetypeFile : trim(typed);
    LinetypeFile file;
    if (!readLinetypeFile(fileName, file)) return false;
    AcDbDatabase* db = workingDb();
    bool allLoaded = true;
    const std::string wanted = trim(names);
    if (wanted == "*") {
        // The &= operator does not short-circuit, so the remaining definitions are still stored
        // after one has failed.
        for (const LinetypeDefinition& definition : file.definitions) allLoaded &= storeLinetype(db, definition);
        return allLoaded;
    }
    for (const std::string& part : splitAt(wanted, ',')) {
        const std::string name = trim(part);
        // Empty pieces, as in "DASHED,,CENTER", are skipped without counting as failures.
        if (name.empty()) continue;
        const LinetypeDefinition* definition = file.find(name);
        if (definition == nullptr) {
            acutPrintf("Line type \"%s\" is not in \"%s\".\n", name.c_str(), fileName.c_str());
            // A name that fails is remembered in the result, but the loop goes on to the names
            // after it.
            allLoaded = false;
        } else if (!storeLinetype(db, *definition)) {
            acutPrintf("Line type \"%s\" cannot be added to the drawing.\n", name.c_str());
            allLoaded = false;
        }
    }
    return allLoaded;
}

// False when the name is not loaded.
bool setCurrentLinetype() {
    AcDbDatabase* db = workingDb();
    AcDbLinetypeTableRecord* current = nullptr;
    // The prompt falls back to this name when the record of the current line type cannot be
    // opened.
    std::string currentName = kLinetypeByLayer;
    if (acdbOpenObject(current, db->celtype(), AcDb::kForRead) == Acad::eOk) {
        currentName = current->name();
        current->close();
    }
    const std::string prompt = "Enter line type name to make current <" + currentName + ">: ";
    ACHAR typed[256];
    // Enter keeps the current line type and counts as success.
    if (acedGetString(0, prompt.c_str(), typed, sizeof typed) != RTNORM || trim(typed).empty()) return true;
    const std::string name = trim(typed);
    AcDbLinetypeTable* table = nullptr;
    AcDbObjectId id;
    if (db->getLinetypeTable(table, AcDb::kForRead) == Acad::eOk) {
        table->getAt(name.c_str(), id);
        table->close();
    }
    // The id is still null when the table could not be opened or has no such name, so one message
    // covers these cases and a refused setCeltype.
    if (id.isNull() || db->setCeltype(id) != Acad::eOk) {
        acutPrintf("Line type \"%s\" is not loaded.\n", name.c_str());
        return false;
    }
    return true;
}

}  // namespace

void linetypeCommand() {
    // The helpers use the working database without testing it, so this check has to come before
    // them.
    if (workingDb() == nullptr) return;
    bool succeeded = true;
    for (;;) {
        acedInitGet(0, "Load Set");
        ACHAR option[133];
        if (acedGetKword("Enter an option [Load/Set]: ", option) != RTNORM) break;
        // One failure keeps succeeded false for the rest of the command, whatever later options
        // do. The keyword list admits only Load and Set, so anything but Load means Set.
        succeeded &= std::string(option) == "Load" ? loadLinetypes() : setCurrentLinetype();
    }
    // Reported once, after the loop, so that the user can go on choosing options after a failed
    // one.
    if (!succeeded) AcEdCommandRunner::instance().reportFailure();
}

}  // namespace aced::commands
