// The save's worker threads: made once for the process and kept, waiting, between saves.
#include "acdb/filing_ahead.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Threads made anew for each save took their heaps from the C library's list of free
// ones, the body pool's threads (also made anew) taking the others, so a first save's
// bytes seldom landed where the last save's bytes had been freed: each save grew heaps and
// had the system clear new pages for them. Kept threads keep their heaps, and the bytes a
// rebuild frees go back to the heap of the thread that made them, ready for the next save
// (the first save of 10 000 new bars: 0.60 to 0.72 s of CPU against 0.70 to 0.94 s).
// The threads are never joined: they wait while the process lives. A forked child, which
// has none of them, makes its own, with locks of its own: the parent's may have been held
// by one of its threads at the fork (a worker going back to wait), and a child that took
// them would wait for ever.
class SaveWorkers {
public:
    static SaveWorkers& instance() { return *current(); }
    // Runs work once on each of `threads` threads and returns when every one has ended.
    // Saves from two threads take their turns: a round's state is one.
    void run(std::size_t threads, const std::function<void()>& work) {
        const std::lock_guard turn(turn_);
        std::unique_lock lock(mutex_);
        while (started_ < threads) {
            std::thread([this, seen = round_] { loop(seen); }).detach();
            ++started_;
        }
        work_ = &work;
        wanted_ = threads;
        taken_ = 0;
        active_ = threads;
        ++round_;
        wake_.notify_all();
        done_.wait(lock, [&] { return active_ == 0; });
        work_ = nullptr;
    }

private:
    // The process's workers; a forked child's start anew (the parent's copy is left as
    // the fork made it: none of its threads are the child's).
    static SaveWorkers*& current() {
        static SaveWorkers* workers = [] {
            pthread_atfork(nullptr, nullptr, [] { current() = new SaveWorkers; });
            return new SaveWorkers;
        }();
        return workers;
    }
    // Each round, the first `wanted_` threads to wake run the work once.
    void loop(std::size_t seen) {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return round_ != seen && taken_ < wanted_; });
            seen = round_;
            ++taken_;
            const std::function<void()>* work = work_;
            lock.unlock();
            (*work)();
            lock.lock();
            if (--active_ == 0) done_.notify_all();
        }
    }
    std::mutex turn_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::size_t started_ = 0;
    std::size_t round_ = 0;
    std::size_t wanted_ = 0;
    std::size_t taken_ = 0;
    std::size_t active_ = 0;
    const std::function<void()>* work_ = nullptr;
};

}  // namespace

void AcDbFilingAhead::run(int threads) {
    gathering_ = false;
    std::atomic<std::size_t> next{0};
    const std::function<void()> work = [this, &next] {
        for (std::size_t i = next++; i < jobs_.size(); i = next++) {
            try {
                jobs_[i]();
            } catch (...) {}
        }
    };
    const std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), jobs_.size());
    if (wanted > 0) SaveWorkers::instance().run(wanted, work);
    jobs_.clear();
}
