// Medians and CPU times of the benchmarks that measure in rounds.

#include "interleaved_rounds.h"

#include <algorithm>

#include "process_usage.h"

namespace pv::bench {

// Sorts its own copy, so the caller's rounds keep their order: 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Work that `measured` hands to other threads is left out of this figure.
double ThreadCpuMs(const std::function<void()>& measured) {
    const double start = ThreadCpuSeconds();
    measured();
    return (ThreadCpuSeconds() - start) * 1e3;
}

double ProcessCpuMs(const std::function<void()>& measured) {
    const double start = ProcessCpuSeconds();
    measured();
    return (ProcessCpuSeconds() - start) * 1e3;
}

}  // namespace pv::bench
