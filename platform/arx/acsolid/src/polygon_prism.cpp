// A region bounded by straight edges swept along a line, built face by face.
//
// The kernel's general prism asks, for every edge it sweeps, whether the edge is a seam of
// any face of the region, so its cost grows with the square of the edges: a section's ring
// of strips (32 corners at each end) cost six times the section's own outline (12). A
// polygon has no seams, and every face of its prism is a plane known beforehand, so the
// prism is assembled here directly, in the kernel prism's own layout: the same faces,
// edges and vertices in the same order and orientation, so that everything that walks the
// solid (drawing, snap points, vertices, booleans) sees what it saw before. The region's
// edges and vertices are copied rather than shared, so that nothing done to the solid
// later (a boolean may widen the tolerances of what it cuts) reaches a region that is
// kept and swept again, perhaps on another thread.

#include "polygon_prism.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <NCollection_DataMap.hxx>
#include <TopAbs.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>
#include <gp_Trsf.hxx>

#include <unordered_map>
#include <utility>
#include <vector>

namespace acsolid_detail {

namespace {

using ShapeMap = NCollection_DataMap<TopoDS_Shape, TopoDS_Shape, TopTools_ShapeMapHasher>;

// Whether every edge of the faces is a straight segment with a vertex at each end, every
// face is planar and no edge bounds two faces.
bool straightEdged(const TopoDS_Shape& shape, ShapeMap& seen) {
    if (shape.ShapeType() == TopAbs_COMPOUND) {
        for (TopoDS_Iterator it(shape); it.More(); it.Next())
            if (!straightEdged(it.Value(), seen)) return false;
        return true;
    }
    if (shape.ShapeType() != TopAbs_FACE) return false;
    if (Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(TopoDS::Face(shape))).IsNull()) return false;
    for (TopoDS_Iterator wires(shape); wires.More(); wires.Next()) {
        if (wires.Value().ShapeType() != TopAbs_WIRE) return false;
        for (TopoDS_Iterator edges(wires.Value()); edges.More(); edges.Next()) {
            const TopoDS_Shape& edge = edges.Value();
            TopLoc_Location placed;
            double first = 0, last = 0;
            const Handle(Geom_Curve)& curve = BRep_Tool::Curve(TopoDS::Edge(edge), placed, first, last);
            if (curve.IsNull() || GeomAdaptor_Curve(curve).GetType() != GeomAbs_Line || !seen.Bind(edge, edge))
                return false;
            int ends = 0;
            for (TopoDS_Iterator vertices(edge, false); vertices.More(); vertices.Next()) {
                const TopAbs_Orientation end = vertices.Value().Orientation();
                if (end != TopAbs_FORWARD && end != TopAbs_REVERSED) return false;
                ++ends;
            }
            if (ends != 2) return false;
        }
    }
    return true;
}

class PrismMaker {
public:
    explicit PrismMaker(const gp_Vec& along) : along_(along) {
        gp_Trsf shift;
        shift.SetTranslation(along);
        shift_ = TopLoc_Location(shift);
    }

    TopoDS_Shape sweep(const TopoDS_Shape& shape) {
        if (shape.ShapeType() == TopAbs_FACE) return solidOf(TopoDS::Face(shape));
        TopoDS_Compound swept;
        builder_.MakeCompound(swept);
        for (TopoDS_Iterator it(shape); it.More(); it.Next()) builder_.Add(swept, sweep(it.Value()));
        return swept;
    }

private:
    // A copy of an edge of the region and its line in space.
    struct Segment {
        TopoDS_Edge edge;
        gp_Lin line;
    };

