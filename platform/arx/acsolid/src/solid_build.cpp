// Making solids: primitives centred at the origin, extrusion of a region along its
// normal, and sweeps of a region along a line, an arc or a polyline.

#include "acsolid/solid3d.h"

#include <cmath>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <gp_Circ.hxx>
#include <BRep_Builder.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "pending_sums.h"
#include "polygon_prism.h"
#include "shape.h"

using namespace acsolid_detail;

// The members below share one pattern: arguments are checked first, the shape is built in a local
// Shape inside guarded, and adopt stores it only when the status is eOk. A failed call therefore
// leaves the solid with the body it had.
ACRX_HOST_DEFINE_MEMBERS(AcDb3dSolid, AcDbEntity, "3DSOLID")

namespace {

// A region at most this close to the sweep direction's plane is taken as parallel to it.
constexpr double kParallelSine = 1e-9;
// A region within this distance of an arc's axis would sweep through itself.
constexpr double kAxisClearance = 1e-7;

// Primitives, prisms and revolutions come out of the kernel facing outwards; a
// pipe's solid is turned outwards here (orient).
Acad::ErrorStatus asSolid(const TopoDS_Shape& made, TopoDS_Shape& result, bool orient = false) {
    // When the kernel's result does not pass as solids alone, result is not assigned, so the
    // caller's shape stays as it was.
    if (!holdsOnly(made, TopAbs_SOLID)) return kModelingFailure;
    result = orient ? orientedSolids(made) : made;
    return Acad::eOk;
}

// Whether the faces keep clear of the axis, so that turning them about it cannot
// make them cross themselves.
bool clearOfAxis(const TopoDS_Shape& faces, const gp_Ax1& axis, double reach) {
    // The distance is measured to an edge, which has to be finite, so the axis is cut to reach on
    // both sides of its location: a reach of 10 gives an edge 20 long.
    const gp_Pnt from = axis.Location().Translated(gp_Vec(axis.Direction()) * -reach);
    const gp_Pnt to = axis.Location().Translated(gp_Vec(axis.Direction()) * reach);
    BRepExtrema_DistShapeShape distance(faces, BRepBuilderAPI_MakeEdge(from, to).Edge());
    // A distance that cannot be computed counts as not clear, so the sweep is refused rather than
    // tried.
    return distance.IsDone() && distance.Value() > kAxisClearance;
}

// Only the line's direction and length count: the prism starts where the region lies, wherever the
// line is drawn.
Acad::ErrorStatus sweepAlongLine(const AcDbRegion& region, const AcDbLine& line, TopoDS_Shape& result) {
    const AcGeVector3d direction = line.endPoint() - line.startPoint();
    AcGeVector3d normal;
    region.getNormal(normal);
    // The zero-length test comes first because such a vector has no direction to normalise. The
    // product of the unit vectors is the sine of the angle between the line and the region's
    // plane: a line lying in that plane gives 0 and would sweep no volume.
    if (direction.isZeroLength() || std::abs(direction.normal().dotProduct(normal)) < kParallelSine)
        return Acad::eInvalidInput;
    // A prism made by polygonPrism is taken as it stands; only when that returns false does the
    // kernel build one, which asSolid then checks.
    if (polygonPrism(region.shape().value, toVec(direction), result)) return Acad::eOk;
    BRepPrimAPI_MakePrism prism(region.shape().value, toVec(direction));
    return prism.IsDone() ? asSolid(prism.Shape(), result) : kModelingFailure;
}

// The region stays where it is and the arc is moved to it, so that the arc's start falls on the
// region's centroid. With the centroid at (5,0,0), an arc about the origin that starts at (1,0,0)
// is shifted by (4,0,0): its centre becomes (4,0,0) and its radius stays 1.
Acad::ErrorStatus sweepAlongArc(const AcDbRegion& region, const AcDbArc& arc, TopoDS_Shape& result) {
    const TopoDS_Shape& faces = region.shape().value;
    AcGePoint3d start;
    arc.getStartPoint(start);
    const AcGeVector3d shift = areaCentroid(faces) - start;
    const AcGePoint3d center = arc.center() + shift;
    AcGeVector3d normal;
    region.getNormal(normal);
    // The arc's normal crossed with the radius at the start gives the direction of travel there:
    // normal Z and a start on +X give +Y. A region whose plane contains that direction is refused,
    // as for a line.
    const AcGeVector3d tangent = arc.normal().crossProduct(start - arc.center()).normal();
    if (std::abs(tangent.dotProduct(normal)) < kParallelSine) return Acad::eInvalidInput;
    const gp_Ax1 axis(toPnt(center), toDir(arc.normal()));
    if (!clearOfAxis(faces, axis, reachFrom(faces, center))) return Acad::eInvalidInput;
    BRepPrimAPI_MakeRevol revolution(faces, axis, arc.totalAngle());
    return revolution.IsDone() ? asSolid(revolution.Shape(), result) : kModelingFailure;
}

// One wire of a region swept along the spine as a closed solid.
Acad::ErrorStatus pipeOfWire(const TopoDS_Wire& spine, const TopoDS_Wire& profile, const gp_Dir& binormal,
                             TopoDS_Shape& solid) {
    BRepOffsetAPI_MakePipeShell pipe(spine);
    // The path is planar: the region keeps its angle to the path's plane.
    pipe.SetMode(binormal);
    // At a corner of the path the neighbouring pieces are extended until they meet, so a sharp
    // bend comes out mitred rather than rounded.
    pipe.SetTransitionMode(BRepBuilderAPI_RightCorner);
    pipe.Add(profile);
    pipe.Build();
    // MakeSolid needs a shell that Build has finished, and the order of this test sees to that.
    if (!pipe.IsDone() || !pipe.MakeSolid()) return kModelingFailure;
    solid = pipe.Shape();
    return Acad::eOk;
}

// The path is moved to start on the region's centroid, each arc in it is tested against the
// region, then every face is swept wire by wire and its holes are subtracted. The result is
// assigned only when the whole compound passes at the end.
Acad::ErrorStatus sweepAlongPolyline(const AcDbRegion& region, const AcDbPolyline& pline, TopoDS_Shape& result) {
    const TopoDS_Shape& faces = region.shape().value;
    std::vector<TopoDS_Edge> edges;
    bool closed = false;
    if (const Acad::ErrorStatus status = curveEdges(&pline, edges, closed); status != Acad::eOk) return status;
    if (edges.empty()) return Acad::eInvalidInput;
    AcGePoint3d start;
    pline.getStartPoint(start);
    const AcGeVector3d shift = areaCentroid(faces) - start;
    gp_Trsf move;
    move.SetTranslation(toVec(shift));
    BRepBuilderAPI_MakeWire path;
    for (const TopoDS_Edge& edge : edges) path.Add(TopoDS::Edge(edge.Moved(TopLoc_Location(move))));
    if (!path.IsDone()) return Acad::eInvalidInput;
    const TopoDS_Wire spine = path.Wire();
    // The region keeps its place in the frame (tangent, binormal x tangent, binormal)
    // along the path: it reaches an arc's axis when, at the path's start, it reaches
    // the line that lies as the axis lies to that arc.
    const gp_Dir binormal = toDir(pline.normal());
    bool first = true;
    gp_Vec startSide;
    for (BRepTools_WireExplorer it(spine); it.More(); it.Next()) {
        BRepAdaptor_Curve piece(it.Current());
        const bool reversed = it.Current().Orientation() == TopAbs_REVERSED;
        gp_Pnt point;
        gp_Vec tangent;
        // A reversed edge is walked from its last parameter to its first and its derivative points
        // against the walk, so both the point and the tangent are adjusted.
        piece.D1(reversed ? piece.LastParameter() : piece.FirstParameter(), point, tangent);
        if (reversed) tangent.Reverse();
        const gp_Vec side = gp_Vec(binormal).Crossed(tangent).Normalized();
        if (first) startSide = side;
        first = false;
        if (piece.GetType() != GeomAbs_Circle) continue;
        const gp_Circ circle = piece.Circle();
        // The region is tested in its starting position instead of being carried to each arc. For
        // an arc of radius 5 whose centre lies towards side, the axis is put 5 along startSide
        // from the path's start; a centre on the other hand puts it 5 the opposite way.
        const double toCentre = gp_Vec(point, circle.Location()).Dot(side) > 0.0 ? 1.0 : -1.0;
        const gp_Pnt axisPoint = toPnt(start + shift).Translated(startSide * (toCentre * circle.Radius()));
        if (!clearOfAxis(faces, gp_Ax1(axisPoint, binormal), reachFrom(faces, toPoint(axisPoint))))
            return Acad::eInvalidInput;
    }
    BRep_Builder builder;
    TopoDS_Compound swept;
    builder.MakeCompound(swept);
    for (TopExp_Explorer it(faces, TopAbs_FACE); it.More(); it.Next()) {
        const TopoDS_Face& face = TopoDS::Face(it.Current());
        const TopoDS_Wire outer = BRepTools::OuterWire(face);
        TopoDS_Shape body;
        if (const Acad::ErrorStatus status = pipeOfWire(spine, outer, binormal, body); status != Acad::eOk)
            return status;
        // The body is a running result: each hole is taken out of what the earlier holes left. A
        // face without holes keeps the pipe of its outer wire.
        for (TopExp_Explorer wires(face, TopAbs_WIRE); wires.More(); wires.Next()) {
            if (wires.Current().IsSame(outer)) continue;
            TopoDS_Shape hole;
            if (const Acad::ErrorStatus status = pipeOfWire(spine, TopoDS::Wire(wires.Current()), binormal, hole);
                status != Acad::eOk)
                return status;
            TopoDS_Shape holeSolid, bodySolid;
            // Both operands are turned outwards first, since a solid facing inwards stands for the
            // space around it and the subtraction would then keep the wrong part.
            if (asSolid(hole, holeSolid, true) != Acad::eOk || asSolid(body, bodySolid, true) != Acad::eOk)
                return kModelingFailure;
            if (const Acad::ErrorStatus status = combined(Boolean::kSubtract, bodySolid, holeSolid, body);
                status != Acad::eOk)
                return status;
        }
        builder.Add(swept, body);
    }
    // Pipes that were each built without an error can still add up to an invalid shape, so the
    // compound is checked as a whole before it is accepted.
    if (!BRepCheck_Analyzer(swept).IsValid()) return kModelingFailure;
    return asSolid(swept, result, true);
}

}  // namespace

