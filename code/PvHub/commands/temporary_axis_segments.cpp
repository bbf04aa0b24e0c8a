/*
 * Cuts the axis curves of the drawing at their crossings and keeps the pieces in model space for
 * as long as one object lives. FindAxes gathers the ids that Show reads, so it has to run first.
 * Show notes which pieces the drawing took and whether the layer was missing beforehand, and the
 * destructor undoes the work from those two records alone.
 */
#include "temporary_axis_segments.h"

#include <memory>

#include "PvToolbox/DbTools.h"
#include "PvToolbox/EntSelect.h"
#include "PvToolbox/FindPoly.h"
#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/curve.h"

namespace pvhub {

namespace {

// Crossings closer than this are one point.
constexpr double kCrossingTolerance = 0.1;

bool LayerExists(const char* name) {
    CStringArray names;
    CPVLayer::GetLayer(names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        if (names[i] == name) return true;
    return false;
}

// Gives up quietly when the layer table or the layer cannot be opened for writing; the layer then
// stays.
void EraseLayer(const char* name) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (!db || db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return;
    AcDbLayerTableRecord* record = nullptr;
    if (table->getAt(name, record, AcDb::kForWrite) == Acad::eOk) {
        record->erase();
        record->close();
    }
    table->close();
}

}  // namespace

bool TemporaryAxisSegments::FindAxes() {
    EntSelect all("X");
    all.SetLayerFilter(CPVLayer::GetLayer("PV_轴线"));
    all.SetTypeFilter("LINE,ARC,AxisLine,AxisArc");
    if (!all.doIt()) return false;
    axes_ = all.ids();
    return true;
}

void TemporaryAxisSegments::Show() {
    // The builder works on copies, so the axes stay closed while it runs.
    AcDbVoidPtrArray curves;
    for (int i = 0; i < axes_.length(); ++i) {
        AcDbCurve* axis = nullptr;
        if (acdbOpenObject(axis, axes_[i], AcDb::kForRead) != Acad::eOk) continue;
        curves.append(axis->clone());
        axis->close();
    }
    PNodeArray nodes;
    PConnectSegArray pieces;
    PConnectSegArray result;
    FindPoly::BuildInterList(curves, nodes, pieces, kCrossingTolerance);
    FindPoly::BuildTopConnectNoOverlap(nodes, pieces, result, kCrossingTolerance);
    FindPoly::DeleteNewDbCurves(curves);
    // Asked before any piece is added: afterwards the layer would be found in either case, and the
    // destructor could not tell that it was made here.
    layerMade_ = !LayerExists(kLayer);
    const CString layer = CPVLayer::GetLayer(kLayer);
    for (int i = 0; i < result.length(); ++i) {
        AcDbCurve* curve = result[i]->curve;
        curve->setLayer(layer, true);
        AcDbObjectId id;
        // The drawing owns (and has closed) a piece it took; one it refused is freed with
        // its piece.
        if (addToModelSpace(id, curve) == Acad::eOk) ids_.append(id);
    }
    FindPoly::DeleteSegArray(result);
    FindPoly::DeleteNodeArray(nodes);
}

TemporaryAxisSegments::~TemporaryAxisSegments() {
    // The pieces go first, so that the selection below finds only what others put on the layer; a
    // single such entity keeps it.
    PVToolKit::EraseObjects(ids_);
    if (!layerMade_) return;
    EntSelect left("X");
    left.SetLayerFilter(kLayer);
    if (!left.doIt()) EraseLayer(kLayer);
}

}  // namespace pvhub
