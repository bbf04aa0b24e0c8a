/*
 * Builds the solid of a bar by sweeping section regions along its placement curve, and measures
 * its length, height and side faces. The cuts come from the records of the bar's nodes, from a
 * link bar's record and from the bar itself, and are gathered by the visiting methods.
 * PrepareSweep copies path, regions and cuts into a SweepJob, after lengthening a straight path to
 * reach slanted end cuts, and the job's Run makes the solid. Section geometry goes through the
 * profile or adjusting matrices, path geometry through the out matrix to the world. Lengths,
 * heights and cut answers are kept through the Kept helpers.
 */
#include "PvEntities/BarBody.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "PvEntities/GeCut.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SolidGlobal.h"
#include "PvEntities/SteelNode.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/CalMethod.h"
#include "PvToolbox/PVToolKit.h"
#include "PvToolbox/SolidTools.h"
#include "acdb/database.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acrx/acut.h"
#include "acsolid/solid3d.h"
#include "reactor_ids.h"
#include "sweep_job.h"

namespace {

constexpr double kHalfPi = 1.5707963267948966;
// The key the body's own kept answer about its outline is filed under (the quantity
// run's keys lie below it).
constexpr int kHasOutlineKey = 0x30000;

// The cuts a holder lists (a node's record or the bar itself, which answer alike), in
// order; those it cannot give are passed over.
template <typename Holder>
void AppendCuts(const Holder* holder, CutList& cuts) {
    if (holder == nullptr) return;
    for (int i = 0; i < holder->GetCutNum(); ++i) {
        CGeCut* cut = nullptr;
        if (holder->GetCut(i, cut)) cuts.push_back(cut);
    }
}

// Whether the holder lists a cut that AppendCuts would take.
template <typename Holder>
bool HoldsCut(const Holder* holder) {
    // Stops at the first cut found, so a yes costs less than building the list.
    if (holder == nullptr) return false;
    for (int i = 0; i < holder->GetCutNum(); ++i) {
        CGeCut* cut = nullptr;
        if (holder->GetCut(i, cut)) return true;
    }
    return false;
}

}  // namespace

// The point where the line through point along direction meets the plane.
bool PvBarBody::ProjectAlong(const AcGePoint3d& point, const AcGeVector3d& direction, const AcGePlane& plane,
                             AcGePoint3d& out) {
    const double along = plane.normal().dotProduct(direction);
    // A line parallel to the plane has no single meeting point; dividing by a value this small
    // would throw the result far away.
    if (std::fabs(along) < 1e-12) return false;
    // The direction need not be a unit vector. For the plane z = 100 with normal +Z, a point at z
    // = 130 and direction (0, 0, 2), the step is 30 / 2 = 15, and 130 - 2 * 15 lands on 100.
    out = point - direction * (plane.signedDistanceTo(point) / along);
    return true;
}

// Of the polyline's vertices on the kept side of some plane, the one whose projection
// along projDir onto that plane lies farthest; out is the plane through that projection
// square to the bar.
bool PvBarBody::FarthestCutPlane(const AcGeVector3d& barDir, const AcGeVector3d& projDir,
                                 const std::vector<AcGePlane>& planes, const AcGePoint3dArray& polygon,
                                 AcGePlane& out) {
    // Distances are not negative, so -1 still standing at the end means that no vertex was on the
    // kept side of a plane.
    double farthest = -1.0;
    AcGePoint3d best;
    for (const AcGePlane& plane : planes) {
        for (int i = 0; i < polygon.length(); ++i) {
            // A vertex on or behind the plane needs no lengthening of the bar: the sweep already
            // reaches the cut there.
            if (plane.signedDistanceTo(polygon[i]) <= 0) continue;
            AcGePoint3d projected;
            if (!ProjectAlong(polygon[i], projDir, plane, projected)) {
                acutPrintf("error project\n");
                continue;
            }
            const double distance = polygon[i].distanceTo(projected);
            if (distance > farthest) {
                farthest = distance;
                best = projected;
            }
        }
    }
    if (farthest < 0) return false;
    // The farthest projection governs, so a path brought to this square plane lets the whole
    // outline reach a slanted cut.
    out = AcGePlane(best, barDir.normal());
    return true;
}

const PvProfiledBar* PvBarBody::Bar() const { return PvProfiledBar::cast(GetOwner()); }

