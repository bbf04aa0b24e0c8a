// A member body: an HN400*200 outline from the GB catalogue swept 6 m, one end cut by
// an oblique plane, four 22 mm holes subtracted, then its surface area. Measured
// through the host's solids and as the same steps written directly in the kernel;
// the host's figure should stay within 1.2 times the kernel's.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProfiles/SteelSecType.h"
#include "PvSolids/SolidFactory.h"
#include "ShareFacts/ComData.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acrx/dynamic_linker.h"

namespace {

constexpr double kLength = 6000.0;
constexpr double kHoleRadius = 11.0;
constexpr double kBoreLength = 100.0;
constexpr double kCutReach = 10000.0;

// Where the body is cut and drilled, relative to the outline's centre.
struct Layout {
    AcGePoint3d centre;
    AcGePoint3d cutPoint;
    AcGeVector3d cutNormal;  // the kept side
    AcGePoint3d holes[4];
};

Layout LayoutFor(const AcDbPolyline& outline) {
    AcDbExtents box;
    outline.getGeomExtents(box);
    Layout layout;
    layout.centre = box.minPoint() + (box.maxPoint() - box.minPoint()) / 2;
    layout.cutPoint = layout.centre + AcGeVector3d(0, 0, kLength - 100.0);
    layout.cutNormal = AcGeVector3d(1, 0, -2).normal();
    int i = 0;
    for (double y : {-60.0, 60.0})
        for (double z : {kLength - 250.0, kLength - 150.0})
            layout.holes[i++] = layout.centre + AcGeVector3d(0, y, z);
    return layout;
}

const AcDbPolyline* gOutline = nullptr;
PvSectionID gSection;
Layout gLayout;

// A project folder holding a copy of the system catalogue the build generates.
std::filesystem::path CatalogueFolder() { return std::filesystem::temp_directory_path() / "pv-bench-catalogue"; }

// The catalogue's HN400*200.
bool LoadOutline() {
    const auto folder = CatalogueFolder();
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(PV_SYSTEM_CATALOGUE, folder / "SectionFile.sf",
                               std::filesystem::copy_options::overwrite_existing);
    CComData::SetComParPrjDir(folder.string().c_str());
    PvSteelSecType* type = nullptr;
    if (!PvSteelSecMgr::Load() || !PvSteelSecMgr::GetSecTypeFromEnum(kSecRolledHNarrow, type))
        return false;
    const PvSteelSec* size = nullptr;
    for (bool more = type->GetFirstSecSize(size); more; more = type->GetNextSecSize(*size, size)) {
        if (size->SizeName() == "HN400*200") {
            gSection = size->SectionID();
            return size->GetSingleArea(gOutline) && gOutline != nullptr;
        }
    }
    return false;
}

// ---- Through the host ----

double HostMember(bool cutAndDrill) {
    AcDbVoidPtrArray curves, regions;
    curves.append(const_cast<AcDbPolyline*>(gOutline));
    AcDbRegion::createFromCurves(curves, regions);
    std::unique_ptr<AcDbRegion> region(static_cast<AcDbRegion*>(regions[0]));
    std::unique_ptr<AcDb3dSolid> body(SolidFactory::NewSolid(2));
    const AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, kLength));
    body->extrudeAlongPath(region.get(), &path);
    if (cutAndDrill) {
        AcDb3dSolid* rest = nullptr;
        body->getSlice(AcGePlane(gLayout.cutPoint, gLayout.cutNormal), false, rest);
        const AcGeMatrix3d across = AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kYAxis);
        for (const AcGePoint3d& hole : gLayout.holes) {
            std::unique_ptr<AcDb3dSolid> drill(SolidFactory::NewSolid(2));
            drill->createFrustum(kBoreLength, kHoleRadius, kHoleRadius, kHoleRadius);
            drill->transformBy(AcGeMatrix3d::translation(hole - AcGePoint3d::kOrigin) * across);
            body->booleanOper(AcDb::kBoolSubtract, drill.get());
        }
    }
    double area = 0.0;
    body->getArea(area);
    return area;
}

// ---- The same steps in the kernel ----

gp_Pnt KernelPoint(const AcGePoint2d& p) { return gp_Pnt(p.x, p.y, 0.0); }

