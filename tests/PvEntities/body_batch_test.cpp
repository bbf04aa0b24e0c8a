// Bodies built many at once on worker threads are the bodies each bar builds alone, on
// threads kept from one round of jobs to the next.
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "PvEntities/BodyBatch.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/SolidBody.h"
#include "acsolid/solid3d.h"
#include "bar_fixture.h"
#include "solid_measure.h"

namespace {

using BodyBatchTest = BarFixture;

// A solid that counts those alive.
class CountedSolid : public AcDb3dSolid {
public:
    CountedSolid() { ++alive; }
    ~CountedSolid() override { --alive; }
    static inline std::atomic<int> alive{0};
};

TEST_F(BodyBatchTest, BodiesBuiltOnThreadsAreTheBodiesBuiltAlone) {
    const PvSectionID tapered = AddTaperedSection(kSecTaperedHSymmetric, "(400~600)*200*8*10");
    std::vector<std::unique_ptr<PvProfiledBar>> bars;
    for (int i = 0; i < 12; ++i) {
        const double a = 0.5 * i;
        auto bar =
            NewBar(AcGePoint3d(100 * i, 0, 0), AcGePoint3d(100 * i + 3000 * std::cos(a), 3000 * std::sin(a), 200 * i));
        // Every third bar cut at its end, every fourth drilled by a square hole; one tapered
        // bar, whose web and flanges are swept and united on the pool.
        if (i % 3 == 0) {
            const AcGeVector3d along = (AcGeVector3d(std::cos(a), std::sin(a), 0.0667 * i)).normal();
            bar->AddCut(
                {AcGePlane(AcGePoint3d(100 * i, 0, 0) + along * 2500, (-along + along.perpVector() * 0.3).normal())});
        }
        if (i % 4 == 1) {
            const AcGeVector3d along = (AcGeVector3d(std::cos(a), std::sin(a), 0.0667 * i)).normal();
            const AcGePoint3d at = AcGePoint3d(100 * i, 0, 0) + along * 1000;
            bar->AddCut({AcGePlane(at, along), AcGePlane(at + along * 40, -along),
                         AcGePlane(at + along.perpVector() * 20, -along.perpVector()),
                         AcGePlane(at - along.perpVector() * 20, along.perpVector())});
        }
        if (i == 7) bar->SetSectionID(tapered);
        bars.push_back(std::move(bar));
    }
    std::vector<const PvSteelData*> entities;
    for (const auto& bar : bars) entities.push_back(bar.get());
    const unsigned long long before = PvSolidBody::SolidsBuilt();
    EXPECT_EQ(pventities::BuildBodies(entities, pventities::kOwnMode, 4), 12);
    EXPECT_EQ(PvSolidBody::SolidsBuilt() - before, 12u);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const auto* body = static_cast<const PvSolidBody*>(bars[i]->GetBody());
        EXPECT_FALSE(body->NeedsBuild(body->GetSolidMode())) << i;
        AcDb3dSolid* alone = nullptr;
        body->BuildSolid(body->GetSolidMode(), alone);
        std::unique_ptr<AcDb3dSolid> owned(alone);
        const SolidMeasure want = MeasureOf(owned.get()), got = MeasureOf(body->CachedSolid());
        ASSERT_GT(want.volume, 0) << i;
        EXPECT_NEAR(got.volume, want.volume, 1e-9 * want.volume) << i;
        EXPECT_NEAR(got.area, want.area, 1e-9 * want.area) << i;
    }
    // Built bodies wait for nothing until a change.
    EXPECT_EQ(pventities::BuildBodies(entities, pventities::kOwnMode, 4), 0);
    // A solid handed out before a change outlives the old solid that the build drops
    // on a worker thread, and the body takes the moved one.
    std::unique_ptr<AcDb3dSolid> handedOut(bars[2]->GetSolid(nullptr));
    const SolidMeasure old = MeasureOf(handedOut.get());
    bars[2]->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 100)));
    EXPECT_EQ(pventities::BuildBodies(entities, pventities::kOwnMode, 4), 1);
    EXPECT_NEAR(MeasureOf(handedOut.get()).volume, old.volume, 1e-9 * old.volume);
    AcDbExtents was, now;
    ASSERT_EQ(handedOut->getGeomExtents(was), Acad::eOk);
    ASSERT_EQ(static_cast<const PvSolidBody*>(bars[2]->GetBody())->CachedSolid()->getGeomExtents(now), Acad::eOk);
    EXPECT_NEAR(now.minPoint().z - was.minPoint().z, 100, 1e-6);

    // Solids of another mode are kept beside the bodies' own and handed out unbuilt; they
    // share the bodies' own shapes, so none is built.
    SolidFactory::Mode other = SolidFactory::kAllModes[(*bars[0]->GetSolidMode() + 1) % 3];
    const unsigned long long beforeOther = PvSolidBody::SolidsBuilt();
    EXPECT_EQ(pventities::BuildBodies(entities, other, 3), 12);
    EXPECT_EQ(PvSolidBody::SolidsBuilt(), beforeOther);
    const unsigned long long built = PvSolidBody::SolidsBuilt();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        std::unique_ptr<AcDb3dSolid> solid(bars[i]->GetSolid(&other));
        EXPECT_EQ(PvSolidBody::ClassifyMode(solid.get()), other) << i;
        const auto* body = static_cast<const PvSolidBody*>(bars[i]->GetBody());
        AcDb3dSolid* alone = nullptr;
        body->BuildSolid(other, alone);
        std::unique_ptr<AcDb3dSolid> owned(alone);
        EXPECT_NEAR(MeasureOf(solid.get()).volume, MeasureOf(owned.get()).volume, 1e-9 * MeasureOf(owned.get()).volume)
            << i;
    }
    EXPECT_EQ(PvSolidBody::SolidsBuilt(), built);
}

