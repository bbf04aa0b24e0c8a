/*
 * Copies axis curves out of the drawing, cuts them into pieces and puts the pieces back as
 * temporary entities to pick from. Collect fills AxisCurves with clones it owns; All, Others and
 * Across lend raw pointers to them, so those lists must not outlive the object.
 * TemporaryAxisSegments takes such a list, has FindPoly build nodes and segments, joins segments
 * at nodes where nothing crosses, and adds the result to model space. Its destructor erases the
 * pieces first and then, under conditions, their layer.
 */
#include "axis_curves.h"

#include <cmath>
#include <map>
#include <vector>

#include "PvToolbox/DbTools.h"
#include "PvToolbox/EntSelect.h"
#include "PvToolbox/FindPoly.h"
#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/curve.h"
#include "acdbgeom/line.h"
#include "acge/entity3d.h"

namespace pvhub {

namespace {

// Looks the name up without creating the layer; with no database or no readable table the answer
// is false.
bool LayerExists(const CString& name) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return false;
    const bool found = table->has(name.GetString());
    table->close();
    return found;
}

// Measures from the point to its closest point on each curve; a curve that yields no geometry is
// passed over.
bool TouchesAnother(const AcGePoint3d& point, const AcDbVoidPtrArray& otherAxes) {
    for (int i = 0; i < otherAxes.length(); ++i) {
        std::unique_ptr<AcGeCurve3d> geometry(PVToolKit::DbCurvetoGeCurve(static_cast<const AcDbCurve*>(otherAxes[i])));
        if (geometry && geometry->closestPointTo(point).distanceTo(point) < kAxisTol) return true;
    }
    return false;
}

// Whether the other curve lies on the carrier of the line, or on the circle of the arc.
bool RunsAlong(const AcDbCurve& curve, const AcDbCurve& other) {
    const auto* line = AcDbLine::cast(&curve);
    const auto* otherLine = AcDbLine::cast(&other);
    if (line != nullptr && otherLine != nullptr) {
        const AcGeVector3d along = line->endPoint() - line->startPoint();
        // A zero-length line has no direction to compare with, and its length is the divisor just
        // below.
        if (along.isZeroLength()) return false;
        const auto offCarrier = [&](const AcGePoint3d& point) {
            // The cross product's length over the base length is the distance from the endless
            // carrier: with along (10,0,0), a point offset by (5,0.05,0) gives 0.5 / 10 = 0.05,
            // within the tolerance.
            return (point - line->startPoint()).crossProduct(along).length() / along.length() > kAxisTol;
        };
        return !offCarrier(otherLine->startPoint()) && !offCarrier(otherLine->endPoint());
    }
    const auto* arc = AcDbArc::cast(&curve);
    const auto* otherArc = AcDbArc::cast(&other);
    return arc != nullptr && otherArc != nullptr && arc->center().distanceTo(otherArc->center()) <= kAxisTol &&
           std::abs(arc->radius() - otherArc->radius()) <= kAxisTol && arc->normal().isEqualTo(otherArc->normal());
}

void DeletePieceAt(AcDbVoidPtrArray& pieces, int index) {
    delete static_cast<AcDbCurve*>(pieces[index]);
    pieces.removeAt(index);
}

// Expects the node to be one of the segment's two ends; with a foreign node it would simply return
// the start.
PNode* FarNode(const PConnectSeg& seg, const PNode* node) { return seg.start == node ? seg.end : seg.start; }

// Two lines on one carrier, on either side of the node, as one line in the first's
// direction; null when they are not.
AcDbCurve* JoinedLines(const AcDbLine& a, bool aEndsThere, const AcDbLine& b, bool bStartsThere,
                       const AcGePoint3d& node) {
    const AcGePoint3d farA = aEndsThere ? a.startPoint() : a.endPoint();
    const AcGePoint3d farB = bStartsThere ? b.endPoint() : b.startPoint();
    const AcGeVector3d across = farB - farA;
    // The far ends must lie on opposite sides of the node, or the pieces fold back over each
    // other. With the node at 0, far ends at -5 and 8 give -40 and pass; 5 and 8 give 40 and are
    // refused.
    if ((farA - node).dotProduct(farB - node) >= 0.0 || across.isZeroLength()) return nullptr;
    // Now the node itself must lie on the line between the far ends, which rules out two lines
    // meeting at a bend.
    if ((node - farA).crossProduct(across).length() / across.length() > kAxisTol) return nullptr;
    return aEndsThere ? new AcDbLine(farA, farB) : new AcDbLine(farB, farA);
}

// Two arcs of one circle, the one's end the other's start, as one arc; null when they
// are not.
AcDbCurve* JoinedArcs(const AcDbArc& a, bool aEndsThere, const AcDbArc& b, bool bStartsThere) {
    // One centre, radius and normal let the angles of both arcs be read in the same frame. The two
    // flags must agree, since arcs that both end or both start at the node run against each other.
    if (a.center().distanceTo(b.center()) > kAxisTol || std::abs(a.radius() - b.radius()) > kAxisTol ||
        !a.normal().isEqualTo(b.normal()) || aEndsThere != bStartsThere)
        return nullptr;
    // If a ends at the node, the result runs from a's start to b's end: 0 to 1 rad and 1 to 2 rad
    // become 0 to 2. Otherwise b comes first.
    const double from = aEndsThere ? a.startAngle() : b.startAngle();
    const double to = aEndsThere ? b.endAngle() : a.endAngle();
    return new AcDbArc(a.center(), a.normal(), a.radius(), from, to);
}

// The two pieces at the node as one, when they continue each other there: lines on one
// carrier or arcs of one circle. It runs the first one's way and takes its properties.
AcDbCurve* Joined(const PConnectSeg& a, const PConnectSeg& b, const PNode* node) {
    const bool aEndsThere = a.end == node;
    const bool bStartsThere = b.start == node;
    AcDbCurve* joined = nullptr;
    const auto* lineA = AcDbLine::cast(a.curve);
    const auto* lineB = AcDbLine::cast(b.curve);
    const auto* arcA = AcDbArc::cast(a.curve);
    const auto* arcB = AcDbArc::cast(b.curve);
    if (lineA != nullptr && lineB != nullptr)
        joined = JoinedLines(*lineA, aEndsThere, *lineB, bStartsThere, node->point);
    if (arcA != nullptr && arcB != nullptr) joined = JoinedArcs(*arcA, aEndsThere, *arcB, bStartsThere);
    if (joined != nullptr) joined->setPropertiesFrom(a.curve);
    return joined;
}

// Whether an axis curve that does not run along the piece passes through the point.
bool CrossedAt(const AcGePoint3d& point, const AcDbCurve& piece, const AcDbVoidPtrArray& axes) {
    AcDbVoidPtrArray across;
    for (int i = 0; i < axes.length(); ++i) {
        // The axis the piece was cut from, and those drawn over it, touch the point without
        // crossing it, so they are left out before the test.
        if (!RunsAlong(piece, *static_cast<const AcDbCurve*>(axes[i]))) across.append(axes[i]);
    }
    return TouchesAnother(point, across);
}

// Joins the first two segments that continue each other through a node where nothing
// else ends and no axis crosses; false when there are none.
bool JoinOnePassingNode(PConnectSegArray& segments, const AcDbVoidPtrArray& axes) {
    // Maps each node to the indices of the segments ending there. It is rebuilt on every call,
    // because a join changes both the list and the nodes.
    std::map<const PNode*, std::vector<int>> ending;
    for (int i = 0; i < segments.length(); ++i) {
        ending[segments[i]->start].push_back(i);
        ending[segments[i]->end].push_back(i);
    }
    for (const auto& [node, at] : ending) {
        // A segment that starts and ends at the same node is entered twice, giving two equal
        // indices and no second piece to join.
        if (at.size() != 2 || at[0] == at[1]) continue;
        PConnectSeg* a = segments[at[0]];
        PConnectSeg* b = segments[at[1]];
        // Two pieces that close a loop between them keep their two nodes.
        if (FarNode(*a, node) == FarNode(*b, node)) continue;
        // An axis crossing only this one has no segment of its own, but crosses it still.
        if (CrossedAt(node->point, *a->curve, axes)) continue;
        AcDbCurve* curve = Joined(*a, *b, node);
        if (curve == nullptr) continue;
        auto* joined = new PConnectSeg;
        joined->curve = curve;
        // The ends follow the joined curve, which runs a's way: from a's far node to b's when a
        // ends at the node, the reverse when it starts there.
        joined->start = a->end == node ? a->start : FarNode(*b, node);
        joined->end = a->end == node ? FarNode(*b, node) : a->end;
        delete a;
        delete b;
        segments[at[0]] = joined;
        // Indices were pushed in ascending order, so at[1] is the larger one and removing it does
        // not shift the slot just filled.
        segments.removeAt(at[1]);
        return true;
    }
    return false;
}

}  // namespace

