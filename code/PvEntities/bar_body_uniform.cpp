// A bar of one section all along: its solid swept from the section's outlines, and the
// figures (height extent, box, vertices) read from its data where they are exact.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "PvEntities/BarBody.h"
#include "PvEntities/GeCut.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvToolbox/CalMethod.h"
#include "PvToolbox/PVToolKit.h"
#include "PvToolbox/SolidTools.h"
#include "acdb/filed_checks.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acge/circ_arc3d.h"
#include "acrx/acut.h"
#include "acsolid/solid3d.h"
#include "sweep_job.h"

namespace {
struct RegionList {
    std::vector<const AcDbRegion*> items;
    ~RegionList() {
        for (const AcDbRegion* region : items) delete region;
    }
};

// The section's closed outlines as regions of the mode; false without a section.
bool OutlineRegions(const PvProfiledBar* bar, SolidFactory::Mode mode, RegionList& regions) {
    const PvPolylineArray* outlines = nullptr;
    if (bar == nullptr || !PvSteelSecMgr::GetClosedArea(bar->GetSectionID(), outlines, true) || outlines == nullptr)
        return false;
    for (const AcDbPolyline* outline : *outlines)
        regions.items.push_back(PVToolKit::FormRegionFromPoly(outline, &mode));
    PvSteelSecMgr::DeletePLineArray(outlines);
    return true;
}
}  // namespace

bool PvUniformBarBody::BuildSolid(SolidFactory::Mode mode, AcDb3dSolid*& out) const {
    delete out;
    out = nullptr;
    const PvProfiledBar* bar = Bar();
    if (bar == nullptr) return false;
    RegionList regions;
    if (!OutlineRegions(bar, mode, regions)) return true;
    SweepRegions(regions.items, mode, true, out);
    return true;
}

PvSolidBody::BuildJob PvUniformBarBody::PrepareBuild(SolidFactory::Mode mode) const {
    const PvProfiledBar* bar = Bar();
    const PvPolylineArray* outlines = nullptr;
    auto job = std::make_shared<pventities::SweepJob>();
    if (bar == nullptr || !PvSteelSecMgr::GetClosedArea(bar->GetSectionID(), outlines, true) || outlines == nullptr ||
        !PrepareSweep({}, mode, true, *job))
        return {};
    // The regions are made where the job runs, of copies of the catalogue's outlines.
    job->outlines.reserve(outlines->size());
    for (const AcDbPolyline* outline : *outlines)
        if (outline != nullptr) job->outlines.emplace_back(*outline);
    PvSteelSecMgr::DeletePLineArray(outlines);
    return [job] { return job->Run(); };
}

bool PvUniformBarBody::PlacedOutlines(const std::function<void(const PlacedOutline&)>& visit, bool cut) const {
    const PvProfiledBar* bar = Bar();
    const ObjProfilePos* pos = Placement();
    const auto* line = pos != nullptr ? AcDbLine::cast(pos->GetCurve()) : nullptr;
    // Only whether a cut reaches the bar matters here: finding out opens its nodes.
    if (bar == nullptr || line == nullptr || (!cut && !NoCutReaches())) return false;
    // A path of no length sweeps no solid, which has no extent.
    const AcGeVector3d along = line->endPoint() - line->startPoint();
    if (!(along.length() > 1e-6)) return false;
    const PvPolylineArray* outlines = nullptr;
    if (!PvSteelSecMgr::GetClosedArea(bar->GetSectionID(), outlines, true) || outlines == nullptr) return false;
    // As the sweep places them (see PrepareSweep): the section's steps, the path, the world.
    std::vector<AcGeMatrix3d> steps;
    pos->GetAdjustSteps(steps);
    AcGeMatrix3d toWorld;
    pos->GetOutMatrix(toWorld);
    PlacedOutline placed;
    for (const AcGeMatrix3d& step : steps) placed.toWorld.preMultBy(step);
    placed.toWorld.preMultBy(toWorld);
    placed.along = AcGeVector3d(along).transformBy(toWorld);
    bool any = false;
    for (const AcDbPolyline* outline : *outlines) {
        if (outline == nullptr || outline->numVerts() == 0) continue;
        placed.outline = outline;
        visit(placed);
        any = true;
    }
    PvSteelSecMgr::DeletePLineArray(outlines);
    return any;
}

bool PvUniformBarBody::FiguresFromData() const {
    // Its length comes from the same vertices as its height extent (see KeptSolidLength).
    double low = 0, high = 0;
    AcDbExtents box;
    return ExactHeightExtent(low, high) && ExactExtents(box);
}

