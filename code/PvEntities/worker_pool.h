#pragma once
// The worker threads that run the jobs of RunOnThreads, started once and kept waiting
// between calls: a calculation asks for a few rounds of jobs for every batch of objects,
// and starting the threads anew for each cost the calling thread more than some rounds'
// work, and every round the wait for them to start.

#include <condition_variable>
#include <cstddef>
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

    // Runs job(i) for every i below count on up to `threads` of the pool's threads while
    // the calling thread waits. False, with nothing run, while another round runs (a job
    // that asks for a round of its own, or another thread): the caller runs it otherwise.
    bool Run(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& job);

private:
    void Serve(std::size_t index);

    std::mutex lock_;
    std::condition_variable started_, finished_;
    std::vector<std::thread> threads_;
    // The round being run: its job, size, the next index to take, how many threads take
    // part and how many of those are still at it.
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t count_ = 0, next_ = 0, taking_ = 0, working_ = 0;
    unsigned long long round_ = 0;
    bool busy_ = false, stopping_ = false;
};

}  // namespace pventities
