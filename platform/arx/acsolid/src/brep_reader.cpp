#include "brep_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <istream>
#include <sstream>
#include <vector>

#include <BRep_CurveRepresentation.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_PointRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <BinTools_ShapeSet.hxx>
#include <Bnd_Box2d.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include "address_map.h"
#include "brep_tables.h"
#include "geometry_check.h"

namespace acsolid_detail {

namespace {

// A range of a periodic curve longer than its period goes round it more than once,
// which no edge does; the kernel's mesher then samples every turn.
template <typename Curve>
bool spansOnce(const opencascade::handle<Curve>& curve, double first, double last) {
    constexpr double kSlack = 1e-9;
    return curve.IsNull() || !curve->IsPeriodic() || last - first <= curve->Period() * (1 + kSlack);
}

// A curve of a surface stays within the surface's own extent in each direction where that
// is finite: its period round a cylinder, a sphere or a torus (it goes round at most once,
// as a range of a periodic curve does), its bounds from pole to pole of a sphere or across
// a spline surface. The mesher follows such a curve in steps of the body's size, so a line
// of a cylinder's parameters going round it 614 or four thousand million times, or a
// sphere's seam running 42 000 past its poles, kept it going for good.
bool staysOnSurface(const Handle(Geom2d_Curve) & curve, const Handle(Geom_Surface) & surface, double first,
                    double last) {
    if (curve.IsNull() || surface.IsNull()) return true;
    double su0 = 0, su1 = 0, sv0 = 0, sv1 = 0;
    surface->Bounds(su0, su1, sv0, sv1);
    const double uSpan = surface->IsUPeriodic() ? surface->UPeriod() : su1 - su0;
    const double vSpan = surface->IsVPeriodic() ? surface->VPeriod() : sv1 - sv0;
    if (!(uSpan <= kLargestNumber) && !(vSpan <= kLargestNumber)) return true;  // a plane's, a cylinder's length
    constexpr double kSlack = 1e-3;
    Bnd_Box2d box;
    BndLib_Add2dCurve::AddOptimal(curve, first, last, 0.0, box);
    if (box.IsVoid()) return true;
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    box.Get(u0, v0, u1, v1);
    return !(u1 - u0 > uSpan * (1 + kSlack)) && !(v1 - v0 > vSpan * (1 + kSlack));
}

// How far the kernel's walks of a shape go: the levels of sub-shapes below it, and the
// shapes a walk visits, the shape itself included. The kernel's explorers visit a
// sub-shape once for every way down to it, so compounds that each hold the one before
// twice make a walk of 2^n shapes out of n records.
struct Reach {
    std::uint32_t depth = 0;
    std::uint64_t visits = 1;
};

// The reach of each shape the set has read, by its topology.
class Reaches {
public:
    void record(const TopoDS_TShape* shape, const Reach& reach) {
        reaches_.push_back(reach);
        index_.put(shape, static_cast<int>(reaches_.size()));
    }
    // A shape's reach; a shape not read by the set (none is) as a shape of its own.
    Reach of(const TopoDS_TShape* shape) const {
        const int index = index_.find(shape);
        return index > 0 ? reaches_[static_cast<std::size_t>(index) - 1] : Reach{};
    }

private:
    std::vector<Reach> reaches_;
    AddressMap index_{64};
};

// The kernel's shape set, each shape checked as it is read: its kind byte, its numbers
// and those of its geometry, the orientation byte of every sub-shape (and of the shape
// at the top, read the same way), and how far a walk of it goes.
class CheckedShapeSet : public BinTools_ShapeSet {
public:
    // A walk may visit kVisitsPerByte shapes for each byte of the B-rep: a box, a cylinder,
    // a sphere or a plate cut by holes as the kernel builds them visits one shape for
    // about fifty bytes; the rest is room for a body that places copies of a part by their
    // locations.
    static constexpr std::uint64_t kVisitsPerByte = 16;
    // Sub-shapes nest no deeper than this: a solid's vertex lies seven levels below the
    // compound of solids that holds it, and the kernel's walks that go down by calling
    // themselves take room on the stack at every level.
    static constexpr std::uint32_t kDeepest = 64;

    explicit CheckedShapeSet(const std::string& bytes) : bytes_(bytes), mostVisits_(kVisitsPerByte * bytes.size()) {}

    // The tables of geometry, gone through first: the kernel takes their counts as they
    // stand.
    void ReadGeometry(Standard_IStream& stream, const Message_ProgressRange& range) override {
        checkGeometryTables(bytes_, static_cast<std::size_t>(stream.tellg()), FormatNb());
        BinTools_ShapeSet::ReadGeometry(stream, range);
    }

