#include "PvBaseTools/AxisLock.h"

#include "PvToolbox/LayerView.h"
#include "ShareFacts/ComData.h"
#include "acrx/acut.h"
#include "win32/module.h"

namespace pvtools {

AxisLockExport AxisLockExport::Bind() {
    static HMODULE module = nullptr;
    if (module == nullptr) module = LoadLibrary(CComData::GetComParSysDir() + "\\sys16\\Axis.arx");
    AxisLockExport bound;
    if (module == nullptr) {
        acutPrintf("加载模块失败\n");
        return bound;
    }
    bound.moduleLoaded = true;
    bound.toggle = reinterpret_cast<void (*)()>(GetProcAddress(module, "LockAxis"));
    if (bound.toggle == nullptr) acutPrintf("加载函数失败\n");
    return bound;
}

bool AxisLockExport::Toggle() const {
    if (toggle == nullptr) return false;
    toggle();
    return true;
}

}  // namespace pvtools

CCheckAxisLock::CCheckAxisLock() {
    if (!CLayerFun::IsLockAxis()) unlockAtEnd_ = pvtools::AxisLockExport::Bind().Toggle() && CLayerFun::IsLockAxis();
}

CCheckAxisLock::~CCheckAxisLock() {
    if (unlockAtEnd_ && CLayerFun::IsLockAxis()) pvtools::AxisLockExport::Bind().Toggle();
}
