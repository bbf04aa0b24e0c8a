#pragma once
// A generated steel building for the benchmarks of the calculation, the bills and the
// component manager: floors of columns on a grid, main and secondary beams at every
// floor level (some main beams tapered, of a size a user adds to the catalogue), braces
// in some bays, beam-to-column nodes and column bases, all made the way the modelling
// commands make them (member layers, kinds, attribute items), in the working drawing of
// an open project. With PV_BENCH_VERBOSE set, the node placer's messages go to standard
// error (why a node was refused).

#include <filesystem>

#include "acdb/object_id.h"

namespace pv::bench {

struct ModelSpec {
    int members = 10000;  // columns, beams and braces together, at least
    int nodes = 2000;  // beam-to-column nodes and column bases together, at most
    int floors = 3;
    double storey = 3600.0;  // mm
};

struct GeneratedModel {
    AcDbObjectIdArray members;
    AcDbObjectIdArray nodes;
    AcDbObjectIdArray tapered;  // the main beams of a tapered section, among the members
};

// A positive count from the environment variable `name`, else `fallback`.
int EnvCount(const char* name, int fallback);

// The default building, its members and nodes as PV_BENCH_MEMBERS and PV_BENCH_NODES say
// when they are set.
ModelSpec ModelSpecFromEnvironment();

// Announces the spec's floors to the project (levels from 0, a storey apart); false when
// the project refuses them.
bool SetModelFloors(const ModelSpec& spec);

// Announces the floors to the project and draws the model into the working drawing;
// false with a message on standard error when a member or a node cannot be made.
bool GenerateModel(const ModelSpec& spec, GeneratedModel& model);

// Creates a project of the system folder's template in `folder`/project (settings
// registry beside it), loads the entity and node placement modules and makes a fresh
// working drawing, announced to the modules; false with a message when any step fails.
bool OpenModelProject(const std::filesystem::path& folder);

// Saves the working drawing to `file`, which becomes its file name (a run then saves it
// there first, as "gcl" saves a user's drawing); the model's ids stay valid. False with a
// message when it cannot be saved.
bool SaveModelDrawing(const std::filesystem::path& file);

// Saves the working drawing to `file`, announces it gone and opens the file as the new
// working drawing, as a user who closes the project and opens it again (the model's
// ids then name objects of the closed drawing); false with a message when a step fails.
bool ReopenModelDrawing(const std::filesystem::path& file);

// Opens the drawing `file` as the working drawing, the one before announced gone and
// freed; false with a message when it does not open.
bool OpenModelDrawing(const std::filesystem::path& file);

// Announces the working drawing gone and frees it, while the modules are still loaded
// (before the program's exit, whose order of teardown is not theirs).
void CloseModelDrawing();

// Closes the working drawing when `main` returns, early returns of a failed check
// included: the modules' reactors must not outlive it into the program's exit.
struct ModelDrawingCloser {
    ModelDrawingCloser() = default;
    ModelDrawingCloser(const ModelDrawingCloser&) = delete;
    ModelDrawingCloser& operator=(const ModelDrawingCloser&) = delete;
    ~ModelDrawingCloser() { CloseModelDrawing(); }
};

}  // namespace pv::bench