    // The face is taken as it lies (its orientation does not change the prism): the
    // region's face at one end, its copy moved along at the other, facing the other
    // way, and a side for each edge of each of its wires in their order.
    TopoDS_Solid solidOf(const TopoDS_Face& region) {
        const TopoDS_Face face = TopoDS::Face(region.Oriented(TopAbs_FORWARD));
        TopLoc_Location placed;
        const Handle(Geom_Surface) surface = Handle(Geom_Surface)::DownCast(BRep_Tool::Surface(face, placed)->Copy());
        placed = ownCopy(placed);
        const gp_Ax3 plane = Handle(Geom_Plane)::DownCast(surface)->Position().Transformed(placed.Transformation());
        TopoDS_Face bottom;
        builder_.MakeFace(bottom, surface, placed, BRep_Tool::Tolerance(face));
        TopoDS_Shell shell;
        builder_.MakeShell(shell);
        for (TopoDS_Iterator wires(face, false); wires.More(); wires.Next()) {
            const TopAbs_Orientation wireWay = wires.Value().Orientation();
            TopoDS_Wire wire;
            builder_.MakeWire(wire);
            for (TopoDS_Iterator edges(wires.Value(), false); edges.More(); edges.Next()) {
                const TopoDS_Edge& edge = TopoDS::Edge(edges.Value());
                const Segment copy = copyOf(edge);
                builder_.Add(wire, copy.edge.Oriented(edge.Orientation()));
                onPlane(copy.edge, copy.line, bottom, plane);
                builder_.Add(shell, side(copy).Oriented(TopAbs::Compose(edge.Orientation(), wireWay)));
            }
            wire.Closed(true);
            builder_.Add(bottom, wire.Oriented(wireWay));
        }
        builder_.Add(shell, bottom);
        builder_.Add(shell, bottom.Moved(shift_).Reversed());
        shell.Closed(true);
        // The sides' planes face the way the sweep turns about their edges; the shell is
        // turned when that is inwards, as the kernel's prism does.
        TopoDS_Solid solid;
        builder_.MakeSolid(solid);
        builder_.Add(solid,
                     shell.Oriented(along_.Dot(gp_Vec(plane.Direction())) > 0 ? TopAbs_REVERSED : TopAbs_FORWARD));
        return solid;
    }

    // A new edge on the same line between copies of its vertices.
    Segment copyOf(const TopoDS_Edge& edge) {
        const TopoDS_Edge forward = TopoDS::Edge(edge.Oriented(TopAbs_FORWARD));
        TopLoc_Location placed;
        double first = 0, last = 0;
        const Handle(Geom_Curve) curve =
            Handle(Geom_Curve)::DownCast(BRep_Tool::Curve(forward, placed, first, last)->Copy());
        placed = ownCopy(placed);
        Segment copy{TopoDS_Edge(), GeomAdaptor_Curve(curve).Line().Transformed(placed.Transformation())};
        builder_.MakeEdge(copy.edge, curve, placed, BRep_Tool::Tolerance(forward));
        for (TopoDS_Iterator ends(forward, false); ends.More(); ends.Next())
            builder_.Add(copy.edge, vertexOf(TopoDS::Vertex(ends.Value())).Oriented(ends.Value().Orientation()));
        builder_.Range(copy.edge, first, last);
        return copy;
    }

    // A placement of the same transformation that shares nothing with the region's, one
    // for each placement of the region: the faces and edges of the region mostly share
    // one, and a placement the prism's sub-shapes share is filed once with the prism (a
    // new one per edge filed a dozen, 11 % of a bar's bytes).
    TopLoc_Location ownCopy(const TopLoc_Location& placed) {
        if (placed.IsIdentity()) return TopLoc_Location();
        for (const auto& [region, own] : placements_)
            if (region == placed) return own;
        placements_.emplace_back(placed, TopLoc_Location(placed.Transformation()));
        return placements_.back().second;
    }

    TopoDS_Vertex vertexOf(const TopoDS_Vertex& vertex) {
        const TopoDS_Shape key = vertex.Oriented(TopAbs_FORWARD);
        if (const TopoDS_Shape* made = vertices_.Seek(key)) return TopoDS::Vertex(*made);
        TopoDS_Vertex copy;
        builder_.MakeVertex(copy, BRep_Tool::Pnt(vertex), BRep_Tool::Tolerance(vertex));
        vertices_.Bind(key, copy);
        return copy;
    }

    // The edge the vertex sweeps, from it to its copy at the far end.
    Segment rising(const TopoDS_Vertex& vertex) {
        if (const Segment* made = rising_.Seek(vertex)) return *made;
        Segment up{TopoDS_Edge(), gp_Lin(BRep_Tool::Pnt(vertex), gp_Dir(along_))};
        builder_.MakeEdge(up.edge, new Geom_Line(up.line), BRep_Tool::Tolerance(vertex));
        builder_.Add(up.edge, vertex.Oriented(TopAbs_FORWARD));
        builder_.Add(up.edge, vertex.Moved(shift_).Oriented(TopAbs_REVERSED));
        builder_.Range(up.edge, 0.0, along_.Magnitude());
        rising_.Bind(vertex, up);
        return up;
    }

