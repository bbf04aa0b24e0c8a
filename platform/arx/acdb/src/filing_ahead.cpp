// The save's work ahead, run on the process's worker threads.
#include "acdb/filing_ahead.h"

#include <algorithm>
#include <atomic>

#include "acdb/worker_threads.h"

void AcDbFilingAhead::run(int threads) {
    gathering_ = false;
    std::atomic<std::size_t> next{0};
    const std::function<void()> work = [this, &next] {
        for (std::size_t i = next++; i < jobs_.size(); i = next++) {
            try {
                jobs_[i]();
            } catch (...) {
            }
        }
    };
    const std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), jobs_.size());
    if (wanted > 0) AcDbWorkerThreads::run(wanted, work);
    jobs_.clear();
}
