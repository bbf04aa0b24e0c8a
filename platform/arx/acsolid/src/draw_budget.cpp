#include "draw_budget.h"

#include <array>
#include <unordered_map>

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "acdb/gi_world_draw.h"

namespace acsolid_detail {

void WorldDrawSink::polyline(std::uint32_t count, const AcGePoint3d* points) {
    mode_->geometry().polyline(count, points);
}

void WorldDrawSink::shell(std::uint32_t nodeCount, const AcGePoint3d* nodes, std::uint32_t faceListSize,
                          const Adesk::Int32* faceList) {
    mode_->geometry().shell(nodeCount, nodes, faceListSize, faceList);
}

void RecordedDrawing::polyline(std::uint32_t count, const AcGePoint3d* points) {
    polylineSizes.push_back(count);
    // The parameter hides the member, hence this->. The points are copied, so the caller's array
    // need not outlive the call.
    this->points.insert(this->points.end(), points, points + count);
}

void RecordedDrawing::shell(std::uint32_t nodeCount, const AcGePoint3d* nodes, std::uint32_t faceListSize,
                            const Adesk::Int32* faceList) {
    shells.push_back({{nodes, nodes + nodeCount}, {faceList, faceList + faceListSize}});
}

// Sizes cut the flat point array back into polylines: sizes 2 and 3 start at points 0 and 2. All
// polylines go out before the first shell, each kind in its recorded order.
void RecordedDrawing::replay(DrawSink& sink) const {
    std::size_t at = 0;
    for (const std::uint32_t size : polylineSizes) {
        sink.polyline(size, points.data() + at);
        at += size;
    }
    for (const Shell& shell : shells)
        sink.shell(static_cast<std::uint32_t>(shell.nodes.size()), shell.nodes.data(),
                   static_cast<std::uint32_t>(shell.faceList.size()), shell.faceList.data());
}

namespace {

// The surfaces whose meshing costs what their boundary gives: a plane's triangles join
// the nodes of its edges, a cylinder's add rows along it that its edges bound.
bool meshesByItsBoundary(const TopoDS_Face& face) {
    TopLoc_Location location;
    const Handle(Geom_Surface)& surface = BRep_Tool::Surface(face, location);
    if (surface.IsNull()) return false;
    // The exact type is compared, so a plane wrapped in a trimmed surface does not count as a
    // plane and leaves the shape kUnsure.
    const Handle(Standard_Type)& type = surface->DynamicType();
    return type == STANDARD_TYPE(Geom_Plane) || type == STANDARD_TYPE(Geom_CylindricalSurface);
}

// Lines and circles, whose points a drawing samples in a number their size gives.
bool drawnByItsSize(const TopoDS_Edge& edge) {
    // This has to come before the curve is fetched: a degenerated edge has no curve in space, and
    // the null test below would turn a shape with one away from kPlain.
    if (BRep_Tool::Degenerated(edge)) return true;
    TopLoc_Location location;
    double first = 0, last = 0;
    const Handle(Geom_Curve)& curve = BRep_Tool::Curve(edge, location, first, last);
    if (curve.IsNull()) return false;
    const Handle(Standard_Type)& type = curve->DynamicType();
    return type == STANDARD_TYPE(Geom_Line) || type == STANDARD_TYPE(Geom_Circle);
}

std::size_t storedTriangles(const TopoDS_Face& face) {
    TopLoc_Location location;
    const Handle(Poly_Triangulation)& mesh = BRep_Tool::Triangulation(face, location);
    // A face not meshed yet counts as 0, so the triangle limit bears only on meshes the shape
    // already carries.
    return mesh.IsNull() ? 0 : static_cast<std::size_t>(mesh->NbTriangles());
}

// A box of the shape from its structure: the parts of a compound, solid or shell each
// boxed once where they stand unplaced, their boxes placed as the whole places them;
// faces and what lies below them boxed by the kernel.
class StructureBox {
public:
    Bnd_Box of(const TopoDS_Shape& shape) {
        // Shape types are numbered from the compound down to the vertex, so this takes faces,
        // wires, edges and vertices. The false below has the kernel box the geometry and not a
        // stored mesh.
        if (shape.ShapeType() >= TopAbs_FACE) {
            Bnd_Box box;
            BRepBndLib::Add(shape, box, false);
            return box;
        }
        Bnd_Box box;
        // The iterator multiplies the parent's placement into each part, so part.Location() is the
        // whole placement within the box being built.
        for (TopoDS_Iterator it(shape); it.More(); it.Next()) {
            const TopoDS_Shape& part = it.Value();
            const Bnd_Box unplaced = unplacedBox(part);
            if (unplaced.IsVoid()) continue;
            // A turned box is boxed again along the axes, so the result can be looser than the
            // part: a disc 1 wide, turned 45 degrees in its plane, gets a width of 1.41.
            box.Add(part.Location().IsIdentity() ? unplaced : unplaced.Transformed(part.Location().Transformation()));
        }
        return box;
    }

private:
    const Bnd_Box& unplacedBox(const TopoDS_Shape& part) {
        const auto [at, added] = boxes_.try_emplace(part.TShape().get());
        if (added) at->second = of(part.Located(TopLoc_Location()));
        return at->second;
    }

