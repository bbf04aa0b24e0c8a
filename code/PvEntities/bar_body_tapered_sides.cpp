// The faces of a tapered bar: side planes that follow the flanges' slope, side strips
// and web face plates swept along the web, profile lines and the coating skin.
#include <memory>
#include <vector>

#include "PvEntities/BarBody.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvToolbox/PVToolKit.h"
#include "PvToolbox/SolidTools.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acrx/acut.h"
#include "acsolid/solid3d.h"
#include "solid_pieces.h"
#include "strip_union_cache.h"
#include "tapered_sizes.h"
#include "united_pieces_cache.h"

using pventities::kFaceThickness;
using pventities::TaperSizes;
using pventities::Vertex;

namespace {

// The section's tapered kind (PvSteelSecMgr::kTaperMinus or kTaperTilde; another kind for other sections).
int KindOf(const PvSteelSec* sec) { return static_cast<int>(PvSteelSecMgr::GetSecTypeKind(sec->SectionID())); }

// What a coating skin's union is made from, as numbers: the solid mode, the web (its
// corners as fitted and before, and its placement), then each piece in order, told by
// its kind.
constexpr double kPlateInKey = 1, kUnitedStripsInKey = 2, kStripsInKey = 3;

pventities::PiecesKey KeyOfWeb(const AcGePoint2d (&corner)[4], const AcGePoint2d (&unmoved)[4],
                               const AcGeMatrix3d& place, SolidFactory::Mode mode) {
    pventities::PiecesKey key{static_cast<double>(mode)};
    for (unsigned i = 0; i < 4; ++i) key.insert(key.end(), {corner[i].x, corner[i].y, unmoved[i].x, unmoved[i].y});
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned column = 0; column < 4; ++column) key.push_back(place(row, column));
    return key;
}

}  // namespace

PvTaperedBarBody::SidePart PvTaperedBarBody::PartOfSide(int side) {
    if (side == 3 || side == 9) return SidePart::kWeb;
    if (side >= 4 && side <= 8) return SidePart::kTopFlange;
    if (side == 1 || side == 2 || (side >= 10 && side <= 12)) return SidePart::kBottomFlange;
    return SidePart::kNone;
}

bool PvTaperedBarBody::SidePlaneInSection(const PvSteelSec* sec, int side, AcGePlane& plane) const {
    const ObjProfilePos* pos = Placement();
    const AcDbPolyline* outline = nullptr;
    double h1 = 0, h2 = 0;
    if (sec == nullptr || pos == nullptr || pos->GetCurve() == nullptr || !sec->GetSingleArea(outline) ||
        outline == nullptr || outline->numVerts() == 0 || !sec->GetParamValue("H2", h2) ||
        !sec->GetParamValue("H1", h1)) {
        return false;
    }
    const int n = static_cast<int>(outline->numVerts());
    const int edgeIndex = ((side - 1) % n + n) % n;
    AcDbCurve* edge = nullptr;
    if (!sec->GetSecEdge(edgeIndex, edge) || edge == nullptr) return false;
    AcGePoint3d p, q;
    edge->getStartPoint(p);
    edge->getEndPoint(q);
    delete edge;
    // The flanges' horizontal faces rise or fall with the web's edges along the bar.
    const int kind = KindOf(sec);
    const bool bottomFace = edgeIndex == 1 || edgeIndex == 9 || edgeIndex == 11;
    const bool topFace = edgeIndex == 3 || edgeIndex == 5 || edgeIndex == 7;
    double yEnd = p.y;
    if (kind == PvSteelSecMgr::kTaperMinus && bottomFace) yEnd = p.y + h1 - h2;
    if (kind == PvSteelSecMgr::kTaperTilde && bottomFace) yEnd = p.y + (h1 - h2) / 2;
    if (kind == PvSteelSecMgr::kTaperTilde && topFace) yEnd = p.y + (h2 - h1) / 2;
    AcGePoint3d start, end;
    pos->GetCurve()->getStartPoint(start);
    pos->GetCurve()->getEndPoint(end);
    const AcGePoint3d along(p.x, yEnd, start.distanceTo(end)), origin(p.x, p.y, 0), across(q.x, q.y, 0);
    if (origin.distanceTo(across) < 1e-9) return false;
    plane.set(along, origin, across);
    return true;
}

