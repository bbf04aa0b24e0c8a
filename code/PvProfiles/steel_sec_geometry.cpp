// What a size derives from its parameters and its type's outline: weight and
// surface per metre, cross-section area, outline edges and the bounding rectangle.
#include <cmath>

#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acge/circ_arc2d.h"

namespace {

// kg per metre for each mm² of cross-section (steel of 7.85 t/m³).
constexpr double kWeightPerSquareMillimetre = 0.00785;

// The outline of a size, or null. An answer without a list counts as no outline.
const PvPolylineArray* Outline(const PvSectionID& id, bool whole) {
    const PvPolylineArray* outlines = nullptr;
    if (!PvSteelSecMgr::GetClosedArea(id, outlines, whole)) return nullptr;
    return outlines;
}

bool IsTubeKind(secTypeAttdId kind) {
    return kind == kSecSquareTube || kind == kSecRectTube || kind == kSecWeldedThinTube || kind == kSecSeamlessTube;
}

double EnclosedArea(const AcDbPolyline* polyline) {
    double area = 0.0;
    // A missing or unmeasurable polyline adds zero instead of failing the whole sum.
    if (polyline == nullptr || polyline->getArea(area) != Acad::eOk) return 0.0;
    return area;
}

// Index of edge n among count edges, counting back from the end for negative n.
unsigned int EdgeIndex(int n, unsigned int count) {
    // The count must not be zero, which GetSecEdge checks beforehand. With 6 edges, -1 gives 5 and
    // 7 gives 1.
    const int size = static_cast<int>(count);
    return static_cast<unsigned int>(((n % size) + size) % size);
}

AcGePoint3d Vertex3d(const AcDbPolyline& polyline, unsigned int index) {
    AcGePoint2d point;
    polyline.getPointAt(index, point);
    return AcGePoint3d(point.x, point.y, 0.0);
}

AcDbCurve* NewEdgeCurve(const AcDbPolyline& polyline, unsigned int index) {
    if (polyline.segType(index) == AcDbPolyline::kArc) {
        AcGeCircArc2d arc;
        if (polyline.getArcSegAt(index, arc) != Acad::eOk) return nullptr;
        const AcGePoint3d centre(arc.center().x, arc.center().y, 0.0);
        // The reference vector points to the start of the arc, and endAng is used as the sweep
        // from there, which relies on the arc's own start angle being zero.
        const double start = arc.refVec().angle();
        const double sweep = arc.endAng();
        // AcDbArc runs counter-clockwise from its start angle to its end angle, so a clockwise
        // segment swaps its ends: 180° clockwise from 90° becomes the arc from -90° to 90°.
        if (arc.isClockWise()) return new AcDbArc(centre, arc.radius(), start - sweep, start);
        return new AcDbArc(centre, arc.radius(), start, start + sweep);
    }
    // The last edge wraps round to the first vertex, closing the outline.
    const unsigned int next = (index + 1) % polyline.numVerts();
    return new AcDbLine(Vertex3d(polyline, index), Vertex3d(polyline, next));
}

}  // namespace

bool PvSteelSec::GetWeightPerMeter(double& weight) const {
    // A stored "g" takes precedence over the calculated weight.
    if (GetParamValue("g", weight)) return true;
    double area = 0.0;
    const bool ok = GetSectArea(area);
    // When no area is found it is zero, so the weight is set to zero along with the false answer.
    // An area of 1000 mm² gives 7.85 kg per metre.
    weight = area * kWeightPerSquareMillimetre;
    return ok;
}

bool PvSteelSec::GetAreaPerMeter(double& area) const {
    if (GetParamValue("s", area)) return true;
    area = 0.0;
    // The complete form is needed, since separate plates would also count the faces where they
    // touch.
    const PvPolylineArray* outlines = Outline(id_, true);
    if (outlines == nullptr || outlines->empty() || outlines->front() == nullptr) return false;
    // Only the first outline is measured, so the inside of a tube does not count as surface.
    const AcDbPolyline* outer = outlines->front();
    double startParam = 0.0;
    double endParam = 0.0;
    double startDist = 0.0;
    double endDist = 0.0;
    if (outer->getStartParam(startParam) != Acad::eOk || outer->getEndParam(endParam) != Acad::eOk ||
        outer->getDistAtParam(startParam, startDist) != Acad::eOk ||
        outer->getDistAtParam(endParam, endDist) != Acad::eOk) {
        return false;
    }
    // The perimeter in mm times 0.001 is the surface in m² of one metre of bar: 600 mm gives 0.6.
    area = std::fabs(endDist - startDist) * 0.001;
    return true;
}