bool PvUniformBarBody::ExactHeightExtent(double& low, double& high) const {
    bool straight = false;
    const AcGePoint3dArray* vertices = EndCutVertices(straight);
    if (vertices == nullptr || vertices->isEmpty()) return false;
    low = high = (*vertices)[0].z;
    for (const AcGePoint3d& vertex : *vertices) {
        low = std::min(low, vertex.z);
        high = std::max(high, vertex.z);
    }
    return std::isfinite(low) && std::isfinite(high);
}

namespace {

// Adds to box the points of the arc, placed by toWorld (affine), that reach farthest along
// each world axis: where the placed circle's coordinate cos t U + sin t V turns, when that
// angle lies on the arc.
void AddArcExtremes(const AcGeCircArc3d& arc, const AcGeMatrix3d& toWorld, AcDbExtents& box) {
    const AcGePoint3d centre = AcGePoint3d(arc.center()).transformBy(toWorld);
    const AcGeVector3d u = AcGePoint3d(arc.evalPoint(0)).transformBy(toWorld) - centre;
    const AcGeVector3d v = AcGePoint3d(arc.evalPoint(M_PI / 2)).transformBy(toWorld) - centre;
    const double sweep = arc.endAng() - arc.startAng();
    for (int axis = 0; axis < 3; ++axis) {
        if (u[axis] == 0 && v[axis] == 0) continue;
        const double turn = std::atan2(v[axis], u[axis]);
        for (const double t : {turn, turn + M_PI}) {
            const double past = std::fmod(std::fmod(t - arc.startAng(), 2 * M_PI) + 2 * M_PI, 2 * M_PI);
            if (past <= sweep) box.addPoint(centre + u * std::cos(t) + v * std::sin(t));
        }
    }
}

// Room for a section's outline corners taken at once (an H has 12); more grow the list.
constexpr std::size_t kCornersAhead = 32;

// How far past the sweep's ends, or past the other end's plane, a crossing may lie
// (mm): the kernel's vertex there is then the same point to rounding.
constexpr double kCrossingSlack = 1e-9;

// A plane that ends a bar, and the parameter t at which p + t along crosses it.
struct EndPlane {
    const AcGePlane* plane = nullptr;
    double Crossing(const AcGePoint3d& p, const AcGeVector3d& along) const {
        return -plane->signedDistanceTo(p) / plane->normal().dotProduct(along);
    }
};

}  // namespace

bool PvUniformBarBody::VerticesFromData(AcGePoint3dArray& vertices) const {
    bool straight = false;
    const AcGePoint3dArray* kept = EndCutVertices(straight);
    if (kept == nullptr) {
        vertices.setLogicalLength(0);
        return false;
    }
    vertices = *kept;
    return true;
}

const AcGePoint3dArray* PvUniformBarBody::EndCutVertices(bool& straight) const {
    return KeptDataVertices(
        straight, [this](AcGePoint3dArray& vertices, bool& flag) { return WorkOutEndCutVertices(vertices, flag); });
}