// Each join shortens the list by one, so the loop must end. Starting over after each join lets a
// run of several pieces grow into one.
void JoinPassingSegments(PConnectSegArray& segments, const AcDbVoidPtrArray& axes) {
    while (JoinOnePassingNode(segments, axes)) {}
}

bool AxisCurves::Collect(const CString& types) {
    EntSelect selector("X");
    selector.SetLayerFilter(CPVLayer::GetLayer("PV_轴线"));
    selector.SetTypeFilter(types);
    // True means only that the selection succeeded; entities that do not open are skipped, so the
    // list may still be empty.
    if (!selector.doIt()) return false;
    for (int i = 0; i < selector.ids().length(); ++i) {
        AcDbCurve* curve = nullptr;
        if (acdbOpenObject(curve, selector.ids()[i], AcDb::kForRead) != Acad::eOk) continue;
        // With its own clone in hand, the drawing's entity can be closed at once and need not stay
        // open while the command runs.
        Add(selector.ids()[i], std::unique_ptr<AcDbCurve>(static_cast<AcDbCurve*>(curve->clone())));
        curve->close();
    }
    return true;
}

// Ids and curves are parallel vectors; a null curve is turned away before either grows, so equal
// indices keep belonging together.
void AxisCurves::Add(const AcDbObjectId& id, std::unique_ptr<AcDbCurve> curve) {
    if (!curve) return;
    ids_.push_back(id);
    curves_.push_back(std::move(curve));
}

