/*
 * Reads and switches the on/off state of layers by name. LayerExists, LayerShown and SwitchLayer
 * go through WithLayer, which opens the table and record, runs the callback and closes both, so
 * callbacks must not keep the record. ForEachLayer walks all records instead.
 */
#include "layer_state.h"

#include "PvBaseTools/LayerWalk.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"

namespace viewswitch {

namespace {

// Opens the working drawing's layer record for the call; nothing when it is missing.
template <typename Fn>
bool WithLayer(const CString& name, AcDb::OpenMode mode, Fn fn) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return false;
    AcDbLayerTableRecord* record = nullptr;
    const bool found = table->getAt(name, record, mode) == Acad::eOk;
    if (found) {
        fn(*record);
        record->close();
    }
    // Closed whether or not the record was found, since an open table would block later access.
    table->close();
    return found;
}

}  // namespace

bool LayerExists(const CString& name) {
    return WithLayer(name, AcDb::kForRead, [](AcDbLayerTableRecord&) {});
}

bool LayerShown(const CString& name) {
    bool shown = false;
    WithLayer(name, AcDb::kForRead, [&](AcDbLayerTableRecord& record) { shown = !record.isOff(); });
    return shown;
}

void SwitchLayer(const CString& name, bool on, Switch mode) {
    WithLayer(name, AcDb::kForWrite, [&](AcDbLayerTableRecord& record) {
        // isOff() equal to on means the state is wrong: an off layer wanted on gives true == true
        // and is switched.
        if (mode == Switch::kAlways || record.isOff() == on) record.setIsOff(!on);
    });
}

void ForEachLayer(const std::function<void(const CString&)>& visit) {
    pvtools::ForEachLayerRecord(acdbHostApplicationServices()->workingDatabase(), AcDb::kForRead,
                                [&](AcDbLayerTableRecord& record) { visit(CString(record.name())); });
}

}  // namespace viewswitch
