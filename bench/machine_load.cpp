/*
 * Reads the first number in /proc/loadavg; an unopened file leaves -1.
 */
#include "machine_load.h"

#include <fstream>

namespace pv::bench {

double LoadAverage() {
    std::ifstream file("/proc/loadavg");
    double load = -1;
    file >> load;
    return load;
}

}  // namespace pv::bench