// A null id makes the test in Others pass for each curve, so none is left out.
AcDbVoidPtrArray AxisCurves::All() const { return Others(AcDbObjectId::kNull); }

AcDbVoidPtrArray AxisCurves::Others(const AcDbObjectId& id) const {
    AcDbVoidPtrArray list;
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        if (id.isNull() || ids_[i] != id) list.append(curves_[i].get());
    }
    return list;
}

AcDbVoidPtrArray AxisCurves::Across(const AcDbObjectId& id) const {
    const AcDbCurve* picked = nullptr;
    // If the id is not in the list, picked stays null and the result holds all the curves.
    for (std::size_t i = 0; i < curves_.size() && picked == nullptr; ++i) {
        if (ids_[i] == id) picked = curves_[i].get();
    }
    AcDbVoidPtrArray list;
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        if (ids_[i] == id || (picked != nullptr && RunsAlong(*picked, *curves_[i]))) continue;
        list.append(curves_[i].get());
    }
    return list;
}

// Relies on the pieces lying in order along the axis, so that the first start and the last end are
// its outer ends.
void DropOverhangingEnds(AcDbVoidPtrArray& pieces, const AcDbVoidPtrArray& otherAxes) {
    if (pieces.length() < 2) return;
    AcGePoint3d outer;
    if (static_cast<AcDbCurve*>(pieces.first())->getStartPoint(outer) == Acad::eOk && !TouchesAnother(outer, otherAxes))
        DeletePieceAt(pieces, 0);
    if (pieces.isEmpty()) return;
    // Of two pieces both can go, the first for its start and the remaining one for its end, so
    // callers must expect an empty list.
    if (static_cast<AcDbCurve*>(pieces.last())->getEndPoint(outer) == Acad::eOk && !TouchesAnother(outer, otherAxes))
        DeletePieceAt(pieces, pieces.length() - 1);
}

// The layer is looked up in the initialiser, before GetLayer below asks for it; a later look could
// not tell whether the drawing had it already.
TemporaryAxisSegments::TemporaryAxisSegments(const AcDbVoidPtrArray& axes) : layerExisted_(LayerExists(kLayer)) {
    PNodeArray nodes;
    PConnectSegArray cut;
    PConnectSegArray segments;
    FindPoly::BuildInterList(axes, nodes, cut, kAxisTol);
    FindPoly::BuildTopConnectNoOverlap(nodes, cut, segments, kAxisTol);
    JoinPassingSegments(segments, axes);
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
    // The pieces must go before the layer is examined, or they would count as entities still lying
    // on it and keep it alive.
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
    // The table is closed before the status is tested, so a failed getAt does not leave it open.
    table->close();
    if (opened != Acad::eOk) return;
    record->erase();
    record->close();
}

}  // namespace pvhub
