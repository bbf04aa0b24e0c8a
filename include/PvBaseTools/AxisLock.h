#pragma once
// The axis lock of the outside axis module ("Axis.arx" of the system folder's sys16),
// reached at run time by its export "LockAxis", a toggle of the lock: the suite does not
// link the module.
#include "PvBaseTools/ModuleExport.h"
#include "PvBaseTools_export.h"

namespace pvtools {

// The module's "LockAxis", which switches the lock.
PVBASETOOLS_EXPORT ModuleExport BindAxisLock();

}  // namespace pvtools

// Holds the axis lock while it lives (a long run must not see the grid move) and gives
// the grid back the state it found when it ends.
class PVBASETOOLS_EXPORT CCheckAxisLock {
public:
    CCheckAxisLock();
    ~CCheckAxisLock();
    CCheckAxisLock(const CCheckAxisLock&) = delete;
    CCheckAxisLock& operator=(const CCheckAxisLock&) = delete;

private:
    bool unlockAtEnd_ = false;  // the grid was unlocked and this scope locked it
};
