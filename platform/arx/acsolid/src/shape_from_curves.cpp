// Between host curves and the kernel's edges: loops of lines and arcs made into
// planar faces, and face boundaries given back as lines, arcs and circles.

#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>

#include "acge/circ_arc3d.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/circle.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "shape.h"

namespace acsolid_detail {

namespace {

// Points closer than this are one point when loops are joined.
constexpr double kJoinTolerance = 1e-6;

// True does not promise an edge: ends closer than the tolerance leave the vector as it was, so a
// caller may succeed with nothing appended.
bool addLine(const AcGePoint3d& start, const AcGePoint3d& end, std::vector<TopoDS_Edge>& edges) {
    if (start.distanceTo(end) < kJoinTolerance) return true;  // a zero-length piece adds nothing to the loop
    BRepBuilderAPI_MakeEdge edge(toPnt(start), toPnt(end));
    if (!edge.IsDone()) return false;
    edges.push_back(edge.Edge());
    return true;
}

// The middle point picks which of the two arcs between the ends is meant, and the edge runs start,
// middle, end. Three points on one straight line define no circle and give false.
bool addArc(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end,
            std::vector<TopoDS_Edge>& edges) {
    GC_MakeArcOfCircle arc(toPnt(start), toPnt(middle), toPnt(end));
    if (!arc.IsDone()) return false;
    BRepBuilderAPI_MakeEdge edge(arc.Value());
    if (!edge.IsDone()) return false;
    edges.push_back(edge.Edge());
    return true;
}

// Appends the segments in vertex order. On failure the edges already appended stay in the vector,
// so the caller must discard it.
bool polylineEdges(const AcDbPolyline& pline, std::vector<TopoDS_Edge>& edges) {
    const unsigned int count = pline.numVerts();
    // A closed polyline of 4 vertices has 4 segments, an open one 3. The count is unsigned, so
    // without the zero test an empty open polyline would wrap to a huge segment number.
    const unsigned int segments = pline.isClosed() ? count : (count > 0 ? count - 1 : 0);
    for (unsigned int i = 0; i < segments; ++i) {
        AcGePoint3d start, end;
        const AcDbPolyline::SegType type = pline.segType(i);
        if (type == AcDbPolyline::kCoincident) continue;
        // The remainder brings the last segment of a closed polyline back to vertex 0: with 4
        // vertices, segment 3 ends at (3 + 1) % 4 = 0.
        if (pline.getPointAt(i, start) != Acad::eOk || pline.getPointAt((i + 1) % count, end) != Acad::eOk)
            return false;
        if (type == AcDbPolyline::kLine) {
            if (!addLine(start, end, edges)) return false;
        } else if (type == AcDbPolyline::kArc) {
            AcGeCircArc3d arc;
            // Only the middle point is taken from the arc, at the mean of its angles. The ends are
            // the vertices themselves, so neighbouring segments meet at identical coordinates.
            if (pline.getArcSegAt(i, arc) != Acad::eOk ||
                !addArc(start, arc.evalPoint((arc.startAng() + arc.endAng()) / 2), end, edges))
                return false;
        }
    }
    return true;
}

// Twice the area the wire encloses about the direction, signed: positive for a
// counter-clockwise run. Each edge is sampled, which keeps the sign of any loop
// that is not vanishingly thin.
double turningArea(const TopoDS_Wire& wire, const gp_Dir& direction) {
    constexpr int kSamples = 8;
    gp_XYZ sum(0, 0, 0);
    gp_XYZ first, previous;
    bool started = false;
    // The wire explorer follows the edges as they connect; the sum below is an area only if the
    // points come in that order.
    for (BRepTools_WireExplorer it(wire); it.More(); it.Next()) {
        BRepAdaptor_Curve curve(it.Current());
        // A reversed edge is walked from its last parameter to its first, so that the samples
        // follow the wire and not the underlying curve.
        const bool reversed = it.Current().Orientation() == TopAbs_REVERSED;
        const double from = reversed ? curve.LastParameter() : curve.FirstParameter();
        const double to = reversed ? curve.FirstParameter() : curve.LastParameter();
        for (int i = 0; i < kSamples; ++i) {
            // Samples stop at 7/8 of the edge because its end is the next edge's first sample. A
            // full circle gives 8 points 45 degrees apart, whose polygon is smaller than the
            // circle but turns the same way.
            const gp_XYZ point = curve.Value(from + (to - from) * i / kSamples).XYZ();
            if (started)
                sum += previous.Crossed(point);
            else
                first = point;
            previous = point;
            started = true;
        }
    }
    // The step from the last point back to the first closes the polygon, which makes the sum
    // independent of where the origin lies. For a unit square in the XY plane run
    // counter-clockwise the result about +Z is 2, and -2 when run the other way.
    sum += previous.Crossed(first);
    return sum.Dot(direction.XYZ());
}

// The normal of a face taking its orientation into account.
gp_Dir faceNormal(const TopoDS_Face& face) {
    // The cast yields a null handle for any surface but a plane, so only planar faces, such as
    // those planarFace makes, may be passed.
    const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
    gp_Dir normal = plane->Axis().Direction();
    if (face.Orientation() == TopAbs_REVERSED) normal.Reverse();
    return normal;
}

// The plane of a closed wire, as a face whose material lies inside the wire: the
// wire must run counter-clockwise about the plane's normal.
bool planarFace(const TopoDS_Wire& wire, TopoDS_Face& face) {
    // The last argument accepts planes only, so a wire whose edges do not lie in one plane within
    // the tolerance is not found and the face fails.
    BRepLib_FindSurface surface(wire, kJoinTolerance, true);
    if (!surface.Found()) return false;
    const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(surface.Surface());
    if (plane.IsNull()) return false;
    const bool turnsBack = turningArea(wire, plane->Axis().Direction()) < 0.0;
    // The final false tells the kernel not to work out by itself which side of the wire is the
    // inside. The wire's direction alone decides that, so a clockwise one has to be reversed
    // first.
    BRepBuilderAPI_MakeFace maker(plane->Pln(), turnsBack ? TopoDS::Wire(wire.Reversed()) : wire, false);
    if (!maker.IsDone()) return false;
    face = maker.Face();
    return true;
}

// A face's normal put on the side the loop's curves declare (the first curve whose
// normal is across the plane decides), the face turned to match.
PlanarFace orientedFace(TopoDS_Face face, const std::vector<const AcDbCurve*>& loopCurves) {
    const gp_Dir normal = faceNormal(face);
    AcGeVector3d wanted = toVector(normal.XYZ());
    for (const AcDbCurve* curve : loopCurves) {
        const AcGeVector3d declared = declaredNormal(curve);
        // The limit lets through normals within about 0.00005 radians of the plane's, on either
        // side. Others say nothing about the side and are skipped, as are zero vectors, which
        // cannot be normalised. If no curve qualifies, the face keeps its own normal.
        if (!declared.isZeroLength() && std::abs(declared.normal().dotProduct(wanted)) > 1.0 - 1e-9) {
            if (declared.dotProduct(wanted) < 0.0) wanted = -wanted;
            break;
        }
    }
    // For a face normal of +Z and a declared normal of -Z, wanted became -Z above, the product is
    // -1 and the face is reversed. The returned normal and the face's orientation therefore agree.
    if (wanted.dotProduct(toVector(normal.XYZ())) < 0.0) face.Reverse();
    return {face, wanted};
}

// The angle of a point of a circle about normal, in the normal's object coordinate system.
double angleAbout(const AcGeVector3d& normal, const AcGePoint3d& center, const AcGePoint3d& point) {
    // The centre is moved to the origin first, so the change of axes only has to rotate. The
    // resulting angle lies between -pi and pi.
    AcGePoint3d local = AcGePoint3d::kOrigin + (point - center);
    local.transformBy(AcGeMatrix3d::worldToPlane(normal));
    return std::atan2(local.y, local.x);
}

// Gives a new object that the caller owns, or null for an edge that is neither a line nor a
// circle.
AcDbCurve* curveOfEdge(const TopoDS_Edge& edge, const AcGeVector3d& normal) {
    BRepAdaptor_Curve curve(edge);
    const bool reversed = edge.Orientation() == TopAbs_REVERSED;
    AcGePoint3d start = toPoint(curve.Value(reversed ? curve.LastParameter() : curve.FirstParameter()));
    AcGePoint3d end = toPoint(curve.Value(reversed ? curve.FirstParameter() : curve.LastParameter()));
    if (curve.GetType() == GeomAbs_Line) return new AcDbLine(start, end);
    if (curve.GetType() != GeomAbs_Circle) return nullptr;
    const gp_Circ circle = curve.Circle();
    const AcGePoint3d center = toPoint(circle.Location());
    const AcGeVector3d axis = toVector(circle.Axis().Direction().XYZ());
    // The edge's curve runs counter-clockwise about its own axis. Seen about normal, the walk is
    // clockwise if either the axis points against normal or the edge is reversed, but not if both
    // hold; those are the two cases where the arc's ends are swapped below.
    const bool alongNormal = axis.dotProduct(normal) >= 0.0;
    if (BRep_Tool::IsClosed(edge) || start.isEqualTo(end))
        return new AcDbCircle(center, alongNormal ? normal : -normal, circle.Radius());
    // Arcs run counter-clockwise about the normal: swap the ends of one that does not.
    if (alongNormal == reversed) std::swap(start, end);
    return new AcDbArc(center, normal, circle.Radius(), angleAbout(normal, center, start),
                       angleAbout(normal, center, end));
}

}  // namespace

// Kinds not listed give the zero vector, which orientedFace passes over.
AcGeVector3d declaredNormal(const AcDbCurve* curve) {
    if (const auto* pline = AcDbPolyline::cast(curve)) return pline->normal();
    if (const auto* arc = AcDbArc::cast(curve)) return arc->normal();
    if (const auto* circle = AcDbCircle::cast(curve)) return circle->normal();
    if (const auto* line = AcDbLine::cast(curve)) return line->normal();
    return {0.0, 0.0, 0.0};
}

Acad::ErrorStatus curveEdges(const AcDbCurve* curve, std::vector<TopoDS_Edge>& edges, bool& closed) {
    if (curve == nullptr) return Acad::eNullEntityPointer;
    return guarded([&] {
        closed = false;
        bool built = false;
        if (const auto* line = AcDbLine::cast(curve)) {
            built = addLine(line->startPoint(), line->endPoint(), edges);
        } else if (const auto* arc = AcDbArc::cast(curve)) {
            AcGePoint3d start, middle, end;
            arc->getStartPoint(start);
            arc->getEndPoint(end);
            // Half the total angle is added to the start so that arcs across angle zero work: from
            // 350 to 10 degrees the middle is 350 + 20 / 2 = 360, whereas the mean of the ends,
            // 180, lies on the opposite side.
            arc->getPointAtParam(arc->startAngle() + arc->totalAngle() / 2, middle);
            built = addArc(start, middle, end, edges);
        } else if (const auto* circle = AcDbCircle::cast(curve)) {
            const gp_Circ shape(gp_Ax2(toPnt(circle->center()), toDir(circle->normal())), circle->radius());
            BRepBuilderAPI_MakeEdge edge(shape);
            built = edge.IsDone();
            if (built) edges.push_back(edge.Edge());
            closed = true;
        } else if (const auto* pline = AcDbPolyline::cast(curve)) {
            built = polylineEdges(*pline, edges);
            // This is the polyline's own flag. An open polyline whose ends happen to meet is
            // reported open, and facesFromCurves then closes it by joining.
            closed = pline->isClosed();
        } else {
            return Acad::eIllegalEntityType;
        }
        return built ? Acad::eOk : Acad::eDegenerateGeometry;
    });
}

// Faces are collected apart and appended only once every loop has succeeded, so on an error the
// caller's vector is unchanged.
Acad::ErrorStatus facesFromCurves(const AcArray<void*>& curves, std::vector<PlanarFace>& faces) {
    return guarded([&] {
        std::vector<PlanarFace> made;
        // Loops: each closed curve on its own, then the open pieces joined end to end.
        std::vector<std::pair<TopoDS_Wire, std::vector<const AcDbCurve*>>> loops;
        Handle(TopTools_HSequenceOfShape) loose = new TopTools_HSequenceOfShape;
        std::vector<const AcDbCurve*> looseCurves;
        for (int i = 0; i < curves.length(); ++i) {
            // Nothing can check the cast from void*, so entries must have been stored as
            // AcRxObject pointers. The class cast after it rejects objects that are not curves.
            const auto* curve = AcDbCurve::cast(static_cast<const AcRxObject*>(curves[i]));
            if (curve == nullptr) return Acad::eInvalidInput;
            std::vector<TopoDS_Edge> edges;
            bool closed = false;
            if (const Acad::ErrorStatus status = curveEdges(curve, edges, closed); status != Acad::eOk) return status;
            if (closed) {
                BRepBuilderAPI_MakeWire wire;
                for (const TopoDS_Edge& edge : edges) wire.Add(edge);
                // A wire without edges is not done either, so a closed polyline whose segments all
                // coincide is refused here.
                if (!wire.IsDone()) return Acad::eInvalidInput;
                loops.push_back({wire.Wire(), {curve}});
            } else {
                for (const TopoDS_Edge& edge : edges) loose->Append(edge);
                looseCurves.push_back(curve);
            }
        }
        if (!loose->IsEmpty()) {
            Handle(TopTools_HSequenceOfShape) wires;
            // Each edge was built with vertices of its own, so false asks for joining by distance
            // and not by shared vertices.
            ShapeAnalysis_FreeBounds::ConnectEdgesToWires(loose, kJoinTolerance, false, wires);
            for (int i = 1; i <= wires->Length(); ++i) {
                const TopoDS_Wire& wire = TopoDS::Wire(wires->Value(i));
                if (!BRep_Tool::IsClosed(wire)) return Acad::eInvalidInput;  // a piece that closes no loop
                // Joining may rebuild the edges: the pieces' normals decide for every such loop.
                loops.push_back({wire, looseCurves});
            }
        }
        // Each loop becomes a face of its own, with no search for holes: two concentric circles
        // give two overlapping discs.
        for (const auto& [wire, owners] : loops) {
            TopoDS_Face face;
            if (!planarFace(wire, face)) return Acad::eInvalidInput;
            made.push_back(orientedFace(face, owners));
        }
        // Reached with no curves at all, or with only zero-length lines, which succeed without
        // adding edges.
        if (made.empty()) return Acad::eInvalidInput;
        faces.insert(faces.end(), made.begin(), made.end());
        return Acad::eOk;
    });
}

// On success the caller owns the appended curves. An edge shared by two faces is given once for
// each of them.
Acad::ErrorStatus boundaryCurves(const TopoDS_Shape& shape, const AcGeVector3d& normal, AcArray<void*>& curves) {
    AcArray<void*> made;
    const Acad::ErrorStatus status = guarded([&] {
        for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
            for (TopExp_Explorer wires(faces.Current(), TopAbs_WIRE); wires.More(); wires.Next()) {
                for (BRepTools_WireExplorer it(TopoDS::Wire(wires.Current()), TopoDS::Face(faces.Current())); it.More();
                     it.Next()) {
                    AcDbCurve* curve = curveOfEdge(it.Current(), normal);
                    if (curve == nullptr) return Acad::eCannotExplodeEntity;
                    made.append(curve);
                }
            }
        }
        return Acad::eOk;
    });
    // One edge that cannot be converted fails the whole call. The curves made so far have no other
    // owner yet, so they are deleted here and the caller's array stays as it was.
    if (status != Acad::eOk) {
        for (int i = 0; i < made.length(); ++i) delete static_cast<AcDbCurve*>(made[i]);
        return status;
    }
    curves.append(made);
    return Acad::eOk;
}

}  // namespace acsolid_detail