TopoDS_Face KernelOutlineFace(const AcDbPolyline& outline) {
    BRepBuilderAPI_MakeWire wire;
    const unsigned int count = outline.numVerts();
    for (unsigned int i = 0; i < count; ++i) {
        AcGePoint2d a, b;
        double bulge = 0.0;
        outline.getPointAt(i, a);
        outline.getPointAt((i + 1) % count, b);
        outline.getBulgeAt(i, bulge);
        if (a.isEqualTo(b))
            continue;
        if (bulge == 0.0) {
            wire.Add(BRepBuilderAPI_MakeEdge(KernelPoint(a), KernelPoint(b)).Edge());
            continue;
        }
        // The arc's middle: off the chord's middle, to its right, by the sagitta.
        const AcGeVector2d chord = b - a;
        const AcGeVector2d right(chord.y / chord.length(), -chord.x / chord.length());
        const AcGePoint2d middle = a + chord / 2 + right * (bulge * chord.length() / 2);
        GC_MakeArcOfCircle arc(KernelPoint(a), KernelPoint(middle), KernelPoint(b));
        wire.Add(BRepBuilderAPI_MakeEdge(arc.Value()).Edge());
    }
    return BRepBuilderAPI_MakeFace(wire.Wire(), true).Face();
}

double KernelMember(bool cutAndDrill) {
    TopoDS_Shape body = BRepPrimAPI_MakePrism(KernelOutlineFace(*gOutline), gp_Vec(0, 0, kLength)).Shape();
    if (cutAndDrill) {
        const gp_Ax2 frame(gp_Pnt(gLayout.cutPoint.x, gLayout.cutPoint.y, gLayout.cutPoint.z),
                           gp_Dir(gLayout.cutNormal.x, gLayout.cutNormal.y, gLayout.cutNormal.z));
        const gp_Pnt corner = frame.Location()
                                  .Translated(gp_Vec(frame.XDirection()) * -kCutReach)
                                  .Translated(gp_Vec(frame.YDirection()) * -kCutReach);
        const TopoDS_Shape kept =
            BRepPrimAPI_MakeBox(gp_Ax2(corner, frame.Direction(), frame.XDirection()), 2 * kCutReach, 2 * kCutReach,
                                kCutReach)
                .Shape();
        body = BRepAlgoAPI_Common(body, kept).Shape();
        for (const AcGePoint3d& hole : gLayout.holes) {
            const gp_Ax2 axis(gp_Pnt(hole.x - kBoreLength / 2, hole.y, hole.z), gp::DX());
            body = BRepAlgoAPI_Cut(body, BRepPrimAPI_MakeCylinder(axis, kHoleRadius, kBoreLength).Shape()).Shape();
        }
    }
    GProp_GProps props;
    BRepGProp::SurfaceProperties(body, props);
    return props.Mass();
}

// ---- A profiled bar built through the entity: its body sweeps the section, lengthens
// the path to the oblique end cut, slices there and takes out four square web holes,
// each a cut of four planes. The kernel does the same steps by hand.

constexpr double kSquare = 40.0;

// The four planes around a square hole through the web (along X) at y, z.
AcArray<AcGePlane> SquareHole(double y, double z) {
    const double h = kSquare / 2;
    return {AcGePlane(AcGePoint3d(0, y - h, 0), AcGeVector3d(0, -1, 0)),
            AcGePlane(AcGePoint3d(0, y + h, 0), AcGeVector3d(0, 1, 0)),
            AcGePlane(AcGePoint3d(0, 0, z - h), AcGeVector3d(0, 0, -1)),
            AcGePlane(AcGePoint3d(0, 0, z + h), AcGeVector3d(0, 0, 1))};
}

PvProfiledBar* gBar = nullptr;

bool MakeBar(const PvSectionID& section) {
    if (!acrxDynamicLinker->loadModule(PV_ENTITIES_MODULE, true)) return false;
    gBar = new PvProfiledBar();
    gBar->SetSectionID(section);
    auto* pos = new ObjXBLIPos();
    const AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, kLength));
    pos->SetCurve(&path);
    gBar->SetObjectPos(pos);
    gBar->AddCut({AcGePlane(gLayout.cutPoint, gLayout.cutNormal)});
    for (const AcGePoint3d& hole : gLayout.holes) gBar->AddCut(SquareHole(hole.y, hole.z));
    return gBar->GetBody() != nullptr;
}

