#pragma once
// The distance below which the solid kernel's booleans (union, subtraction, slices,
// interference) take faces, edges and vertices of the two solids as meeting. 0, the
// start value, leaves the kernel at its own tolerances; a larger value lets solids
// whose faces miss each other by less than it join or cut cleanly, at some cost in
// speed. One setting for the whole process, main thread only.

namespace acsolid {

// False, changing nothing, for a negative or non-finite distance.
bool setBooleanFuzz(double distance);
double booleanFuzz();

}  // namespace acsolid
