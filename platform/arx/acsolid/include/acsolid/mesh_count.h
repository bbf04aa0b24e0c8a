#pragma once
// How many times the solid kernel has triangulated a shape's faces for drawing in this
// process, whatever thread ran it: lets a test see that a body is meshed once for its
// display, not once per redraw of an unchanged body.

#include <cstdint>

namespace acsolid {

std::uint64_t meshesRun();

}  // namespace acsolid
