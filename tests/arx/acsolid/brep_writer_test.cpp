// The solid layer writes a shape's B-rep itself; a drawing file must hold the very bytes
// the kernel's writer gives, or a file saved twice, or saved, opened and saved, would
// differ. Each shape of the table is written both ways: every kind of edge record (3D
// curve, curve on a surface, on a closed surface, regularity), shared and located
// sub-shapes, locations of several steps (equal ones made apart among them),
// triangulations (left out of the file) and geometry the kernel writes as splines.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <BinTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include "brep_writer.h"
#include "kernel_moves.h"

namespace {

std::string KernelBytes(const TopoDS_Shape& shape) {
    std::ostringstream stream(std::ios::binary);
    BinTools::Write(shape, stream, false, false, BinTools_FormatVersion_CURRENT);
    return stream.str();
}

using kernel_test::Moved;

gp_Trsf Turn(double angle, const gp_Vec& shift) {
    return kernel_test::Turned(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), angle, shift);
}

TopoDS_Shape Box() { return BRepPrimAPI_MakeBox(gp_Pnt(-5, 0, 2), 30, 20, 10).Shape(); }

TopoDS_Shape Filleted() {
    const TopoDS_Shape box = Box();
    BRepFilletAPI_MakeFillet fillet(box);
    for (TopExp_Explorer edges(box, TopAbs_EDGE); edges.More(); edges.Next())
        fillet.Add(2, TopoDS::Edge(edges.Current()));
    TopoDS_Shape rounded = fillet.Shape();
    BRepLib::EncodeRegularity(rounded);
    return rounded;
}

TopoDS_Shape Loft() {
    BRepOffsetAPI_ThruSections loft(true, false);
    loft.AddWire(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 8, 0), true).Wire());
    loft.AddWire(BRepBuilderAPI_MakePolygon(gp_Pnt(1, 1, 5), gp_Pnt(7, 0, 6), gp_Pnt(8, 9, 4), true).Wire());
    loft.AddWire(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 2, 12), gp_Pnt(9, 1, 11), gp_Pnt(7, 7, 13), true).Wire());
    return loft.Shape();
}

TopoDS_Shape Meshed() {
    TopoDS_Shape shape = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(3, 4, 5), gp_Dir(0, 1, 1)), 7, 20).Shape();
    BRepMesh_IncrementalMesh(shape, 0.5);
    return shape;
}

// One B-rep shared under four placements, one of them of two steps.
TopoDS_Shape SharedParts() {
    const TopoDS_Shape part = BRepPrimAPI_MakeCone(4, 1, 9).Shape();
    TopoDS_Compound all;
    BRep_Builder builder;
    builder.MakeCompound(all);
    builder.Add(all, part);
    builder.Add(all, Moved(Moved(part, Turn(0.3, gp_Vec(40, 0, 0))), Turn(-1.1, gp_Vec(0, 7, 1))));
    builder.Add(all, Moved(part, Turn(2.2, gp_Vec(-3, 0, 0))));
    builder.Add(all, Moved(part, Turn(0.3, gp_Vec(40, 0, 0))).Reversed());
    return all;
}

// Parts placed by equal locations that are separate lists of the same steps (the writer
// knows a location first by its list), and by the identity between them.
TopoDS_Shape EqualPlacements() {
    const TopoDS_Shape part = Box();
    const TopLoc_Location turn(Turn(0.3, gp_Vec(40, 0, 0)));
    const TopLoc_Location shift(Turn(-1.1, gp_Vec(0, 7, 1)));
    TopoDS_Compound all;
    BRep_Builder builder;
    builder.MakeCompound(all);
    builder.Add(all, part.Moved(turn * shift));
    builder.Add(all, part);
    builder.Add(all, part.Moved(turn * shift).Reversed());
    builder.Add(all, part.Moved(turn));
    builder.Add(all, part.Moved(turn * shift));
    return all;
}

TopoDS_Shape Empty() {
    TopoDS_Compound none;
    BRep_Builder().MakeCompound(none);
    return none;
}

struct Case {
    const char* name;
    std::function<TopoDS_Shape()> make;
};

TEST(BrepWriter, WritesTheKernelsBytes) {
    const std::vector<Case> cases = {
        {"box", Box},
        {"box moved", [] { return Moved(Box(), Turn(0.7, gp_Vec(100, -20, 3000))); }},
        {"box moved twice", [] { return Moved(Moved(Box(), Turn(0.7, gp_Vec(1, 2, 3))), Turn(2, gp_Vec(0, 0, 9))); }},
        {"box reversed", [] { return Box().Reversed(); }},
        {"cylinder (seam edges)", [] { return BRepPrimAPI_MakeCylinder(3, 10).Shape(); }},
        {"sphere (degenerate edges)", [] { return BRepPrimAPI_MakeSphere(gp_Pnt(1, 2, 3), 6).Shape(); }},
        {"torus", [] { return BRepPrimAPI_MakeTorus(10, 2).Shape(); }},
        {"box less a cylinder",
         [] {
             return BRepAlgoAPI_Cut(Box(),
                                    BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5, 5, 0), gp_Dir(0, 0, 1)), 3, 30).Shape())
                 .Shape();
         }},
        {"box and sphere united",
         [] { return BRepAlgoAPI_Fuse(Box(), BRepPrimAPI_MakeSphere(gp_Pnt(25, 20, 12), 6).Shape()).Shape(); }},
        {"filleted box (regularity)", Filleted},
        {"loft", Loft},
        {"meshed cylinder", Meshed},
        {"shared parts", SharedParts},
        {"equal placements in separate lists", EqualPlacements},
        {"empty compound", Empty},
    };
    for (const Case& c : cases) {
        TopoDS_Shape shape;
        ASSERT_NO_THROW(shape = c.make()) << c.name;
        std::string bytes = "left over";
        ASSERT_TRUE(acsolid_detail::writeBrepBytes(shape, bytes)) << c.name;
        EXPECT_EQ(bytes, KernelBytes(shape)) << c.name;
    }
}

TEST(BrepWriter, LeavesPointsOnVerticesToTheKernel) {
    // A vertex with a point on a curve or surface: its records are the kernel's to make.
    TopoDS_Shape box = Box();
    BRepBuilderAPI_MakeVertex made(gp_Pnt(0, 0, 0));
    TopoDS_Vertex vertex = made.Vertex();
    TopExp_Explorer faces(box, TopAbs_FACE);
    BRep_Builder().UpdateVertex(vertex, 0.5, 0.5, TopoDS::Face(faces.Current()), 1e-7);
    std::string bytes = "kept";
    EXPECT_FALSE(acsolid_detail::writeBrepBytes(vertex, bytes));
    EXPECT_EQ(bytes, "kept");
}

}  // namespace
