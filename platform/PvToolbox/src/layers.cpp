#include <memory>

#include "PvToolbox/LayerView.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "aced/view.h"
#include "layer_records.h"

namespace {

// Runs the visitor on every layer record of the working database, opened in the mode.
template <typename Visit>
bool forEachLayer(AcDb::OpenMode mode, Visit visit) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return false;
    AcDbLayerTableIterator* raw = nullptr;
    const Acad::ErrorStatus es = table->newIterator(raw);
    table->close();
    if (es != Acad::eOk) return false;
    std::unique_ptr<AcDbLayerTableIterator> it(raw);
    for (; !it->done(); it->step()) {
        AcDbLayerTableRecord* record = nullptr;
        if (it->getRecord(record, mode) != Acad::eOk) continue;
        visit(record);
        record->close();
    }
    return true;
}

}  // namespace

AcDbLayerTableRecord* pvtoolbox::openLayer(const CString& name, AcDb::OpenMode mode) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbLayerTableRecord* record = nullptr;
    if (table->getAt(name, record, mode) != Acad::eOk) record = nullptr;
    table->close();
    return record;
}

using pvtoolbox::openLayer;

int CLayerFun::GetLayerColorIndex(const CString& layerName) {
    AcDbLayerTableRecord* record = openLayer(layerName, AcDb::kForRead);
    if (record == nullptr) return 7;
    const int index = record->color().colorIndex();
    record->close();
    return index;
}

bool CLayerFun::turnOnOffOneLayer(const CString& layerName, bool on) {
    AcDbLayerTableRecord* record = openLayer(layerName, AcDb::kForWrite);
    if (record == nullptr) return false;
    record->setIsOff(!on);
    record->close();
    return true;
}

bool CPVLayer::GetLayer(CStringArray& names) {
    names.RemoveAll();
    return forEachLayer(AcDb::kForRead, [&](AcDbLayerTableRecord* record) { names.Add(record->name().c_str()); });
}

COpenAllLayer::COpenAllLayer() {
    // Only the layers that are off are opened for write: a write open is a change of the
    // drawing (it moves its change serial, so whatever is derived from the whole drawing,
    // the grid axes among them, is derived again), and a run that switches no layer on
    // must leave the drawing as it found it.
    CStringArray off;
    forEachLayer(AcDb::kForRead, [&](AcDbLayerTableRecord* record) {
        if (record->isOff()) off.Add(record->name().c_str());
    });
    for (int i = 0; i < off.GetSize(); ++i)
        if (CLayerFun::turnOnOffOneLayer(off[i], true)) switched_.Add(off[i]);
}

COpenAllLayer::~COpenAllLayer() {
    for (int i = 0; i < switched_.GetSize(); ++i) CLayerFun::turnOnOffOneLayer(switched_[i], false);
}

void CZoomView::GetExtents(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) {
    const AcEdView& view = AcEdView::instance();
    const AcGePoint3d centre = view.center();
    const double halfWidth = view.width() / 2;
    const double halfHeight = view.height() / 2;
    lowerLeft.set(centre.x - halfWidth, centre.y - halfHeight, 0.0);
    upperRight.set(centre.x + halfWidth, centre.y + halfHeight, 0.0);
}

void CGlobl_Fun::StrToStrAry(const CString& text, const CString& separator, CStringArray& pieces) {
    pieces.RemoveAll();
    if (separator.IsEmpty()) {
        if (!text.IsEmpty()) pieces.Add(text);
        return;
    }
    int start = 0;
    for (;;) {
        const int found = text.Find(separator, start);
        if (found < 0) break;
        pieces.Add(text.Mid(start, found - start));
        start = found + separator.GetLength();
    }
    if (start < text.GetLength()) pieces.Add(text.Mid(start));
}
