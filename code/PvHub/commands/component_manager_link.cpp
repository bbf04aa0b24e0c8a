#include "component_manager_link.h"

#include "MemberBrowser/MemberBrowser.h"
#include "PvBaseTools/ModuleExport.h"
#include "PvProjectStore/Project.h"
#include "ShareFacts/ComData.h"
#include "aced/main_frame.h"
#include "mfc/control_bar.h"
#include "win32/module.h"

namespace pvhub {

namespace {

// Loaded by the first "gjfa" that finds it, kept until the module unloads.
HMODULE g_componentManager = nullptr;

CString SystemFile(const char* name) { return CComData::GetComParSysDir() + name; }

}  // namespace

void ShowComponentManager() {
    if (g_componentManager == nullptr) {
        g_componentManager = LoadLibraryA(SystemFile(kMemberBrowserModule).GetString());
        if (g_componentManager == nullptr) return;
    }
    auto show = reinterpret_cast<ShowMemberBrowserFn>(GetProcAddress(g_componentManager, "ShowMemberBrowser"));
    if (show == nullptr) return;
    if (show(CIProject::GetPrjPath(), ComponentManagerRequest) != 0) acedGetAcadFrame()->ShowWindow(SW_HIDE);
}

int ComponentManagerRequest(int code) {
    switch (code) {
        case kShowCadWindow: return acedGetAcadFrame()->ShowWindow(SW_SHOW);
        case kSaveProject: pvtools::ModuleExport::Bind("\\sys16\\PvProjectCmd.arx", "pSaveProject").Call(); return 0;
        case kOpenReport: pvtools::ModuleExport::Bind("\\sys16\\QuantityRun.arx", "OpenReport").Call(); return 0;
        default: return 0;
    }
}

void UnloadComponentManager() {
    if (g_componentManager == nullptr) return;
    if (auto destroy =
            reinterpret_cast<DestoryMemberBrowserFn>(GetProcAddress(g_componentManager, "DestoryMemberBrowser")))
        destroy();
    // Only the window hides the CAD window: with the window gone, the user must get the
    // CAD window back.
    if (!acedGetAcadFrame()->IsWindowVisible()) acedGetAcadFrame()->ShowWindow(SW_SHOW);
    FreeLibrary(g_componentManager);
    g_componentManager = nullptr;
}

}  // namespace pvhub
