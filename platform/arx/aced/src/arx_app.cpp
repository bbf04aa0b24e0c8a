/*
 * Passes an application message to its matching handler and returns that handler's code; a message
 * without a case here is simply answered with kRetOK.
 */
#include "aced/arx_app.h"

AcRx::AppRetCode AcRxArxApp::dispatch(AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg: return On_kInitAppMsg(appId);
        case AcRx::kUnloadAppMsg: return On_kUnloadAppMsg(appId);
        case AcRx::kLoadDwgMsg: return On_kLoadDwgMsg(appId);
        case AcRx::kUnloadDwgMsg: return On_kUnloadDwgMsg(appId);
        default: return AcRx::kRetOK;
    }
}

const ACHAR* acrxObjectDBXRegistryKey() { return "Software\\PvSteel\\CadHost\\ObjectDBX"; }

void InitAcUiDLL() {}
