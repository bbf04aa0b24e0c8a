#pragma once
// How the tool's steps report a failure.

#include <cstdio>
#include <string>

namespace pvsysdata {

// Writes the reason on standard error and returns 1, the tool's exit status for it.
inline int Fail(const std::string& message) {
    std::fprintf(stderr, "pvsysdata: %s\n", message.c_str());
    return 1;
}

}  // namespace pvsysdata