// The holder is made here, so the other members use it without a null test; an empty solid is a
// holder whose shape is null.
AcDb3dSolid::AcDb3dSolid() : shape_(std::make_unique<Shape>()) {}

// A sum left for a running read was registered with this object's own fields, so it is dropped
// before they are destroyed.
AcDb3dSolid::~AcDb3dSolid() { dropPendingSum(sumPending_); }

// Write access is asserted only once there is a shape to store; a failed status passes straight
// through and changes nothing.
Acad::ErrorStatus AcDb3dSolid::adopt(Acad::ErrorStatus status, const Shape& made) {
    if (status != Acad::eOk) return status;
    assertWriteEnabled();
    setBody(made.value);
    return Acad::eOk;
}

// Asking this may read the filed bytes through body(), and bytes that cannot be read make the
// solid count as null.
bool AcDb3dSolid::isNull() const {
    assertReadEnabled();
    return body().IsNull();
}

Acad::ErrorStatus AcDb3dSolid::createBox(double xLen, double yLen, double zLen) {
    // The negated comparison also refuses NaN, which a plain test for zero or less would let
    // through; infinities need their own test.
    if (!(xLen > 0.0 && yLen > 0.0 && zLen > 0.0) || !std::isfinite(xLen) || !std::isfinite(yLen) ||
        !std::isfinite(zLen))
        return Acad::eInvalidInput;
    Shape made;
    const Acad::ErrorStatus status = guarded([&] {
        // Half of each length puts the centre at the origin: lengths 2, 4 and 6 give the corner
        // (-1,-2,-3).
        const gp_Pnt corner(-xLen / 2, -yLen / 2, -zLen / 2);
        return asSolid(BRepPrimAPI_MakeBox(corner, xLen, yLen, zLen).Shape(), made.value);
    });
    return adopt(status, made);
}