TEST_F(BodyBatchTest, APlateIsBuiltOnThreadsWithItsCuts) {
    PvSteelPlate plate;
    plate.SetSizes(300, 200, 12);
    ASSERT_TRUE(plate.SetPlane({AcGePlane(AcGePoint3d(10, 20, 30), AcGeVector3d::kXAxis),
                                AcGePlane(AcGePoint3d(10, 20, 30), AcGeVector3d::kYAxis),
                                AcGePlane(AcGePoint3d(10, 20, 30), AcGeVector3d::kZAxis)}));
    // The plane x + z = 190 takes off the upper corner at x = 160: a prism of the
    // triangle 6 by 6 (the half thickness) along the 200 of the width.
    plate.AddCut({AcGePlane(AcGePoint3d(160, 120, 30), AcGeVector3d(-1, 0, -1).normal())});
    const auto* body = static_cast<const PvSolidBody*>(plate.GetBody());
    ASSERT_TRUE(body->PrepareBuild(body->GetSolidMode()));
    const unsigned long long before = PvSolidBody::SolidsBuilt();
    EXPECT_EQ(pventities::BuildBodies({&plate}, pventities::kOwnMode, 2), 1);
    EXPECT_EQ(PvSolidBody::SolidsBuilt() - before, 1u);
    EXPECT_FALSE(body->NeedsBuild(body->GetSolidMode()));
    EXPECT_NEAR(MeasureOf(body->CachedSolid()).volume, 300 * 200 * 12 - 6 * 6 / 2.0 * 200, 1e-6);
}

TEST_F(BodyBatchTest, RoundsRunEveryJobOnceOnThreadsKeptFromRoundToRound) {
    std::set<std::thread::id> seen;
    std::mutex lock;
    for (const int threads : {3, 1, 3, 2}) {
        for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{200}}) {
            std::vector<std::atomic<int>> runs(count);
            pventities::RunOnThreads(count, threads, [&](std::size_t i) {
                ++runs[i];
                std::lock_guard<std::mutex> hold(lock);
                seen.insert(std::this_thread::get_id());
            });
            for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << threads << ' ' << i;
        }
    }
    // The calling thread only waits; the rounds share three threads.
    EXPECT_EQ(seen.count(std::this_thread::get_id()), 0u);
    EXPECT_LE(seen.size(), 3u);
    // A job that asks for a round of its own gets it while its own round runs.
    std::atomic<int> inner{0};
    pventities::RunOnThreads(
        4, 2, [&inner](std::size_t) { pventities::RunOnThreads(3, 2, [&inner](std::size_t) { ++inner; }); });
    EXPECT_EQ(inner.load(), 12);
}

TEST_F(BodyBatchTest, AStreamRunsEachJobAsItComesAndAllByItsEnd) {
    // The first job holds its thread until every job is added; the second is done while
    // the stream is still being filled.
    std::atomic<bool> allAdded{false};
    std::deque<std::atomic<int>> slots;
    {
        pventities::JobStream stream(3);
        auto add = [&](int i) {
            std::atomic<int>& slot = slots.emplace_back(0);
            stream.Add([&slot, &allAdded, i] {
                if (i == 0)
                    while (!allAdded) std::this_thread::yield();
                slot = i + 1;
            });
        };
        add(0);
        add(1);
        // Bounded only so that a stream that holds its jobs fails rather than hangs.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (slots[1] == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
        EXPECT_EQ(slots[1], 2);
        for (int i = 2; i < 40; ++i) add(i);
        allAdded = true;
    }
    for (int i = 0; i < 40; ++i) EXPECT_EQ(slots[static_cast<std::size_t>(i)], i + 1) << i;
}

