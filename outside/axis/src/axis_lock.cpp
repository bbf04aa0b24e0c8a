/*
 * Sets the lock flag on the axis layer's record in the working database; toggling reads the
 * present state through CLayerFun and sets the opposite.
 */
#include "PvToolbox/LayerView.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "axis/AxisLock.h"

namespace {

constexpr const char* kAxisLayer = "PV_轴线";

}  // namespace

namespace pv::axis {

bool SetAxisLocked(bool locked) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return false;
    AcDbLayerTableRecord* record = nullptr;
    const bool found = table->getAt(kAxisLayer, record, AcDb::kForWrite) == Acad::eOk;
    // Closed before the result is looked at, so that the early return leaves no table open.
    table->close();
    if (!found) return false;
    record->setIsLocked(locked);
    record->close();
    return true;
}

bool ToggleAxisLock() { return SetAxisLocked(!CLayerFun::IsLockAxis()); }

}  // namespace pv::axis