    void ReadShape(const TopAbs_ShapeEnum kind, Standard_IStream& stream, TopoDS_Shape& shape) override {
        // The kind is the byte the file holds: taken as its number, not as the kind it may
        // not be.
        int number = 0;
        static_assert(sizeof number == sizeof kind);
        std::memcpy(&number, &kind, sizeof number);
        if (number < TopAbs_COMPOUND || number > TopAbs_VERTEX) throw Standard_Failure("a shape of no kind");
        BinTools_ShapeSet::ReadShape(kind, stream, shape);
        if (!shape.IsNull() && !hasSoundNumbers(shape)) throw Standard_Failure("a shape's numbers are not sound");
    }

    void ReadFlagsAndSubs(TopoDS_Shape& shape, const TopAbs_ShapeEnum kind, Standard_IStream& stream,
                          const Standard_Integer shapeCount) override {
        gathered_ = Reach{};
        BinTools_ShapeSet::ReadFlagsAndSubs(shape, kind, stream, shapeCount);
        reaches_.record(shape.TShape().get(), gathered_);
    }

    void ReadSubs(TopoDS_Shape& shape, Standard_IStream& stream, const Standard_Integer shapeCount) override {
        // The kernel reads a reference's first byte (after any white space) as the end of
        // the list ('*') or as an orientation, which it keeps as it stands: one that names
        // none of the four is refused before it is read into a shape.
        stream >> std::ws;
        const int first = stream.peek();
        if (first != '*' && (first < TopAbs_FORWARD || first > TopAbs_EXTERNAL))
            throw Standard_Failure("a sub-shape's orientation is none of the four");
        BinTools_ShapeSet::ReadSubs(shape, stream, shapeCount);
        if (!shape.IsNull()) gather(reaches_.of(shape.TShape().get()));
    }

    // Readies the set for the reference of the shape at the top, after the tables.
    void startTop() { gathered_ = Reach{}; }

private:
    // Adds a sub-shape's reach to the shape being read.
    void gather(const Reach& sub) {
        gathered_.depth = std::max(gathered_.depth, sub.depth + 1);
        gathered_.visits += sub.visits;
        if (gathered_.depth > kDeepest) throw Standard_Failure("sub-shapes nest too deep");
        if (gathered_.visits > mostVisits_) throw Standard_Failure("a walk of the shape visits too many sub-shapes");
    }

    // An edge's range on each of its curves: finite, in order, and once round a periodic
    // curve. A range the file states otherwise (a parameter of not a number, of a thousand
    // turns) keeps the mesher sampling for good. Its curves, surfaces and polygons too.
    bool hasSoundCurves(const TopoDS_Edge& edge) {
        const auto* tedge = dynamic_cast<const BRep_TEdge*>(edge.TShape().get());
        if (tedge == nullptr) return false;
        for (BRep_ListIteratorOfListOfCurveRepresentation it(tedge->Curves()); it.More(); it.Next()) {
            const BRep_CurveRepresentation& representation = *it.Value();
            if (const auto* curve = dynamic_cast<const BRep_GCurve*>(&representation)) {
                // A degenerate edge (at a sphere's pole) keeps a 3D representation without a
                // curve, over the kernel's widest range: nothing to walk.
                if (curve->IsCurve3D() && curve->Curve3D().IsNull()) continue;
                const double first = curve->First();
                const double last = curve->Last();
                if (!isSoundNumber(first) || !isSoundNumber(last) || first > last) return false;
                if (curve->IsCurve3D() &&
                    (!spansOnce(curve->Curve3D(), first, last) || !check_.curve(curve->Curve3D())))
                    return false;
                if (curve->IsCurveOnSurface() &&
                    (!spansOnce(curve->PCurve(), first, last) || !check_.curve2d(curve->PCurve()) ||
                     !check_.surface(curve->Surface()) ||
                     !staysOnSurface(curve->PCurve(), curve->Surface(), first, last)))
                    return false;
                if (curve->IsCurveOnClosedSurface() &&
                    (!spansOnce(curve->PCurve2(), first, last) || !check_.curve2d(curve->PCurve2()) ||
                     !staysOnSurface(curve->PCurve2(), curve->Surface(), first, last)))
                    return false;
            } else if (representation.IsRegularity()) {
                if (!check_.surface(representation.Surface()) || !check_.surface(representation.Surface2()))
                    return false;
            } else if (representation.IsPolygon3D()) {
                if (!check_.polygon3d(representation.Polygon3D())) return false;
            } else if (representation.IsPolygonOnTriangulation()) {
                if (!check_.polygonOn(representation.PolygonOnTriangulation(), representation.Triangulation()) ||
                    (representation.IsPolygonOnClosedTriangulation() &&
                     !check_.polygonOn(representation.PolygonOnTriangulation2(), representation.Triangulation())))
                    return false;
            } else if (representation.IsPolygonOnSurface()) {
                if (!check_.surface(representation.Surface()) || !check_.polygon2d(representation.Polygon()) ||
                    (representation.IsPolygonOnClosedSurface() && !check_.polygon2d(representation.Polygon2())))
                    return false;
            }
        }
        return true;
    }

