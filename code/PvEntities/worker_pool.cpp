#include "worker_pool.h"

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

bool WorkerPool::Open(std::size_t threads) {
    std::lock_guard<std::mutex> hold(lock_);
    if (open_) return false;
    open_ = true;
    while (threads_.size() < threads) {
        const std::size_t index = threads_.size();
        threads_.emplace_back([this, index] { Serve(index); });
    }
    jobs_.clear();
    next_ = done_ = 0;
    const std::size_t before = taking_;
    taking_ = threads;
    // The threads that change sides move to the other wait.
    if (taking_ > before) parked_.notify_all();
    if (taking_ < before) wake_.notify_all();
    return true;
}

void WorkerPool::Add(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        jobs_.push_back(std::move(job));
    }
    // Waking costs a system call only while a thread sleeps.
    wake_.notify_one();
}

void WorkerPool::Close() {
    WaitAllDone();
    std::lock_guard<std::mutex> hold(lock_);
    jobs_.clear();
    next_ = done_ = 0;
    open_ = false;
}

bool WorkerPool::AllDone() {
    std::lock_guard<std::mutex> hold(lock_);
    return done_ == jobs_.size();
}

void WorkerPool::WaitAllDone() {
    std::unique_lock<std::mutex> hold(lock_);
    finished_.wait(hold, [this] { return done_ == jobs_.size(); });
}

void WorkerPool::Serve(std::size_t index) {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        if (index >= taking_) {
            parked_.wait(hold, [this, index] { return stopping_ || index < taking_; });
            if (stopping_) return;
            continue;
        }
        wake_.wait(hold, [this, index] { return stopping_ || index >= taking_ || next_ < jobs_.size(); });
        if (stopping_) return;
        if (index >= taking_) continue;
        // The jobs share nothing but the next index, taken under the lock. A job is
        // reached by its index: the deque keeps it in place while others are added.
        std::function<void()>& job = jobs_[next_++];
        hold.unlock();
        job();
        hold.lock();
        if (++done_ == jobs_.size()) finished_.notify_one();
    }
}

}  // namespace pventities