bool PvTaperedBarBody::GetSolidOfSecSide(const PvSteelSec* sec, int side, AcDb3dSolid*& solid,
                                         const SolidFactory::Mode* mode) const {
    const SolidFactory::Mode used = mode != nullptr ? *mode : GetSolidMode();
    const SidePart part = PartOfSide(side);
    double tw = 0;
    if (sec == nullptr || part == SidePart::kNone || !sec->GetParamValue("Tw", tw)) return false;
    std::unique_ptr<AcDbRegion> strip;
    if (part != SidePart::kWeb) {
        AcDbRegion* region = nullptr;
        if (!SideRegionInSection(sec, side, region, used)) return false;
        strip.reset(region);
    }
    Web web;
    if (!FittedWeb(sec, KindOf(sec), 0, web)) return false;
    AcDb3dSolid* piece = part == SidePart::kWeb
                             ? WebFacePlate(web, side == 3 ? -tw / 2 : tw / 2, used)
                             : SweepAlongWebEdge(strip.get(), web, part == SidePart::kTopFlange, used);
    if (piece == nullptr) return false;
    Finish(piece, used);
    solid = piece;
    return true;
}

bool PvTaperedBarBody::GetProfiledLine(int vertex, AcDbLine& line) const {
    const bool bottom = (vertex >= 0 && vertex <= 2) || (vertex >= 9 && vertex <= 11);
    const bool top = (vertex >= 3 && vertex <= 8) || vertex == -1;
    int kind = PvSteelSecMgr::kNoSection;
    const PvSteelSec* sec = TaperedSection(kind);
    const ObjProfilePos* pos = Placement();
    const AcDbPolyline* outline = FirstOutline();
    AcDbPolyline web;
    if ((!bottom && !top) || sec == nullptr || pos == nullptr || outline == nullptr ||
        vertex >= static_cast<int>(outline->numVerts()) || !WebOutline(sec, kind, web, 0) || web.numVerts() != 4) {
        return false;
    }
    // The web edge of the vertex's flange, brought down to start at the outline origin.
    const double height = Vertex(web, 0).distanceTo(Vertex(web, 1));
    const AcGeVector2d down(0, top ? -height : 0);
    const AcGePoint2d from = Vertex(web, top ? 1 : 0) + down, to = Vertex(web, top ? 2 : 3) + down;
    AcGePoint3d at;
    if (vertex >= 0) outline->getPointAt(static_cast<unsigned>(vertex), at);
    const AcGeVector3d offset(at.x, at.y, 0);
    AcGeMatrix3d profile;
    pos->GetProfileMatrix(profile);
    line.setStartPoint((AcGePoint3d(0, from.y, from.x) + offset).transformBy(profile));
    line.setEndPoint((AcGePoint3d(0, to.y, to.x) + offset).transformBy(profile));
    return true;
}

