// A region of straight edges swept along a line is assembled face by face rather than by
// the kernel's general prism. Whatever walks a solid (its drawing, snap points, vertex
// lists, the drawing file) sees the order and orientation of its faces, edges and vertices,
// so the assembled prism must be the kernel's prism in every one of them, on regions as the
// solid layer makes them: holes, faces turned over, sweeps against the normal, regions
// moved in space, results of booleans and of several faces.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pln.hxx>

#include "polygon_prism.h"

namespace {

using acsolid_detail::polygonPrism;

std::string Text(const gp_XYZ& v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.9g %.9g %.9g)", v.X() + 0.0, v.Y() + 0.0, v.Z() + 0.0);
    return text;
}

char Way(const TopoDS_Shape& shape) { return shape.Orientation() == TopAbs_FORWARD ? 'F' : 'R'; }

// The shape's layout as one text: each sub-shape in the order of the shape's own lists with
// its orientation there, a face's plane, an edge's ends in its curve's direction and its
// range, a vertex's point; then vertices and edges in the order a walk of the whole meets
// them.
void Describe(const TopoDS_Shape& shape, std::string& out) {
    for (TopoDS_Iterator it(shape, false, true); it.More(); it.Next()) {
        const TopoDS_Shape& part = it.Value();
        out += std::to_string(static_cast<int>(part.ShapeType())) + Way(part);
        if (part.ShapeType() == TopAbs_VERTEX) {
            out += Text(BRep_Tool::Pnt(TopoDS::Vertex(part)).XYZ()) + "\n";
            continue;
        }
        if (part.ShapeType() == TopAbs_EDGE) {
            double first = 0, last = 0;
            const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(part), first, last);
            out += Text(curve->Value(first).XYZ()) + Text(curve->Value(last).XYZ()) + Text({first, last, 0});
        }
        if (part.ShapeType() == TopAbs_FACE) {
            const gp_Ax3 place = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(TopoDS::Face(part)))->Position();
            out += Text(place.Location().XYZ()) + Text(place.Direction().XYZ()) + Text(place.XDirection().XYZ());
        }
        out += "{\n";
        Describe(part, out);
        out += "}\n";
    }
}

std::string Layout(const TopoDS_Shape& shape) {
    std::string out = std::to_string(static_cast<int>(shape.ShapeType())) + "\n";
    Describe(shape, out);
    for (TopAbs_ShapeEnum kind : {TopAbs_VERTEX, TopAbs_EDGE}) {
        TopTools_IndexedMapOfShape walk;
        TopExp::MapShapes(shape, kind, walk);
        for (int i = 1; i <= walk.Extent(); ++i) {
            TopoDS_Vertex start =
                kind == TopAbs_VERTEX ? TopoDS::Vertex(walk(i)) : TopExp::FirstVertex(TopoDS::Edge(walk(i)));
            out += Text(BRep_Tool::Pnt(start).XYZ()) + Way(walk(i));
        }
        out += "\n";
    }
    return out;
}

TopoDS_Face Polygon(std::initializer_list<gp_Pnt> corners) {
    BRepBuilderAPI_MakePolygon outline;
    for (const gp_Pnt& corner : corners) outline.Add(corner);
    outline.Close();
    return BRepBuilderAPI_MakeFace(outline.Wire(), true).Face();
}

TopoDS_Shape Unified(const TopoDS_Shape& pieces) {
    ShapeUpgrade_UnifySameDomain unify(pieces, true, true, false);
    unify.Build();
    return unify.Shape();
}

double Measure(const TopoDS_Shape& shape, bool volume) {
    GProp_GProps props;
    if (volume)
        BRepGProp::VolumeProperties(shape, props);
    else
        BRepGProp::SurfaceProperties(shape, props);
    return props.Mass();
}

