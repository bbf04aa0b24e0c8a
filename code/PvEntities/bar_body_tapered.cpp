#include <memory>

#include "PvEntities/BarBody.h"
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

namespace {

struct TaperSizes {
    double h1 = 0, h2 = 0, b = 0, t = 0, tw = 0;
    bool Read(const PvSteelSec* sec) {
        return sec != nullptr && sec->GetParamValue("H1", h1) && sec->GetParamValue("H2", h2) &&
               sec->GetParamValue("B", b) && sec->GetParamValue("T", t) && sec->GetParamValue("Tw", tw);
    }
};

AcGePoint2d Vertex(const AcDbPolyline& outline, unsigned index) {
    AcGePoint2d point;
    outline.getPointAt(index, point);
    return point;
}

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

// The section's point y (outline) of the web outline's origin: the bottom flange's inner face.
bool WebOrigin(const PvSteelSec* sec, const TaperSizes& size, AcGeMatrix3d& place) {
    AcGePoint2d centre;
    if (!PvSteelSecMgr::GetSecTypeCenterPt(sec->SectionID(), centre)) return false;
    // Outline x to the section's z, y to y: the web's face at x = Tw/2.
    place.setCoordSystem(AcGePoint3d(size.tw / 2, size.t - centre.y, 0), AcGeVector3d::kZAxis, AcGeVector3d::kYAxis,
                         AcGeVector3d::kXAxis);
    return true;
}

}  // namespace

bool PvTaperedBarBody::WebOutline(const PvSteelSec* sec, int kind, AcDbPolyline& outline, double c) const {
    TaperSizes size;
    const ObjProfilePos* pos = Placement();
    if (!size.Read(sec) || pos == nullptr || pos->GetCurve() == nullptr) return false;
    if (2 * c + 1 > size.h1 - 2 * size.t) {
        acutPrintf("变截面涂层大于间距，无法生成实体\n");
        return false;
    }
    outline.reset(false, 0);
    if (kind != 1 && kind != 2) return true;
    AcGePoint3d start, end;
    pos->GetCurve()->getStartPoint(start);
    pos->GetCurve()->getEndPoint(end);
    const double length = start.distanceTo(end), d = (size.h2 - size.h1) / 2;
    const double clear = size.h1 - 2 * size.t - c;
    const AcGePoint2d vertices[4] = {{0, c}, {0, clear}, {length, kind == 1 ? clear : clear + d},
                                     {length, kind == 1 ? size.h1 - size.h2 + c : c - d}};
    for (unsigned i = 0; i < 4; ++i) outline.addVertexAt(i, vertices[i]);
    outline.setClosed(true);
    return true;
}

int PvTaperedBarBody::FitWebToCuts(const PvSteelSec* sec, int kind, const std::vector<AcGePlane>& startCuts,
                                   const std::vector<AcGePlane>& endCuts, AcDbPolyline& web) const {
    TaperSizes size;
    const ObjProfilePos* pos = Placement();
    const auto* line = pos != nullptr ? AcDbLine::cast(pos->GetCurve()) : nullptr;
    if (!size.Read(sec) || line == nullptr || web.numVerts() != 4) return 0;
    AcGeMatrix3d out, profile;
    pos->GetOutMatrix(out);
    pos->GetProfileMatrix(profile);
    const AcGeVector3d v = AcGePoint3d(line->endPoint()).transformBy(out) - AcGePoint3d(line->startPoint()).transformBy(out);

    AcDbPolyline* rectangle = nullptr;
    AcGePoint3d corners[4];
    if (!sec->GetLargestArea(rectangle) || rectangle == nullptr || rectangle->numVerts() < 4) {
        PvSteelSec::ReleasePline(rectangle);
        return 0;
    }
    for (unsigned i = 0; i < 4; ++i) rectangle->getPointAt(i, corners[i]);
    PvSteelSec::ReleasePline(rectangle);
    const AcGePoint3d top[2] = {corners[1], corners[2]}, bottom[2] = {corners[0], corners[3]};
    const double high = kind == 1 ? size.h1 / 2 : size.h2 / 2;
    const double low = kind == 1 ? size.h1 / 2 - size.h2 : -size.h2 / 2;
    const AcGePoint3d farTop[2] = {{-size.b / 2, high, 0}, {size.b / 2, high, 0}};
    const AcGePoint3d farBottom[2] = {{-size.b / 2, low, 0}, {size.b / 2, low, 0}};

    AcGePoint2d w[4];
    for (unsigned i = 0; i < 4; ++i) w[i] = Vertex(web, i);
    const AcGeVector3d tTop = AcGePoint3d(AlongBar(w[2])).transformBy(profile) - AcGePoint3d(AlongBar(w[1])).transformBy(profile);
    const AcGeVector3d tBot = AcGePoint3d(AlongBar(w[3])).transformBy(profile) - AcGePoint3d(AlongBar(w[0])).transformBy(profile);
    const AcGeVector2d uTop = (w[2] - w[1]).normal(), uBot = (w[3] - w[0]).normal();

    // How far the edge runs from the polygon's first vertex to the plane the cuts end on.
    auto reach = [&](const AcGePoint3dArray& topLine, const AcGePoint3dArray& bottomLine,
                     const std::vector<AcGePlane>& cuts, double& dTop, double& dBot) {
        AcGePlane fTop, fBot;
        const bool hasTop = FarthestCutPlane(v, tTop, cuts, topLine, fTop);
        const bool hasBot = FarthestCutPlane(v, tBot, cuts, bottomLine, fBot);
        if (!hasTop && !hasBot) return false;
        const AcGePlane& q = hasTop ? fTop : fBot;
        AcGePoint3d onTop, onBot;
        dTop = ProjectAlong(topLine[0], tTop, q, onTop) ? topLine[0].distanceTo(onTop) : 0.0;
        dBot = ProjectAlong(bottomLine[0], tBot, q, onBot) ? bottomLine[0].distanceTo(onBot) : 0.0;
        return true;
    };
    int result = 0;
    double dTop = 0, dBot = 0;
    if (reach(Placed(top, 2, profile), Placed(bottom, 2, profile), startCuts, dTop, dBot)) {
        w[1] -= uTop * dTop;
        w[0] -= uBot * dBot;
        if (w[1].y <= w[0].y) return 4;
        result = 1;
    }
    AcGePoint3dArray endTop = Placed(farTop, 2, profile), endBottom = Placed(farBottom, 2, profile);
    for (int i = 0; i < 2; ++i) {
        endTop[i] += v;
        endBottom[i] += v;
    }
    if (reach(endTop, endBottom, endCuts, dTop, dBot)) {
        w[2] += uTop * dTop;
        w[3] += uBot * dBot;
        if (w[2].y <= w[3].y) return 4;
        result = result == 1 ? 3 : 2;
    }
    for (unsigned i = 0; i < 4; ++i) SetVertex(web, i, w[i]);
    return result;
}

