#pragma once
// A project of a benchmark's own, made from the generated system folder, with a
// settings registry in the benchmark's folder.

#include <filesystem>

namespace pv::bench {

// Creates "<folder>/project/bench.pvs" (the folder is a run's scratch folder); false,
// with a message when the system folder is missing, when the project cannot be made.
bool NewBenchProject(const std::filesystem::path& folder);

// Opens the project NewBenchProject made in `folder` again, as a user who switches
// projects: the one open is saved and closed first. False, with a message, when it does
// not open.
bool OpenBenchProject(const std::filesystem::path& folder);

}  // namespace pv::bench