// Only circular sections are made, so yRadius must equal xRadius exactly. A topXRadius of 0 is
// allowed and gives a pointed cone.
Acad::ErrorStatus AcDb3dSolid::createFrustum(double height, double xRadius, double yRadius, double topXRadius) {
    if (!(height > 0.0 && xRadius > 0.0 && topXRadius >= 0.0) || yRadius != xRadius || !std::isfinite(height) ||
        !std::isfinite(xRadius) || !std::isfinite(topXRadius))
        return Acad::eInvalidInput;
    Shape made;
    const Acad::ErrorStatus status = guarded([&] {
        const gp_Ax2 base(gp_Pnt(0, 0, -height / 2), gp::DZ());
        // Equal radii need the cylinder maker, because the kernel's cone maker does not accept
        // them.
        if (topXRadius == xRadius) return asSolid(BRepPrimAPI_MakeCylinder(base, xRadius, height).Shape(), made.value);
        return asSolid(BRepPrimAPI_MakeCone(base, xRadius, topXRadius, height).Shape(), made.value);
    });
    return adopt(status, made);
}

Acad::ErrorStatus AcDb3dSolid::createSphere(double radius) {
    if (!(radius > 0.0) || !std::isfinite(radius)) return Acad::eInvalidInput;
    Shape made;
    const Acad::ErrorStatus status =
        guarded([&] { return asSolid(BRepPrimAPI_MakeSphere(gp::Origin(), radius).Shape(), made.value); });
    return adopt(status, made);
}

