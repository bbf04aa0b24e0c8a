#pragma once
// A benchmark's size or thread count given in the environment.

namespace pv::bench {

// The whole number in the variable, the fallback when it is not set, 0 when it holds
// anything but a positive whole number up to a million.
int CountFrom(const char* variable, int fallback);

}  // namespace pv::bench