    // Keyed by the TShape, which all placements of a part share. The addresses hold only while the
    // shape being boxed is alive, so the map must not be kept beyond it.
    std::unordered_map<const TopoDS_TShape*, Bnd_Box> boxes_;
};

}  // namespace

DrawWeight weighDrawing(const TopoDS_Shape& shape, bool faces) {
    bool plain = true;
    std::size_t faceUses = 0;
    std::size_t triangles = 0;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        if (++faceUses > DrawLimits::kFaceUses) return DrawWeight::kTooLarge;
        // Without faces only edges are drawn, so neither triangles nor kinds of surface matter;
        // the faces are still counted.
        if (!faces) continue;
        const TopoDS_Face& face = TopoDS::Face(it.Current());
        triangles += storedTriangles(face);
        if (triangles > DrawLimits::kTriangles) return DrawWeight::kTooLarge;
        // Once plain is false the kind is no longer looked up, but the walk goes on, because
        // kTooLarge outranks kUnsure.
        plain = plain && meshesByItsBoundary(face);
    }
    // An edge is met once for each face that holds it: a plain box has 12 edges but 24 uses.
    std::size_t edgeUses = 0;
    for (TopExp_Explorer it(shape, TopAbs_EDGE); it.More(); it.Next()) {
        if (++edgeUses > DrawLimits::kEdgeUses) return DrawWeight::kTooLarge;
        plain = plain && drawnByItsSize(TopoDS::Edge(it.Current()));
    }
    return plain ? DrawWeight::kPlain : DrawWeight::kUnsure;
}

std::size_t placedTriangles(const TopoDS_Shape& shape) {
    std::size_t triangles = 0;
    // Past the limit the result says only that it was passed: ten faces of 300,000 triangles give
    // 600,000, the sum after the second.
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More() && triangles <= DrawLimits::kTriangles; it.Next())
        triangles += storedTriangles(TopoDS::Face(it.Current()));
    return triangles;
}

void drawBox(const TopoDS_Shape& shape, bool faces, DrawSink& sink) {
    const Bnd_Box box = StructureBox().of(shape);
    // Reading the limits of a void box would throw.
    if (box.IsVoid()) return;
    double x[2], y[2], z[2];
    box.Get(x[0], y[0], z[0], x[1], y[1], z[1]);
    // Corner i takes x[i & 1], y[(i >> 1) & 1], z[i >> 2].
    std::array<AcGePoint3d, 8> corners;
    // Corner 5, for example, is x[1], y[0], z[1]: largest x, smallest y, largest z.
    for (int i = 0; i < 8; ++i) corners[i] = {x[i & 1], y[(i >> 1) & 1], z[i >> 2]};
    constexpr int kEdges[12][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7},
                                   {7, 6}, {6, 4}, {0, 4}, {1, 5}, {3, 7}, {2, 6}};
    for (const auto& [from, to] : kEdges) {
        const AcGePoint3d ends[2] = {corners[from], corners[to]};
        sink.polyline(2, ends);
    }
    if (!faces) return;
    // Each side as two triangles turned outwards.
    constexpr int kSides[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    // Each triangle is its corner count, 3, and then three corner indexes. The first side gives
    // 3,0,2,3 and 3,0,3,1, and the six sides make 48 entries.
    std::vector<Adesk::Int32> faceList;
    for (const auto& side : kSides)
        faceList.insert(faceList.end(), {3, side[0], side[1], side[2], 3, side[0], side[2], side[3]});
    sink.shell(8, corners.data(), static_cast<std::uint32_t>(faceList.size()), faceList.data());
}

}  // namespace acsolid_detail
