// A welded tapered H bar: its web fitted between the end cuts and built from its outline, its
// flanges swept along the web's edges, and the build inputs its jobs take to worker threads.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "PvEntities/BarBody.h"
#include "PvEntities/GeCut.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SolidGlobal.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/PVToolKit.h"
#include "PvToolbox/SolidTools.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acrx/acut.h"
#include "acsolid/solid3d.h"
#include "outline_copy.h"
#include "solid_pieces.h"
#include "tapered_sizes.h"

using pventities::kFaceThickness;
using pventities::TaperSizes;
using pventities::Vertex;

namespace {

// The vertex is taken out and put back at the same index, so the other corners keep their order
// and the outline has the same count afterwards. The new vertex has no bulge, so the edge starting
// at it is straight.
void SetVertex(AcDbPolyline& outline, unsigned index, const AcGePoint2d& point) {
    outline.removeVertexAt(index);
    outline.addVertexAt(index, point);
}

// An outline point as a section point: outline x runs along the bar (section z).
AcGePoint3d AlongBar(const AcGePoint2d& point) { return AcGePoint3d(0, point.y, point.x); }

// The polyline's vertices placed by the matrix.
AcGePoint3dArray Placed(const AcGePoint3d* points, int count, const AcGeMatrix3d& matrix) {
    AcGePoint3dArray placed;
    for (int i = 0; i < count; ++i) placed.append(AcGePoint3d(points[i]).transformBy(matrix));
    return placed;
}

}  // namespace

bool PvTaperedBarBody::WebOutline(const PvSteelSec* sec, int kind, AcDbPolyline& outline, double c) const {
    TaperSizes size;
    const ObjProfilePos* pos = Placement();
    if (!size.Read(sec) || pos == nullptr || pos->GetCurve() == nullptr) return false;
    // A web height of at least 1 must remain between the coatings at the start. With h1 = 300 and
    // t = 10 the clear height is 280: c = 139.5 still passes and leaves 1, c = 140 is refused.
    if (2 * c + 1 > size.h1 - 2 * size.t) {
        acutPrintf("变截面涂层大于间距，无法生成实体\n");
        return false;
    }
    outline.reset(false, 0);
    // Any other section kind succeeds with an outline of no vertices, so a caller must check for
    // four vertices before using it, as FittedWeb does.
    if (kind != PvSteelSecMgr::kTaperMinus && kind != PvSteelSecMgr::kTaperTilde) return true;
    AcGePoint3d start, end;
    pos->GetCurve()->getStartPoint(start);
    pos->GetCurve()->getEndPoint(end);
    // Half the growth in height, by which each edge leaves the level when both slope. With h1 =
    // 300, h2 = 500, t = 10 and c = 0, d is 100 and the far end runs from -100 to 380. With
    // kTaperMinus the top stays at 280 and the bottom drops to -200. Either way the far web height
    // is 480, which is h2 less two flanges.
    const double length = start.distanceTo(end), d = (size.h2 - size.h1) / 2;
    const double clear = size.h1 - 2 * size.t - c;
    // The order is start bottom, start top, far top, far bottom. Everything that works on a web
    // edge relies on it: the bottom edge runs from corner 0 to 3, the top edge from 1 to 2.
    const AcGePoint2d vertices[4] = {{0, c},
                                     {0, clear},
                                     {length, kind == PvSteelSecMgr::kTaperMinus ? clear : clear + d},
                                     {length, kind == PvSteelSecMgr::kTaperMinus ? size.h1 - size.h2 + c : c - d}};
    for (unsigned i = 0; i < 4; ++i) outline.addVertexAt(i, vertices[i]);
    outline.setClosed(true);
    return true;
}

