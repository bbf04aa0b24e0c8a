// The area of plane faces bounded by straight edges is summed from their corners; every
// other face is integrated by the kernel. The sum must be the kernel's integration of the
// whole shape on the shapes a calculation measures: boxes placed anywhere, faces with
// holes, results of booleans, thin skins far from the origin, mirrored shapes, and shapes
// with curved faces beside plane ones.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include "face_area.h"
#include "kernel_moves.h"

namespace {

using acsolid_detail::facesArea;
using acsolid_detail::planePolygonArea;

double KernelArea(const TopoDS_Shape& shape) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(shape, props);
    return props.Mass();
}

TopoDS_Shape Box(double x, double y, double z, const gp_Pnt& at = gp_Pnt(0, 0, 0)) {
    return BRepPrimAPI_MakeBox(at, x, y, z).Shape();
}

using kernel_test::Moved;

gp_Trsf Turned(double angle, const gp_Vec& shift) {
    return kernel_test::Turned(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 2, 3)), angle, shift);
}

// An L-shaped outline 0.02 thick, as a skin's strips along two sides, swept along z.
TopoDS_Shape ThinCorner(const gp_Pnt& at, double length) {
    BRepBuilderAPI_MakePolygon outline;
    const double w = 0.02;
    const double corners[][2] = {{0, 0}, {200, 0}, {200, w}, {w, w}, {w, 400}, {0, 400}};
    for (const auto& [x, y] : corners) outline.Add(gp_Pnt(at.X() + x, at.Y() + y, at.Z()));
    outline.Close();
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(outline.Wire(), true).Face();
    return BRepPrimAPI_MakePrism(face, gp_Vec(0, 0, length)).Shape();
}

TEST(FaceAreaTest, TheSumIsTheKernelsIntegration) {
    gp_Trsf mirror;
    mirror.SetMirror(gp_Ax2(gp_Pnt(5, 0, 0), gp_Dir(1, 0, 0)));
    const TopoDS_Shape holed = BRepAlgoAPI_Cut(Box(100, 80, 30), Box(20, 10, 50, gp_Pnt(30, 30, -10))).Shape();
    const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(50, 40, 0), gp_Dir(0, 0, 1)), 10, 30).Shape();
    const struct {
        const char* name;
        TopoDS_Shape shape;
        double area;  // by hand, 0 where the kernel's figure alone is compared
    } cases[] = {
        {"box", Box(10, 20, 30), 2 * (10 * 20 + 20 * 30 + 10 * 30)},
        {"box turned and moved far", Moved(Box(10, 20, 30), Turned(0.7, gp_Vec(1e5, -2e5, 3e4))),
         2 * (10 * 20 + 20 * 30 + 10 * 30)},
        {"box mirrored", BRepBuilderAPI_Transform(Box(10, 20, 30), mirror, true).Shape(),
         2 * (10 * 20 + 20 * 30 + 10 * 30)},
        // Top and bottom lose the hole, its four walls are added.
        {"box with a hole through", holed, 2 * (100 * 80 + 80 * 30 + 100 * 30) - 2 * 20 * 10 + 2 * (20 + 10) * 30},
        {"two boxes fused", BRepAlgoAPI_Fuse(Box(10, 10, 10), Box(10, 10, 10, gp_Pnt(5, 5, 5))).Shape(), 0},
        {"thin corner far away", Moved(ThinCorner(gp_Pnt(3e4, 2e4, 1e4), 6000), Turned(-1.2, gp_Vec(5e4, 0, 0))), 0},
        {"box less a cylinder", BRepAlgoAPI_Cut(Box(100, 80, 30), cylinder).Shape(), 0},
        {"cylinder", cylinder, 2 * M_PI * 10 * 10 + 2 * M_PI * 10 * 30},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.shape.IsNull()) << c.name;
        const double kernel = KernelArea(c.shape);
        EXPECT_NEAR(facesArea(c.shape), kernel, 1e-12 * kernel) << c.name;
        if (c.area > 0) {
            EXPECT_NEAR(facesArea(c.shape), c.area, 1e-9 * c.area) << c.name;
        }
    }
}

TEST(FaceAreaTest, OnlyPlaneFacesOfStraightEdgesAreSummed) {
    const TopoDS_Shape holed = BRepAlgoAPI_Cut(Box(100, 80, 30), BRepPrimAPI_MakeCylinder(10, 50).Shape()).Shape();
    int summed = 0, integrated = 0;
    for (TopExp_Explorer it(holed, TopAbs_FACE); it.More(); it.Next()) {
        double area = -1;
        (planePolygonArea(TopoDS::Face(it.Current()), area) ? summed : integrated)++;
    }
    // The cylinder's quarter takes a corner off the box: four whole sides, and the top,
    // bottom (each with a quarter-circle edge) and the curved wall integrated.
    EXPECT_EQ(summed, 4);
    EXPECT_EQ(integrated, 3);
}

}  // namespace
