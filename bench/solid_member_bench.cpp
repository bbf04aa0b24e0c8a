// A member body: an HN400*200 outline from the GB catalogue swept 6 m, one end cut by
// an oblique plane, four 22 mm holes subtracted, then its surface area. Measured
// through the host's solids and as the same steps written directly in the kernel;
// the host's figure should stay within 1.2 times the kernel's. The profiled bar's body
// is built anew in every iteration. The member mix: 300 bars of the entity in random
// directions, one in ten cut at one end and drilled, against the kernel's best single
// calls for the same bodies, built where each member stands.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <TopTools_ListOfShape.hxx>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SolidBody.h"
#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvSolids/SolidFactory.h"
#include "ShareFacts/ComData.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acrx/dynamic_linker.h"
#include "bar_bench_support.h"
#include "scratch_folder.h"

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

// The mix's end cut: through the outline's centre 150 mm from the end, tilted 20°
// about the web's normal; the holes 100 and 200 mm from the start, 75 mm either side
// of the axis.
Layout LayoutFor(const AcDbPolyline& outline) {
    AcDbExtents box;
    outline.getGeomExtents(box);
    Layout layout;
    layout.centre = box.minPoint() + (box.maxPoint() - box.minPoint()) / 2;
    layout.cutPoint = layout.centre + AcGeVector3d(0, 0, kLength - 150.0);
    const double tilt = 20.0 * std::numbers::pi / 180.0;
    layout.cutNormal = AcGeVector3d(0, -std::sin(tilt), -std::cos(tilt));
    int i = 0;
    for (double y : {-75.0, 75.0})
        for (double z : {100.0, 200.0}) layout.holes[i++] = layout.centre + AcGeVector3d(0, y, z);
    return layout;
}

const AcDbPolyline* gOutline = nullptr;
PvSectionID gSection;
Layout gLayout;

// The catalogue's HN400*200, from a copy of the system catalogue the build generates in
// the run's folder, opened as a project.
bool LoadOutline(const std::filesystem::path& folder) {
    const PvSteelSec* size = nullptr;
    if (!pv::bench::FindCatalogueSection(folder, kSecRolledHNarrow, "HN400*200", gSection) ||
        !PvSteelSecMgr::GetSection(gSection, size) || size == nullptr)
        return false;
    return size->GetSingleArea(gOutline) && gOutline != nullptr;
}

// ---- Through the host ----

// The four drills, placed by the matrix, subtracted in one call.
void SubtractDrills(AcDb3dSolid& body, const AcGeMatrix3d& place) {
    const AcGeMatrix3d across = AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kYAxis);
    std::vector<std::unique_ptr<AcDb3dSolid>> drills;
    AcArray<AcDb3dSolid*> tools;
    for (const AcGePoint3d& hole : gLayout.holes) {
        drills.emplace_back(SolidFactory::NewSolid(SolidFactory::kLightBody));
        drills.back()->createFrustum(kBoreLength, kHoleRadius, kHoleRadius, kHoleRadius);
        drills.back()->transformBy(place * AcGeMatrix3d::translation(hole - AcGePoint3d::kOrigin) * across);
        tools.append(drills.back().get());
    }
    body.booleanOper(AcDb::kBoolSubtract, tools);
}

double HostMember(bool cutAndDrill) {
    AcDbVoidPtrArray curves, regions;
    curves.append(const_cast<AcDbPolyline*>(gOutline));
    AcDbRegion::createFromCurves(curves, regions);
    std::unique_ptr<AcDbRegion> region(static_cast<AcDbRegion*>(regions[0]));
    std::unique_ptr<AcDb3dSolid> body(SolidFactory::NewSolid(SolidFactory::kLightBody));
    const AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, kLength));
    body->extrudeAlongPath(region.get(), &path);
    if (cutAndDrill) {
        AcDb3dSolid* rest = nullptr;
        body->getSlice(AcGePlane(gLayout.cutPoint, gLayout.cutNormal), false, rest);
        SubtractDrills(*body, AcGeMatrix3d::kIdentity);
    }
    double area = 0.0;
    body->getArea(area);
    return area;
}