TEST_F(BodyBatchTest, AStreamWithinAnotherHasItsJobsTakenFirstAndWaitsOnlyForThem) {
    // On one thread: the outer stream's first job holds it until the inner stream's jobs
    // are added; the thread then takes the inner jobs before the outer's other one. On
    // two: an inner stream ends while a job of an outer one still runs.
    std::mutex lock;
    std::vector<std::string> order;
    auto note = [&](const std::string& what) {
        std::lock_guard<std::mutex> hold(lock);
        order.push_back(what);
    };
    std::atomic<bool> started{false}, gate{false}, innerEnded{false};
    std::atomic<bool> innerWideEnded{false}, heldJobSawInnerEnd{false};
    pventities::JobStream outer(1);
    outer.Add([&] {
        started = true;
        while (!gate) std::this_thread::yield();
        note("a0");
    });
    outer.Add([&] { note("a1"); });
    while (!started) std::this_thread::yield();
    {
        pventities::JobStream inner(1);
        inner.Add([&] { note("b0"); });
        inner.Add([&] { note("b1"); });
        gate = true;
        inner.Finish();
        innerEnded = true;
    }
    // The outer job waits for the inner stream to end.
    {
        pventities::JobStream wide(2);
        wide.Add([&] {
            // Bounded only so that an inner stream that waits for this job fails rather
            // than hangs.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!innerWideEnded && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
            heldJobSawInnerEnd = innerWideEnded.load();
        });
        pventities::JobStream inner(2);
        std::atomic<int> ran{0};
        for (int i = 0; i < 20; ++i) inner.Add([&ran] { ++ran; });
        inner.Finish();
        EXPECT_EQ(ran.load(), 20);
        innerWideEnded = true;
    }
    outer.Finish();
    EXPECT_TRUE(innerEnded);
    EXPECT_TRUE(heldJobSawInnerEnd);
    EXPECT_EQ(order, (std::vector<std::string>{"a0", "b0", "b1", "a1"}));
}

TEST_F(BodyBatchTest, SolidsFreedOnThreadsAreAllFreedAndTheListEmptied) {
    // Solids made on several threads (in heaps of their own) and on this one.
    std::vector<std::unique_ptr<AcDb3dSolid>> solids(40);
    pventities::RunOnThreads(30, 3, [&solids](std::size_t i) { solids[i] = std::make_unique<CountedSolid>(); });
    for (std::size_t i = 30; i < 38; ++i) solids[i] = std::make_unique<CountedSolid>();
    EXPECT_EQ(CountedSolid::alive.load(), 38);
    pventities::FreeOnThreads(solids);
    EXPECT_TRUE(solids.empty());
    EXPECT_EQ(CountedSolid::alive.load(), 0);
}

TEST_F(BodyBatchTest, TheCallingThreadWorksMeanwhileAndWaitsWhereItMust) {
    // The job holds its thread until the steps have seen it running; a step that waits
    // for the jobs finds them done; steps end with the round or when they have none.
    std::atomic<bool> release{false}, jobDone{false};
    int steps = 0;
    bool doneAfterWait = false;
    {
        const pventities::WorkMeanwhile meanwhile([&] {
            ++steps;
            if (steps == 3) {
                release = true;
                pventities::WaitForJobsInFlight();
                doneAfterWait = jobDone;
            }
            return true;
        });
        pventities::RunOnThreads(1, 2, [&](std::size_t) {
            while (!release) std::this_thread::yield();
            jobDone = true;
        });
    }
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(doneAfterWait);
    // Outside the scope no step is taken, and outside a step nothing waits.
    pventities::WaitForJobsInFlight();
    pventities::RunOnThreads(4, 2, [](std::size_t) {});
    EXPECT_EQ(steps, 3);
    int later = 0;
    // A step that has no more to do ends the steps; the jobs are still waited for.
    std::atomic<int> ran{0};
    {
        const pventities::WorkMeanwhile none([&later] {
            ++later;
            return false;
        });
        pventities::RunOnThreads(8, 2, [&ran](std::size_t) { ++ran; });
    }
    EXPECT_LE(later, 1);
    EXPECT_EQ(ran.load(), 8);
}

TEST_F(BodyBatchTest, ThePoolSizeComesFromPvThreadsElseTheProcessors) {
    const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const char* saved = std::getenv("PV_THREADS");
    const std::string kept = saved != nullptr ? saved : "";
    const struct {
        const char* value;
        int threads;
    } cases[] = {{"3", 3}, {"1", 1}, {"0", processors}, {"-2", processors}, {"4x", processors}, {"", processors}};
    for (const auto& c : cases) {
        setenv("PV_THREADS", c.value, 1);
        EXPECT_EQ(pventities::BodyBuildThreads(), c.threads) << '"' << c.value << '"';
    }
    if (saved != nullptr)
        setenv("PV_THREADS", kept.c_str(), 1);
    else
        unsetenv("PV_THREADS");
}

}  // namespace