pventities::SolidJob PvTaperedBarBody::PrepareOffsetSkin(double offset, SolidFactory::Mode mode) const {
    int kind = PvSteelSecMgr::kNoSection;
    const PvSteelSec* sec = TaperedSection(kind);
    const AcDbPolyline* outline = nullptr;
    double tw = 0;
    AcDbPolyline coated;
    if (sec == nullptr || !sec->GetParamValue("Tw", tw) || !WebOutline(sec, kind, coated, offset) ||
        !sec->GetSingleArea(outline) || outline == nullptr) {
        return {};
    }
    std::unique_ptr<AcDbPolyline> grown(GrownOutline(outline, offset, "变截面外扩涂层厚度出错\n"));
    if (!grown) return {};
    // The pieces in the order they are united: a web face plate (its middle), or a strip
    // moved to its web edge, swept where the job runs.
    struct Piece {
        bool plate = false;
        double middle = 0;
        std::shared_ptr<const AcDbRegion> strip;
        bool top = false;
    };
    struct Skin {
        Web web;
        std::vector<Piece> pieces;
    };
    auto skin = std::make_shared<Skin>();
    if (!FittedWeb(sec, kind, offset, skin->web)) return {};
    const Web& web = skin->web;
    // Bars whose pieces are the same share their union (it is made before the bar is
    // placed and cut): the key holds every number the pieces are made from.
    pventities::PiecesKey key = KeyOfWeb(web.corner, web.unmoved, web.place, mode);
    bool keyed = true;
    auto addStrip = [&](const AcDbRegion* strip, bool top) {
        skin->pieces.push_back({false, 0, MovedToWebEdge(strip, web, top), top});
    };
    auto addEdges = [&key](double kindOfPiece, bool top, const std::vector<pventities::StripEdge>& edges) {
        key.insert(key.end(), {kindOfPiece, top ? 1.0 : 0.0, static_cast<double>(edges.size())});
        for (const pventities::StripEdge& edge : edges)
            for (const AcGePoint3d& p : {edge.start, edge.end}) key.insert(key.end(), {p.x, p.y, p.z});
    };
    // The strips of a flange all follow its web edge: united in the section's plane they
    // are swept once (a sweep along a line distributes over a union), which leaves few
    // pieces for the union of the skin.
    std::vector<pventities::StripEdge> flangeEdges[2];  // bottom, top
    for (int side = 1; side <= static_cast<int>(grown->numVerts()); ++side) {
        const SidePart part = PartOfSide(side);
        if (part == SidePart::kWeb) {
            const double middle = side == 3 ? -tw / 2 - offset : tw / 2 + offset;
            skin->pieces.push_back({true, middle, nullptr, false});
            key.insert(key.end(), {kPlateInKey, middle});
            continue;
        }
        if (part == SidePart::kNone) continue;
        const bool top = part == SidePart::kTopFlange;
        AcDbCurve* edge = nullptr;
        if (!sec->GetSecEdge(side - 1, edge, grown.get()) || edge == nullptr) continue;
        std::unique_ptr<AcDbCurve> owned(edge);
        if (const AcDbLine* line = AcDbLine::cast(edge)) {
            flangeEdges[top ? 1 : 0].push_back({line->startPoint(), line->endPoint()});
            continue;
        }
        std::unique_ptr<AcDbRegion> strip(
            PVToolKit::GetRegionByCurveOffset(edge, kFaceThickness, AcGeVector3d::kZAxis, &mode));
        addStrip(strip.get(), top);
        keyed = false;  // a curved side is not told by its ends: its union is not kept
    }
    for (const bool top : {false, true}) {
        const std::vector<pventities::StripEdge>& edges = flangeEdges[top ? 1 : 0];
        if (edges.empty()) continue;
        if (const std::shared_ptr<const AcDbRegion> united = pventities::UnitedStrips(edges, kFaceThickness, mode)) {
            addStrip(united.get(), top);
            addEdges(kUnitedStripsInKey, top, edges);
            continue;
        }
        addEdges(kStripsInKey, top, edges);
        // No union in the plane: the strips are swept one by one.
        for (const pventities::StripEdge& edge : edges) {
            const AcDbLine line(edge.start, edge.end);
            std::unique_ptr<AcDbRegion> strip(
                PVToolKit::GetRegionByCurveOffset(&line, kFaceThickness, AcGeVector3d::kZAxis, &mode));
            addStrip(strip.get(), top);
        }
    }
    if (!keyed) key.clear();
    return [skin, mode, key = std::move(key), finish = PrepareFinish(mode)](int& status) {
        AcDb3dSolid* result = pventities::KeptUnion(key, status, [&skin, mode](int& failed) {
            AcArray<AcDb3dSolid*> pieces;
            for (const Piece& piece : skin->pieces)
                pieces.append(piece.plate ? WebFacePlate(skin->web, piece.middle, mode)
                                          : SweptAlongWebEdge(piece.strip.get(), skin->web, piece.top, mode));
            AcDb3dSolid* united = nullptr;
            pventities::UniteAllInto(united, pieces, &failed);
            return united;
        });
        finish(result);
        return result;
    };
}
