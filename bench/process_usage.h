#pragma once
// What the process spends while a measure runs: the CPU time of the calling thread and
// of the whole process (they tell the serial part of work spread over threads, and hold
// on a loaded machine, unlike wall time), and the peak of its resident memory.

namespace pv::bench {

// CPU seconds of the calling thread, and of all threads of the process.
double ThreadCpuSeconds();
double ProcessCpuSeconds();

// The peak resident memory of the process in MiB: since it started, or since the last
// ResetPeakMemory (Linux keeps a peak that can be set back to the current size). -1
// when it cannot be read.
double PeakMemoryMiB();
// Sets the peak back to what the process holds now; false when the system does not
// allow it (the peak then stays the process's).
bool ResetPeakMemory();
// What the process holds now, in MiB; -1 when it cannot be read.
double ResidentMemoryMiB();

}  // namespace pv::bench