// Null without a profiled bar as owner, without a position, or when the position is of another
// kind. The methods below test for it before using a matrix or the curve.
const ObjProfilePos* PvBarBody::Placement() const {
    const PvProfiledBar* bar = Bar();
    const ObjectPos* pos = bar != nullptr ? bar->GetObjectPos() : nullptr;
    return pos != nullptr ? pos->AsProfilePos() : nullptr;
}

const AcDbPolyline* PvBarBody::FirstOutline() const {
    const PvProfiledBar* bar = Bar();
    const PvPolylineArray* outlines = nullptr;
    if (bar == nullptr || !PvSteelSecMgr::GetClosedArea(bar->GetSectionID(), outlines, true) || outlines == nullptr ||
        outlines->empty()) {
        return nullptr;
    }
    return outlines->front();
}

bool PvBarBody::HasOutline() const {
    std::vector<double> none;
    // The yes or no returned by the callback is the answer being kept; the list of numbers stays
    // unused.
    return KeptNumbers(kHasOutlineKey, none, [this](std::vector<double>&) { return FirstOutline() != nullptr; });
}

double PvBarBody::CurveLength(const AcDbCurve* curve) {
    if (curve == nullptr) return 0.0;
    // The path of a line is one piece from its start (parameter 0) to its end (parameter
    // the distance): the distance at its end parameter is its segment's length. Ends
    // that are no numbers are left to the path, which gives 0.
    if (curve->isA() == AcDbLine::desc()) {
        const auto* line = static_cast<const AcDbLine*>(curve);
        const double length = (line->endPoint() - line->startPoint()).length();
        if (std::isfinite(length)) return length;
    }
    return CalMethod::getLengthOfCurve(curve);
}

double PvBarBody::PathLength() const {
    const ObjProfilePos* pos = Placement();
    return pos != nullptr ? CurveLength(pos->GetCurve()) : 0.0;
}

AcDbPolyline* PvBarBody::GrownOutline(const AcDbPolyline* outline, double offset, const char* failure) {
    std::unique_ptr<AcDbPolyline> grown(PVToolKit::GetPolyOffset(outline, offset));
    if (!grown) {
        acutPrintf("%s", failure);
        return nullptr;
    }
    // An offset can swallow short edges, and the grown outline would then no longer pair with the
    // original vertex by vertex. The caller owns the outline returned.
    if (grown->numVerts() != outline->numVerts()) {
        acutPrintf("变截面涂层厚度过大\n");
        return nullptr;
    }
    return grown.release();
}

void PvBarBody::ToWorld(AcDb3dSolid* solid) const {
    const ObjProfilePos* pos = Placement();
    if (solid == nullptr || pos == nullptr) return;
    AcGeMatrix3d out;
    pos->GetOutMatrix(out);
    solid->transformBy(out);
}

bool PvBarBody::VisitNodeRecords(const PvProfiledBar& bar, const std::function<bool(const CMemberLocalize*)>& visit) {
    // A node being built is open for write; its record reaches the bar directly.
    const CMemberLocalize* building = bar.GetTempMemLocalize();
    const CNodeLocalize* buildingNode = building != nullptr ? building->GetNodeLocalize() : nullptr;
    // The bar's nodes are its persistent reactors (GetNodeIdArray), read in place.
    const AcDbVoidPtrArray* reactors = bar.reactors();
    for (int i = 0; reactors != nullptr && i < reactors->length(); ++i) {
        const AcDbObjectId id = acdbPersistentReactorObjectId((*reactors)[i]);
        // The node being built is skipped because its record is reached through
        // GetTempMemLocalize; callers look at that record themselves. Visiting it here too would
        // count its cuts twice.
        if (id.isNull() || (buildingNode != nullptr && id == buildingNode->GetRealNodeId())) continue;
        PvSteelNode* node = nullptr;
        // Reactors that are not steel nodes fail to open as one and are passed over.
        if (acdbOpenObject(node, id, AcDb::kForRead) != Acad::eOk) continue;
        // The record stays with the node, which stays resident after closing.
        const CNodeLocalize* record = node->GetNodeLocalize();
        node->close();
        // The member may be null when the node has no record for this bar, so visitors have to
        // accept null. False tells the caller that the visitor asked to stop.
        if (record != nullptr && !visit(record->GetMember(bar.objectId()))) return false;
    }
    return true;
}