bool PvTaperedBarBody::BuildSolid(int mode, AcDb3dSolid*& out) const {
    delete out;
    out = nullptr;
    const PvProfiledBar* bar = Bar();
    const PvSteelSec* sec = bar != nullptr ? bar->GetSteelSec() : nullptr;
    const ObjProfilePos* pos = Placement();
    TaperSizes size;
    if (sec == nullptr || pos == nullptr || !size.Read(sec)) return false;
    const int kind = PvSteelSecMgr::GetSecTypeKind(bar->GetSectionID());
    const PvPolylineArray* flanges = nullptr;
    if (!PvSteelSecMgr::GetClosedArea(bar->GetSectionID(), flanges, false) || flanges == nullptr ||
        flanges->size() < 2) {
        return false;
    }
    AcDbPolyline web;
    if (!WebOutline(sec, kind, web, 0) || web.numVerts() != 4) return false;
    AcGePoint2d unmoved[4];
    for (unsigned i = 0; i < 4; ++i) unmoved[i] = Vertex(web, i);
    std::vector<AcGePlane> startCuts, endCuts;
    int fitted = 0;
    if (SplitEndCuts(startCuts, endCuts)) fitted = FitWebToCuts(sec, kind, startCuts, endCuts, web);
    if (fitted == 4) {
        // A web turned over is no solid: nothing is built or cached.
        acutPrintf("%s", "can't extrude solid\n");
        return false;
    }
    AcGePoint2d w[4];
    for (unsigned i = 0; i < 4; ++i) w[i] = Vertex(web, i);
    AcGeMatrix3d place;
    if (!WebOrigin(sec, size, place)) return false;
    std::unique_ptr<AcDbPolyline> webPlaced(AcDbPolyline::cast(web.clone()));
    if (!webPlaced) return false;
    webPlaced->transformBy(place);
    std::unique_ptr<AcDbRegion> webRegion(PVToolKit::FormRegionFromPoly(webPlaced.get(), &mode));
    if (!webRegion) {
        acutPrintf("生成变截面腹板面域出错\n");
        return false;
    }
    std::unique_ptr<AcDb3dSolid> solid(SolidFactory::NewSolid(mode));
    if (!solid || solid->extrude(webRegion.get(), -size.tw) != Acad::eOk) return false;

    // Each flange begins at its web edge's start corner and follows the edge.
    const struct {
        const AcDbPolyline* outline;
        AcGePoint2d from, to, unmovedFrom;
    } parts[2] = {{(*flanges)[0], w[0], w[3], unmoved[0]}, {(*flanges)[1], w[1], w[2], unmoved[1]}};
    for (const auto& part : parts) {
        std::unique_ptr<AcDbRegion> region(PVToolKit::FormRegionFromPoly(part.outline, &mode));
        if (!region) continue;
        const AcGeVector2d moved = part.from - part.unmovedFrom;
        region->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, moved.y, moved.x)));
        AcDbCurve* path = new AcDbLine(AcGePoint3d(part.from.x, part.from.y, 0).transformBy(place),
                                       AcGePoint3d(part.to.x, part.to.y, 0).transformBy(place));
        AcDb3dSolid* flange = SolidFactory::NewSolid(mode);
        const bool made = flange != nullptr && CSolidGlobal::ExtrudeAlongCurve(region.get(), path, flange) == Acad::eOk;
        CSolidGlobal::ReleaseExtrudePath(path);
        AcDb3dSolid* whole = solid.release();
        if (made) {
            SolidUnite(whole, flange);
        } else {
            delete flange;
        }
        solid.reset(whole);
    }
    PvSteelSecMgr::DeletePLineArray(flanges);
    out = solid.release();
    pos->AdjustEntities(out, true);
    ToWorld(out);
    ApplyCuts(out, mode);
    return true;
}
