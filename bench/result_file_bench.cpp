// Saving and loading the component tree's "result.gr" with 10 000 graphic components
// holding 50 000 rows (three steel rows, a bolt row and a calculation item each).
// Each should take under a second on one core. The same bytes written and read with
// plain streams are the baseline the figures are compared with. Building the tree of
// 100 000 components should take at most 12 times building 10 000: each new component
// finds its partners through the tree's indexes, whatever the tree holds. The two trees
// are built in turn in rounds ("ComponentTree/rounds"): on this machine a process's heap
// can turn slower by half for minutes, and two measures taken one after the other apart
// then gave a growth of 11 in one run and 14 to 18 in the next.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "MemberModel/FaceUser.h"
#include "ShareFacts/ComData.h"
#include "bench_project.h"
#include "interleaved_rounds.h"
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

constexpr int kTreeRounds = 5;

// Each round builds the tree of kComponents and the one ten times its size, each anew
// from an empty tree, in the calling thread's CPU time. "growth" is the median of the
// rounds' ratios, "small" and "large" the medians of their times in ms. The tree of
// kComponents is built again at the end, for the measures of the file.
void TreeRounds(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> small, large, growth;
        for (int round = 0; round < kTreeRounds; ++round) {
            CFaceUser::Clear();
            small.push_back(pv::bench::ThreadCpuMs([] { BuildTree(kComponents); }));
            CFaceUser::Clear();
            large.push_back(pv::bench::ThreadCpuMs([] { BuildTree(10 * kComponents); }));
            growth.push_back(large.back() / small.back());
            std::fprintf(stderr, "round %d: %.1f / %.1f ms\n", round + 1, large.back(), small.back());
        }
        state.counters["growth"] = pv::bench::Median(growth);
        state.counters["small"] = pv::bench::Median(small);
        state.counters["large"] = pv::bench::Median(large);
        CFaceUser::Clear();
        BuildTree(kComponents);
    }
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
    // Its counters are not the file's: `scripts/bench.sh` runs it in a program of its own
    // (a program's CSV form stops at a measure with counters its first lacks).
    benchmark::RegisterBenchmark("ComponentTree/rounds", TreeRounds)
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CFaceUser::Clear();
    return 0;
}
