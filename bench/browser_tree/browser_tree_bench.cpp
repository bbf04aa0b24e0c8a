// The component manager's tree on the generated building (10 000 members and 2 000 nodes
// on three floors unless PV_BENCH_MEMBERS / PV_BENCH_NODES say otherwise) after a
// calculation run over all floors. The window's library is loaded by name from the
// system folder and called through its exports, as the modelling command that shows the
// component manager does. Measured per show:
//   BrowserTree/show: the window's first show on the project, as after showing another
//                     project: the module reads the project's "result.gr" into the model,
//                     makes its frame and fills the tree of the building and its floors;
//                     then floor "1" is expanded and its small kind "柱\钢柱";
//   BrowserTree/tree: the same show and expansions when the model already holds the
//                     project (as right after the calculation run): frame and tree alone;
//   BrowserTree/load: the project's "result.gr" loaded alone (the model cleared, then the
//                     file read into it).
//   BrowserTree/bytes: the baseline no change of ours moves: the project's "result.gr"
//                     read whole into memory, the bytes the tree is made of.
// Between two shows, untimed, the frame is destroyed (and for "show" another, empty
// project shown and its frame destroyed). show, tree and load are each held against bytes.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "MemberBrowser/MemberBrowser.h"
#include "MemberModel/FaceUser.h"
#include "PvProjectStore/Project.h"
#include "ShareFacts/ComData.h"
#include "generated_model.h"
#include "mfc/frame_script.h"
#include "model_calculation.h"
#include "scratch_folder.h"
#include "win32/module.h"
#include "win32/paths.h"