double EntityMember(bool) {
    int mode = 2;
    std::unique_ptr<AcDb3dSolid> body(gBar->GetSolid(&mode));
    double area = 0.0;
    if (body) body->getArea(area);
    return area;
}

double KernelEntityMember(bool) {
    // The path reaches past the far flange corner of the oblique cut, then the cut slices.
    TopoDS_Shape body =
        BRepPrimAPI_MakePrism(KernelOutlineFace(*gOutline), gp_Vec(0, 0, kLength + 200.0)).Shape();
    const gp_Ax2 frame(gp_Pnt(gLayout.cutPoint.x, gLayout.cutPoint.y, gLayout.cutPoint.z),
                       gp_Dir(gLayout.cutNormal.x, gLayout.cutNormal.y, gLayout.cutNormal.z));
    const gp_Pnt corner = frame.Location()
                              .Translated(gp_Vec(frame.XDirection()) * -kCutReach)
                              .Translated(gp_Vec(frame.YDirection()) * -kCutReach);
    body = BRepAlgoAPI_Common(body, BRepPrimAPI_MakeBox(gp_Ax2(corner, frame.Direction(), frame.XDirection()),
                                                         2 * kCutReach, 2 * kCutReach, kCutReach)
                                        .Shape())
               .Shape();
    for (const AcGePoint3d& hole : gLayout.holes) {
        const gp_Pnt low(-kBoreLength / 2, hole.y - kSquare / 2, hole.z - kSquare / 2);
        body = BRepAlgoAPI_Cut(body, BRepPrimAPI_MakeBox(low, kBoreLength, kSquare, kSquare).Shape()).Shape();
    }
    GProp_GProps props;
    BRepGProp::SurfaceProperties(body, props);
    return props.Mass();
}

void MemberBody(benchmark::State& state, double (*build)(bool), bool cutAndDrill) {
    double area = 0.0;
    for (auto _ : state) {
        area = build(cutAndDrill);
        benchmark::DoNotOptimize(area);
    }
    state.counters["area_m2"] = area * 1e-6;
}

}  // namespace

int main(int argc, char** argv) {
    if (!LoadOutline()) {
        std::fprintf(stderr, "The catalogue has no HN400*200 outline (%s)\n", PV_SYSTEM_CATALOGUE);
        return 1;
    }
    gLayout = LayoutFor(*gOutline);
    if (!MakeBar(gSection)) {
        std::fprintf(stderr, "The entity module (%s) gives no bar body\n", PV_ENTITIES_MODULE);
        return 1;
    }
    {
        const double kernel = KernelEntityMember(true);
        const double entity = EntityMember(true);
        if (std::abs(kernel - entity) > 1e-6 * kernel) {
            std::fprintf(stderr, "The two bars differ: kernel %.6f, entity %.6f mm2\n", kernel, entity);
            return 1;
        }
    }
    for (bool cut : {false, true}) {
        const double kernel = KernelMember(cut);
        const double host = HostMember(cut);
        if (std::abs(kernel - host) > 1e-6 * kernel) {
            std::fprintf(stderr, "The two builds differ: kernel %.6f, host %.6f mm2\n", kernel, host);
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    struct Measure {
        const char* name;
        double (*build)(bool);
        bool cutAndDrill;
    };
    for (const Measure& m : {Measure{"MemberBody/plain/kernel", KernelMember, false},
                             Measure{"MemberBody/plain/host", HostMember, false},
                             Measure{"MemberBody/cut_drilled/kernel", KernelMember, true},
                             Measure{"MemberBody/cut_drilled/host", HostMember, true},
                             Measure{"MemberBody/bar_entity/kernel", KernelEntityMember, true},
                             Measure{"MemberBody/bar_entity/host", EntityMember, true}})
        benchmark::RegisterBenchmark(m.name, MemberBody, m.build, m.cutAndDrill)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(CatalogueFolder());
    return 0;
}
