// The skins of a plain bar against the bar's own body build: the face skin (strips
// 0.02 thick on every side of the section, as the face areas take it) and the coating
// skin (the same on the outline grown by the coating). HN400*200 from the system
// catalogue, 6 m in an oblique direction, every solid in mode 2. Each skin should
// cost at most three body builds. The strips of a section are united once and kept
// for its next bars; the first skin of a section or coating (a new coating at each
// step here) is reported beside them.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SolidBody.h"
#include "PvProfiles/SectionKinds.h"
#include "acdbgeom/line.h"
#include "acrx/dynamic_linker.h"
#include "acsolid/solid3d.h"
#include "bar_bench_support.h"
#include "scratch_folder.h"

namespace {

constexpr SolidFactory::Mode kMode = SolidFactory::kLightBody;
constexpr double kCoating = 2.0;

std::unique_ptr<PvProfiledBar> gBar;

bool MakeBar(const PvSectionID& section) {
    if (!acrxDynamicLinker->loadModule(PV_ENTITIES_MODULE, true)) {
        std::fprintf(stderr, "The entity module does not load: %s\n", PV_ENTITIES_MODULE);
        return false;
    }
    gBar = std::make_unique<PvProfiledBar>();
    gBar->SetSectionID(section);
    auto* pos = new ObjXBLIPos();
    const AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 3000, 3464.1016));
    pos->SetCurve(&path);
    gBar->SetObjectPos(pos);
    return gBar->GetBody() != nullptr;
}

enum class Build { kBody, kFaceSkin, kCoatingSkin, kFirstCoatingSkin };

AcDb3dSolid* Built(Build build) {
    AcDb3dSolid* solid = nullptr;
    switch (build) {
        case Build::kBody: static_cast<const PvSolidBody*>(gBar->GetBody())->BuildSolid(kMode, solid); break;
        case Build::kFaceSkin: solid = gBar->GetFaceSolidUnite(kMode, nullptr); break;
        case Build::kCoatingSkin: solid = gBar->GetOffsetSolid(kCoating, kMode, nullptr); break;
        case Build::kFirstCoatingSkin: {
            static int step = 0;
            solid = gBar->GetOffsetSolid(kCoating + 1e-3 * (++step % 1000), kMode, nullptr);
            break;
        }
    }
    return solid;
}

void PlainBar(benchmark::State& state, Build build) {
    for (auto _ : state) {
        std::unique_ptr<AcDb3dSolid> solid(Built(build));
        benchmark::DoNotOptimize(solid.get());
        if (!solid) {
            state.SkipWithError("no solid");
            break;
        }
    }
    // The area (for the reader: the solid is the one expected) is not part of the build.
    std::unique_ptr<AcDb3dSolid> solid(Built(build));
    double area = 0;
    if (solid) solid->getArea(area);
    state.counters["area_m2"] = area * 1e-6;
}

// What a body's solid costs once built: the bar's length in mode 2 asked again (the
// drawing's mode is 0), and a copy of the cached solid handed out, against the copy
// through a copy filer that handing out used to make.
enum class Reuse { kLengthAgain, kSharedCopy, kFilerCopy };

void BodyReuse(benchmark::State& state, Reuse reuse) {
    double length = 0;
    gBar->CalLength(length, kMode);
    SolidFactory::Mode own = *gBar->GetSolidMode();
    const std::unique_ptr<AcDb3dSolid> cached(gBar->GetSolid(&own));
    for (auto _ : state) {
        switch (reuse) {
            case Reuse::kLengthAgain: gBar->CalLength(length, kMode); break;
            case Reuse::kSharedCopy: delete gBar->GetSolid(&own); break;
            case Reuse::kFilerCopy: delete cached->clone(); break;
        }
        benchmark::DoNotOptimize(length);
    }
}

}  // namespace

int main(int argc, char** argv) {
    pv::bench::ScratchFolder folder("bar-skins");
    PvSectionID section;
    if (!pv::bench::FindCatalogueSection(folder.path(), kSecRolledHNarrow, "HN400*200", section) || !MakeBar(section))
        return 1;
    for (Build build : {Build::kBody, Build::kFaceSkin, Build::kCoatingSkin}) {
        std::unique_ptr<AcDb3dSolid> solid(Built(build));
        if (!solid) {
            std::fprintf(stderr, "The plain bar gives no solid of build %d\n", static_cast<int>(build));
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("PlainBar/face/body", PlainBar, Build::kBody)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlainBar/face/skin", PlainBar, Build::kFaceSkin)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlainBar/coating/body", PlainBar, Build::kBody)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlainBar/coating/skin", PlainBar, Build::kCoatingSkin)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlainBar/first_coating/skin", PlainBar, Build::kFirstCoatingSkin)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BodyReuse/length_mode2_again", BodyReuse, Reuse::kLengthAgain)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BodyReuse/copy_handed_out", BodyReuse, Reuse::kSharedCopy)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BodyReuse/copy_through_filer", BodyReuse, Reuse::kFilerCopy)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    gBar.reset();
    benchmark::Shutdown();
    return 0;
}
