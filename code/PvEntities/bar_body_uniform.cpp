#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "PvEntities/BarBody.h"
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
bool OutlineRegions(const PvProfiledBar* bar, int mode, RegionList& regions) {
    const PvPolylineArray* outlines = nullptr;
    if (bar == nullptr || !PvSteelSecMgr::GetClosedArea(bar->GetSectionID(), outlines, true) || outlines == nullptr)
        return false;
    for (const AcDbPolyline* outline : *outlines) regions.items.push_back(PVToolKit::FormRegionFromPoly(outline, &mode));
    PvSteelSecMgr::DeletePLineArray(outlines);
    return true;
}
}  // namespace

bool PvUniformBarBody::BuildSolid(int mode, AcDb3dSolid*& out) const {
    delete out;
    out = nullptr;
    const PvProfiledBar* bar = Bar();
    if (bar == nullptr) return false;
    RegionList regions;
    if (!OutlineRegions(bar, mode, regions)) return true;
    SweepRegions(regions.items, mode, true, out);
    return true;
}

PvSolidBody::BuildJob PvUniformBarBody::PrepareBuild(int mode) const {
    const PvProfiledBar* bar = Bar();
    const PvPolylineArray* outlines = nullptr;
    auto job = std::make_shared<pventities::SweepJob>();
    if (bar == nullptr || !PvSteelSecMgr::GetClosedArea(bar->GetSectionID(), outlines, true) || outlines == nullptr ||
        !PrepareSweep({}, mode, true, *job))
        return {};
    // The regions are made where the job runs, of copies of the catalogue's outlines.
    for (const AcDbPolyline* outline : *outlines) job->outlines.emplace_back(AcDbPolyline::cast(outline->clone()));
    PvSteelSecMgr::DeletePLineArray(outlines);
    return [job] { return job->Run(); };
}

bool PvUniformBarBody::PlacedOutlines(const std::function<void(const PlacedOutline&)>& visit) const {
    const PvProfiledBar* bar = Bar();
    const ObjProfilePos* pos = Placement();
    const auto* line = pos != nullptr ? AcDbLine::cast(pos->GetCurve()) : nullptr;
    CutList cuts;
    if (bar == nullptr || line == nullptr || !GetCuts(cuts) || !cuts.empty()) return false;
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
    for (const AcGeMatrix3d& step : steps) placed.toWorld = step * placed.toWorld;
    placed.toWorld = toWorld * placed.toWorld;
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

bool PvUniformBarBody::ExactHeightExtent(double& low, double& high) const {
    bool any = false;
    low = high = 0;
    const auto add = [&](const AcGePoint3d& point) {
        low = any ? std::min(low, point.z) : point.z;
        high = any ? std::max(high, point.z) : point.z;
        any = true;
    };
    // The solid's vertices are the outlines' vertices at both ends of the path.
    const bool placed = PlacedOutlines([&](const PlacedOutline& o) {
        for (unsigned i = 0; i < o.outline->numVerts(); ++i) {
            AcGePoint2d flat;
            o.outline->getPointAt(i, flat);
            AcGePoint3d corner(flat.x, flat.y, 0);
            corner.transformBy(o.toWorld);
            add(corner);
            add(corner + o.along);
        }
    });
    return placed && any && std::isfinite(low) && std::isfinite(high);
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

}  // namespace

bool PvUniformBarBody::ExactExtents(AcDbExtents& box) const {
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

AcDbCurve* PvBarBody::GetSecMidCurve() const {
    const ObjProfilePos* pos = Placement();
    if (pos == nullptr || pos->GetCurve() == nullptr) return nullptr;
    AcGeMatrix3d profile;
    KeptMatrix(pos->CatalogueInsertVector(), profile,
               [pos](AcGeMatrix3d& measured) { return pos->GetProfileMatrix(measured); });
    auto* line = new AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d(0, 0, PathLength()));
    line->transformBy(profile);
    return line;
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
    const int mode = GetSolidMode();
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