// False means there is no bar; a visitor that stops early still gives true. The bar's own cuts are
// not visited, so callers add them afterwards.
bool PvBarBody::VisitCutHolders(const std::function<bool(const CCutHolder*, int)>& visit) const {
    const PvProfiledBar* bar = Bar();
    if (bar == nullptr) return false;
    // A node's member record says which end of the bar the node holds.
    const auto visitMember = [&visit](const CMemberLocalize* member) {
        return visit(member, member != nullptr ? member->GetDirectFlag() : -1);
    };
    if (!VisitNodeRecords(*bar, visitMember)) return true;
    if (!visitMember(bar->GetTempMemLocalize())) return true;
    // A link bar lives in its node's record, which holds its cuts.
    if (bar->IsLinkBar()) visit(bar->GetLinkBarLocalize(), -1);
    return true;
}

// Cuts are appended after what the list already holds, the bar's own last. On false the list is
// unchanged.
bool PvBarBody::GetCuts(CutList& cuts) const {
    if (!VisitCutHolders([&cuts](const CCutHolder* holder, int) {
            AppendCuts(holder, cuts);
            return true;
        }))
        return false;
    AppendCuts(Bar(), cuts);
    return true;
}

bool PvBarBody::GetCutsByEnd(CutList& cuts, std::vector<int>& ends) const {
    const auto add = [&cuts, &ends](const auto* holder, int end) {
        AppendCuts(holder, cuts);
        // Growing the list to the cuts' size gives the new places this holder's end: with 2 cuts
        // listed and 3 added from end 1, places 2 to 4 become 1. Both lists must start equally
        // long, or older cuts would take a wrong end. Flags other than 0 and 1 become -1, for no
        // end.
        ends.resize(cuts.size(), end == 0 || end == 1 ? end : -1);
        return true;
    };
    if (!VisitCutHolders(add)) return false;
    add(Bar(), -1);
    return true;
}

bool PvBarBody::NoCutReaches() const {
    const PvProfiledBar* bar = Bar();
    // Without a bar nothing can be said about cuts, so the answer is the cautious one.
    if (bar == nullptr) return false;
    // The bar's own cuts and a link bar's record first: they need no node opened.
    if (HoldsCut(bar) || (bar->IsLinkBar() && HoldsCut(bar->GetLinkBarLocalize()))) return false;
    const CMemberLocalize* building = bar->GetTempMemLocalize();
    const AcDbDatabase* drawing = bar->database();
    // With a node under construction, or a bar outside a drawing, the change serial cannot stand
    // for the state of the records, so they are read afresh each time.
    if (building != nullptr || drawing == nullptr) return !HoldsCut(building) && !NodeRecordsCut(*bar);
    // A node's record changes only with the drawing (a node written, or read back on undo):
    // the nodes' answer is kept with the body while the bar and the drawing stay as they are.
    return !KeptRecordsBear(drawing->changeSerial(), [bar] { return NodeRecordsCut(*bar); });
}

bool PvBarBody::NodeRecordsCut(const PvProfiledBar& bar) {
    bool cut = false;
    VisitNodeRecords(bar, [&cut](const CCutHolder* holder) {
        cut = HoldsCut(holder);
        // Returning false at the first cut ends the visit, which spares opening the remaining
        // nodes.
        return !cut;
    });
    return cut;
}

bool PvBarBody::SplitEndCuts(std::vector<AcGePlane>& startCuts, std::vector<AcGePlane>& endCuts) const {
    CutList cuts;
    // The result can be ignored: without a bar there is no placement either, and the call below
    // returns false.
    GetCuts(cuts);
    return SplitEndCuts(cuts, startCuts, endCuts);
}

bool PvBarBody::SplitEndCuts(const CutList& cuts, std::vector<AcGePlane>& startCuts,
                             std::vector<AcGePlane>& endCuts) const {
    const ObjProfilePos* pos = Placement();
    if (pos == nullptr) return false;
    // Stays zero for a curved path, which then leaves at the length test; end cuts are told apart
    // for straight bars alone.
    AcGeVector3d direction(0, 0, 0);
    if (const auto* line = AcDbLine::cast(pos->GetCurve()))
        direction = (line->endPoint() - line->startPoint()).normal();
    AcGeMatrix3d out;
    pos->GetOutMatrix(out);
    direction.transformBy(out);
    if (direction.length() < 1e-7) return false;
    for (const CGeCut* cut : cuts) {
        // A cut of several planes has no single plane to lengthen the path to, so it is left out
        // of both lists.
        if (cut->GetPlaneNum() != 1) continue;
        // A normal pointing along the bar belongs to a start cut, one pointing back to an end cut.
        // For a bar along +X, normal (1, 0, 0) gives angle 0 and the start, (-1, 0, 0) gives pi
        // and the end; exactly square goes to the start.
        const AcGePlane& plane = cut->GetPlanes()[0];
        (plane.normal().angleTo(direction) > kHalfPi ? endCuts : startCuts).push_back(plane);
    }
    return !startCuts.empty() || !endCuts.empty();
}