// Returns 0 when nothing was fitted, 1 when the start was moved, 2 when the far end was, 3 for
// both, and 4 when the edges would meet or cross. On 4 the outline keeps the corners it came with,
// because they are written back only at the end.
int PvTaperedBarBody::FitWebToCuts(const PvSteelSec* sec, int kind, const std::vector<AcGePlane>& startCuts,
                                   const std::vector<AcGePlane>& endCuts, AcDbPolyline& web) const {
    TaperSizes size;
    const ObjProfilePos* pos = Placement();
    const auto* line = pos != nullptr ? AcDbLine::cast(pos->GetCurve()) : nullptr;
    if (!size.Read(sec) || line == nullptr || web.numVerts() != 4) return 0;
    AcGeMatrix3d out, profile;
    pos->GetOutMatrix(out);
    pos->GetProfileMatrix(profile);
    // The bar's axis in the world, from start to end. It carries the far section's points to the
    // far end, since the profile matrix alone places them at the start.
    const AcGeVector3d v =
        AcGePoint3d(line->endPoint()).transformBy(out) - AcGePoint3d(line->startPoint()).transformBy(out);

    AcDbPolyline* rectangle = nullptr;
    AcGePoint3d corners[4];
    if (!sec->GetLargestArea(rectangle) || rectangle == nullptr || rectangle->numVerts() < 4) {
        PvSteelSec::ReleasePline(rectangle);
        return 0;
    }
    // The corners are copied out before the rectangle is released; nothing below may read the
    // rectangle itself.
    for (unsigned i = 0; i < 4; ++i) rectangle->getPointAt(i, corners[i]);
    PvSteelSec::ReleasePline(rectangle);
    const AcGePoint3d top[2] = {corners[1], corners[2]}, bottom[2] = {corners[0], corners[3]};
    // Levels of the far section about the middle of the start section. For h1 = 300 and h2 = 500,
    // kTaperMinus gives 150 and -350, the top staying level; otherwise they are 250 and -250.
    const double high = kind == PvSteelSecMgr::kTaperMinus ? size.h1 / 2 : size.h2 / 2;
    const double low = kind == PvSteelSecMgr::kTaperMinus ? size.h1 / 2 - size.h2 : -size.h2 / 2;
    const AcGePoint3d farTop[2] = {{-size.b / 2, high, 0}, {size.b / 2, high, 0}};
    const AcGePoint3d farBottom[2] = {{-size.b / 2, low, 0}, {size.b / 2, low, 0}};

    AcGePoint2d w[4];
    for (unsigned i = 0; i < 4; ++i) w[i] = Vertex(web, i);
    // The direction of the web's top edge in the world, for meeting the cut planes there. Only the
    // difference of two placed points is used, so the x that AlongBar sets to 0 does not matter.
    const AcGeVector3d tTop =
        AcGePoint3d(AlongBar(w[2])).transformBy(profile) - AcGePoint3d(AlongBar(w[1])).transformBy(profile);
    const AcGeVector3d tBot =
        AcGePoint3d(AlongBar(w[3])).transformBy(profile) - AcGePoint3d(AlongBar(w[0])).transformBy(profile);
    // The same two edges as unit vectors in the outline's own plane. Distances measured in the
    // world are applied along these, which needs a profile matrix that keeps lengths.
    const AcGeVector2d uTop = (w[2] - w[1]).normal(), uBot = (w[3] - w[0]).normal();

    // How far the edge runs from the polygon's first vertex to the plane the cuts end on.
    auto reach = [&](const AcGePoint3dArray& topLine, const AcGePoint3dArray& bottomLine,
                     const std::vector<AcGePlane>& cuts, double& dTop, double& dBot) {
        AcGePlane fTop, fBot;
        const bool hasTop = FarthestCutPlane(v, tTop, cuts, topLine, fTop);
        const bool hasBot = FarthestCutPlane(v, tBot, cuts, bottomLine, fBot);
        if (!hasTop && !hasBot) return false;
        // Both edges are taken to one plane, the top's if it has one and otherwise the bottom's,
        // so the fitted end stays a straight edge lying in a single plane.
        const AcGePlane& q = hasTop ? fTop : fBot;
        AcGePoint3d onTop, onBot;
        // An edge that does not meet the plane moves by 0. The distance has no sign, so the
        // corners below only move outward and lengthen the web; the cuts themselves are made
        // later, in the finish.
        dTop = ProjectAlong(topLine[0], tTop, q, onTop) ? topLine[0].distanceTo(onTop) : 0.0;
        dBot = ProjectAlong(bottomLine[0], tBot, q, onBot) ? bottomLine[0].distanceTo(onBot) : 0.0;
        return true;
    };
    int result = 0;
    double dTop = 0, dBot = 0;
    if (reach(Placed(top, 2, profile), Placed(bottom, 2, profile), startCuts, dTop, dBot)) {
        w[1] -= uTop * dTop;
        w[0] -= uBot * dBot;
        // Edges that converge can meet when lengthened past the narrow end. With a start height of
        // 280 and edges closing by 200 over a length of 1000, they meet 1400 before the start;
        // from there on the outline would be turned over.
        if (w[1].y <= w[0].y) return 4;
        result = 1;
    }
    // The far end is measured from the far section's own corners, since the section there has a
    // different height from the start.
    AcGePoint3dArray endTop = Placed(farTop, 2, profile), endBottom = Placed(farBottom, 2, profile);
    for (int i = 0; i < 2; ++i) {
        endTop[i] += v;
        endBottom[i] += v;
    }
    if (reach(endTop, endBottom, endCuts, dTop, dBot)) {
        w[2] += uTop * dTop;
        w[3] += uBot * dBot;
        if (w[2].y <= w[3].y) return 4;
        // Adds the far end to what the start gave: 1 becomes 3, and 0 becomes 2.
        result = result == 1 ? 3 : 2;
    }
    for (unsigned i = 0; i < 4; ++i) SetVertex(web, i, w[i]);
    return result;
}

