#include "axis_curves.h"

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
#include "acge/entity3d.h"

namespace pvhub {

namespace {

bool LayerExists(const CString& name) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return false;
    const bool found = table->has(name.GetString());
    table->close();
    return found;
}

bool TouchesAnother(const AcGePoint3d& point, const AcDbVoidPtrArray& otherAxes) {
    for (int i = 0; i < otherAxes.length(); ++i) {
        std::unique_ptr<AcGeCurve3d> geometry(
            PVToolKit::DbCurvetoGeCurve(static_cast<const AcDbCurve*>(otherAxes[i])));
        if (geometry && geometry->closestPointTo(point).distanceTo(point) < kAxisTol) return true;
    }
    return false;
}

void DeletePieceAt(AcDbVoidPtrArray& pieces, int index) {
    delete static_cast<AcDbCurve*>(pieces[index]);
    pieces.removeAt(index);
}

}  // namespace

bool AxisCurves::Collect(const CString& types) {
    EntSelect selector("X");
    selector.SetLayerFilter(CPVLayer::GetLayer("PV_轴线"));
    selector.SetTypeFilter(types);
    if (!selector.doIt()) return false;
    for (int i = 0; i < selector.ids().length(); ++i) {
        AcDbCurve* curve = nullptr;
        if (acdbOpenObject(curve, selector.ids()[i], AcDb::kForRead) != Acad::eOk) continue;
        Add(selector.ids()[i], std::unique_ptr<AcDbCurve>(static_cast<AcDbCurve*>(curve->clone())));
        curve->close();
    }
    return true;
}

void AxisCurves::Add(const AcDbObjectId& id, std::unique_ptr<AcDbCurve> curve) {
    if (!curve) return;
    ids_.push_back(id);
    curves_.push_back(std::move(curve));
}

AcDbVoidPtrArray AxisCurves::All() const { return Others(AcDbObjectId::kNull); }

AcDbVoidPtrArray AxisCurves::Others(const AcDbObjectId& id) const {
    AcDbVoidPtrArray list;
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        if (id.isNull() || ids_[i] != id) list.append(curves_[i].get());
    }
    return list;
}

void DropOverhangingEnds(AcDbVoidPtrArray& pieces, const AcDbVoidPtrArray& otherAxes) {
    if (pieces.length() < 2) return;
    AcGePoint3d outer;
    if (static_cast<AcDbCurve*>(pieces.first())->getStartPoint(outer) == Acad::eOk && !TouchesAnother(outer, otherAxes))
        DeletePieceAt(pieces, 0);
    if (pieces.isEmpty()) return;
    if (static_cast<AcDbCurve*>(pieces.last())->getEndPoint(outer) == Acad::eOk && !TouchesAnother(outer, otherAxes))
        DeletePieceAt(pieces, pieces.length() - 1);
}

TemporaryAxisSegments::TemporaryAxisSegments(const AcDbVoidPtrArray& axes) : layerExisted_(LayerExists(kLayer)) {
    PNodeArray nodes;
    PConnectSegArray cut;
    PConnectSegArray segments;
    FindPoly::BuildInterList(axes, nodes, cut, kAxisTol);
    FindPoly::BuildTopConnectNoOverlap(nodes, cut, segments, kAxisTol);
    CPVLayer::GetLayer(kLayer);
    for (int i = 0; i < segments.length(); ++i) {
        AcDbCurve* curve = segments[i]->curve;
        if (curve == nullptr) continue;
        curve->setLayer(kLayer);
        AcDbObjectId id;
        // Once in the drawing the curve is the drawing's; a refused one stays the segment's.
        if (addToModelSpace(id, curve) == Acad::eOk) ids_.append(id);
    }
    FindPoly::DeleteSegArray(segments);
    FindPoly::DeleteNodeArray(nodes);
}

TemporaryAxisSegments::~TemporaryAxisSegments() {
    PVToolKit::EraseObjects(ids_);
    EraseLayerIfOwn();
}

void TemporaryAxisSegments::EraseLayerIfOwn() const {
    if (layerExisted_) return;
    AcDbObjectIdArray onLayer;
    if (PVToolKit::SelectEntity(onLayer, kLayer, "") > 0) return;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return;
    AcDbLayerTableRecord* record = nullptr;
    const Acad::ErrorStatus opened = table->getAt(kLayer, record, AcDb::kForWrite);
    table->close();
    if (opened != Acad::eOk) return;
    record->erase();
    record->close();
}

}  // namespace pvhub