bool PvUniformBarBody::WorkOutEndCutVertices(AcGePoint3dArray& vertices, bool& straight) const {
    vertices.setLogicalLength(0);
    straight = true;
    CutList cuts;
    if (!GetCuts(cuts)) return false;
    for (const CGeCut* cut : cuts) {
        // A cut of several planes notches the bar: its solid answers.
        if (cut->GetPlaneNum() != 1) return false;
    }
    std::vector<AcGePlane> startCuts, endCuts;
    if (!cuts.empty() && !SplitEndCuts(cuts, startCuts, endCuts)) return false;
    // Two planes at one end may meet inside the bar and make vertices of their own.
    if (startCuts.size() > 1 || endCuts.size() > 1) return false;
    const ObjProfilePos* pos = Placement();
    const auto* line = pos != nullptr ? AcDbLine::cast(pos->GetCurve()) : nullptr;
    if (line == nullptr) return false;
    // The sweep's ends as parameters along the path (0 its start, 1 its end), moved out
    // to the end planes as the build moves them.
    double sweepStart = 0, sweepEnd = 1;
    AcGeMatrix3d out;
    pos->GetOutMatrix(out);
    const AcGeVector3d path = (line->endPoint() - line->startPoint()).transformBy(out);
    // A plane all but parallel to the path would cut the bar lengthwise (and the path
    // would not reach it).
    if (!(path.length() > 0)) return false;
    for (const std::vector<AcGePlane>* planes : {&startCuts, &endCuts}) {
        for (const AcGePlane& plane : *planes) {
            if (!(std::fabs(plane.normal().normal().dotProduct(path.normal())) > 1e-6)) return false;
        }
    }
    if (!cuts.empty()) {
        const std::unique_ptr<AcDbCurve> moved = pventities::CopyPath(*line);
        if (!moved) return false;
        ExtendPathToCuts(moved.get(), startCuts, endCuts);
        const double squared = path.lengthSqrd();
        if (!(squared > 0)) return false;
        AcGePoint3d movedStart, movedEnd;
        moved->getStartPoint(movedStart);
        moved->getEndPoint(movedEnd);
        sweepStart = (movedStart - line->startPoint()).transformBy(out).dotProduct(path) / squared;
        sweepEnd = 1 + (movedEnd - line->endPoint()).transformBy(out).dotProduct(path) / squared;
    }
    const EndPlane start{startCuts.empty() ? nullptr : &startCuts.front()};
    const EndPlane end{endCuts.empty() ? nullptr : &endCuts.front()};
    AcDbExtents sectionBox;
    AcGeMatrix3d toWorld;
    AcGeVector3d along;
    std::vector<AcGePoint3d> corners;
    corners.reserve(kCornersAhead);
    const bool placed = PlacedOutlines(
        [&](const PlacedOutline& o) {
            toWorld = o.toWorld;
            along = o.along;
            const unsigned count = o.outline->numVerts();
            // Only a bulge makes an arc: the segment's type (a tolerant comparison of its
            // ends) and the arc are asked for those alone.
            const bool bulged = !o.outline->isOnlyLines();
            // The outline's corners follow those of the outlines before it.
            const std::size_t first = corners.size();
            corners.resize(first + count);
            for (unsigned i = 0; i < count; ++i) {
                AcGePoint2d flat;
                o.outline->getPointAt(i, flat);
                sectionBox.addPoint(AcGePoint3d(flat.x, flat.y, 0));
                corners[first + i] = AcGePoint3d(flat.x, flat.y, 0).transformBy(o.toWorld);
                if (!bulged) continue;
                double bulge = 0;
                o.outline->getBulgeAt(i, bulge);
                if (bulge == 0 || o.outline->segType(i) != AcDbPolyline::kArc) continue;
                straight = false;
                AcGeCircArc3d arc;
                if (o.outline->getArcSegAt(i, arc) == Acad::eOk)
                    AddArcExtremes(arc, AcGeMatrix3d::kIdentity, sectionBox);
            }
        },
        true);
    if (!placed || corners.empty() || !(along.length() > 0)) return false;
    // Every point of the section (within its box) must meet each end plane inside the
    // sweep, the start plane before the end plane: the planes then take off both ends
    // whole and cross every lengthwise face from edge to edge, so the solid's vertices
    // are the crossings of the outlines' vertices' lines alone.
    const double slack = kCrossingSlack / along.length();
    const AcGePoint3d low = sectionBox.minPoint(), high = sectionBox.maxPoint();
    for (const AcGePoint3d& flat : {low, AcGePoint3d(low.x, high.y, 0), high, AcGePoint3d(high.x, low.y, 0)}) {
        const AcGePoint3d p = AcGePoint3d(flat.x, flat.y, 0).transformBy(toWorld);
        const double from = start.plane != nullptr ? start.Crossing(p, along) : 0;
        const double to = end.plane != nullptr ? end.Crossing(p, along) : 1;
        if (!(from >= sweepStart - slack && to <= sweepEnd + slack && from < to - slack)) return false;
    }
    // Kept with the body's figures: allocated once at its size.
    AcGePoint3dArray found(static_cast<int>(2 * corners.size()));
    for (const AcGePoint3d& corner : corners) {
        AcGePoint3d first = corner, last = corner + along;
        if (start.plane != nullptr && !ProjectAlong(corner, along, *start.plane, first)) return false;
        if (end.plane != nullptr && !ProjectAlong(corner, along, *end.plane, last)) return false;
        found.append(first);
        found.append(last);
    }
    vertices = std::move(found);
    return true;
}

bool PvUniformBarBody::ExactExtents(AcDbExtents& box) const {
    // A section of straight edges: the box of the vertices, which the height extent has
    // worked out already. Uncut, they are the outline's corners c and c + along, whose
    // box is the one below to the bit (adding along keeps the order of coordinates).
    if (EndCutBox(box)) return true;
    // The solid is the outlines swept straight along the path: its box is the box of the
    // outlines (their vertices, and where their arcs turn) at both ends.
    AcDbExtents section;
    bool any = false;
    AcGeVector3d along;
    const bool placed = PlacedOutlines([&](const PlacedOutline& o) {
        along = o.along;
        for (unsigned i = 0; i < o.outline->numVerts(); ++i) {
            AcGePoint2d flat;
            o.outline->getPointAt(i, flat);
            AcGePoint3d corner(flat.x, flat.y, 0);
            section.addPoint(corner.transformBy(o.toWorld));
            any = true;
            AcGeCircArc3d arc;
            if (o.outline->segType(i) == AcDbPolyline::kArc && o.outline->getArcSegAt(i, arc) == Acad::eOk)
                AddArcExtremes(arc, o.toWorld, section);
        }
    });
    if (!placed || !any || !acdbIsFinite(section.minPoint()) || !acdbIsFinite(section.maxPoint())) return false;
    box = section;
    box.addPoint(section.minPoint() + along);
    box.addPoint(section.maxPoint() + along);
    return true;
}

