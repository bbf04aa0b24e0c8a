#include "worker_pool.h"

#include <algorithm>
#include <utility>

namespace pventities {

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool;
    return pool;
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    parked_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

WorkerPool::Lane* WorkerPool::Open(std::size_t threads) {
    std::lock_guard<std::mutex> hold(lock_);
    const bool within = !lanes_.empty();
    if (within && owner_ != std::this_thread::get_id()) return nullptr;
    if (!within) owner_ = std::this_thread::get_id();
    while (threads_.size() < threads) {
        const std::size_t index = threads_.size();
        threads_.emplace_back([this, index] { Serve(index); });
    }
    const std::size_t before = taking_;
    taking_ = within ? std::max(taking_, threads) : threads;
    // The threads that change sides move to the other wait.
    if (taking_ > before) parked_.notify_all();
    if (taking_ < before) wake_.notify_all();
    return &lanes_.emplace_back();
}

void WorkerPool::Add(Lane* lane, std::function<void()> job) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        lane->jobs.push_back(std::move(job));
        ++untaken_;
    }
    // Waking costs a system call only while a thread sleeps.
    wake_.notify_one();
}

void WorkerPool::Close(Lane* lane) {
    std::unique_lock<std::mutex> hold(lock_);
    finished_.wait(hold, [lane] { return lane->done == lane->jobs.size(); });
    lanes_.remove_if([lane](const Lane& one) { return &one == lane; });
}

bool WorkerPool::Done(const Lane* lane) {
    std::lock_guard<std::mutex> hold(lock_);
    return lane->done == lane->jobs.size();
}

bool WorkerPool::AllDone() const {
    return std::all_of(lanes_.begin(), lanes_.end(), [](const Lane& lane) { return lane.done == lane.jobs.size(); });
}

void WorkerPool::WaitAllDone() {
    std::unique_lock<std::mutex> hold(lock_);
    finished_.wait(hold, [this] { return AllDone(); });
}

WorkerPool::Lane* WorkerPool::NextToTake() {
    for (auto lane = lanes_.rbegin(); lane != lanes_.rend(); ++lane)
        if (lane->next < lane->jobs.size()) return &*lane;
    return nullptr;
}

void WorkerPool::Serve(std::size_t index) {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        if (index >= taking_) {
            parked_.wait(hold, [this, index] { return stopping_ || index < taking_; });
            if (stopping_) return;
            continue;
        }
        wake_.wait(hold, [this, index] { return stopping_ || index >= taking_ || untaken_ > 0; });
        if (stopping_) return;
        if (index >= taking_) continue;
        // The jobs share nothing but the lanes' next indices, taken under the lock. A job
        // is reached by its index: the deque keeps it in place while others are added,
        // and its lane stays until its jobs are done.
        Lane* lane = NextToTake();
        std::function<void()>& job = lane->jobs[lane->next++];
        --untaken_;
        hold.unlock();
        job();
        hold.lock();
        if (++lane->done == lane->jobs.size()) finished_.notify_all();
    }
}

}  // namespace pventities
