#pragma once
// What the steel benchmarks stand on: a project in the run's own folder (the system
// catalogue and the shipped attribute store and equipment library, opened as a
// project), and drawings announced to the loaded modules.

#include <filesystem>
#include <memory>

class AcDbDatabase;

namespace pv::bench {

// Copies the project's data into the folder (a run's scratch folder), opens it and
// loads the entity module; false, with a message naming what failed, when any of it
// fails.
bool OpenSteelProject(const std::filesystem::path& folder);

// A new working drawing, announced to the modules as loaded so that their reactors
// watch it; unloaded again at the end.
class Drawing {
public:
    Drawing();
    ~Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

private:
    std::unique_ptr<AcDbDatabase> db_;
};

}  // namespace pv::bench