// Returns which ends moved: 0 for none, 1 for the start, 2 for the end, 3 for both. PrepareSweep
// relies on 1 and 3 to shift the profile. The path is changed in place, so it has to be a copy of
// the placement's curve.
int PvBarBody::ExtendPathToCuts(AcDbCurve* path, const std::vector<AcGePlane>& startCuts,
                                const std::vector<AcGePlane>& endCuts) const {
    auto* line = AcDbLine::cast(path);
    const ObjProfilePos* pos = Placement();
    const PvProfiledBar* bar = Bar();
    const PvSteelSec* sec = nullptr;
    if (line == nullptr || pos == nullptr || bar == nullptr || !PvSteelSecMgr::GetSection(bar->GetSectionID(), sec))
        return 0;
    AcGeMatrix3d out, profile;
    pos->GetOutMatrix(out);
    pos->GetProfileMatrix(profile);
    // The cut planes are compared in world coordinates while the line lives in the path's own
    // frame, so moved ends are taken back through the inverse.
    const AcGeMatrix3d back = out.inverse();
    AcGePoint3d start = line->startPoint(), end = line->endPoint();
    start.transformBy(out);
    end.transformBy(out);
    const AcGeVector3d d = end - start;

    AcDbPolyline* rectangle = nullptr;
    AcGePoint3dArray corners;
    // Without an outline the corners stay empty, FarthestCutPlane finds nothing and the path keeps
    // its length.
    if (sec->GetLargestArea(rectangle) && rectangle != nullptr) {
        // The rectangle's plane worked out once for its corners.
        const AcGeMatrix3d plane = rectangle->ecsToWorld();
        for (unsigned i = 0; i < rectangle->numVerts(); ++i) {
            AcGePoint2d flat;
            rectangle->getPointAt(i, flat);
            corners.append(rectangle->toWorld(flat, plane).transformBy(profile));
        }
    }
    PvSteelSec::ReleasePline(rectangle);

    int moved = 0;
    AcGePlane plane;
    AcGePoint3d projected;
    // For a bar starting at x = 0 and running along +X, a square start cut at x = -50 has the
    // corners on its kept side, so the start moves to -50. A cut at x = 50 leaves the start alone,
    // and the cutting itself trims the bar.
    if (FarthestCutPlane(d, d, startCuts, corners, plane) && ProjectAlong(start, d, plane, projected)) {
        line->setStartPoint(projected.transformBy(back));
        moved = 1;
    }
    // The corners stood at the bar's start and are carried to its end. The vector d was taken
    // before the start moved, so the shift is still the original length.
    for (int i = 0; i < corners.length(); ++i) corners[i] += d;
    if (FarthestCutPlane(d, d, endCuts, corners, plane) && ProjectAlong(end, d, plane, projected)) {
        line->setEndPoint(projected.transformBy(back));
        moved = moved == 1 ? 3 : 2;
    }
    return moved;
}

bool PvBarBody::ApplyCuts(AcDb3dSolid*& solid, SolidFactory::Mode mode) const {
    if (solid == nullptr) return false;
    CutList cuts;
    // Without a bar there is nothing to cut with, and the solid stays as it is; this counts as
    // success.
    if (!GetCuts(cuts)) return true;
    return ApplyCutList(solid, cuts, mode);
}

bool PvBarBody::SolidLength(const AcDb3dSolid* solid, double& length) const {
    length = 0;
    AcGePoint3dArray vertices;
    return solid != nullptr && CPvBrep::GetSolidVertices(solid, vertices) && LengthOfVertices(vertices, length);
}

bool PvBarBody::GetHeightExtent(double& low, double& high) const {
    const ObjProfilePos* pos = Placement();
    if (!SweptAlongPath() || pos == nullptr || pos->GetCurve() == nullptr || AcDbLine::cast(pos->GetCurve()) != nullptr)
        return PvSolidBody::GetHeightExtent(low, high);
    // Swept along a curve, the solid may reach highest or lowest between its vertices
    // (an arch at its crown): its box tells, measured on its faces.
    return KeptHeightExtent(low, high, [this](double& l, double& h) {
        AcDbExtents box;
        if (getGeomExtents(box) != Acad::eOk) return false;
        l = box.minPoint().z;
        h = box.maxPoint().z;
        return true;
    });
}

