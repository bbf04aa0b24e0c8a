// PLAN, VPOINT, SHADE, SHADEMODE, -VPORTS and MSPACE: where the window looks from, how
// it shades, and which viewports it shows.
#include <cstring>
#include <string>

#include "acdb/database.h"
#include "acdb/viewport_table.h"
#include "aced/command_runner.h"
#include "aced/editor_input.h"
#include "aced/view.h"
#include "aced/view_settings.h"
#include "acrx/acut.h"
#include "command_list.h"
#include "command_support.h"
#include "../text_util.h"

namespace aced::commands {

namespace {

// Looks from the direction at the whole drawing, as PLAN and VPOINT do.
void lookFrom(const AcGeVector3d& direction) {
    AcEdView& view = AcEdView::instance();
    // Has to come before the direction changes, or the view that is saved would already look the
    // new way.
    view.pushPrevious();
    view.setViewDirection(direction.normal());
    // The zoom comes after the turn because it must fit the drawing as seen from the new
    // direction. An empty drawing still gets the direction but no zoom.
    const AcDbExtents extents = drawingExtents();
    if (!extents.isEmpty()) view.zoomExtents(extents);
}

// The keyword chosen, the default on Enter; empty when cancelled.
std::string askKeyword(const char* keywords, const char* prompt, const char* fallback) {
    acedInitGet(0, keywords);
    ACHAR answer[133] = "";
    const int status = acedGetKword(prompt, answer);
    // Callers tell a cancel from an answer by the empty string alone, so the fallback passed in
    // must not be empty.
    if (status == RTNONE) return fallback;
    return status == RTNORM ? std::string(answer) : std::string();
}

// A configuration is stored as several records under one name, one for each tile, so counting the
// matching names gives its size. A table that cannot be opened counts as 0, which the caller
// reports like an unknown name.
int countTiles(AcDbDatabase* db, const std::string& name) {
    AcDbViewportTable* table = nullptr;
    if (db->getViewportTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbViewportTableIterator* it = nullptr;
    table->newIterator(it);
    int tiles = 0;
    for (; it != nullptr && !it->done(); it->step()) {
        AcDbViewportTableRecord* record = nullptr;
        // The continue still runs the loop's step(), so a record that cannot be opened is left out
        // of the count without stalling the walk.
        if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
        if (equalNoCase(record->name(), name)) ++tiles;
        record->close();
    }
    // The iterator belongs to the caller once newIterator hands it over, and it goes before the
    // table it walks is closed.
    delete it;
    table->close();
    return tiles;
}

}  // namespace

void planCommand() {
    const std::string option =
        askKeyword("Current World", "Enter an option [Current ucs/World] <Current>: ", "Current");
    if (option.empty()) return;
    if (option == "World") {
        lookFrom(AcGeVector3d::kZAxis);
        return;
    }
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    // Plan view of the current UCS means looking along its own z axis. The origin and the other
    // two axes are filled in only because the call returns all four.
    AcEdView::instance().ucs().getCoordSystem(origin, x, y, z);
    lookFrom(z);
}

void vpointCommand() {
    ads_point p;
    const int status = acedGetPoint(nullptr, "Specify a view point: ", p);
    if (status != RTNORM) return;
    const AcGeVector3d direction(p[0], p[1], p[2]);
    // A zero vector has no direction to normalize, so 0,0,0 is refused before lookFrom. Only the
    // direction of other points matters: 1,1,1 and 2,2,2 give the same view.
    if (direction.isZeroLength()) {
        acutPrintf("The view point cannot be the target.\n");
        AcEdCommandRunner::instance().reportFailure();
        return;
    }
    lookFrom(direction);
}

void shadeCommand() { AcEdViewSettings::instance().setShadeMode("Gouraud"); }

void shadeModeCommand() {
    const std::string option =
        askKeyword("2D 3D Hidden Flat Gouraud",
                   "Enter option [2D wireframe/3D wireframe/Hidden/Flat/Gouraud] <2D wireframe>: ", "2D");
    if (option.empty()) return;
    // The short keywords are spelled out to the full mode names here, while Hidden, Flat and
    // Gouraud are passed on just as the keyword list spells them.
    if (option == "2D")
        AcEdViewSettings::instance().setShadeMode("2D wireframe");
    else if (option == "3D")
        AcEdViewSettings::instance().setShadeMode("3D wireframe");
    else
        AcEdViewSettings::instance().setShadeMode(option);
}

void vportsCommand() {
    AcDbDatabase* db = workingDb();
    if (db == nullptr) return;
    const std::string option = askKeyword("Restore SIngle", "Enter an option [Restore/SIngle] <Restore>: ", "Restore");
    if (option.empty()) return;
    if (option == "SIngle") {
        AcEdViewSettings::instance().setConfiguration("*Active", 1);
        AcEdViewSettings::instance().setCurrentViewport(2);
        return;
    }
    ACHAR typed[256];
    if (acedGetString(0, "Enter name of viewport configuration to restore: ", typed, sizeof typed) != RTNORM) return;
    const std::string name = trim(typed);
    // A blank name skips the table search and counts as 0 tiles, so it ends in the same message
    // and reported failure as a name that is not found.
    const int tiles = name.empty() ? 0 : countTiles(db, name);
    if (tiles == 0) {
        acutPrintf("Cannot find viewport configuration \"%s\".\n", name.c_str());
        AcEdCommandRunner::instance().reportFailure();
        return;
    }
    // The tile count goes along with the name: three records called "Plan" restore it with 3
    // tiles. This is reached only with at least one tile.
    AcEdViewSettings::instance().setConfiguration(name, tiles);
    acutPrintf("Viewport configuration \"%s\" restored: %d tile(s).\n", name.c_str(), tiles);
}

// The host's drawing window is model space: the viewports are already at hand.
void mspaceCommand() {}

}  // namespace aced::commands