    // The parallelogram the edge sweeps, in the plane through its start spanned by its
    // direction and the sweep: up the start's rising edge, down the end's, back along the
    // edge and along its moved copy, as the kernel lists them.
    TopoDS_Face side(const Segment& base) {
        double first = 0, last = 0;
        BRep_Tool::Range(base.edge, first, last);
        const gp_Dir& way = base.line.Direction();
        const gp_Ax3 plane(ElCLib::Value(first, base.line), gp_Dir(along_.Crossed(gp_Vec(way))), way);
        TopoDS_Face face;
        builder_.MakeFace(face, new Geom_Plane(plane), BRep_Tool::Tolerance(base.edge));
        TopoDS_Vertex from, to;
        for (TopoDS_Iterator ends(base.edge, false); ends.More(); ends.Next())
            (ends.Value().Orientation() == TopAbs_FORWARD ? from : to) =
                TopoDS::Vertex(ends.Value().Oriented(TopAbs_FORWARD));
        const Segment start = rising(from), end = rising(to);
        const Segment parts[] = {
            {TopoDS::Edge(start.edge.Oriented(TopAbs_FORWARD)), start.line},
            {TopoDS::Edge(end.edge.Oriented(TopAbs_REVERSED)), end.line},
            {TopoDS::Edge(base.edge.Oriented(TopAbs_REVERSED)), base.line},
            {TopoDS::Edge(base.edge.Moved(shift_).Oriented(TopAbs_FORWARD)), base.line.Translated(along_)}};
        TopoDS_Wire wire;
        builder_.MakeWire(wire);
        for (const Segment& part : parts) {
            builder_.Add(wire, part.edge);
            onPlane(part.edge, part.line, face, plane);
        }
        wire.Closed(true);
        builder_.Add(face, wire);
        return face;
    }

    // The segment's curve in the face's plane: the plane keeps lengths, so the same
    // parameters run along both.
    void onPlane(const TopoDS_Edge& edge, const gp_Lin& line, const TopoDS_Face& face, const gp_Ax3& plane) {
        const gp_Vec from(plane.Location(), line.Location());
        const gp_Dir& direction = line.Direction();
        const gp_Pnt2d start(from.Dot(gp_Vec(plane.XDirection())), from.Dot(gp_Vec(plane.YDirection())));
        const gp_Dir2d heading(direction.Dot(plane.XDirection()), direction.Dot(plane.YDirection()));
        builder_.UpdateEdge(edge, new Geom2d_Line(start, heading), face, BRep_Tool::Tolerance(edge));
    }

    const gp_Vec along_;
    TopLoc_Location shift_;
    BRep_Builder builder_;
    ShapeMap vertices_;
    std::vector<std::pair<TopLoc_Location, TopLoc_Location>> placements_;
    NCollection_DataMap<TopoDS_Shape, Segment, TopTools_ShapeMapHasher> rising_;
};

// The region as this thread reads it: from the second sweep of a region on a thread, a copy
// of the thread's own. A section's region is swept for every bar of the section on every
// thread, and each walk of its faces, edges and vertices counts references to them: on one
// region shared by all threads those counts were the sweeps' contention. The copy has the
// same values and, placed and turned as the region is, gives the same prism. The copies of
// the regions a thread swept most recently are kept, with a reference to each region's
// own shape, so that a region freed meanwhile is not mistaken for another made where it was.
TopoDS_Shape threadsOwn(const TopoDS_Shape& faces) {
    struct Kept {
        Handle(TopoDS_TShape) region;
        int sweeps = 0;
        TopoDS_Shape copy;
    };
    constexpr std::size_t kRegionsKept = 256;
    thread_local std::unordered_map<const TopoDS_TShape*, Kept> kept;
    if (kept.size() >= kRegionsKept && kept.count(faces.TShape().get()) == 0) kept.clear();
    Kept& region = kept[faces.TShape().get()];
    if (region.region.IsNull()) region.region = faces.TShape();
    if (region.copy.IsNull()) {
        if (++region.sweeps < 2) return faces;
        BRepBuilderAPI_Copy copier(faces.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD), true, false);
        if (!copier.IsDone()) return faces;
        region.copy = copier.Shape();
    }
    return region.copy.Located(faces.Location()).Oriented(faces.Orientation());
}

}  // namespace

bool polygonPrism(const TopoDS_Shape& region, const gp_Vec& along, TopoDS_Shape& result) {
    ShapeMap seen;
    if (region.IsNull() || along.Magnitude() <= gp::Resolution()) return false;
    const TopoDS_Shape faces = threadsOwn(region);
    if (!TopExp_Explorer(faces, TopAbs_FACE).More() || !straightEdged(faces, seen)) return false;
    result = PrismMaker(along).sweep(faces);
    return true;
}

}  // namespace acsolid_detail
