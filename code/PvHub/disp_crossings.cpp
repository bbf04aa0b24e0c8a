// Overlapping segments, crossings of polyline segments, and layers made on demand.

#include <cmath>

#include "PvHub/DispGlobaFun.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acge/circ_arc3d.h"

namespace {

// A first segment is an arc from this bulge on.
constexpr double kArcBulge = 0.0001;

// Looks at the segment from vertex 0 only. The sign is dropped, so a bulge of -0.5 is an arc as
// much as 0.5, while 0.00005 passes for a straight line.
bool FirstSegmentIsArc(const AcDbPolyline& polyline) {
    double bulge = 0;
    polyline.getBulgeAt(0, bulge);
    return std::abs(bulge) >= kArcBulge;
}

void AppendCrossings(int count, const AcGePoint3d& p1, const AcGePoint3d& p2, AcGePoint3dArray& points) {
    if (count >= 1) points.append(p1);
    if (count >= 2) points.append(p2);
}

}  // namespace

// The ends are compared in both directions, so a segment drawn backwards still matches. Ends up to
// 1.0 apart are equal: (0,0)-(10,0) matches (10.5,0)-(0,0). Segments that share only a part of
// their length do not match.
bool CDispGlobaFun::IsFullOverLap(const AcGeLineSeg2d* first, const AcGeLineSeg2d* second) {
    const AcGeTol tol(1.0, AcGeContext::gTol.equalVector());
    const AcGePoint2d s1 = first->startPoint();
    const AcGePoint2d e1 = first->endPoint();
    const AcGePoint2d s2 = second->startPoint();
    const AcGePoint2d e2 = second->endPoint();
    return (s1.isEqualTo(s2, tol) && e1.isEqualTo(e2, tol)) || (s1.isEqualTo(e2, tol) && s2.isEqualTo(e1, tol));
}

// Only the first segment of each polyline counts. Crossings are appended, so points already in the
// array stay. The extend flag acts on two straight segments; as soon as an arc takes part, the
// segments are met as drawn.
void CDispGlobaFun::GetPolylineInterePoint(const std::unique_ptr<AcDbPolyline>& first,
                                           const std::unique_ptr<AcDbPolyline>& second, AcGePoint3dArray& points,
                                           bool extend) {
    if (!first || !second || first->numVerts() < 2 || second->numVerts() < 2) return;
    const AcGeTol tol(1.0, 0.01);
    const bool firstArc = FirstSegmentIsArc(*first);
    const bool secondArc = FirstSegmentIsArc(*second);
    AcGePoint3d p1;
    AcGePoint3d p2;
    int count = 0;
    if (!firstArc && !secondArc) {
        AcGeLineSeg3d a;
        AcGeLineSeg3d b;
        first->getLineSegAt(0, a);
        second->getLineSegAt(0, b);
        // With extend both segments become endless lines: (0,0)-(10,0) and (20,-5)-(20,5) then
        // meet at (20,0), otherwise not at all.
        const bool met = extend ? AcGeLine3d(b.startPoint(), b.endPoint() - b.startPoint())
                                      .intersectWith(AcGeLine3d(a.startPoint(), a.endPoint() - a.startPoint()), p1, tol)
                                : a.intersectWith(b, p1, tol);
        if (met) points.append(p1);
        return;
    }
    if (firstArc && secondArc) {
        AcGeCircArc3d a;
        AcGeCircArc3d b;
        first->getArcSegAt(0, a);
        second->getArcSegAt(0, b);
        if (a.intersectWith(b, count, p1, p2, tol)) AppendCrossings(count, p1, p2, points);
        return;
    }
    AcGeCircArc3d arc;
    AcGeLineSeg3d line;
    (firstArc ? first : second)->getArcSegAt(0, arc);
    (firstArc ? second : first)->getLineSegAt(0, line);
    if (arc.intersectWith(line, count, p1, p2, tol)) AppendCrossings(count, p1, p2, points);
}

// Hands back the id of the layer, adding it first when the table has none of that name; a layer
// already there keeps its properties.
Acad::ErrorStatus CDispGlobaFun::createLayer(const ACHAR* name, AcDbObjectId& id) {
    id = AcDbObjectId::kNull;
    AcDbLayerTable* table = nullptr;
    Acad::ErrorStatus status = acdbHostApplicationServices()->workingDatabase()->getLayerTable(table, AcDb::kForRead);
    if (status != Acad::eOk) return status;
    if (table->has(name)) {
        status = table->getAt(name, id);
    } else {
        auto* record = new AcDbLayerTableRecord;
        record->setName(name);
        // The table is opened for reading and raised to writing only when a record must be added.
        status = table->upgradeOpen();
        if (status == Acad::eOk) status = table->add(id, record);
        // Once added, the record belongs to the database and may only be closed; a record that was
        // not taken still belongs to this method and is deleted.
        if (status == Acad::eOk)
            record->close();
        else
            delete record;
    }
    table->close();
    return status;
}
