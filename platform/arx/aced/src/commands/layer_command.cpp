// LAYER: make, set current, create, switch on and off, colour.
#include <string>

#include "acdb/database.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "aced/editor_input.h"
#include "acrx/acut.h"
#include "command_list.h"
#include "command_support.h"
#include "../text_util.h"

namespace aced::commands {

namespace {

// The layer's id, creating it when asked; null when missing (or not creatable).
AcDbObjectId layerId(const std::string& name, bool create) {
    AcDbDatabase* db = workingDb();
    AcDbLayerTable* table = nullptr;
    if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId id;
    // One exit serves two cases: the layer exists and its id is returned, or it is missing and
    // must not be created, and the id stays null.
    if (table->getAt(name.c_str(), id) == Acad::eOk || !create) {
        table->close();
        return id;
    }
    // The table is opened for reading and upgraded only when a record must be added, so plain
    // lookups never ask for write access.
    if (table->upgradeOpen() != Acad::eOk) {
        table->close();
        return AcDbObjectId();
    }
    auto* record = new AcDbLayerTableRecord;
    Acad::ErrorStatus es = record->setName(name.c_str());
    // A successful add hands the record to the database and fills in id. From then on the record
    // must be closed, not deleted; after a failure it still belongs to this function, which
    // deletes it.
    if (es == Acad::eOk) es = table->add(id, record);
    table->close();
    if (es != Acad::eOk) {
        delete record;
        acutPrintf("Invalid layer name \"%s\".\n", name.c_str());
        return AcDbObjectId();
    }
    record->close();
    return id;
}

// Applies change to each layer of a comma-separated list. "WALLS, DOORS" is split and trimmed into
// two names, and a name that fails is reported without stopping the rest.
template <typename Change>
void changeLayers(const std::string& names, Change change) {
    for (const std::string& part : splitAt(names, ',')) {
        const std::string name = trim(part);
        // Passing false means a mistyped name is reported rather than created as a new layer.
        const AcDbObjectId id = layerId(name, false);
        AcDbLayerTableRecord* record = nullptr;
        if (id.isNull() || acdbOpenObject(record, id, AcDb::kForWrite) != Acad::eOk) {
            acutPrintf("No matching layer \"%s\".\n", name.c_str());
            continue;
        }
        // The record is open for write only around this call, and it is closed here, so change
        // must not close it.
        change(*record);
        record->close();
    }
}

// False stands for both a cancelled prompt and a blank answer; layerCommand then goes back to its
// options.
bool askText(const char* prompt, std::string& text) {
    ACHAR buffer[256];
    if (acedGetString(1, prompt, buffer, sizeof buffer) != RTNORM) return false;
    text = trim(buffer);
    return !text.empty();
}

}  // namespace

void layerCommand() {
    // Options repeat until the keyword prompt returns something other than RTNORM, such as on
    // Enter or Esc.
    for (;;) {
        // The keyword list holds only for the next input call, so it is set again on each pass.
        acedInitGet(0, "Make Set New ON OFF Color");
        ACHAR option[133];
        if (acedGetKword("Enter an option [Make/Set/New/ON/OFF/Color]: ", option) != RTNORM) return;
        const std::string chosen = option;
        std::string name;
        if (chosen == "Make") {
            if (!askText("Enter name for new layer (becomes the current layer): ", name)) continue;
            const AcDbObjectId id = layerId(name, true);
            if (!id.isNull()) workingDb()->setClayer(id);
        } else if (chosen == "Set") {
            if (!askText("Enter layer name to make current: ", name)) continue;
            const AcDbObjectId id = layerId(name, false);
            if (id.isNull())
                acutPrintf("No matching layer \"%s\".\n", name.c_str());
            else
                workingDb()->setClayer(id);
        } else if (chosen == "New") {
            if (!askText("Enter name list for new layer(s): ", name)) continue;
            // A name that already exists is simply looked up and left as it is. Unlike Make, New
            // does not change the current layer.
            for (const std::string& part : splitAt(name, ',')) layerId(trim(part), true);
        } else if (chosen == "ON" || chosen == "OFF") {
            const bool off = chosen == "OFF";
            if (!askText(off ? "Enter name list of layer(s) to turn off: " : "Enter name list of layer(s) to turn on: ",
                         name))
                continue;
            changeLayers(name, [off](AcDbLayerTableRecord& record) { record.setIsOff(off); });
        } else {
            int index = 0;
            // The flags make the prompt refuse Enter, zero and negative numbers, so only the upper
            // limit is left to test: 255 passes and 256 is rejected. Cancelling here ends the
            // whole command, while a number out of range returns to the options.
            acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
            if (acedGetInt("Enter color index (1-255): ", &index) != RTNORM) return;
            if (index > 255) {
                acutPrintf("Color index %d is out of range.\n", index);
                continue;
            }
            if (!askText("Enter name list of layer(s) for the color: ", name)) continue;
            // The index is captured once and used for the whole list, so 5 with "WALLS, DOORS"
            // gives both layers colour 5.
            changeLayers(name, [index](AcDbLayerTableRecord& record) {
                AcCmColor color;
                color.setColorIndex(static_cast<Adesk::UInt16>(index));
                record.setColor(color);
            });
        }
    }
}

}  // namespace aced::commands
