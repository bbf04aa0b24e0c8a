#pragma once
// A project of a benchmark's own, made from the generated system folder, with a
// settings registry in the benchmark's folder.

#include <filesystem>

namespace pv::bench {

// Creates "<folder>/project/bench.pvs" (the folder is a run's scratch folder); false,
// with a message when the system folder is missing, when the project cannot be made.
bool NewBenchProject(const std::filesystem::path& folder);

}  // namespace pv::bench
