#include "worker_pool.h"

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
    for (std::thread& thread : threads_) thread.join();
}

bool WorkerPool::Run(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& job) {
    std::unique_lock<std::mutex> hold(lock_);
    if (busy_) return false;
    busy_ = true;
    while (threads_.size() < threads) {
        const std::size_t index = threads_.size();
        threads_.emplace_back([this, index] { Serve(index); });
    }
    job_ = &job;
    count_ = count;
    next_ = 0;
    taking_ = working_ = threads;
    ++round_;
    started_.notify_all();
    finished_.wait(hold, [this] { return working_ == 0; });
    job_ = nullptr;
    busy_ = false;
    return true;
}

void WorkerPool::Serve(std::size_t index) {
    unsigned long long seen = 0;
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        started_.wait(hold, [this, &seen] { return stopping_ || round_ != seen; });
        if (stopping_) return;
        seen = round_;
        if (index >= taking_) continue;
        // The jobs share nothing but the next index, taken under the lock.
        while (next_ < count_) {
            const std::size_t i = next_++;
            hold.unlock();
            (*job_)(i);
            hold.lock();
        }
        if (--working_ == 0) finished_.notify_one();
    }
}

}  // namespace pventities
