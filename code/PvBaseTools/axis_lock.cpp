/*
 * Keeps the axis locked while a CCheckAxisLock lives; the destructor calls LockAxis again to
 * unlock, but only if the constructor did the locking and the lock still holds.
 */
#include "PvBaseTools/AxisLock.h"

#include "PvToolbox/LayerView.h"

namespace pvtools {

ModuleExport BindAxisLock() { return ModuleExport::Bind("\\sys16\\Axis.arx", "LockAxis"); }

}  // namespace pvtools

CCheckAxisLock::CCheckAxisLock() {
    if (!CLayerFun::IsLockAxis()) unlockAtEnd_ = pvtools::BindAxisLock().Call() && CLayerFun::IsLockAxis();
}

CCheckAxisLock::~CCheckAxisLock() {
    if (unlockAtEnd_ && CLayerFun::IsLockAxis()) pvtools::BindAxisLock().Call();
}