bool PvSteelSec::GetSectArea(double& area) const {
    area = 0.0;
    if (GetParamValue("a", area)) return true;
    secTypeAttdId kind = kSecKindError;
    if (!GetBelongTypeAttID(kind)) return false;
    // A tube's split form still holds both loops, and summing them would add the hole. A square
    // tube with B = 100 and T = 5 needs 10000 - 8100 = 1900 mm².
    if (IsTubeKind(kind)) {
        const PvPolylineArray* outlines = Outline(id_, true);
        if (outlines == nullptr || outlines->size() != 2) return false;
        area = EnclosedArea((*outlines)[0]) - EnclosedArea((*outlines)[1]);
        return true;
    }
    // Split parts do not overlap in the welded kinds, so their areas simply add up, and a welded
    // box needs no hole taken off.
    const PvPolylineArray* parts = Outline(id_, false);
    if (parts == nullptr) return false;
    for (const AcDbPolyline* part : *parts) area += EnclosedArea(part);
    return true;
}

bool PvSteelSec::GetSingleArea(const AcDbPolyline*& outline) const {
    const PvPolylineArray* outlines = Outline(id_, true);
    if (outlines == nullptr || outlines->empty() || outlines->front() == nullptr) return false;
    // No copy is made: the pointer comes straight from the outline list, so the caller must not
    // delete it.
    outline = outlines->front();
    return true;
}

bool PvSteelSec::GetSecEdge(int n, AcDbCurve*& edge) const {
    edge = nullptr;
    const AcDbPolyline* outline = nullptr;
    if (!GetSingleArea(outline)) return false;
    // The edge is only read from the outline; the overload takes a plain pointer.
    return GetSecEdge(n, edge, const_cast<AcDbPolyline*>(outline));
}

bool PvSteelSec::GetSecEdge(int n, AcDbCurve*& edge, AcDbPolyline* outline) const {
    if (outline == nullptr) return false;
    const unsigned int count = outline->numVerts();
    if (count == 0) return false;
    secTypeAttdId kind = kSecKindError;
    // Handled before the wrap-round, which on a 28-edge outline would turn 28 and 29 into edges 0
    // and 1.
    if (GetBelongTypeAttID(kind) && kind == kSecCruciform && (n == 28 || n == 29)) {
        // The two inner faces of the vertical plate of a cross section.
        const unsigned int from = (n == 28 ? 2u : 16u) % count;
        // Vertices 2 and 11 end the left face, 16 and 25 the right one. The remainder keeps the
        // index in range on an outline with fewer vertices.
        const unsigned int to = (n == 28 ? 11u : 25u) % count;
        edge = new AcDbLine(Vertex3d(*outline, from), Vertex3d(*outline, to));
        return true;
    }
    // Negative edge numbers count back from the last edge in both forms.
    AcDbCurve* curve = NewEdgeCurve(*outline, EdgeIndex(n, count));
    if (curve == nullptr) return false;
    // The curve is a new object that passes to the caller.
    edge = curve;
    return true;
}

bool PvSteelSec::GetLargestArea(AcDbPolyline*& rectangle) const {
    PvSteelSecType* type = nullptr;
    if (!PvSteelSecMgr::FindSecType(id_.TypeID(), type)) return false;
    double height = 0.0;
    double width = 0.0;
    // Without an extent the rectangle shrinks to a single point, and the method still returns
    // true.
    if (!type->GetSecExtent(*this, height, width)) height = width = 0.0;
    AcGePoint2d centre(0.0, 0.0);
    if (!type->GetSecTypeCenterPt(id_.GetSecSizeID(), centre)) centre = AcGePoint2d(0.0, 0.0);
    const double cx = centre.x;
    const double cy = centre.y;
    rectangle = new AcDbPolyline(4);
    // The centre counts from the lower left corner, so subtracting it puts the centre on the
    // origin: 100 wide and 10 high with centre (50, 5) spans -50 to 50 and -5 to 5.
    rectangle->addVertexAt(0, AcGePoint2d(-cx, -cy));
    rectangle->addVertexAt(1, AcGePoint2d(-cx, height - cy));
    rectangle->addVertexAt(2, AcGePoint2d(width - cx, height - cy));
    rectangle->addVertexAt(3, AcGePoint2d(width - cx, -cy));
    return true;
}

bool PvSteelSec::ReleasePline(AcDbPolyline*& polyline) {
    // Null is allowed, as deleting it does nothing. Resetting the pointer keeps a second call
    // harmless.
    delete polyline;
    polyline = nullptr;
    return true;
}
