/*
 * Creates layers on demand and keeps named layers on, thawed and unlocked for as long as a
 * COpenLayer object lives. Its constructor records the state of each layer it has to change, and
 * its destructor looks those layers up again by name and puts the state back. Records are closed
 * right after use, so none stays open in between.
 */
#include "PvToolbox/LayerView.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acrx/acut.h"
#include "layer_records.h"

namespace {

constexpr const char* kAxisLayer = "PV_轴线";

// True when the layer exists afterwards, whether it was found or made.
bool makeLayer(const CString& name) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (db == nullptr || db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return false;
    bool made = table->has(name);
    if (!made) {
        auto* record = new AcDbLayerTableRecord();
        AcCmColor color;
        color.setColorIndex(7);
        record->setColor(color);
        made = record->setName(name) == Acad::eOk && table->add(record) == Acad::eOk;
        if (made) {
            record->close();
        } else {
            // The table did not take the record, so it is still owned here; an added one is only
            // closed.
            delete record;
        }
    }
    table->close();
    return made;
}

}  // namespace

using pvtoolbox::openLayer;

bool CLayerFun::IsLockAxis() {
    AcDbLayerTableRecord* record = openLayer(kAxisLayer, AcDb::kForRead);
    if (record == nullptr) return false;
    const bool locked = record->isLocked();
    record->close();
    return locked;
}

CString CPVLayer::GetLayer(const CString& name) {
    if (!name.IsEmpty() && makeLayer(name)) return name;
    acutPrintf("\n不能建立图层\"%s\"，改用图层\"0\"。\n", name.GetString());
    return "0";
}

COpenLayer::COpenLayer(const CString& layers) {
    CStringArray names;
    CGlobl_Fun::StrToStrAry(layers, ",", names);
    for (int i = 0; i < names.GetSize(); ++i) {
        AcDbLayerTableRecord* record = names[i].IsEmpty() ? nullptr : openLayer(names[i], AcDb::kForWrite);
        if (record == nullptr) continue;
        const Changed was{names[i], record->isOff(), record->isFrozen(), record->isLocked()};
        // Only layers that really change are remembered. If a name is listed twice, its second
        // visit finds the layer already open and stores nothing, so the state restored is the one
        // from before the scope.
        if (was.off || was.frozen || was.locked) changed_.push_back(was);
        record->setIsOff(false);
        record->setIsFrozen(false);
        record->setIsLocked(false);
        record->close();
    }
}

COpenLayer::~COpenLayer() {
    for (const Changed& was : changed_) {
        AcDbLayerTableRecord* record = openLayer(was.name, AcDb::kForWrite);
        if (record == nullptr) continue;  // erased while the scope lived
        record->setIsOff(was.off);
        record->setIsFrozen(was.frozen);
        record->setIsLocked(was.locked);
        record->close();
    }
}
