#pragma once
// A project of a benchmark's own, made from the generated system folder, with a
// settings registry in the benchmark's folder.

#include <filesystem>

namespace pv::bench {

// A folder of that name below the temporary folder, created when missing.
std::filesystem::path BenchFolder(const char* name);

// Creates "<folder>/project/bench.pvs"; false when the project cannot be made.
bool NewBenchProject(const std::filesystem::path& folder);

}  // namespace pv::bench
