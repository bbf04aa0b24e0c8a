#pragma once
// The worker threads that run the jobs of RunOnThreads and JobStream, started once and
// kept waiting between rounds: a calculation asks for a few rounds of jobs for every batch
// of objects, and starting the threads anew for each cost the calling thread more than
// some rounds' work, and every round the wait for them to start.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pventities {

class WorkerPool {
public:
    // The process's pool, its threads started as rounds ask for them.
    static WorkerPool& Shared();

    WorkerPool() = default;
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Opens a round on up to `threads` of the pool's threads; false while another round is
    // open (a job that asks for a round of its own, or another thread).
    bool Open(std::size_t threads);
    // Hands a job to the open round: a thread of the round takes it as soon as one is free.
    void Add(std::function<void()> job);
    // Waits until every job handed to the round is done, and closes it.
    void Close();
    // Whether every job handed to the open round is done; waits until they are.
    bool AllDone();
    void WaitAllDone();

private:
    void Serve(std::size_t index);

    std::mutex lock_;
    // The threads that take part in rounds sleep on `wake_` until there is a job, the
    // others (a round may ask for fewer than the pool has) on `parked_`, so that waking
    // one for a job wakes one that takes it; the caller sleeps on `finished_` until
    // every job is done.
    std::condition_variable wake_, parked_, finished_;
    std::vector<std::thread> threads_;
    // The open round: its jobs, the next one to take, how many are done and how many of
    // the threads (the first ones) take part.
    std::deque<std::function<void()>> jobs_;
    std::size_t next_ = 0, done_ = 0, taking_ = 0;
    bool open_ = false, stopping_ = false;
};

}  // namespace pventities
