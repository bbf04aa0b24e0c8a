#include "brep_reader.h"

#include <cmath>
#include <cstring>
#include <sstream>

#include <BRep_CurveRepresentation.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <BinTools_ShapeSet.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Standard_Failure.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

namespace acsolid_detail {

namespace {

bool isOrientation(TopAbs_Orientation orientation) {
    switch (orientation) {
        case TopAbs_FORWARD:
        case TopAbs_REVERSED:
        case TopAbs_INTERNAL:
        case TopAbs_EXTERNAL: return true;
    }
    return false;
}

// A range of a periodic curve longer than its period goes round it more than once,
// which no edge does; the kernel's mesher then samples every turn.
template <typename Curve>
bool spansOnce(const opencascade::handle<Curve>& curve, double first, double last) {
    constexpr double kSlack = 1e-9;
    return curve.IsNull() || !curve->IsPeriodic() || last - first <= curve->Period() * (1 + kSlack);
}

// An edge's range on each of its curves: finite, in order, and once round a periodic
// curve. A range the file states otherwise (a parameter of not a number, of a thousand
// turns) keeps the mesher sampling for good.
bool hasSoundRanges(const TopoDS_Edge& edge) {
    const auto* tedge = dynamic_cast<const BRep_TEdge*>(edge.TShape().get());
    if (tedge == nullptr) return false;
    for (BRep_ListIteratorOfListOfCurveRepresentation it(tedge->Curves()); it.More(); it.Next()) {
        const auto* curve = dynamic_cast<const BRep_GCurve*>(it.Value().get());
        if (curve == nullptr) continue;
        const double first = curve->First();
        const double last = curve->Last();
        if (!std::isfinite(first) || !std::isfinite(last) || first > last) return false;
        if (curve->IsCurve3D() && !spansOnce(curve->Curve3D(), first, last)) return false;
        if (curve->IsCurveOnSurface() && !spansOnce(curve->PCurve(), first, last)) return false;
        if (curve->IsCurveOnClosedSurface() && !spansOnce(curve->PCurve2(), first, last)) return false;
    }
    return true;
}

// The numbers of a vertex, an edge or a face the kernel's walks start from.
bool hasSoundNumbers(const TopoDS_Shape& shape) {
    switch (shape.ShapeType()) {
        case TopAbs_VERTEX: {
            const TopoDS_Vertex& vertex = TopoDS::Vertex(shape);
            const gp_Pnt point = BRep_Tool::Pnt(vertex);
            return std::isfinite(BRep_Tool::Tolerance(vertex)) && std::isfinite(point.X()) &&
                   std::isfinite(point.Y()) && std::isfinite(point.Z());
        }
        case TopAbs_EDGE:
            return std::isfinite(BRep_Tool::Tolerance(TopoDS::Edge(shape))) && hasSoundRanges(TopoDS::Edge(shape));
        case TopAbs_FACE: return std::isfinite(BRep_Tool::Tolerance(TopoDS::Face(shape)));
        default: return true;
    }
}

// The kernel's shape set, each shape checked as it is read: its numbers after its
// geometry, and the orientation of every sub-shape (and of the shape at the top, read
// the same way).
class CheckedShapeSet : public BinTools_ShapeSet {
public:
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
    void ReadSubs(TopoDS_Shape& shape, Standard_IStream& stream, const Standard_Integer shapeCount) override {
        BinTools_ShapeSet::ReadSubs(shape, stream, shapeCount);
        if (!shape.IsNull() && !isOrientation(shape.Orientation())) {
            shape.Nullify();
            throw Standard_Failure("a sub-shape's orientation is none of the four");
        }
    }
};

}  // namespace

void readBrepBytes(const std::string& bytes, TopoDS_Shape& shape) {
    std::istringstream stream(bytes, std::ios::binary);
    // As BinTools::Read reads: the tables, then the shape at the top.
    CheckedShapeSet set;
    set.SetWithTriangles(Standard_True);
    set.Read(stream);
    set.ReadSubs(shape, stream, set.NbShapes());
}

}  // namespace acsolid_detail
