// UCS: back to the world, restore a named UCS, save the current one under a name, or
// a new one through three points.
#include <optional>
#include <string>

#include "acdb/database.h"
#include "acdb/ucs_table.h"
#include "aced/command_runner.h"
#include "aced/editor_input.h"
#include "aced/ucs.h"
#include "aced/view.h"
#include "acrx/acut.h"
#include "command_list.h"
#include "command_support.h"

namespace aced::commands {

namespace {

// Adds a record of the name, or replaces the values of the one there.
bool saveCurrentUcs(AcDbDatabase* db, const std::string& name) {
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    AcEdView::instance().ucs().getCoordSystem(origin, x, y, z);
    AcDbUCSTable* table = nullptr;
    if (db->getUCSTable(table, AcDb::kForWrite) != Acad::eOk) return false;
    AcDbUCSTableRecord* record = nullptr;
    Acad::ErrorStatus es = table->getAt(name.c_str(), record, AcDb::kForWrite);
    if (es != Acad::eOk) {
        record = new AcDbUCSTableRecord;
        es = record->setName(name.c_str());
        if (es == Acad::eOk) es = table->add(record);
        if (es != Acad::eOk) {
            delete record;
            record = nullptr;
        }
    }
    table->close();
    if (record == nullptr) {
        acutPrintf("Invalid UCS name \"%s\".\n", name.c_str());
        return false;
    }
    record->setOrigin(origin);
    record->setXAxis(x);
    record->setYAxis(y);
    const std::string stored = record->name();
    record->close();
    AcEdView::instance().setNamedUcs(AcEdView::instance().ucs(), stored);
    return true;
}

// The UCS through an origin, a point on its X axis and one on the positive-Y side
// of its XY plane, in world coordinates as every point of the host's own commands.
void newUcsByPoints() {
    const std::optional<AcGePoint3d> origin = askPoint("Specify new origin point: ");
    if (!origin) return;
    const std::optional<AcGePoint3d> onX = askPoint("Specify point on positive portion of X-axis: ");
    if (!onX) return;
    const std::optional<AcGePoint3d> onY = askPoint("Specify point on positive-Y portion of the UCS XY plane: ");
    if (!onY) return;
    const AcGeVector3d x = *onX - *origin;
    const AcGeVector3d z = x.crossProduct(*onY - *origin);
    if (x.isZeroLength() || z.isZeroLength()) {
        acutPrintf("The points do not define a coordinate system.\n");
        AcEdCommandRunner::instance().reportFailure();
        return;
    }
    const AcGeVector3d unitX = x.normal(), unitZ = z.normal();
    AcGeMatrix3d ucsToWorld;
    ucsToWorld.setCoordSystem(*origin, unitX, unitZ.crossProduct(unitX), unitZ);
    AcEdView::instance().setUcs(ucsToWorld);
}

}  // namespace

void ucsCommand() {
    AcDbDatabase* db = workingDb();
    if (db == nullptr) return;
    acedInitGet(0, "World Restore Save Points");
    ACHAR option[133] = "World";
    const int status = acedGetKword("Enter an option [World/Restore/Save/Points] <World>: ", option);
    if (status != RTNORM && status != RTNONE) return;
    const std::string chosen = status == RTNONE ? "World" : option;
    std::string name;
    if (chosen == "World") {
        AcEdView::instance().setUcs(AcGeMatrix3d::kIdentity);
    } else if (chosen == "Restore") {
        if (!askName("Enter name of UCS to restore: ", name)) return;
        if (!restoreNamedUcs(name)) {
            acutPrintf("Cannot find UCS \"%s\".\n", name.c_str());
            AcEdCommandRunner::instance().reportFailure();
        }
    } else if (chosen == "Points") {
        newUcsByPoints();
    } else if (askName("Enter name to save current UCS: ", name) && !saveCurrentUcs(db, name)) {
        AcEdCommandRunner::instance().reportFailure();
    }
}

}  // namespace aced::commands
