// The bodies of many bars built at once (`pventities::BuildBodies`) on eight worker
// threads (PV_BENCH_THREADS, when given) against one: HN400*200 from the system
// catalogue, 6 m, in random directions, every tenth bar cut at one end by a plane 150 mm
// from the end tilted 20°, every body of mode 2. PV_BENCH_BARS bars (10 000 unless
// given). Before timing, every body built on the threads is checked against the one
// built on one (volume and area to 1e-9). The machine's load average when the measure
// ends is written beside each figure: the speed-up means something only on an idle
// machine. The CPU time of the whole process per build ("process_cpu_ms") tells work
// the threads add (contention) from cores they did not get.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "PvEntities/BodyBatch.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SolidBody.h"
#include "PvProfiles/SectionKinds.h"
#include "PvSolids/SolidFactory.h"
#include "acdbgeom/line.h"
#include "acrx/dynamic_linker.h"
#include "acsolid/solid3d.h"
#include "bar_bench_support.h"
#include "env_count.h"
#include "machine_load.h"
#include "scratch_folder.h"

namespace {

constexpr double kLength = 6000.0;

std::vector<std::unique_ptr<PvProfiledBar>> gBars;
std::vector<const PvSteelData*> gEntities;

bool MakeBars(const PvSectionID& section, int count) {
    if (!acrxDynamicLinker->loadModule(PV_ENTITIES_MODULE, true)) {
        std::fprintf(stderr, "The entity module does not load: %s\n", PV_ENTITIES_MODULE);
        return false;
    }
    SolidFactory::SetMode(SolidFactory::kLightBody);
    std::mt19937 random(20261213);
    const double tilt = 20.0 * std::numbers::pi / 180.0;
    for (int i = 0; i < count; ++i) {
        auto bar = std::make_unique<PvProfiledBar>();
        bar->SetSectionID(section);
        auto* pos = new ObjXBLIPos();
        const AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, kLength));
        pos->SetCurve(&path);
        bar->SetObjectPos(pos);
        const AcGeMatrix3d place = pv::bench::RandomRotation(random);
        if (bar->transformBy(place) != Acad::eOk) return false;
        if (i % 10 == 0) {
            AcGePlane end(AcGePoint3d(0, 0, kLength - 150.0), AcGeVector3d(0, -std::sin(tilt), -std::cos(tilt)));
            end.transformBy(place);
            bar->AddCut({end});
        }
        gEntities.push_back(bar.get());
        gBars.push_back(std::move(bar));
    }
    return true;
}

void MarkAllChanged() {
    for (const auto& bar : gBars) bar->GetBody()->MarkChange(PvBody::kSolidChanged);
}

struct Measure {
    double volume = -1, area = -1;
};

std::vector<Measure> BuiltOn(int threads) {
    MarkAllChanged();
    pventities::BuildBodies(gEntities, pventities::kOwnMode, threads);
    std::vector<Measure> measures;
    for (const auto& bar : gBars) {
        Measure m;
        AcGePoint3d centroid;
        if (const AcDb3dSolid* solid = static_cast<const PvSolidBody*>(bar->GetBody())->CachedSolid()) {
            solid->getMassProp(m.volume, centroid);
            solid->getArea(m.area);
        }
        measures.push_back(m);
    }
    return measures;
}

bool Same(double a, double b) { return std::abs(a - b) <= 1e-9 * std::abs(b); }

bool ThreadsAgree(int threads) {
    const std::vector<Measure> one = BuiltOn(1), many = BuiltOn(threads);
    for (std::size_t i = 0; i < one.size(); ++i) {
        if (one[i].volume <= 0 || !Same(many[i].volume, one[i].volume) || !Same(many[i].area, one[i].area)) {
            std::fprintf(stderr, "Bar %zu differs: one thread %.9f mm3 %.9f mm2, %d threads %.9f mm3 %.9f mm2\n", i,
                         one[i].volume, one[i].area, threads, many[i].volume, many[i].area);
            return false;
        }
    }
    return true;
}

double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void BarBodies(benchmark::State& state, int threads) {
    double processCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MarkAllChanged();
        const double before = ProcessCpuMs();
        state.ResumeTiming();
        benchmark::DoNotOptimize(pventities::BuildBodies(gEntities, pventities::kOwnMode, threads));
        processCpu += ProcessCpuMs() - before;
    }
    state.counters["bars"] = static_cast<double>(gBars.size());
    state.counters["process_cpu_ms"] = processCpu / static_cast<double>(state.iterations());
    state.counters["load_avg"] = pv::bench::LoadAverage();
}

}  // namespace

int main(int argc, char** argv) {
    pv::bench::ScratchFolder folder("body-pool");
    const int count = pv::bench::CountFrom("PV_BENCH_BARS", 10000);
    const int threads = pv::bench::CountFrom("PV_BENCH_THREADS", 8);
    PvSectionID section;
    if (count <= 0 || threads <= 0) {
        std::fprintf(stderr, "PV_BENCH_BARS and PV_BENCH_THREADS take a positive whole number\n");
        return 1;
    }
    if (!pv::bench::FindCatalogueSection(folder.path(), kSecRolledHNarrow, "HN400*200", section) ||
        !MakeBars(section, count))
        return 1;
    if (!ThreadsAgree(threads)) return 1;
    benchmark::Initialize(&argc, argv);
    // Wall time: the work of the threads is what is measured. The measure on eight
    // threads is the one scripts/bench.sh holds to its limit.
    const std::string many = threads == 8 ? "BarBodies/eight" : "BarBodies/threads:" + std::to_string(threads);
    benchmark::RegisterBenchmark("BarBodies/one", BarBodies, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(many.c_str(), BarBodies, threads)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    gEntities.clear();
    gBars.clear();
    benchmark::Shutdown();
    return 0;
}
