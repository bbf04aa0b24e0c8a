#pragma once
// What the benchmarks that measure in rounds share: a measure and its baseline are timed
// one after the other in each round, so that a drift of the loaded machine over minutes
// moves both alike, and the round's ratio (or the median of all rounds' passes) is kept.

#include <functional>
#include <vector>

namespace pv::bench {

// The middle figure (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> values);

// The calling thread's CPU time of one call of `measured`, in ms: it holds on a loaded
// machine, where wall time does not.
double ThreadCpuMs(const std::function<void()>& measured);

// The CPU time of every thread of the process over one call of `measured`, in ms: work
// the call hands to worker threads counts too, as it does on a machine without idle cores.
double ProcessCpuMs(const std::function<void()>& measured);

}  // namespace pv::bench
