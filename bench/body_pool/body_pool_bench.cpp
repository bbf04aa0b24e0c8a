// The bodies of many bars built at once (`pventities::BuildBodies`) on eight worker
// threads against one: HN400*200 from the system catalogue, 6 m, in random directions,
// every tenth bar cut at one end by a plane 150 mm from the end tilted 20°, every body
// of mode 2. PV_BENCH_BARS bars (10 000 unless given). Before timing, every body built
// on eight threads is checked against the one built on one (volume and area to 1e-9).
// The machine's load average when the measure ends is written beside each figure: the
// speed-up means something only on an idle machine.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <numbers>
#include <random>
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
    SolidFactory::SetMode(2);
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

bool ThreadsAgree() {
    const std::vector<Measure> one = BuiltOn(1), eight = BuiltOn(8);
    for (std::size_t i = 0; i < one.size(); ++i) {
        if (one[i].volume <= 0 || !Same(eight[i].volume, one[i].volume) || !Same(eight[i].area, one[i].area)) {
            std::fprintf(stderr, "Bar %zu differs: one thread %.9f mm3 %.9f mm2, eight %.9f mm3 %.9f mm2\n", i,
                         one[i].volume, one[i].area, eight[i].volume, eight[i].area);
            return false;
        }
    }
    return true;
}

double LoadAverage() {
    std::ifstream file("/proc/loadavg");
    double load = -1;
    file >> load;
    return load;
}

void BarBodies(benchmark::State& state, int threads) {
    for (auto _ : state) {
        state.PauseTiming();
        MarkAllChanged();
        state.ResumeTiming();
        benchmark::DoNotOptimize(pventities::BuildBodies(gEntities, pventities::kOwnMode, threads));
    }
    state.counters["bars"] = static_cast<double>(gBars.size());
    state.counters["load_avg"] = LoadAverage();
}

}  // namespace

int main(int argc, char** argv) {
    pv::bench::ScratchFolder folder("body-pool");
    const char* asked = std::getenv("PV_BENCH_BARS");
    const int count = asked != nullptr ? std::atoi(asked) : 10000;
    PvSectionID section;
    if (count <= 0 || !pv::bench::FindCatalogueSection(folder.path(), kSecRolledHNarrow, "HN400*200", section) || !MakeBars(section, count)) return 1;
    if (!ThreadsAgree()) return 1;
    benchmark::Initialize(&argc, argv);
    // Wall time: the work of eight threads is what is measured.
    benchmark::RegisterBenchmark("BarBodies/one", BarBodies, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BarBodies/eight", BarBodies, 8)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    gEntities.clear();
    gBars.clear();
    benchmark::Shutdown();
    return 0;
}