// ---- The same steps in the kernel ----

gp_Pnt KernelPoint(const AcGePoint3d& p) { return gp_Pnt(p.x, p.y, p.z); }

// A point of the outline's plane where the matrix places it.
gp_Pnt KernelPoint(const AcGePoint2d& p, const AcGeMatrix3d& place = AcGeMatrix3d::kIdentity) {
    return KernelPoint(AcGePoint3d(p.x, p.y, 0.0).transformBy(place));
}

gp_Vec KernelVector(const AcGeVector3d& v) { return gp_Vec(v.x, v.y, v.z); }

// The outline's face, built where the matrix places it.
TopoDS_Face KernelOutlineFace(const AcDbPolyline& outline, const AcGeMatrix3d& place = AcGeMatrix3d::kIdentity) {
    BRepBuilderAPI_MakeWire wire;
    const unsigned int count = outline.numVerts();
    for (unsigned int i = 0; i < count; ++i) {
        AcGePoint2d a, b;
        double bulge = 0.0;
        outline.getPointAt(i, a);
        outline.getPointAt((i + 1) % count, b);
        outline.getBulgeAt(i, bulge);
        if (a.isEqualTo(b)) continue;
        if (bulge == 0.0) {
            wire.Add(BRepBuilderAPI_MakeEdge(KernelPoint(a, place), KernelPoint(b, place)).Edge());
            continue;
        }
        // The arc's middle: off the chord's middle, to its right, by the sagitta.
        const AcGeVector2d chord = b - a;
        const AcGeVector2d right(chord.y / chord.length(), -chord.x / chord.length());
        const AcGePoint2d middle = a + chord / 2 + right * (bulge * chord.length() / 2);
        GC_MakeArcOfCircle arc(KernelPoint(a, place), KernelPoint(middle, place), KernelPoint(b, place));
        wire.Add(BRepBuilderAPI_MakeEdge(arc.Value()).Edge());
    }
    return BRepBuilderAPI_MakeFace(wire.Wire(), true).Face();
}

// What lies beyond the end cut: a box on the plane's negative side, where the matrix
// places the cut.
TopoDS_Shape KernelBeyondCut(const AcGeMatrix3d& place = AcGeMatrix3d::kIdentity) {
    const AcGeVector3d beyond = -(AcGeVector3d(gLayout.cutNormal).transformBy(place));
    const gp_Ax2 frame(KernelPoint(AcGePoint3d(gLayout.cutPoint).transformBy(place)), gp_Dir(KernelVector(beyond)));
    const gp_Pnt corner = frame.Location()
                              .Translated(gp_Vec(frame.XDirection()) * -kCutReach)
                              .Translated(gp_Vec(frame.YDirection()) * -kCutReach);
    return BRepPrimAPI_MakeBox(gp_Ax2(corner, frame.Direction(), frame.XDirection()), 2 * kCutReach, 2 * kCutReach,
                               kCutReach)
        .Shape();
}

// The end cut's box and the four drills, built where the matrix places them.
TopTools_ListOfShape KernelTools(const AcGeMatrix3d& place) {
    TopTools_ListOfShape tools;
    tools.Append(KernelBeyondCut(place));
    const gp_Dir across(KernelVector(AcGeVector3d(AcGeVector3d::kXAxis).transformBy(place)));
    for (const AcGePoint3d& hole : gLayout.holes) {
        const AcGePoint3d start = (hole - AcGeVector3d(kBoreLength / 2, 0, 0)).transformBy(place);
        tools.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(KernelPoint(start), across), kHoleRadius, kBoreLength).Shape());
    }
    return tools;
}

