// Saving and loading the component tree's "result.gr" with 10 000 graphic components
// holding 50 000 rows (three steel rows, a bolt row and a calculation item each).
// Each should take under a second on one core. The same bytes written and read with
// plain streams are the baseline the figures are compared with. Building the tree of
// 100 000 components should take at most 12 times building 10 000: each new component
// finds its partners through the tree's indexes, whatever the tree holds.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "MemberModel/FaceUser.h"
#include "ShareFacts/ComData.h"
#include "bench_project.h"
#include "scratch_folder.h"

namespace {

constexpr int kComponents = 10000;

void AddText(CStringArray& texts, const char* format, double value) {
    CString text;
    text.Format(format, value);
    texts.Add(text);
}

void BuildTree(int components) {
    CFaceUser::InitResultStru();
    for (int i = 0; i < components; ++i) {
        CStringArray steel, bolts, calc;
        for (int r = 0; r < 3; ++r) {
            for (const char* text : {"24", "HN300*150", "1"}) steel.Add(text);
            AddText(steel, "%.1f", 3000.0 + i);
            steel.Add("L*g");
            AddText(steel, "%.3f", 110.1 + r);
            for (const char* text : {"1.160", "1", "0", "0", "web", "MATNAME", "Q235B", "BAK", ""}) steel.Add(text);
        }
        for (const char* text : {"3", "3", "7", "20", "60", "8", "", "MATNAME", "10.9S", "BAK", ""}) bolts.Add(text);
        for (const char* text : {"1A", "刷漆", "m2"}) calc.Add(text);
        AddText(calc, "%f", 3.48 + i);
        for (const char* text : {"S*L", "1", "", "", "", "BAK", ""}) calc.Add(text);
        CString handle, path;
        handle.Format("%X", 0x100 + i);
        path.Format("钢结构\\梁\\主梁\\GL-%d", i);
        CFaceUser::CreatePicComponent("1", path, handle, "1-A", "", nullptr, nullptr, nullptr, &steel, &bolts, &calc);
    }
}

// The tree built anew, from an empty one, for each iteration.
void Build(benchmark::State& state, int components) {
    for (auto _ : state) {
        state.PauseTiming();
        CFaceUser::Clear();
        state.ResumeTiming();
        BuildTree(components);
    }
    // A label, not a counter: every counter of a program must be in its first measure for
    // the CSV form `scripts/bench.sh` reads.
    state.SetLabel(std::to_string(components) + " components");
}

std::string ResultPath() { return std::string(CComData::GetComParPrjDir().GetString()) + "/result.gr"; }

void Save(benchmark::State& state) {
    for (auto _ : state) {
        if (!CFaceUser::WriteResultFile()) state.SkipWithError("saving failed");
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(ResultPath())) / 1e6;
}

void Load(benchmark::State& state) {
    const CString folder = CComData::GetComParPrjDir();
    for (auto _ : state) {
        CFaceUser::Clear();
        if (!CFaceUser2::LoadFile(folder, false)) state.SkipWithError("loading failed");
    }
}

// The baseline: the file's bytes written and read whole through plain streams.
std::filesystem::path scratch;

void RawWrite(benchmark::State& state) {
    std::ifstream in(ResultPath(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::string path = (scratch / "raw.bin").string();
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

void RawRead(benchmark::State& state) {
    for (auto _ : state) {
        std::ifstream in(ResultPath(), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        benchmark::DoNotOptimize(bytes);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const pv::bench::ScratchFolder folder("result");
    scratch = folder.path();
    if (!pv::bench::NewBenchProject(scratch)) {
        std::fprintf(stderr, "bench_result_file: no project could be made in %s\n", scratch.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    BuildTree(kComponents);
    // The plain baselines read this file, whichever benchmarks a filter picks.
    if (!CFaceUser::WriteResultFile() || !std::filesystem::exists(ResultPath())) {
        std::fprintf(stderr, "bench_result_file: the result file %s could not be written\n", ResultPath().c_str());
        return 1;
    }
    benchmark::RegisterBenchmark("ResultFile/save", Save)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ResultFile/load", Load)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ResultFile/raw_write", RawWrite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ResultFile/raw_read", RawRead)->Unit(benchmark::kMillisecond);
    // Last: they leave a tree of their own behind.
    benchmark::RegisterBenchmark("ComponentTree/small", Build, kComponents)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ComponentTree/large", Build, 10 * kComponents)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CFaceUser::Clear();
    return 0;
}