bool PvBarBody::LengthOfVertices(const AcGePoint3dArray& vertices, double& length) const {
    length = 0;
    const ObjProfilePos* pos = Placement();
    if (pos == nullptr || vertices.isEmpty()) return false;
    // Along a curve the distance between two parallel planes would not give the length, so it is
    // measured along the path instead.
    if (SweptAlongPath() && pos->GetCurve() != nullptr && AcDbLine::cast(pos->GetCurve()) == nullptr)
        return LengthAlongSweptCurve(vertices, length);
    AcGeMatrix3d placed, out;
    pos->GetMatrix(placed);
    pos->GetOutMatrix(out);
    AcGePlane plane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
    // The section's plane z = 0 is carried to its place in the world; the length is the spread of
    // the vertices along its normal. Distances of -20, 0 and 2980 give 3000.
    plane.transformBy(out * placed);
    double low = 1e10, high = -1e10;
    for (int i = 0; i < vertices.length(); ++i) {
        const double distance = plane.signedDistanceTo(vertices[i]);
        low = std::min(low, distance);
        high = std::max(high, distance);
    }
    length = high - low;
    return true;
}

bool PvBarBody::KeptSolidLength(SolidFactory::Mode mode, double& length,
                                const std::function<bool(double)>& fromData) const {
    return KeptLength(mode, length, [this, mode, &fromData](double& measured) {
        AcGePoint3dArray vertices;
        // The vertices worked out from data are tried first, and their length holds only if the
        // caller's fromData accepts it. Otherwise the solid is built and measured, which
        // overwrites the rejected value.
        if (fromData && VerticesFromData(vertices) && LengthOfVertices(vertices, measured) && fromData(measured))
            return true;
        const std::unique_ptr<AcDb3dSolid> solid(GetSolid(&mode));
        return SolidLength(solid.get(), measured);
    });
}

bool PvBarBody::UncutStraightLength(double& length) const {
    const ObjProfilePos* pos = Placement();
    const auto* line = pos != nullptr ? AcDbLine::cast(pos->GetCurve()) : nullptr;
    // A section without an outline makes no solid, which has no length.
    if (line == nullptr || !NoCutReaches() || !HasOutline()) return false;
    AcGeMatrix3d out;
    pos->GetOutMatrix(out);
    length = (line->startPoint() - line->endPoint()).transformBy(out).length();
    return true;
}

bool PvBarBody::PrepareSweep(const std::vector<const AcDbRegion*>& regions, SolidFactory::Mode mode, bool withCuts,
                             pventities::SweepJob& job) const {
    const ObjProfilePos* pos = Placement();
    if (pos == nullptr || pos->GetCurve() == nullptr) return false;
    // The path is copied because ExtendPathToCuts moves its ends, and the placement's curve must
    // keep its own.
    job.path = pventities::CopyPath(*pos->GetCurve());
    if (!job.path) return false;
    int moved = 0;
    std::vector<AcGePlane> startCuts, endCuts;
    if (withCuts && SplitEndCuts(startCuts, endCuts)) moved = ExtendPathToCuts(job.path.get(), startCuts, endCuts);
    AcGeMatrix3d back;
    // When the start has moved, the profile has to follow it, or it would no longer sit at the
    // beginning of the path. A start moved by 50 slides the regions by -50 along the section's Z.
    if (moved == 1 || moved == 3) {
        AcGePoint3d newStart, oldStart;
        job.path->getStartPoint(newStart);
        pos->GetCurve()->getStartPoint(oldStart);
        back = AcGeMatrix3d::translation(AcGeVector3d(0, 0, -newStart.distanceTo(oldStart)));
    }
    job.place = {back};
    pos->GetAdjustSteps(job.place);
    for (const AcDbRegion* source : regions) {
        if (source == nullptr) continue;
        // The steps below transform the region, so a copy is used and the caller's stays
        // unchanged. Null regions and failed copies are left out.
        std::unique_ptr<AcDbRegion> region(source->sharedCopy());
        if (!region) continue;
        for (const AcGeMatrix3d& step : job.place) region->transformBy(step);
        job.regions.push_back(std::move(region));
    }
    pos->GetOutMatrix(job.toWorld);
    CutList cuts;
    // Along a curve each node's cut trims the end the node holds: the curve may come
    // back behind the cut's plane elsewhere, where its steel stays.
    const bool curved = AcDbLine::cast(pos->GetCurve()) == nullptr;
    if (withCuts && (curved ? GetCutsByEnd(cuts, job.cutEnds) : GetCuts(cuts)))
        for (const CGeCut* cut : cuts) job.cuts.emplace_back(cut->GetPlanes());
    job.mode = mode;
    return true;
}

