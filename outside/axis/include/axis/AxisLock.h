#pragma once
// The axis lock: the axis grid's layer "PV_轴线" locked in the working database, the
// state CLayerFun::IsLockAxis reads. A locked grid cannot be picked or moved.

namespace pv::axis {

// Locks or unlocks the axis layer; false when the working database has no axis layer.
bool SetAxisLocked(bool locked);
// Unlocks a locked grid and locks an unlocked one; false without an axis layer. The
// module "Axis.arx" exports it as "LockAxis".
bool ToggleAxisLock();

}  // namespace pv::axis
