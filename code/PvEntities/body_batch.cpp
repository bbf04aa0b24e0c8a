#include "PvEntities/BodyBatch.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <thread>
#include <utility>

#include "PvEntities/SolidBody.h"
#include "PvEntities/SteelData.h"
#include "acdb/open_object.h"
#include "acsolid/solid3d.h"
#include "worker_pool.h"

namespace pventities {

namespace {

struct Pending {
    PvSolidBody* body;
    SolidFactory::Mode mode;
    PvSolidBody::BuildJob job;
    // The solid the build replaces, dropped where the job runs.
    std::unique_ptr<AcDb3dSolid> stale;
    AcDb3dSolid* built = nullptr;
};

// Runs the job where the pool takes it: it fills its own slot and drops its body's old
// solid.
void RunCaught(Pending& pending) {
    try {
        pending.stale.reset();
        pending.built = pending.job();
    } catch (...) {
        // The solid layer answers kernel failures with a status; anything else
        // (memory) leaves this body without a solid, as a failed build does.
        pending.built = nullptr;
    }
}

}  // namespace

void RunOnThreads(std::size_t count, int threads, const std::function<void(std::size_t)>& job) {
    // The calling thread runs no job, so that what it spends is the serial part of the work.
    if (count == 0) return;
    JobStream stream(threads);
    for (std::size_t i = 0; i < count; ++i) stream.Add([&job, i] { job(i); });
    stream.Finish();
}

void FreeOnThreads(std::vector<std::unique_ptr<AcDb3dSolid>>& solids) {
    // A solid's memory goes back to the heap of the thread that made it, under that heap's
    // lock: freed one by one on every thread, the threads mostly waited for those locks.
    // A thread's heap lies in regions of 64 MiB aligned to their size (glibc's), where
    // the shapes it made lie too, so the solids are freed by that region of their shape's
    // address, each region's by one job.
    constexpr unsigned kHeapRegionBits = 26;
    // Each solid's region, read once, beside its place in the list.
    std::vector<std::pair<std::uintptr_t, std::size_t>> byRegion;
    byRegion.reserve(solids.size());
    for (std::size_t i = 0; i < solids.size(); ++i) {
        const void* address = solids[i] ? solids[i]->shapeAddress() : nullptr;
        byRegion.emplace_back(reinterpret_cast<std::uintptr_t>(address) >> kHeapRegionBits, i);
    }
    std::sort(byRegion.begin(), byRegion.end());
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < byRegion.size(); ++i)
        if (i == 0 || byRegion[i].first != byRegion[i - 1].first) starts.push_back(i);
    starts.push_back(byRegion.size());
    RunOnThreads(starts.size() - 1, BodyBuildThreads(), [&solids, &byRegion, &starts](std::size_t group) {
        for (std::size_t i = starts[group]; i < starts[group + 1]; ++i) solids[byRegion[i].second].reset();
    });
    solids.clear();
}

JobStream::JobStream(int threads)
    : threads_(static_cast<std::size_t>(std::max(threads, 1))), lane_(WorkerPool::Shared().Open(threads_)) {}

JobStream::~JobStream() {
    // Gone without Finish (an exception on the way): the jobs are waited for, without
    // the work meanwhile.
    if (lane_ != nullptr) WorkerPool::Shared().Close(std::exchange(lane_, nullptr));
    Finish();
}

void JobStream::Add(std::function<void()> job) {
    if (lane_ != nullptr)
        WorkerPool::Shared().Add(lane_, std::move(job));
    else
        held_.push_back(std::move(job));
}

namespace {

// The calling thread's work meanwhile, and whether it is taking a step of it now.
thread_local const std::function<bool()>* tMeanwhile = nullptr;
thread_local bool tInStep = false;

// Steps of the work meanwhile until it has none or the lane's jobs are done.
void StepMeanwhile(WorkerPool& pool, const WorkerPool::Lane* lane) {
    if (tMeanwhile == nullptr || tInStep || !*tMeanwhile) return;
    tInStep = true;
    try {
        while (!pool.Done(lane) && (*tMeanwhile)()) {}
    } catch (...) {
        tInStep = false;
        throw;
    }
    tInStep = false;
}

}  // namespace

WorkMeanwhile::WorkMeanwhile(std::function<bool()> step) : step_(std::move(step)), outer_(tMeanwhile) {
    tMeanwhile = &step_;
}

WorkMeanwhile::~WorkMeanwhile() { tMeanwhile = outer_; }

void WaitForJobsInFlight() {
    if (tInStep) WorkerPool::Shared().WaitAllDone();
}

void JobStream::Finish() {
    if (lane_ != nullptr) {
        WorkerPool::Lane* lane = std::exchange(lane_, nullptr);
        WorkerPool& pool = WorkerPool::Shared();
        // A step that throws leaves the lane to be closed: its jobs still read what the
        // stream's owner holds.
        try {
            StepMeanwhile(pool, lane);
        } catch (...) {
            pool.Close(lane);
            throw;
        }
        pool.Close(lane);
        return;
    }
    // A stream opened while another thread's round runs (from one of its jobs) has
    // threads of its own.
    std::atomic<std::size_t> next{0};
    auto work = [this, &next] {
        for (std::size_t i = next++; i < held_.size(); i = next++) held_[i]();
    };
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < std::min(threads_, held_.size()); ++i) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    held_.clear();
}

int BodyBuildThreads() {
    if (const char* text = std::getenv("PV_THREADS")) {
        char* end = nullptr;
        const long count = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && count > 0 && count <= 1024) return static_cast<int>(count);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

int BuildBodies(const std::vector<const PvSteelData*>& entities, std::optional<SolidFactory::Mode> mode, int threads) {
    // Each job goes to the pool as soon as it is prepared; the deque keeps the slots in
    // place while more are added.
    std::deque<Pending> pending;
    JobStream stream(std::max(threads, 1));
    int built = 0;
    for (const PvSteelData* entity : entities) {
        PvBody* any = entity != nullptr ? entity->GetBody() : nullptr;
        PvSolidBody* body = any != nullptr ? any->AsSolidBody() : nullptr;
        if (body == nullptr) continue;
        const SolidFactory::Mode wanted = mode.value_or(body->GetSolidMode());
        if (!body->NeedsBuild(wanted)) continue;
        // Another mode's solid shares the body's own when that is up to date.
        if (body->ShareAsideSolid(wanted)) {
            ++built;
            continue;
        }
        if (PvSolidBody::BuildJob job = body->PrepareBuild(wanted)) {
            Pending& one = pending.emplace_back(Pending{body, wanted, std::move(job), body->TakeStaleSolid(wanted)});
            stream.Add([&one] { RunCaught(one); });
        } else {
            // Built here, into the body's solid of the mode, by asking for it.
            delete body->GetSolid(&wanted);
            ++built;
        }
    }
    stream.Finish();
    for (Pending& one : pending) one.body->AdoptBuilt(one.mode, one.built);
    return built + static_cast<int>(pending.size());
}

int BuildBodies(const AcDbObjectIdArray& ids, std::optional<SolidFactory::Mode> mode, int threads) {
    std::vector<PvSteelData*> opened;
    for (const AcDbObjectId& id : ids) {
        PvSteelData* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) == Acad::eOk) opened.push_back(entity);
    }
    const int built = BuildBodies(std::vector<const PvSteelData*>(opened.begin(), opened.end()), mode, threads);
    for (PvSteelData* entity : opened) entity->close();
    return built;
}

}  // namespace pventities