namespace {

// The matrix that puts web outline points into section coordinates: outline x to the
// section's z, y to y, the origin on the web's face x = Tw/2 at the bottom flange's
// inner face.
bool WebPlacement(const PvSteelSec* sec, AcGeMatrix3d& place) {
    double t = 0, tw = 0;
    AcGePoint2d centre;
    if (sec == nullptr || !sec->GetParamValue("T", t) || !sec->GetParamValue("Tw", tw) ||
        !PvSteelSecMgr::GetSecTypeCenterPt(sec->SectionID(), centre)) {
        return false;
    }
    // The outline's y = 0 lies at t - centre.y in the section. With t = 10 and a centre at 150
    // that is -140, so a web top at 280 lands at 140, just under a flange whose outer face is at
    // 150. The axes are a mirrored set, Z cross Y being -X: lengths and areas are kept, but the
    // sense of the outline is reversed.
    place.setCoordSystem(AcGePoint3d(tw / 2, t - centre.y, 0), AcGeVector3d::kZAxis, AcGeVector3d::kYAxis,
                         AcGeVector3d::kXAxis);
    return true;
}

// With tw = 8 and the origin at y = -140, the outline corner (0, 280) becomes the section point
// (4, 140, 0).
AcGePoint3d Placed(const AcGePoint2d& point, const AcGeMatrix3d& place) {
    return AcGePoint3d(point.x, point.y, 0).transformBy(place);
}

// The part of a convex polygon on the positive side of a plane (the side a one-plane cut
// keeps), in order.
std::vector<AcGePoint3d> KeptSide(const std::vector<AcGePoint3d>& polygon, const AcGePlane& plane) {
    // Walks the edges once, keeping each corner that is not behind the plane and adding the
    // crossing point of each edge that changes side. A polygon wholly behind the plane comes back
    // empty.
    std::vector<AcGePoint3d> kept;
    const std::size_t count = polygon.size();
    for (std::size_t k = 0; k < count; ++k) {
        const AcGePoint3d& a = polygon[k];
        const AcGePoint3d& b = polygon[(k + 1) % count];
        const double da = plane.signedDistanceTo(a), db = plane.signedDistanceTo(b);
        if (da >= 0.0) kept.push_back(a);
        // Both signs are strict, so a corner lying on the plane is kept once and not added again
        // as a crossing. With da = 3 and db = -1 the crossing is 3/4 of the way from a to b.
        if ((da < 0.0 && db > 0.0) || (da > 0.0 && db < 0.0)) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

// The region of the web outline with these corners, placed in section coordinates.
AcDbRegion* WebRegion(const AcGePoint2d (&corner)[4], const AcGeMatrix3d& place, SolidFactory::Mode mode) {
    AcDbPolyline outline;
    for (unsigned i = 0; i < 4; ++i) outline.addVertexAt(i, corner[i]);
    outline.setClosed(true);
    outline.transformBy(place);
    return PVToolKit::FormRegionFromPoly(&outline, &mode);
}

}  // namespace

bool PvTaperedBarBody::PlaceWebOutline(const PvSteelSec* sec, AcDbPolyline& outline) const {
    AcGeMatrix3d place;
    if (!WebPlacement(sec, place)) return false;
    outline.transformBy(place);
    return true;
}

// Without a bar or a section the result is null and kind is kNoSection, so callers can test the
// pointer alone.
const PvSteelSec* PvTaperedBarBody::TaperedSection(int& kind) const {
    const PvProfiledBar* bar = Bar();
    const PvSteelSec* sec = bar != nullptr ? bar->GetSteelSec() : nullptr;
    kind = sec != nullptr ? static_cast<int>(PvSteelSecMgr::GetSecTypeKind(bar->GetSectionID()))
                          : static_cast<int>(PvSteelSecMgr::kNoSection);
    return sec;
}

// Fills the web with its placement, its corners before fitting (unmoved) and after (corner). The
// difference between the two later shifts the flanges, so both must come from the same outline. On
// false the web may be partly filled and must not be used.
bool PvTaperedBarBody::FittedWeb(const PvSteelSec* sec, int kind, double c, Web& web, bool quiet) const {
    AcDbPolyline outline;
    // The outline is first made with the coating even when the bare web replaces it below, so a
    // coating too thick for the web is refused in both cases.
    if (!WebOutline(sec, kind, outline, c) || outline.numVerts() != 4 || !WebPlacement(sec, web.place)) return false;
    std::vector<AcGePlane> startCuts, endCuts;
    if (SplitEndCuts(startCuts, endCuts)) {
        // The cuts are fitted on the bare web; the coating then keeps to its faces.
        if (c != 0 && !WebOutline(sec, kind, outline, 0)) return false;
        for (unsigned i = 0; i < 4; ++i) web.unmoved[i] = Vertex(outline, i);
        // Only 4 is a failure. A result of 0 leaves the corners as they were, and the web is used
        // unfitted.
        if (FitWebToCuts(sec, kind, startCuts, endCuts, outline) == 4) {
            // A web turned over is no solid: nothing is built.
            if (!quiet) acutPrintf("%s", "can't extrude solid");
            return false;
        }
    } else {
        for (unsigned i = 0; i < 4; ++i) web.unmoved[i] = Vertex(outline, i);
    }
    for (unsigned i = 0; i < 4; ++i) web.corner[i] = Vertex(outline, i);
    return true;
}

// Works on a copy, so the caller's region stays where it lies and can be used again for the other
// edge.
std::unique_ptr<AcDbRegion> PvTaperedBarBody::MovedToWebEdge(const AcDbRegion* region, const Web& web, bool top) {
    if (region == nullptr) return nullptr;
    std::unique_ptr<AcDbRegion> moved(region->sharedCopy());
    if (!moved) return nullptr;
    moved->transformBy(WebEdgeShift(web, top));
    return moved;
}

AcGeMatrix3d PvTaperedBarBody::WebEdgeShift(const Web& web, bool top) {
    // The sweep along a line carries the region as it lies: it is first put where its
    // web edge now begins.
    const unsigned from = top ? 1 : 0;
    // Outline x becomes section z and y stays y. If fitting takes the top start corner from (0,
    // 280) to (-50, 275), the region moves by (0, -5, -50). An unfitted start gives no shift.
    const AcGeVector2d shift = web.corner[from] - web.unmoved[from];
    return AcGeMatrix3d::translation(AcGeVector3d(0, shift.y, shift.x));
}

// Expects a region already shifted to the edge's start, and sweeps it from the start corner to the
// far corner of the same edge. A null region gives a null solid, so a failed copy or region needs
// no separate check before this call.
AcDb3dSolid* PvTaperedBarBody::SweptAlongWebEdge(const AcDbRegion* moved, const Web& web, bool top,
                                                 SolidFactory::Mode mode) {
    if (moved == nullptr) return nullptr;
    const unsigned from = top ? 1 : 0, to = top ? 2 : 3;
    return pventities::SweptAlong(
        moved, new AcDbLine(Placed(web.corner[from], web.place), Placed(web.corner[to], web.place)), mode);
}

AcDb3dSolid* PvTaperedBarBody::SweepAlongWebEdge(const AcDbRegion* region, const Web& web, bool top,
                                                 SolidFactory::Mode mode) {
    const std::unique_ptr<AcDbRegion> moved = MovedToWebEdge(region, web, top);
    return SweptAlongWebEdge(moved.get(), web, top, mode);
}

// Makes a thin plate in the web's fitted shape, with its mid-plane at section x = middle. The
// caller owns the result, which is still in section coordinates and uncut until Finish is run on
// it.
AcDb3dSolid* PvTaperedBarBody::WebFacePlate(const Web& web, double middle, SolidFactory::Mode mode) {
    std::unique_ptr<AcDbRegion> region(WebRegion(web.corner, web.place, mode));
    AcGeVector3d normal;
    if (!region || region->getNormal(normal) != Acad::eOk) return nullptr;
    std::unique_ptr<AcDb3dSolid> plate(SolidFactory::NewSolid(mode));
    if (!plate || plate->extrude(region.get(), kFaceThickness) != Acad::eOk) return nullptr;
    // The plate spans from the web's face x = Tw/2 along the region's normal.
    const double plateMiddle = Placed(web.corner[0], web.place).x + normal.x * kFaceThickness / 2;
    plate->transformBy(AcGeMatrix3d::translation(AcGeVector3d(middle - plateMiddle, 0, 0)));
    return plate.release();
}

// Answers for a web side from the fitted corners alone, without making a solid. It needs a cut
// list that can be read and is empty, because a cut would change the area, the rim and the
// vertices.
bool PvTaperedBarBody::UncutWebFace(const PvSteelSec* sec, int side, WebFace& face) const {
    CutList cuts;
    int kind = PvSteelSecMgr::kNoSection;
    double tw = 0;
    const ObjProfilePos* pos = Placement();
    if (sec == nullptr || pos == nullptr || PartOfSide(side) != SidePart::kWeb || TaperedSection(kind) != sec ||
        !sec->GetParamValue("Tw", tw) || !GetCuts(cuts) || !cuts.empty())
        return false;
    Web web;
    if (!FittedWeb(sec, kind, 0, web)) return false;
    // The outline's placement is rigid: its area and rim are those of the corners.
    double twiceArea = 0, rim = 0;
    for (unsigned i = 0; i < 4; ++i) {
        const AcGePoint2d& a = web.corner[i];
        const AcGePoint2d& b = web.corner[(i + 1) % 4];
        // For corners (0, 0), (0, 280), (1000, 380) and (1000, -100) the terms add up to -760000,
        // an area of 380000. The sum is negative because the corners run clockwise, hence the
        // absolute value.
        twiceArea += a.x * b.y - b.x * a.y;
        rim += a.distanceTo(b);
    }
    face.outlineArea = std::abs(twiceArea) / 2;
    face.outlineRim = rim;
    // WebFacePlate centres the plate on the face's middle whichever way the outline's
    // normal turns, then Finish moves it by the placement's steps and into the world.
    std::vector<AcGeMatrix3d> steps;
    pos->GetAdjustSteps(steps);
    AcGeMatrix3d toWorld;
    pos->GetOutMatrix(toWorld);
    const double middle = side == 3 ? -tw / 2 : tw / 2;
    face.vertices.setLogicalLength(0);
    // Gives eight vertices, the four corners on each face of the thin plate, which lies half its
    // thickness to either side of the middle.
    for (const double across : {-kFaceThickness / 2, kFaceThickness / 2}) {
        for (const AcGePoint2d& corner : web.corner) {
            AcGePoint3d point = Placed(corner, web.place);
            point.x = middle + across;
            for (const AcGeMatrix3d& step : steps) point.transformBy(step);
            face.vertices.append(point.transformBy(toWorld));
        }
    }
    return true;
}

// Works out the flange face as a polygon and clips it by the cuts, with no solid made. On false
// the array may already hold some points and must be ignored.
bool PvTaperedBarBody::FlangeSideFace(const PvSteelSec* sec, int side, AcGePoint3dArray& face) const {
    // The quantity run finds a face's outline with points a millimetre apart taken as
    // one: a face with an edge that short is left to the solid.
    constexpr double kShortestEdge = 2.0;
    face.setLogicalLength(0);
    const SidePart part = PartOfSide(side);
    const ObjProfilePos* pos = Placement();
    int kind = PvSteelSecMgr::kNoSection;
    if (sec == nullptr || pos == nullptr || (part != SidePart::kBottomFlange && part != SidePart::kTopFlange) ||
        TaperedSection(kind) != sec)
        return false;
    AcDbCurve* curve = nullptr;
    // Sides count from 1 and section edges from 0. The edge returned belongs to this method.
    if (!sec->GetSecEdge(side - 1, curve) || curve == nullptr) return false;
    const std::unique_ptr<AcDbCurve> edge(curve);
    const auto* line = AcDbLine::cast(edge.get());
    Web web;
    // Quiet: the solid, asked next, tells the user.
    if (line == nullptr || !FittedWeb(sec, kind, 0, web, true)) return false;
    // As GetSolidOfSecSide makes the strip: the edge moved with its web edge's start and
    // carried as it lies along that edge; the face in the side's plane is the edge swept.
    const bool top = part == SidePart::kTopFlange;
    const AcGeMatrix3d shift = WebEdgeShift(web, top);
    const unsigned from = top ? 1 : 0, to = top ? 2 : 3;
    const AcGeVector3d along = Placed(web.corner[to], web.place) - Placed(web.corner[from], web.place);
    const AcGePoint3d p = AcGePoint3d(line->startPoint()).transformBy(shift);
    const AcGePoint3d q = AcGePoint3d(line->endPoint()).transformBy(shift);
    // A parallelogram: the section edge at the web edge's start, and the same edge carried to its
    // far end. It is convex, as KeptSide needs, and stays convex after each clip.
    std::vector<AcGePoint3d> polygon = {p, q, q + along, p + along};
    // Then placed as Finish places the solid, and cut.
    std::vector<AcGeMatrix3d> steps;
    pos->GetAdjustSteps(steps);
    AcGeMatrix3d toWorld;
    pos->GetOutMatrix(toWorld);
    for (AcGePoint3d& point : polygon) {
        for (const AcGeMatrix3d& step : steps) point.transformBy(step);
        point.transformBy(toWorld);
    }
    CutList cuts;
    if (!GetCuts(cuts)) return false;
    for (const CGeCut* cut : cuts) {
        // A notch takes a corner off the strip: its solid answers.
        if (cut->GetPlaneNum() != 1) return false;
        polygon = KeptSide(polygon, cut->GetPlanes()[0]);
    }
    // Fewer than three points means that the cuts left no face.
    if (polygon.size() < 3) return false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // Written as a negated comparison so that a distance that is not a number is refused too.
        if (!(polygon[i].distanceTo(polygon[(i + 1) % polygon.size()]) >= kShortestEdge)) return false;
        face.append(polygon[i]);
    }
    return true;
}

void PvTaperedBarBody::Finish(AcDb3dSolid*& solid, SolidFactory::Mode mode) const { PrepareFinish(mode)(solid); }

// Copies the steps, the world matrix and the cuts' planes into the returned function, which
// therefore no longer reads the placement or the bar's cut list when it runs.
std::function<void(AcDb3dSolid*&)> PvTaperedBarBody::PrepareFinish(SolidFactory::Mode mode) const {
    const ObjProfilePos* pos = Placement();
    if (pos == nullptr) return [](AcDb3dSolid*&) {};
    std::vector<AcGeMatrix3d> steps;
    pos->GetAdjustSteps(steps);
    AcGeMatrix3d toWorld;
    pos->GetOutMatrix(toWorld);
    CutList list;
    // Kept optional to tell a cut list that could not be read from an empty one: in the first case
    // the solid is placed but ApplyCutList is not called.
    std::optional<std::vector<CGeCut>> cuts;
    if (GetCuts(list)) {
        cuts.emplace();
        for (const CGeCut* cut : list) cuts->emplace_back(cut->GetPlanes());
    }
    return [steps = std::move(steps), toWorld, cuts = std::move(cuts), mode](AcDb3dSolid*& solid) {
        if (solid == nullptr) return;
        // The order matters: the placement's steps act in section coordinates, then the solid goes
        // into the world, where the cut planes lie.
        for (const AcGeMatrix3d& step : steps) solid->transformBy(step);
        solid->transformBy(toWorld);
        if (!cuts) return;
        // The pointers are gathered at each run because they must point at the cuts this function
        // object holds, and copying the object copies those cuts to new addresses.
        CutList planes;
        for (const CGeCut& cut : *cuts) planes.push_back(&cut);
        ApplyCutList(solid, planes, mode);
    };
}

// Deletes whatever the pointer held, so it must come in null or owning its solid.
bool PvTaperedBarBody::BuildSolid(SolidFactory::Mode mode, AcDb3dSolid*& out) const {
    delete out;
    out = nullptr;
    // A build whose inputs fail, or whose web does not extrude, gives no solid.
    if (const BuildJob job = PrepareBuild(mode)) out = job();
    return out != nullptr;
}

// Everything that reads the bar or its section is done here; the job works only on what it
// captured. An empty job means that an input failed, and must be tested before it is called.
PvSolidBody::BuildJob PvTaperedBarBody::PrepareBuild(SolidFactory::Mode mode) const {
    int kind = PvSteelSecMgr::kNoSection;
    const PvSteelSec* sec = TaperedSection(kind);
    TaperSizes size;
    if (sec == nullptr || !size.Read(sec)) return {};
    const PvProfiledBar* bar = Bar();
    const PvPolylineArray* flanges = nullptr;
    if (!PvSteelSecMgr::GetClosedArea(bar->GetSectionID(), flanges, false) || flanges == nullptr ||
        flanges->size() < 2) {
        return {};
    }
    // The flanges' regions are made where the job runs, of copies of the catalogue's
    // outlines: a region costs far more than the outline's copy.
    struct Pieces {
        Web web;
        std::unique_ptr<AcDbRegion> web_region;
        std::vector<pventities::OutlineCopy> flanges;
    };
    // Shared because a std::function must be copyable, while these pieces hold a unique_ptr.
    // Copies of the job use the same pieces.
    auto pieces = std::make_shared<Pieces>();
    if (!FittedWeb(sec, kind, 0, pieces->web)) {
        PvSteelSecMgr::DeletePLineArray(flanges);
        return {};
    }
    pieces->web_region.reset(WebRegion(pieces->web.corner, pieces->web.place, mode));
    if (!pieces->web_region) {
        PvSteelSecMgr::DeletePLineArray(flanges);
        acutPrintf("生成变截面腹板面域出错\n");
        return {};
    }
    // Each flange begins at its web edge's start corner and follows the edge.
    for (std::size_t i = 0; i < 2; ++i) {
        if ((*flanges)[i] == nullptr) {
            PvSteelSecMgr::DeletePLineArray(flanges);
            return {};
        }
        pieces->flanges.emplace_back(*(*flanges)[i]);
    }
    PvSteelSecMgr::DeletePLineArray(flanges);
    const double thickness = size.tw;
    return [pieces, thickness, mode, finish = PrepareFinish(mode)]() -> AcDb3dSolid* {
        AcDb3dSolid* whole = SolidFactory::NewSolid(mode);
        // The region lies on the web's face at x = tw/2, and the negative height takes the web
        // through to -tw/2. ExactHeightExtent counts on the same direction.
        if (whole == nullptr || whole->extrude(pieces->web_region.get(), -thickness) != Acad::eOk) {
            delete whole;
            return nullptr;
        }
        AcArray<AcDb3dSolid*> flangeSolids;
        for (int i = 0; i < 2; ++i) {
            // The first flange outline goes with the bottom web edge and the second with the top
            // one.
            const bool top = i == 1;
            std::unique_ptr<AcDbPolyline> drawn;
            const AcDbPolyline* outline = pieces->flanges[static_cast<std::size_t>(i)].Polyline(drawn);
            std::unique_ptr<AcDbRegion> flange(PVToolKit::FormRegionFromPoly(outline, &mode));
            if (flange) flange->transformBy(WebEdgeShift(pieces->web, top));
            flangeSolids.append(SweptAlongWebEdge(flange.get(), pieces->web, top, mode));
        }
        // The flanges are united with the web before the finish, so the bar is placed and cut once
        // as a whole.
        SolidUniteAll(whole, flangeSolids);
        finish(whole);
        return whole;
    };
}

// Both figures must be available; the values themselves are dropped and only the success is passed
// on.
bool PvTaperedBarBody::FiguresFromData() const {
    double length = 0, low = 0, high = 0;
    return UncutStraightLength(length) && ExactHeightExtent(low, high);
}

// Takes the lowest and highest world z over the corners of the web and flanges, since a flat-faced
// piece has its extreme heights at corners. Cuts would remove or add corners, so a bar with cuts
// is refused. The results count only when it returns true.
bool PvTaperedBarBody::ExactHeightExtent(double& low, double& high) const {
    int kind = PvSteelSecMgr::kNoSection;
    const PvSteelSec* sec = TaperedSection(kind);
    TaperSizes size;
    const ObjProfilePos* pos = Placement();
    CutList cuts;
    Web web;
    if (sec == nullptr || pos == nullptr || !size.Read(sec) || !GetCuts(cuts) || !cuts.empty() ||
        !FittedWeb(sec, kind, 0, web))
        return false;
    const PvPolylineArray* flanges = nullptr;
    if (!PvSteelSecMgr::GetClosedArea(Bar()->GetSectionID(), flanges, false) || flanges == nullptr) return false;
    // Section coordinates as PrepareBuild makes the pieces, then as Finish places them.
    AcGePoint3dArray points;
    for (const AcGePoint2d& corner : web.corner) {
        const AcGePoint3d face = Placed(corner, web.place);
        points.append(face);
        points.append(AcGePoint3d(face.x - size.tw, face.y, face.z));
    }
    for (unsigned i = 0; i < 2 && i < flanges->size(); ++i) {
        const unsigned from = i == 1 ? 1 : 0, to = i == 1 ? 2 : 3;
        // The same shift as WebEdgeShift gives, applied here to single points; the two must stay
        // in step, or the height would differ from that of the solid.
        const AcGeVector2d shift = web.corner[from] - web.unmoved[from];
        const AcGeVector3d edge = Placed(web.corner[to], web.place) - Placed(web.corner[from], web.place);
        const AcDbPolyline* outline = (*flanges)[i];
        for (unsigned v = 0; outline != nullptr && v < outline->numVerts(); ++v) {
            AcGePoint2d flat;
            outline->getPointAt(v, flat);
            const AcGePoint3d start(flat.x, flat.y + shift.y, shift.x);
            points.append(start);
            points.append(start + edge);
        }
    }
    // Read before the array is released, and tested after, so that the release happens on both
    // outcomes.
    const bool bothFlanges = flanges->size() >= 2;
    PvSteelSecMgr::DeletePLineArray(flanges);
    if (!bothFlanges) return false;
    std::vector<AcGeMatrix3d> steps;
    pos->GetAdjustSteps(steps);
    AcGeMatrix3d toWorld;
    pos->GetOutMatrix(toWorld);
    for (int i = 0; i < points.length(); ++i) {
        AcGePoint3d point = points[i];
        for (const AcGeMatrix3d& step : steps) point.transformBy(step);
        const double z = point.transformBy(toWorld).z;
        // The first point sets both bounds, so what the caller passed in has no influence.
        low = i == 0 ? z : std::min(low, z);
        high = i == 0 ? z : std::max(high, z);
    }
    return points.length() > 0 && std::isfinite(low) && std::isfinite(high);
}