TEST(PolygonPrism, IsTheKernelsPrismInLayoutAndMeasure) {
    const TopoDS_Face rectangle = Polygon({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}});
    const TopoDS_Face clockwise = Polygon({{0, 0, 0}, {0, 5, 0}, {10, 5, 0}, {10, 0, 0}});
    const TopoDS_Face square = Polygon({{2, 1, 0}, {3, 1, 0}, {3, 2, 0}, {2, 2, 0}});
    const TopoDS_Shape ring = BRepAlgoAPI_Cut(clockwise, square).Shape();
    // Two strips overlapping at a corner, united and merged: a notched outline.
    const TopoDS_Shape strips = Unified(BRepAlgoAPI_Fuse(Polygon({{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}}),
                                                         Polygon({{3, 0, 0}, {5, 0, 0}, {5, 3, 0}, {3, 3, 0}}))
                                            .Shape());
    // A triangle whose second edge's curve runs against its wire.
    BRep_Builder builder;
    const TopoDS_Vertex a = BRepBuilderAPI_MakeVertex(gp_Pnt(0, 0, 0)), b = BRepBuilderAPI_MakeVertex(gp_Pnt(10, 0, 0)),
                        c = BRepBuilderAPI_MakeVertex(gp_Pnt(10, 5, 0));
    TopoDS_Wire turned;
    builder.MakeWire(turned);
    builder.Add(turned, BRepBuilderAPI_MakeEdge(a, b).Edge());
    builder.Add(turned, BRepBuilderAPI_MakeEdge(c, b).Edge().Reversed());
    builder.Add(turned, BRepBuilderAPI_MakeEdge(c, a).Edge());
    turned.Closed(true);
    const TopoDS_Face triangle = BRepBuilderAPI_MakeFace(turned, true);
    // The same triangle on a plane facing down: its face holds the wire turned over.
    const TopoDS_Face downwards = BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, -1)), turned, true);
    gp_Trsf placed;
    placed.SetRotation(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), 0.7);
    placed.SetTranslationPart(gp_Vec(100, -50, 20));
    gp_Trsf shifted;
    shifted.SetTranslation(gp_Vec(7, 0, 0));
    TopoDS_Compound apart;
    builder.MakeCompound(apart);
    builder.Add(apart, Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
    builder.Add(apart, rectangle.Moved(TopLoc_Location(shifted)));

    struct Case {
        const char* name;
        TopoDS_Shape region;
        gp_Vec sweep;
    };
    const Case cases[] = {
        {"rectangle, oblique", rectangle, {1, 2, 30}},
        {"rectangle turned over", rectangle.Reversed(), {1, 2, 30}},
        {"against the normal", rectangle, {1, 2, -30}},
        {"clockwise outline", clockwise, {0, 0, 7}},
        {"ring from a subtraction", ring, {-1, 2, -30}},
        {"ring face turned over", TopoDS_Iterator(ring).Value().Reversed(), {-1, 2, 30}},
        {"notched union", strips, {0.3, 0, -4}},
        {"edge against its wire", triangle, {0, 1, 9}},
        {"wire turned in its face", downwards, {1, 2, 30}},
        {"moved in space", ring.Moved(TopLoc_Location(placed)), gp_Vec(1, 0, -9).Transformed(placed)},
        {"two faces apart", apart, {0, 0, 2}},
    };
    for (const Case& c : cases) {
        const TopoDS_Shape kernel = BRepPrimAPI_MakePrism(c.region, c.sweep).Shape();
        std::set<const Geom_Curve*> regionCurves;
        for (TopExp_Explorer it(c.region, TopAbs_EDGE); it.More(); it.Next()) {
            double first = 0, last = 0;
            regionCurves.insert(BRep_Tool::Curve(TopoDS::Edge(it.Current()), first, last).get());
        }
        // Swept again, a region is read from the thread's own copy of it.
        for (int sweep = 1; sweep <= 3; ++sweep) {
            const std::string name = std::string(c.name) + ", sweep " + std::to_string(sweep);
            TopoDS_Shape made;
            ASSERT_TRUE(polygonPrism(c.region, c.sweep, made)) << name;
            EXPECT_TRUE(BRepCheck_Analyzer(made).IsValid()) << name;
            EXPECT_EQ(Layout(made), Layout(kernel)) << name;
            for (bool volume : {true, false}) {
                const double want = Measure(kernel, volume);
                EXPECT_NEAR(Measure(made, volume), want, 1e-9 * want) << name << (volume ? " volume" : " area");
            }
            // Nothing of the region is in the solid, not even its lines, so what is later
            // done to the solid never reaches a region that is kept and swept again, and
            // walks of solids on other threads count no reference of the region's.
            TopTools_IndexedMapOfShape parts;
            TopExp::MapShapes(made, parts);
            for (TopExp_Explorer it(c.region, TopAbs_VERTEX); it.More(); it.Next())
                EXPECT_FALSE(parts.Contains(it.Current())) << name;
            for (TopExp_Explorer it(c.region, TopAbs_EDGE); it.More(); it.Next())
                EXPECT_FALSE(parts.Contains(it.Current())) << name;
            for (TopExp_Explorer it(made, TopAbs_EDGE); it.More(); it.Next()) {
                double first = 0, last = 0;
                EXPECT_EQ(regionCurves.count(BRep_Tool::Curve(TopoDS::Edge(it.Current()), first, last).get()), 0u)
                    << name;
            }
        }
    }
}

// What it does not build is left to the kernel's general sweep, untouched.
TEST(PolygonPrism, LeavesCurvedAndEmptyRegionsToTheKernel) {
    const TopoDS_Edge arc =
        BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(gp_Pnt(0, 0, 0), gp_Pnt(5, 3, 0), gp_Pnt(10, 0, 0)).Value());
    const TopoDS_Edge chord = BRepBuilderAPI_MakeEdge(TopExp::LastVertex(arc), TopExp::FirstVertex(arc));
    const TopoDS_Face rounded = BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(arc, chord).Wire(), true);
    BRep_Builder builder;
    TopoDS_Compound empty;
    builder.MakeCompound(empty);
    for (const TopoDS_Shape& region : {TopoDS_Shape(rounded), TopoDS_Shape(empty), TopoDS_Shape()}) {
        TopoDS_Shape made = empty;
        EXPECT_FALSE(polygonPrism(region, gp_Vec(0, 0, 5), made));
        EXPECT_TRUE(made.IsEqual(empty));
    }
}

}  // namespace
