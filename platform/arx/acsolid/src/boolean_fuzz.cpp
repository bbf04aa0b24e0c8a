/*
 * Keeps one fuzz distance for all callers, 0 until set; a negative or non-finite value is refused
 * and leaves the former one.
 */
#include "acsolid/boolean_fuzz.h"

#include <cmath>

namespace acsolid {

namespace {
double gFuzz = 0.0;
}  // namespace

bool setBooleanFuzz(double distance) {
    if (!std::isfinite(distance) || distance < 0.0) return false;
    gFuzz = distance;
    return true;
}

double booleanFuzz() { return gFuzz; }

}  // namespace acsolid