bool PvBarBody::SweepRegions(const std::vector<const AcDbRegion*>& regions, SolidFactory::Mode mode, bool withCuts,
                             AcDb3dSolid*& out) const {
    // Whatever out points to is deleted first, so it must be null or a solid the caller owns.
    // After a failure it is null; after success the caller owns the new solid.
    delete out;
    out = nullptr;
    pventities::SweepJob job;
    if (!PrepareSweep(regions, mode, withCuts, job)) return false;
    out = job.Run();
    return out != nullptr;
}

bool PvBarBody::SidePlaneInSection(const PvSteelSec* sec, int side, AcGePlane& plane) const {
    AcDbCurve* edge = nullptr;
    // Sides count from 1 and edges from 0, so side 1 is edge 0. The edge handed out is owned here
    // and deleted once its ends are read.
    if (sec == nullptr || !sec->GetSecEdge(side - 1, edge) || edge == nullptr) return false;
    AcGePoint3d p, q;
    edge->getStartPoint(p);
    edge->getEndPoint(q);
    delete edge;
    // Ends that coincide, as on a closed edge, fix no plane.
    if (p.distanceTo(q) < 1e-9) return false;
    // Two points above each other make the plane stand square to the section: an edge from (0, 0)
    // to (200, 0) gives the plane y = 0. A curved edge is represented by its chord.
    plane.set(AcGePoint3d(p.x, p.y, 100), AcGePoint3d(p.x, p.y, 0), AcGePoint3d(q.x, q.y, 0));
    return true;
}

bool PvBarBody::SideRegionInSection(const PvSteelSec* sec, int side, AcDbRegion*& region,
                                    SolidFactory::Mode mode) const {
    AcDbCurve* edge = nullptr;
    if (sec == nullptr || !sec->GetSecEdge(side - 1, edge) || edge == nullptr) return false;
    // An edge has no area to sweep, so it is widened into a thin strip. The caller owns the
    // region.
    region = PVToolKit::GetRegionByCurveOffset(edge, 0.02, AcGeVector3d::kZAxis, &mode);
    delete edge;
    return region != nullptr;
}

bool PvBarBody::GetPlaneOfSecSide(const PvSteelSec* sec, int side, AcGePlane& plane) const {
    const ObjProfilePos* pos = Placement();
    if (pos == nullptr || !SidePlaneInSection(sec, side, plane)) return false;
    AcGeMatrix3d profile;
    pos->GetProfileMatrix(profile);
    plane.transformBy(profile);
    return true;
}

bool PvBarBody::GetSolidOfSecSide(const PvSteelSec* sec, int side, AcDb3dSolid*& solid,
                                  const SolidFactory::Mode* mode) const {
    const SolidFactory::Mode used = mode != nullptr ? *mode : GetSolidMode();
    AcDbRegion* strip = nullptr;
    if (!SideRegionInSection(sec, side, strip, used)) return false;
    std::unique_ptr<AcDbRegion> owned(strip);
    // The pointer is cleared because SweepRegions deletes what it receives, and the caller's value
    // may be uninitialised.
    solid = nullptr;
    return SweepRegions({strip}, used, true, solid);
}

bool PvBarBody::GetRegionOfSecSide(const PvSteelSec* sec, int side, AcDbRegion*& region,
                                   const SolidFactory::Mode* mode) const {
    AcGePlane plane;
    AcDb3dSolid* solid = nullptr;
    // The thin solid of the side, already trimmed by the cuts, is sliced with the side's plane, so
    // the region shows the side as it remains after cutting. The solid is freed here; the region
    // passes to the caller.
    if (!GetPlaneOfSecSide(sec, side, plane) || !GetSolidOfSecSide(sec, side, solid, mode)) return false;
    std::unique_ptr<AcDb3dSolid> owned(solid);
    region = nullptr;
    return solid->getSection(plane, region) == Acad::eOk && region != nullptr;
}