// The prism where the member stands, less every tool in one boolean: the kernel's best
// single call, as a user of the kernel builds a member in the world.
TopoDS_Shape KernelBody(bool cutAndDrill, const AcGeMatrix3d& place) {
    const gp_Vec along = KernelVector(AcGeVector3d(0, 0, kLength).transformBy(place));
    TopoDS_Shape body = BRepPrimAPI_MakePrism(KernelOutlineFace(*gOutline, place), along).Shape();
    if (!cutAndDrill) return body;
    BRepAlgoAPI_Cut cut;
    TopTools_ListOfShape arguments;
    arguments.Append(body);
    cut.SetArguments(arguments);
    cut.SetTools(KernelTools(place));
    cut.Build();
    return cut.Shape();
}

double AreaOf(const TopoDS_Shape& shape) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(shape, props);
    return props.Mass();
}

double KernelMember(bool cutAndDrill) { return AreaOf(KernelBody(cutAndDrill, AcGeMatrix3d::kIdentity)); }

// ---- A profiled bar built through the entity: its body sweeps the section, lengthens
// the path to the oblique end cut, slices there and takes out four square web holes,
// each a cut of four planes. The kernel takes the end and the holes in one cut.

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

// The bar's body built anew each time, as after a change to the bar: a kept body would
// time a copy, not a build.
double EntityMember(bool) {
    gBar->GetBody()->MarkChange(PvBody::kSolidChanged);
    const SolidFactory::Mode mode = SolidFactory::kLightBody;
    std::unique_ptr<AcDb3dSolid> body(gBar->GetSolid(&mode));
    double area = 0.0;
    if (body) body->getArea(area);
    return area;
}

double KernelEntityMember(bool) {
    // The path reaches past the far flange corner of the oblique cut; one boolean takes
    // away the cut's side and the four square holes.
    const TopoDS_Shape body =
        BRepPrimAPI_MakePrism(KernelOutlineFace(*gOutline), gp_Vec(0, 0, kLength + 200.0)).Shape();
    TopTools_ListOfShape arguments, tools;
    arguments.Append(body);
    tools.Append(KernelBeyondCut());
    for (const AcGePoint3d& hole : gLayout.holes) {
        const gp_Pnt low(-kBoreLength / 2, hole.y - kSquare / 2, hole.z - kSquare / 2);
        tools.Append(BRepPrimAPI_MakeBox(low, kBoreLength, kSquare, kSquare).Shape());
    }
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.Build();
    return AreaOf(cut.Shape());
}

// ---- The member mix: bars of the entity in random directions, every tenth cut at
// one end and drilled by four holes subtracted through the solid layer in one call;
// enough of them that the cut and drilled figure rests on thirty.

constexpr int kMixSize = 300;

struct MixMember {
    std::unique_ptr<PvProfiledBar> bar;
    AcGeMatrix3d place;  // from the bar along Z to where it lies
    bool cutAndDrilled = false;
};

std::vector<MixMember> gMix;

bool MakeMix(const PvSectionID& section) {
    std::mt19937 random(20261213);
    for (int i = 0; i < kMixSize; ++i) {
        MixMember member{std::make_unique<PvProfiledBar>(), pv::bench::RandomRotation(random), i % 10 == 0};
        member.bar->SetSectionID(section);
        auto* pos = new ObjXBLIPos();
        const AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, kLength));
        pos->SetCurve(&path);
        member.bar->SetObjectPos(pos);
        if (member.bar->transformBy(member.place) != Acad::eOk) return false;
        if (member.cutAndDrilled) {
            AcGePlane end(gLayout.cutPoint, gLayout.cutNormal);
            end.transformBy(member.place);
            member.bar->AddCut({end});
        }
        gMix.push_back(std::move(member));
    }
    return true;
}

// The body built afresh in mode 2, drilled when the member is.
std::unique_ptr<AcDb3dSolid> EntityBody(const MixMember& member) {
    AcDb3dSolid* built = nullptr;
    static_cast<const PvSolidBody*>(member.bar->GetBody())->BuildSolid(SolidFactory::kLightBody, built);
    std::unique_ptr<AcDb3dSolid> body(built);
    if (body && member.cutAndDrilled) SubtractDrills(*body, member.place);
    return body;
}

