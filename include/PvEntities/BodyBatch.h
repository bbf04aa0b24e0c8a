#pragma once
// Building the solids of many steel entities at once: each body's inputs (outline,
// path, cut planes) are read on the calling thread, the kernel work runs on a pool of
// worker threads, and the solids are attached on the calling thread. Workers never
// touch the drawing, the class registry or other process-wide state of the host.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "PvEntities_export.h"
#include "PvSolids/SolidFactory.h"
#include "acdb/object_id.h"

class AcDb3dSolid;
class PvSteelData;

namespace pventities {

struct JobLane;

// The pool's size: PV_THREADS when it holds a positive whole number, else the
// processors the machine has (1 when it cannot tell).
PVENTITIES_EXPORT int BodyBuildThreads();

// Runs job(i) for every i below count on up to `threads` worker threads while the
// calling thread waits (or does its work meanwhile, WorkMeanwhile), and returns when all
// are done. The jobs must share nothing they change. The threads are kept from one call
// to the next (see JobStream).
PVENTITIES_EXPORT void RunOnThreads(std::size_t count, int threads, const std::function<void(std::size_t)>& job);

// Frees the solids, emptying the list, on the pool's threads: freeing a run's shapes face
// by face would cost the calling thread a fifth of its run. A shape shared with a solid
// kept elsewhere only loses a reference, which the kernel counts atomically.
PVENTITIES_EXPORT void FreeOnThreads(std::vector<std::unique_ptr<AcDb3dSolid>>& solids);

// Jobs handed to worker threads one by one, each taken as soon as a thread is free, so
// that the threads work while the calling thread prepares the next; the calling thread
// waits for them all in Finish (or when the stream goes). What a job reads must stay in
// place until then. The same threads as RunOnThreads'. A stream opened while another is
// open on the same thread shares its threads, which take the newer stream's jobs first:
// the older stream's keep them busy while the newer one waits for its last jobs. A stream
// opened from a job runs its jobs on threads of its own when it finishes.
class PVENTITIES_EXPORT JobStream {
public:
    explicit JobStream(int threads);
    ~JobStream();
    JobStream(const JobStream&) = delete;
    JobStream& operator=(const JobStream&) = delete;

    void Add(std::function<void()> job);
    void Finish();

private:
    std::size_t threads_;
    JobLane* lane_;
    std::vector<std::function<void()>> held_;
};

// Work the calling thread does while it waits for a stream's jobs (JobStream::Finish,
// RunOnThreads), a step at a time: `step` is called again and again until it returns false
// or the jobs are done. The steps must read nothing the jobs may touch, or wait for them
// first (WaitForJobsInFlight). Steps are taken only while the scope lasts, on the thread
// that made it, and not from within a step.
class PVENTITIES_EXPORT WorkMeanwhile {
public:
    explicit WorkMeanwhile(std::function<bool()> step);
    ~WorkMeanwhile();
    WorkMeanwhile(const WorkMeanwhile&) = delete;
    WorkMeanwhile& operator=(const WorkMeanwhile&) = delete;

private:
    std::function<bool()> step_;
    const std::function<bool()>* outer_;
};

// Within a step of work done meanwhile: waits until the jobs it runs beside are done, so
// that it may read what they read (kernel solids another job may touch). Elsewhere nothing.
PVENTITIES_EXPORT void WaitForJobsInFlight();

// Every body's own mode.
constexpr std::optional<SolidFactory::Mode> kOwnMode;

// Builds every solid of the mode (kOwnMode: each body's own) that the entities' bodies
// wait for (bodies whose solid is up to date are left as they are) on threads workers;
// bodies that read their inputs while they build are built on the calling thread; a
// solid of another mode than the body's own shares the body's own solid when that is up
// to date. The number of solids built or shared.
PVENTITIES_EXPORT int BuildBodies(const std::vector<const PvSteelData*>& entities,
                                  std::optional<SolidFactory::Mode> mode = kOwnMode, int threads = BodyBuildThreads());
// The same for the steel entities among the ids, each open for read meanwhile.
PVENTITIES_EXPORT int BuildBodies(const AcDbObjectIdArray& ids, std::optional<SolidFactory::Mode> mode = kOwnMode,
                                  int threads = BodyBuildThreads());

}  // namespace pventities
