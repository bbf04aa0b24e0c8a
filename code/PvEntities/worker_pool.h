#pragma once
// The worker threads that run the jobs of RunOnThreads and JobStream, started once and
// kept waiting between rounds: a calculation asks for a few rounds of jobs for every batch
// of objects, and starting the threads anew for each cost the calling thread more than
// some rounds' work, and every round the wait for them to start.
//
// A round's jobs come in lanes. The thread that opened the round may open more lanes
// within it, each waited for on its own; a thread takes the newest lane's jobs first. So
// work that nothing waits for soon (an older lane) keeps the threads busy while a newer
// lane ends behind its longest jobs and while the calling thread prepares the next.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace pventities {

// Jobs of a round handed over together and waited for together.
struct JobLane {
    std::deque<std::function<void()>> jobs;
    // The next job to take and how many are done.
    std::size_t next = 0, done = 0;
};

class WorkerPool {
public:
    using Lane = JobLane;

    // The process's pool, its threads started as rounds ask for them.
    static WorkerPool& Shared();

    WorkerPool() = default;
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Opens a lane on up to `threads` of the pool's threads: a round's first, or one more
    // within the round on the thread that opened it. Null on any other thread while a
    // round is open (a job that asks for a round of its own).
    Lane* Open(std::size_t threads);
    // Hands a job to the lane: a thread takes it as soon as one is free and no newer
    // lane has a job waiting.
    void Add(Lane* lane, std::function<void()> job);
    // Waits until every job handed to the lane is done, and closes it; the round closes
    // with its last lane.
    void Close(Lane* lane);
    // Whether every job handed to the lane is done.
    bool Done(const Lane* lane);
    // Waits until every job of the round is done, in every lane.
    void WaitAllDone();

private:
    void Serve(std::size_t index);
    // The newest lane with a job not yet taken; null when none has.
    Lane* NextToTake();
    bool AllDone() const;

    std::mutex lock_;
    // The threads that take part in rounds sleep on `wake_` until there is a job, the
    // others (a round may ask for fewer than the pool has) on `parked_`, so that waking
    // one for a job wakes one that takes it; the caller sleeps on `finished_` until the
    // jobs it waits for are done.
    std::condition_variable wake_, parked_, finished_;
    std::vector<std::thread> threads_;
    // The open round: its lanes, oldest first, the jobs not yet taken, the thread that
    // opened it and how many of the pool's threads (the first ones) take part.
    std::list<Lane> lanes_;
    std::size_t untaken_ = 0, taking_ = 0;
    std::thread::id owner_;
    bool stopping_ = false;
};

}  // namespace pventities