namespace {

namespace fs = std::filesystem;

// The tree's paths below the project's root item (labelled with the project's name).
constexpr char kFloor[] = "1";
constexpr char kSmallKind[] = "1\\柱\\钢柱";

// The host's side of the window's requests: nothing to do here.
int NoRequest(int) { return 0; }

struct Browser {
    ShowMemberBrowserFn show = nullptr;
    DestoryMemberBrowserFn destroy = nullptr;
    CString projectFile;
    CString projectFolder;
    std::string root;  // the root item's label
    CString otherProjectFile;  // an empty project's, in a folder of its own
};
Browser browser;

// The window's library as the modelling command loads it; false with a message when it
// or one of its exports is missing.
bool LoadBrowser() {
    const CString file = CComData::GetComParSysDir() + kMemberBrowserModule;
    HMODULE module = LoadLibraryA(file.GetString());
    if (module == nullptr) {
        std::fprintf(stderr, "The component manager's library %s does not load\n", file.GetString());
        return false;
    }
    browser.show = reinterpret_cast<ShowMemberBrowserFn>(GetProcAddress(module, "ShowMemberBrowser"));
    browser.destroy = reinterpret_cast<DestoryMemberBrowserFn>(GetProcAddress(module, "DestoryMemberBrowser"));
    if (browser.show == nullptr || browser.destroy == nullptr) {
        std::fprintf(stderr, "The component manager's library lacks its exports\n");
        return false;
    }
    // The folder and the root item's label, as the window takes them from the file's path.
    browser.projectFile = CIProject::GetPrjPath();
    const std::size_t slash = pv::path::LastSeparator(browser.projectFile.view());
    if (slash == std::string::npos) {
        std::fprintf(stderr, "The project's file %s has no folder\n", browser.projectFile.GetString());
        return false;
    }
    browser.projectFolder = browser.projectFile.Left(static_cast<int>(slash));
    browser.root = fs::path(browser.projectFile.Mid(static_cast<int>(slash) + 1).str()).stem().string();
    return true;
}

// Shows the window on the project and expands the floor and the small kind; the reason
// when a step fails, else empty.
std::string ShowAndExpand() {
    if (browser.show(browser.projectFile, NoRequest) != 1) return "the window is not shown";
    try {
        pv::ui::ApplyFrameDirective("expand " + browser.root + "\\" + kFloor);
        pv::ui::ApplyFrameDirective("expand " + browser.root + "\\" + kSmallKind);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

// The window's tree as the frame prints it: one line an item.
std::string DumpTree() {
    std::ostringstream dump;
    std::streambuf* const previous = std::cout.rdbuf(dump.rdbuf());
    try {
        pv::ui::ApplyFrameDirective("dump");
    } catch (...) {
        std::cout.rdbuf(previous);
        throw;
    }
    std::cout.rdbuf(previous);
    return dump.str();
}

int LineCount(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

// The module shows another project, whose model it loads in place of this one's, and
// destroys its frame; false when it does not.
bool ShowOtherProject() {
    const bool shown = browser.show(browser.otherProjectFile, NoRequest) == 1;
    browser.destroy();
    return shown;
}

// A show and its expansions timed, after `before` untimed.
template <class Before>
void TimeShows(benchmark::State& state, Before before) {
    for (auto _ : state) {
        state.PauseTiming();
        const bool ready = before();
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError("the other project is not shown");
            return;
        }
        if (const std::string failure = ShowAndExpand(); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
    }
    // The dump's first line is the frame's title.
    state.counters["items"] = LineCount(DumpTree()) - 1;
}

void Show(benchmark::State& state) {
    TimeShows(state, [] {
        browser.destroy();
        return ShowOtherProject();
    });
}

void Tree(benchmark::State& state) {
    TimeShows(state, [] {
        browser.destroy();
        return true;
    });
}

void Load(benchmark::State& state) {
    for (auto _ : state) {
        CFaceUser::Clear();
        if (!CFaceUser2::LoadFile(browser.projectFolder, true)) {
            state.SkipWithError("the result file is not loaded");
            return;
        }
    }
}

void Bytes(benchmark::State& state) {
    const std::string file = std::string(browser.projectFolder.GetString()) + "/result.gr";
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        if (bytes.empty()) {
            state.SkipWithError("the result file is not read");
            return;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
}

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    pv::bench::ScratchFolder folder("browser-tree");
    const pv::bench::ModelDrawingCloser drawingCloser;
    benchmark::Initialize(&argc, argv);

    const pv::bench::ModelSpec spec = pv::bench::ModelSpecFromEnvironment();
    pv::bench::GeneratedModel model;
    // The run takes the per-metre path, as the calculation benchmark's main model does: with
    // the coating item on, the run alone would take an hour over the full building.
    if (!pv::bench::OpenModelProject(folder.path()) || !pv::bench::GenerateModel(spec, model) ||
        !pv::bench::SetModelCoating(false)) {
        std::fprintf(stderr, "The generated model for the component manager cannot be made\n");
        return 1;
    }
    std::fprintf(stderr, "generated %d members and %d nodes\n", model.members.length(), model.nodes.length());
    pv::bench::CalculateModel();
    if (!LoadBrowser()) return 1;
    const fs::path other = folder.path() / "other";
    fs::create_directories(other);
    browser.otherProjectFile = CString((other / "other.pvs").c_str());
    const fs::path result = fs::path(browser.projectFolder.str()) / "result.gr";
    std::error_code missing;
    const auto resultBytes = fs::file_size(result, missing);
    if (missing) {
        std::fprintf(stderr, "The calculation run wrote no %s\n", result.c_str());
        return 1;
    }
    // Once before timing, as "show" does it: the window shows the project's tree, read
    // back from its file, with the small kind's graphic components filled.
    if (!ShowOtherProject()) {
        std::fprintf(stderr, "The component manager does not show the other project\n");
        return 1;
    }
    if (const std::string failure = ShowAndExpand(); !failure.empty()) {
        std::fprintf(stderr, "The component manager's tree: %s\n", failure.c_str());
        return 1;
    }
    const std::string tree = DumpTree();
    if (std::getenv("PV_BENCH_VERBOSE") != nullptr) std::fputs(tree.c_str(), stderr);
    if (tree.find("\"钢柱\" small kind expanded\n          \"GZ-1\" graphic component") == std::string::npos) {
        std::fprintf(stderr, "The small kind is not expanded with its components in the tree:\n%s", tree.c_str());
        return 1;
    }
    std::fprintf(stderr, "result.gr of %ju bytes; the tree shows %d items\n", static_cast<uintmax_t>(resultBytes),
                 LineCount(tree) - 1);

    benchmark::RegisterBenchmark("BrowserTree/show", Show)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BrowserTree/tree", Tree)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BrowserTree/load", Load)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BrowserTree/bytes", Bytes)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    browser.destroy();
    pv::bench::CloseModelDrawing();
    std::fprintf(stderr, "peak memory %ld KiB\n", PeakMemoryKiB());
    return 0;
}
