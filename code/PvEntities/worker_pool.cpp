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
    started_.notify_all();
    added_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

bool WorkerPool::Open(std::size_t threads) {
    std::lock_guard<std::mutex> hold(lock_);
    if (open_) return false;
    open_ = true;
    closing_ = false;
    while (threads_.size() < threads) {
        const std::size_t index = threads_.size();
        threads_.emplace_back([this, index] { Serve(index); });
    }
    jobs_.clear();
    next_ = 0;
    taking_ = working_ = threads;
    ++round_;
    started_.notify_all();
    return true;
}

void WorkerPool::Add(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        jobs_.push_back(std::move(job));
    }
    added_.notify_one();
}

void WorkerPool::Close() {
    std::unique_lock<std::mutex> hold(lock_);
    closing_ = true;
    added_.notify_all();
    finished_.wait(hold, [this] { return working_ == 0; });
    jobs_.clear();
    open_ = false;
}

void WorkerPool::Serve(std::size_t index) {
    unsigned long long seen = 0;
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        started_.wait(hold, [this, &seen] { return stopping_ || round_ != seen; });
        if (stopping_) return;
        seen = round_;
        if (index >= taking_) continue;
        // The jobs share nothing but the next index, taken under the lock. A job is
        // reached by its index: the deque keeps it in place while others are added.
        for (;;) {
            added_.wait(hold, [this] { return stopping_ || closing_ || next_ < jobs_.size(); });
            if (next_ < jobs_.size()) {
                std::function<void()>& job = jobs_[next_++];
                hold.unlock();
                job();
                hold.lock();
                continue;
            }
            break;
        }
        if (--working_ == 0) finished_.notify_one();
        if (stopping_) return;
    }
}

}  // namespace pventities