    // A vertex's point and tolerance, and the curves and surfaces it is placed on.
    bool hasSoundPoints(const TopoDS_Vertex& vertex) {
        const gp_Pnt point = BRep_Tool::Pnt(vertex);
        if (!isSoundNumber(BRep_Tool::Tolerance(vertex)) || !isSoundNumber(point.X()) || !isSoundNumber(point.Y()) ||
            !isSoundNumber(point.Z()))
            return false;
        const auto* tvertex = dynamic_cast<const BRep_TVertex*>(vertex.TShape().get());
        if (tvertex == nullptr) return false;
        for (BRep_ListIteratorOfListOfPointRepresentation it(tvertex->Points()); it.More(); it.Next()) {
            const BRep_PointRepresentation& placed = *it.Value();
            if (!isSoundNumber(placed.Parameter())) return false;
            if (placed.IsPointOnCurve() && !check_.curve(placed.Curve())) return false;
            if (placed.IsPointOnCurveOnSurface() &&
                (!check_.curve2d(placed.PCurve()) || !check_.surface(placed.Surface())))
                return false;
            if (placed.IsPointOnSurface() && (!isSoundNumber(placed.Parameter2()) || !check_.surface(placed.Surface())))
                return false;
        }
        return true;
    }

    // A face's tolerance, surface and triangulation.
    bool hasSoundSurface(const TopoDS_Face& face) {
        const auto* tface = dynamic_cast<const BRep_TFace*>(face.TShape().get());
        return tface != nullptr && isSoundNumber(tface->Tolerance()) && check_.surface(tface->Surface()) &&
               check_.triangulation(tface->Triangulation());
    }

    // The numbers of a vertex, an edge or a face the kernel's walks start from.
    bool hasSoundNumbers(const TopoDS_Shape& shape) {
        switch (shape.ShapeType()) {
            case TopAbs_VERTEX: return hasSoundPoints(TopoDS::Vertex(shape));
            case TopAbs_EDGE:
                return isSoundNumber(BRep_Tool::Tolerance(TopoDS::Edge(shape))) && hasSoundCurves(TopoDS::Edge(shape));
            case TopAbs_FACE: return hasSoundSurface(TopoDS::Face(shape));
            default: return true;
        }
    }

    const std::string& bytes_;
    const std::uint64_t mostVisits_;
    Reaches reaches_;
    Reach gathered_;
    GeometryCheck check_;
};

// Every location of the set's table: a rigid motion (the kernel places no shape by a
// scaled one, and scales composed down a shape's levels run out of the numbers) of
// sound numbers: a translation of not a number, or of 1e300, moves every point of a
// shape placed by it out of reach of the mesher.
void checkLocations(const BinTools_LocationSet& locations) {
    constexpr double kScaleSlack = 1e-9;
    for (int i = 1; i <= locations.NbLocations(); ++i) {
        const gp_Trsf motion = locations.Location(i).Transformation();
        bool sound = std::abs(std::abs(motion.ScaleFactor()) - 1) <= kScaleSlack;
        for (int row = 1; row <= 3 && sound; ++row)
            for (int column = 1; column <= 4 && sound; ++column) sound = isSoundNumber(motion.Value(row, column));
        if (!sound) throw Standard_Failure("a location is no rigid motion of sound numbers");
    }
}

}  // namespace

void readBrepBytes(const std::string& bytes, TopoDS_Shape& shape) {
    checkHead(bytes);
    std::istringstream stream(bytes, std::ios::binary);
    // The kernel reads on past the end of the bytes for as many items as a record states,
    // failing each read: the first read that fails ends the reading.
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    // As BinTools::Read reads: the tables, then the shape at the top.
    CheckedShapeSet set(bytes);
    set.SetWithTriangles(Standard_True);
    set.Read(stream);
    checkLocations(set.Locations());
    set.startTop();
    set.ReadSubs(shape, stream, set.NbShapes());
}

}  // namespace acsolid_detail