// A negative height extrudes against the region's normal: normal Z with height -3 sweeps along
// (0,0,-3). A taper is answered with eNotApplicable, not ignored.
Acad::ErrorStatus AcDb3dSolid::extrude(const AcDbRegion* region, double height, double taperAngle) {
    if (region == nullptr || region->isNull() || height == 0.0 || !std::isfinite(height)) return Acad::eInvalidInput;
    if (taperAngle != 0.0) return Acad::eNotApplicable;
    AcGeVector3d normal;
    region->getNormal(normal);
    Shape made;
    const Acad::ErrorStatus status = guarded([&] {
        BRepPrimAPI_MakePrism prism(region->shape().value, toVec(normal * height));
        return prism.IsDone() ? asSolid(prism.Shape(), made.value) : kModelingFailure;
    });
    return adopt(status, made);
}

Acad::ErrorStatus AcDb3dSolid::extrudeAlongPath(const AcDbRegion* region, const AcDbCurve* path, double taperAngle) {
    if (region == nullptr || region->isNull() || path == nullptr) return Acad::eInvalidInput;
    if (taperAngle != 0.0) return Acad::eNotApplicable;
    Shape made;
    const Acad::ErrorStatus status = guarded([&] {
        // Each cast gives null for a curve of another class, so the first match picks the sweep
        // and a curve of no listed class ends in eIllegalEntityType.
        if (const auto* line = AcDbLine::cast(path)) return sweepAlongLine(*region, *line, made.value);
        if (const auto* arc = AcDbArc::cast(path)) return sweepAlongArc(*region, *arc, made.value);
        if (const auto* pline = AcDbPolyline::cast(path)) return sweepAlongPolyline(*region, *pline, made.value);
        return Acad::eIllegalEntityType;
    });
    return adopt(status, made);
}
