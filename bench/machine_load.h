#pragma once

namespace pv::bench {

// The machine's load average over the last minute (/proc/loadavg), written beside the
// figures that only mean something on an idle machine; -1 when it cannot be read.
double LoadAverage();

}  // namespace pv::bench
