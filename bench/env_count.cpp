/*
 * Reads a count from an environment variable; strtol's end pointer exposes empty text and trailing
 * characters, so "12x" gives 0.
 */
#include "env_count.h"

#include <cstdlib>

namespace pv::bench {

int CountFrom(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    if (text == nullptr) return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value > 0 && value <= 1000000 ? static_cast<int>(value) : 0;
}

}  // namespace pv::bench