double EntityMixMember(int i) {
    const std::unique_ptr<AcDb3dSolid> body = EntityBody(gMix[static_cast<std::size_t>(i)]);
    double area = 0.0;
    if (body) body->getArea(area);
    return area;
}

double KernelMixMember(int i) {
    const MixMember& member = gMix[static_cast<std::size_t>(i)];
    return AreaOf(KernelBody(member.cutAndDrilled, member.place));
}

// Both builds of every member of the mix agree in volume and area.
bool MixAgrees() {
    bool agree = true;
    for (int i = 0; i < kMixSize; ++i) {
        const MixMember& member = gMix[static_cast<std::size_t>(i)];
        const std::unique_ptr<AcDb3dSolid> body = EntityBody(member);
        const TopoDS_Shape kernel = KernelBody(member.cutAndDrilled, member.place);
        GProp_GProps props;
        BRepGProp::VolumeProperties(kernel, props);
        double volume = 0.0, area = 0.0;
        AcGePoint3d centroid;
        if (!body || body->getMassProp(volume, centroid) != Acad::eOk || body->getArea(area) != Acad::eOk) return false;
        const double kernelArea = AreaOf(kernel);
        if (std::abs(volume - props.Mass()) > 1e-9 * props.Mass() || std::abs(area - kernelArea) > 1e-9 * kernelArea) {
            std::fprintf(stderr, "Member %d differs: kernel %.9f mm3 %.9f mm2, entity %.9f mm3 %.9f mm2\n", i,
                         props.Mass(), kernelArea, volume, area);
            agree = false;
        }
    }
    return agree;
}

// Each iteration builds every member of the mix a pick takes (the plain, the cut and
// drilled or all), so that each figure holds all of them in their share.
enum class Pick { kAll, kPlain, kCutDrilled };

void MixBodies(benchmark::State& state, double (*build)(int), Pick pick) {
    std::vector<int> members;
    for (int i = 0; i < kMixSize; ++i)
        if (pick == Pick::kAll || (pick == Pick::kCutDrilled) == gMix[static_cast<std::size_t>(i)].cutAndDrilled)
            members.push_back(i);
    for (auto _ : state)
        for (const int member : members) benchmark::DoNotOptimize(build(member));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * members.size()));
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
    const pv::bench::ScratchFolder folder("catalogue");
    if (!LoadOutline(folder.path())) {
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
    if (!MakeMix(gSection) || !MixAgrees()) {
        std::fprintf(stderr, "The member mix's bodies differ between the entity and the kernel\n");
        return 1;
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
    for (const Measure& m :
         {Measure{"MemberBody/plain/kernel", KernelMember, false}, Measure{"MemberBody/plain/host", HostMember, false},
          Measure{"MemberBody/cut_drilled/kernel", KernelMember, true},
          Measure{"MemberBody/cut_drilled/host", HostMember, true},
          Measure{"MemberBody/bar_entity/kernel", KernelEntityMember, true},
          Measure{"MemberBody/bar_entity/host", EntityMember, true}})
        benchmark::RegisterBenchmark(m.name, MemberBody, m.build, m.cutAndDrill)->Unit(benchmark::kMillisecond);
    struct MixMeasure {
        const char* name;
        double (*build)(int);
        Pick pick;
    };
    for (const MixMeasure& m : {MixMeasure{"MemberMix/plain/kernel", KernelMixMember, Pick::kPlain},
                                MixMeasure{"MemberMix/plain/host", EntityMixMember, Pick::kPlain},
                                MixMeasure{"MemberMix/cut_drilled/kernel", KernelMixMember, Pick::kCutDrilled},
                                MixMeasure{"MemberMix/cut_drilled/host", EntityMixMember, Pick::kCutDrilled},
                                MixMeasure{"MemberMix/all/kernel", KernelMixMember, Pick::kAll},
                                MixMeasure{"MemberMix/all/host", EntityMixMember, Pick::kAll}})
        benchmark::RegisterBenchmark(m.name, MixBodies, m.build, m.pick)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    gMix.clear();
    benchmark::Shutdown();
    return 0;
}
