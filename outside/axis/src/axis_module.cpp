// "Axis.arx": the axis lock for modules that bind it by name at run time.
#include "axis/AxisLock.h"

extern "C" __attribute__((visibility("default"))) void LockAxis() { pv::axis::ToggleAxisLock(); }
