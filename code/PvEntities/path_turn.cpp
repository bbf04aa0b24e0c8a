#include "path_turn.h"

#include "acdbgeom/polyline.h"

namespace pventities {

namespace {

// The part of `direction` square to the unit `tangent`, as a unit vector; none when
// `direction` runs along the tangent, either way.
std::optional<AcGeVector3d> SideOf(const AcGeVector3d& direction, const AcGeVector3d& tangent) {
    const AcGeVector3d side = direction.orthoProject(tangent);
    if (side.length() <= 1e-9 * direction.length()) return std::nullopt;
    return side.normal();
}

// The first bend of a polyline that leaves along `tangent`: at the first vertex whose
// segment leaves it another way (its chord, or an arc's tangent at its start), or on the
// first arc that leaves along it (towards the arc's centre, where its second derivative
// points).
std::optional<AcGeVector3d> FirstBendOf(const AcDbPolyline& polyline, const AcGeVector3d& tangent) {
    const unsigned segments = polyline.isClosed() ? polyline.numVerts() : polyline.numVerts() - 1;
    for (unsigned i = 0; polyline.numVerts() > 1 && i < segments; ++i) {
        const AcDbPolyline::SegType type = polyline.segType(i);
        AcGeVector3d leaves, bends;
        if ((type != AcDbPolyline::kLine && type != AcDbPolyline::kArc) ||
            polyline.getFirstDeriv(i, leaves) != Acad::eOk)
            continue;
        if (const std::optional<AcGeVector3d> side = SideOf(leaves, tangent)) return side;
        if (type == AcDbPolyline::kArc && polyline.getSecondDeriv(i, bends) == Acad::eOk) return SideOf(bends, tangent);
    }
    return std::nullopt;
}

}  // namespace

std::optional<AcGeVector3d> FirstTurnOf(const AcDbCurve& path, const AcGeVector3d& tangent) {
    if (tangent.isZeroLength()) return std::nullopt;
    if (const auto* polyline = AcDbPolyline::cast(&path)) return FirstBendOf(*polyline, tangent.normal());
    return std::nullopt;
}

}  // namespace pventities