bool PvUniformBarBody::EndCutBox(AcDbExtents& box) const {
    // Cut by planes, a section of straight edges keeps faces of straight edges only: the
    // box is that of the vertices. A cut arc is part of an ellipse, which may reach
    // beyond its ends, and leaves the box to the solid.
    bool straight = false;
    const AcGePoint3dArray* vertices = EndCutVertices(straight);
    if (vertices == nullptr || !straight || vertices->isEmpty()) return false;
    AcDbExtents corners;
    for (const AcGePoint3d& vertex : *vertices) corners.addPoint(vertex);
    if (!acdbIsFinite(corners.minPoint()) || !acdbIsFinite(corners.maxPoint())) return false;
    box = corners;
    return true;
}

AcDbCurve* PvBarBody::GetSecMidCurve() const {
    auto line = std::make_unique<AcDbLine>();
    return SecMidLine(*line) ? line.release() : nullptr;
}

bool PvBarBody::SecMidLine(AcDbLine& line) const {
    const ObjProfilePos* pos = Placement();
    if (pos == nullptr || pos->GetCurve() == nullptr) return false;
    AcGeMatrix3d profile;
    KeptMatrix(pos->CatalogueInsertVector(), profile,
               [pos](AcGeMatrix3d& measured) { return pos->GetProfileMatrix(measured); });
    // The path's length read from the placement found above (PathLength would find it again).
    // A line along the section's z axis placed by the profile matrix, as a new one would be.
    line.setStartPoint(AcGePoint3d::kOrigin);
    line.setEndPoint(AcGePoint3d(0, 0, CurveLength(pos->GetCurve())));
    line.setNormal(AcGeVector3d::kZAxis);
    line.transformBy(profile);
    return true;
}

bool PvUniformBarBody::GetProfiledLine(int vertex, AcDbLine& line) const {
    const ObjProfilePos* pos = Placement();
    const AcDbPolyline* outline = FirstOutline();
    if (pos == nullptr || outline == nullptr || pos->GetCurve() == nullptr || vertex < -1 ||
        vertex >= static_cast<int>(outline->numVerts())) {
        return false;
    }
    AcGePoint3d point;
    if (vertex >= 0) outline->getPointAt(static_cast<unsigned>(vertex), point);
    AcGePoint3d start, end;
    pos->GetCurve()->getStartPoint(start);
    pos->GetCurve()->getEndPoint(end);
    AcGeMatrix3d profile;
    pos->GetProfileMatrix(profile);
    line.setStartPoint(AcGePoint3d(point.x, point.y, 0).transformBy(profile));
    line.setEndPoint(AcGePoint3d(point.x, point.y, start.distanceTo(end)).transformBy(profile));
    return true;
}

bool PvUniformBarBody::GetProfileArea(double& area, bool withCuts) const {
    area = 0;
    const PvProfiledBar* bar = Bar();
    const PvSteelSec* sec = nullptr;
    if (bar == nullptr || !PvSteelSecMgr::GetSection(bar->GetSectionID(), sec)) return false;
    double perMetre = 0;
    if (!withCuts && sec->GetParamValue("S", perMetre)) {
        std::unique_ptr<AcDb3dSolid> solid(GetSolid(nullptr));
        double length = 0;
        SolidLength(solid.get(), length);
        area = perMetre * length;
        return true;
    }
    const AcDbPolyline* outline = FirstOutline();
    if (outline == nullptr) return false;
    const SolidFactory::Mode mode = GetSolidMode();
    std::unique_ptr<AcDbRegion> ring(PVToolKit::GetPolyOffsetRegion(outline, 0.01, &mode));
    if (!ring) return false;
    AcDb3dSolid* shell = nullptr;
    if (!SweepRegions({ring.get()}, mode, withCuts, shell)) return false;
    std::unique_ptr<AcDb3dSolid> owned(shell);
    double shellArea = 0;
    if (shell->getArea(shellArea) != Acad::eOk) return false;
    area = shellArea * 0.5;
    return true;
}
