// Probe commands for the display commands: FLOORSET writes the project's floor table
// and shows it in the quick bar's floor list (as the quick bar does for an opened
// project); VIEWDUMP lists the view state, the floor ticks and the view depth; VISDUMP
// lists each model-space entity with its visibility (and a steel entity's states, a
// viewport's place and size).
#include <cstdio>
#include <string>

#include "PvEntities/SteelData.h"
#include "PvProjectStore/FloorData.h"
#include "PvProjectStore/Options.h"
#include "PvProjectStore/Project.h"
#include "PvQuickBar/HotMBar.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/entity.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdb/viewport_table.h"
#include "acdbgeom/viewport.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "aced/system_variables.h"
#include "aced/view.h"
#include "aced/view_settings.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "acrx/rx_class.h"

namespace {

constexpr const char* kGroup = "VIEWSPROBE";

// Each caller tests the result for null before it opens anything in the drawing.
AcDbDatabase* db() { return acdbHostApplicationServices()->workingDatabase(); }

// Floors typed as "name,level,height", one a line, ended by Enter; all ticked.
void floorSet() {
    // The three arrays run in step: entry i of each belongs to the same floor.
    FloorInfoArray floors;
    CStringArray names;
    CUIntArray ticks;
    for (;;) {
        ACHAR typed[256];
        // Since the first argument is 0, a space ends the input just as Enter does, so a floor
        // name cannot hold blanks. Enter alone gives RTNORM with an empty text, which ends the
        // list; a cancelled prompt leaves before anything is stored or shown.
        if (acedGetString(0, "Floor (name,level,height) or Enter: ", typed, sizeof typed) != RTNORM) return;
        const std::string line = typed;
        if (line.empty()) break;
        char name[128];
        double level = 0, height = 0;
        // The width 127 leaves room for the terminator in name. "F1,0,3.5" converts three values
        // and is taken; "F1,0" converts two, and ",0,3.5" none because the name needs at least one
        // character. One bad line ends the whole command, so the floors typed before it are not
        // stored either.
        if (std::sscanf(line.c_str(), "%127[^,],%lf,%lf", name, &level, &height) != 3) {
            acutPrintf("Not a floor: %s\n", line.c_str());
            return;
        }
        auto* floor = new FloorItemInfo();
        floor->m_strName = name;
        floor->m_dLevel = level;
        floor->m_dFloorHeight = height;
        floor->m_nChecked = 1;
        floors.Add(floor);
        names.Add(name);
        ticks.Add(1);
    }
    // The two calls are independent: the quick bar is still filled when storing fails. Enter at
    // the first prompt arrives here with empty arrays.
    if (!CIFloorData::SetAllFloorInfo(floors)) acutPrintf("The floors were not stored.\n");
    if (!CIHotMBar::ShowFloors(names, ticks)) acutPrintf("The quick bar was not made.\n");
}

// Declared ahead because viewDump prints the lock state, while the definition stands further down
// beside the other grid layer functions.
std::string axisState();

void viewDump() {
    const AcEdViewSettings& settings = AcEdViewSettings::instance();
    const AcEdView& view = AcEdView::instance();
    const AcGePoint3d c = view.center();
    const AcGeVector3d d = view.viewDirection();
    acutPrintf("VIEWMODE %d FRONTZ %g BACKZ %g\n", settings.viewMode(), settings.clipping().front,
               settings.clipping().back);
    acutPrintf("target %g,%g,%g direction %g,%g,%g\n", c.x, c.y, c.z, d.x, d.y, d.z);
    acutPrintf("UCS \"%s\" shading \"%s\" CVPORT %d configuration \"%s\" (%d)\n", view.ucsName().c_str(),
               settings.shadeMode().c_str(), settings.currentViewport(), settings.configuration().c_str(),
               settings.tileCount());
    AcDbViewportTable* table = nullptr;
    // The records are walked rather than looked up by name because the tiles of one configuration
    // share a name, such as "*Active", and each has its own corners.
    if (db() != nullptr && db()->getViewportTable(table, AcDb::kForRead) == Acad::eOk) {
        AcDbViewportTableIterator* it = nullptr;
        table->newIterator(it);
        for (; it != nullptr && !it->done(); it->step()) {
            AcDbViewportTableRecord* record = nullptr;
            // The continue still runs the loop's step, so a record that does not open is passed
            // over without stalling the walk.
            if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
            acutPrintf("viewport record \"%s\" %g,%g to %g,%g\n", record->name().c_str(), record->lowerLeftCorner().x,
                       record->lowerLeftCorner().y, record->upperRightCorner().x, record->upperRightCorner().y);
            // An object left open for reading would make a later open for writing fail, so each
            // record is closed before the next step.
            record->close();
        }
        delete it;
        table->close();
    }
    FloorInfoArray floors;
    CIFloorData::GetAllFloorInfo(floors);
    std::string flags;
    // The ticks are joined into text while the array still holds its entries, before
    // DeleteFloorInfo. Three floors with the second unticked give "1,0,1".
    for (int i = 0; i < floors.GetSize(); ++i) flags += (i ? "," : "") + std::to_string(floors[i]->m_nChecked);
    CIFloorData::DeleteFloorInfo(floors);
    bool on = false;
    double before = 0, after = 0;
    // The start values off, 0 and 0 keep the printed line defined when the settings are not read.
    const bool read = CIProject::GetViewSet(on, before, after);
    CString height;
    CIOptions::GetOptionValue("显示选项", "AM_TextHeight", height);
    acutPrintf("text height option \"%s\"\n", height.GetString());
    acutPrintf("floor ticks %s; view depth %s (%s, %g, %g); %s\n", flags.c_str(), read ? "read" : "not read",
               on ? "on" : "off", before, after, axisState().c_str());
}

// The grid layer's lock: AXISLOCK locks it, and VIEWDUMP says whether it is locked.
AcDbLayerTableRecord* openGridLayer(AcDb::OpenMode mode) {
    // A returned record is open in the given mode and the caller must close it. Null stands for no
    // database, a layer table that does not open, or a layer that is missing or cannot be opened.
    AcDbLayerTable* table = nullptr;
    if (db() == nullptr || db()->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbLayerTableRecord* layer = nullptr;
    if (table->getAt("PV_轴线", layer, mode) != Acad::eOk) layer = nullptr;
    // The table can be closed here because the layer record is an object of its own and stays
    // open.
    table->close();
    return layer;
}

void axisLock() {
    if (AcDbLayerTableRecord* layer = openGridLayer(AcDb::kForWrite)) {
        layer->setIsLocked(true);
        layer->close();
    }
}

std::string axisState() {
    AcDbLayerTableRecord* layer = openGridLayer(AcDb::kForRead);
    if (layer == nullptr) return "no grid layer";
    // The state is copied out first, as the pointer must not be used once the record is closed.
    const bool locked = layer->isLocked();
    layer->close();
    return locked ? "grid locked" : "grid unlocked";
}

void visDump() {
    AcDbBlockTableRecord* space = nullptr;
    if (db() == nullptr || acdbOpenObject(space, db()->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return;
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; it != nullptr && !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        ACHAR* layer = entity->layer();
        // This is the entity's own visibility flag; an entity on a frozen or switched-off layer
        // still prints "shown".
        acutPrintf("%s %s %s %s\n", entity->objectId().handle().asciiText().c_str(), entity->isA()->name(), layer,
                   entity->visibility() == AcDb::kVisible ? "shown" : "hidden");
        // layer() hands back an allocated text that the caller must free.
        acutDelString(layer);
        // The cast gives null for other classes, so only steel entities get this second line.
        if (const PvSteelData* steel = PvSteelData::cast(entity)) {
            acutPrintf("  %s%s%s\n", steel->IsLocked() ? "locked" : "unlocked",
                       steel->IsTransparent() ? ", transparent" : "", steel->IsFrame() ? ", frame" : "");
        }
        if (const AcDbViewport* viewport = AcDbViewport::cast(entity)) {
            const AcGePoint3d c = viewport->centerPoint();
            acutPrintf("  viewport %d at %g,%g,%g, %g wide, %g high\n", viewport->number(), c.x, c.y, c.z,
                       viewport->width(), viewport->height());
        }
        // The steel and viewport pointers are the same open object, so this one close serves them
        // all and must come after their last use.
        entity->close();
    }
    delete it;
    space->close();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            // Unlocking lets the host unload the module again on request.
            acrxDynamicLinker->unlockApplication(appId);
            acrxDynamicLinker->registerAppMDIAware(appId);
            acedRegCmds->addCommand(kGroup, "FLOORSET", "FLOORSET", ACRX_CMD_MODAL, floorSet);
            acedRegCmds->addCommand(kGroup, "VIEWDUMP", "VIEWDUMP", ACRX_CMD_MODAL, viewDump);
            acedRegCmds->addCommand(kGroup, "VISDUMP", "VISDUMP", ACRX_CMD_MODAL, visDump);
            acedRegCmds->addCommand(kGroup, "AXISLOCK", "AXISLOCK", ACRX_CMD_MODAL, axisLock);
            break;
        case AcRx::kUnloadAppMsg:
            // The commands point at functions in this module, so they must be gone before its code
            // is unloaded.
            acedRegCmds->removeGroup(kGroup);
            CIHotMBar::Destroy();
            break;
        default: break;
    }
    return AcRx::kRetOK;
}
