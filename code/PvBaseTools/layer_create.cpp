// Layer creation with the colour of the detail or system code, and the fixed layers.
#include "PvAttribStore/AttData.h"
#include "PvBaseTools/PVLayerFun.h"
#include "PvProjectStore/Project.h"
#include "PvProjectStore/SysCode.h"
#include "PvToolbox/LayerView.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acrx/acut.h"

namespace {

// The colour a new layer takes when none is given: that of its system code in colour
// display mode 1 (its detail's when the code is unknown), else that of its detail.
int ColorOfName(const CString& name, int showType) {
    CString detail, sysCode;
    // The result is not tested because sysCode can be filled even when the call returns false:
    // GetPvLayerInfo sets it before it looks for the group of the kind.
    CPVLayerFun::GetPvLayerInfo(name, detail, sysCode);
    if (showType == 1) {
        SysCodeInfo info;
        if (CISysCode::GetSysCodeInfo(sysCode, info)) return info.m_nColor;
        const int color = CIAttData::GetDetailColorIndex(detail);
        // A negative index means no colour was found for the detail, so the layer gets 7.
        return color < 0 ? 7 : color;
    }
    return CIAttData::GetDetailColorIndex(detail);
}

// Shared exit for a failed setName or add. The record does not belong to the table at that point,
// so it is deleted here, and the table must be closed or it would stay open for write.
Acad::ErrorStatus Refuse(AcDbLayerTableRecord* record, AcDbLayerTable* table, Acad::ErrorStatus es) {
    acutPrintf("无效的层名!");
    delete record;
    table->close();
    return es;
}

// Passes an explicit colour, so ColorOfName is not consulted. An existing layer keeps the colour
// it has, since CheckPVLayer touches missing layers only.
CString FixedLayer(const char* name, int color) {
    CPVLayerFun::CheckPVLayer(name, color, 0, acdbHostApplicationServices()->workingDatabase());
    return CString(name);
}

}  // namespace

namespace {

// The names of list the layer table lacks (read only: most calls find every layer).
Acad::ErrorStatus MissingLayers(AcDbDatabase* db, const CStringArray& list, CStringArray& missing) {
    // The table is closed again before returning, because CheckPVLayer may open it for write next
    // and that would fail while it is still open for read.
    AcDbLayerTable* table = nullptr;
    const Acad::ErrorStatus opened = db->getLayerTable(table, AcDb::kForRead);
    if (opened != Acad::eOk) return opened;
    for (int i = 0; i < list.GetSize(); ++i)
        if (!table->has(list[i])) missing.Add(list[i]);
    table->close();
    return Acad::eOk;
}

}  // namespace

// Takes one name or a comma-separated list and creates the layers the drawing lacks. Empty names
// or a null database count as success. If a name is refused, the layers added before it stay in
// the table.
Acad::ErrorStatus CPVLayerFun::CheckPVLayer(CString names, int color, int, AcDbDatabase* db) {
    names.Trim();
    if (names.IsEmpty() || db == nullptr) return Acad::eOk;
    CStringArray list;
    CGlobl_Fun::StrToStrAry(names, ",", list);
    CStringArray missing;
    Acad::ErrorStatus es = MissingLayers(db, list, missing);
    if (es != Acad::eOk || missing.IsEmpty()) return es;
    const int showType = CIProject::GetColorShowType();
    AcDbLayerTable* table = nullptr;
    es = db->getLayerTable(table, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    for (int i = 0; i < missing.GetSize(); ++i) {
        // The list may name a layer twice: for "A,A" both entries are reported missing, the first
        // pass creates A, and this test skips the second.
        if (table->has(missing[i])) continue;
        auto* record = new AcDbLayerTableRecord();
        es = record->setName(missing[i]);
        if (es != Acad::eOk) return Refuse(record, table, es);
        AcCmColor layerColor;
        // A colour of 1 or more applies to all the missing layers; anything lower, such as the -1
        // from GetLayer, derives a colour for each from its own name.
        layerColor.setColorIndex(static_cast<Adesk::UInt16>(color >= 1 ? color : ColorOfName(missing[i], showType)));
        record->setColor(layerColor);
        es = table->add(record);
        if (es != Acad::eOk) return Refuse(record, table, es);
        // Once added, the record belongs to the database, so it is closed and no longer deleted.
        record->close();
    }
    table->close();
    return Acad::eOk;
}

// The name comes back exactly as given; the trimming and splitting happen on CheckPVLayer's own
// copy.
CString CPVLayerFun::GetLayer(CString layerName) {
    CheckPVLayer(layerName, -1, 0, acdbHostApplicationServices()->workingDatabase());
    return layerName;
}

CString CPVLayerFun::GetAxisLayer() { return FixedLayer("PV_轴线", 8); }
CString CPVLayerFun::GetAxisDimLayer() { return FixedLayer("PV_轴线标注", 8); }
CString CPVLayerFun::GetPvTempLayer() { return FixedLayer("PV_临时", 7); }
CString CPVLayerFun::GetWindoorBase() { return FixedLayer("SYS_LAYER_A", 7); }

CString CPVLayerFun::GetPvCalLayer() {
    const CString name = FixedLayer("PV_计算", 7);
    // A white calculation layer, new or old, turns red; a recoloured one keeps its colour.
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    // Read access to the table is enough, since only the record itself is changed and it is opened
    // for write separately.
    AcDbLayerTable* table = nullptr;
    if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return name;
    AcDbLayerTableRecord* record = nullptr;
    if (table->getAt(name, record, AcDb::kForWrite) == Acad::eOk) {
        if (record->color().colorIndex() == 7) {
            AcCmColor red;
            red.setColorIndex(1);
            record->setColor(red);
        }
        record->close();
    }
    table->close();
    return name;
}

// Replaces the contents of the array with fixed names; it neither looks in a drawing nor creates a
// layer.
void CPVLayerFun::GetPvNotAttLayer(CStringArray& layers) {
    layers.RemoveAll();
    for (const char* name : {"PV_轴线", "PV_轴线标注", "PV_板洞", "PV_建筑面积线", "PV_天井", "PV_0墙", "PV_0墙边线"}) {
        layers.Add(name);
    }
}
