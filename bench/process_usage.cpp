#include "process_usage.h"

#include <time.h>

#include <fstream>
#include <string>

namespace pv::bench {

namespace {

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// A line "<key>:   <n> kB" of /proc/self/status, in MiB; -1 without it.
double StatusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == key + ":") {
            double kib = -1;
            status >> kib;
            return kib < 0 ? -1 : kib / 1024;
        }
        std::getline(status, name);
    }
    return -1;
}

}  // namespace

double ThreadCpuSeconds() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }

double ProcessCpuSeconds() { return Seconds(CLOCK_PROCESS_CPUTIME_ID); }

double PeakMemoryMiB() { return StatusMiB("VmHWM"); }

double ResidentMemoryMiB() { return StatusMiB("VmRSS"); }

bool ResetPeakMemory() {
    // "5" sets the peak resident size back to the current one (Linux 4.0 and later).
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

}  // namespace pv::bench
