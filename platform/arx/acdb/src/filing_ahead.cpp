#include "acdb/filing_ahead.h"

#include <algorithm>
#include <atomic>
#include <thread>

void AcDbFilingAhead::run(int threads) {
    gathering_ = false;
    std::atomic<std::size_t> next{0};
    auto work = [this, &next] {
        for (std::size_t i = next++; i < jobs_.size(); i = next++) {
            try {
                jobs_[i]();
            } catch (...) {
            }
        }
    };
    const std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), jobs_.size());
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < wanted; ++i) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    jobs_.clear();
}
