#include "PvEntities/BodyBatch.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

#include "PvEntities/SolidBody.h"
#include "PvEntities/SteelData.h"
#include "acdb/open_object.h"
#include "acsolid/solid3d.h"
#include "worker_pool.h"

namespace pventities {

namespace {

struct Pending {
    PvSolidBody* body;
    int mode;
    PvSolidBody::BuildJob job;
    // The solid the build replaces, dropped where the job runs.
    std::unique_ptr<AcDb3dSolid> stale;
    AcDb3dSolid* built = nullptr;
};

// Runs every job on the threads; each job fills its own slot and drops its body's old
// solid.
void RunJobs(std::vector<Pending>& pending, int threads) {
    RunOnThreads(pending.size(), threads, [&pending](std::size_t i) {
        try {
            pending[i].stale.reset();
            pending[i].built = pending[i].job();
        } catch (...) {
            // The solid layer answers kernel failures with a status; anything else
            // (memory) leaves this body without a solid, as a failed build does.
            pending[i].built = nullptr;
        }
    });
}

}  // namespace

void RunOnThreads(std::size_t count, int threads, const std::function<void(std::size_t)>& job) {
    // The threads share nothing but the next job's index. The calling thread only waits,
    // so that what it spends is the serial part of the work.
    const std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), count);
    if (wanted == 0 || WorkerPool::Shared().Run(count, wanted, job)) return;
    // A round asked for while another runs has threads of its own.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < wanted; ++i) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
}

int BodyBuildThreads() {
    if (const char* text = std::getenv("PV_THREADS")) {
        char* end = nullptr;
        const long count = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && count > 0 && count <= 1024) return static_cast<int>(count);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

int BuildBodies(const std::vector<const PvSteelData*>& entities, int mode, int threads) {
    std::vector<Pending> pending;
    int built = 0;
    for (const PvSteelData* entity : entities) {
        PvBody* any = entity != nullptr ? entity->GetBody() : nullptr;
        PvSolidBody* body = any != nullptr ? any->AsSolidBody() : nullptr;
        const int wanted = mode == kOwnMode && body != nullptr ? body->GetSolidMode() : mode;
        if (body == nullptr || !body->NeedsBuild(wanted)) continue;
        // Another mode's solid shares the body's own when that is up to date.
        if (body->ShareAsideSolid(wanted)) {
            ++built;
            continue;
        }
        if (PvSolidBody::BuildJob job = body->PrepareBuild(wanted)) {
            pending.push_back({body, wanted, std::move(job), body->TakeStaleSolid(wanted)});
        } else {
            // Built here, into the body's solid of the mode, by asking for it.
            delete body->GetSolid(&wanted);
            ++built;
        }
    }
    RunJobs(pending, std::max(threads, 1));
    for (Pending& one : pending) one.body->AdoptBuilt(one.mode, one.built);
    return built + static_cast<int>(pending.size());
}

int BuildBodies(const AcDbObjectIdArray& ids, int mode, int threads) {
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
