// The display-control module: the command xskz shows or hides the bar. Unloading the
// module takes its command, bar and editor reactor with it.
#include "PvBaseTools/ModuleResources.h"
#include "PvSysStore/SysData.h"
#include "StockParts/ComponentFacade.h"
#include "aced/arx_app.h"
#include "aced/command_stack.h"
#include "aced/main_frame.h"
#include "acrx/dynamic_linker.h"
#include "body_dia.h"

namespace {

constexpr const char* kGroup = "DispBodyName";

// Owned by this module. It stays null until the command has built a bar, and UnloadApp deletes it.
bodydia* g_bar = nullptr;

void CreateBar() {
    CMDIFrameWnd* frame = acedGetAcadFrame();
    auto* bar = new bodydia();
    if (!bar->Create(frame, "构件显示控制")) {
        // g_bar is still null here, so the next use of the command tries again.
        delete bar;
        return;
    }
    CLSID tool;
    pv::adui::ParseGuid("{EDCF2DBA-1FAF-453B-8027-421A95005580}", tool);
    bar->SetToolID(&tool);
    bar->EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    // Create has already run OnCreate, which made an empty layer branch, so filling is enough and
    // nothing needs rebuilding.
    bar->Tree().FillCadLayerBranch();
    bar->Tree().RefreshChecks();
    frame->FloatControlBar(bar, CPoint(750, 150), CBRS_ALIGN_RIGHT);
    frame->ShowControlBar(bar, TRUE, FALSE);
    g_bar = bar;
}

void ShowOrHideBar() {
    const CModuleResourceScope resources(&g_bar);
    if (g_bar == nullptr) {
        CreateBar();
    } else if (g_bar->IsWindowVisible()) {
        acedGetAcadFrame()->ShowControlBar(g_bar, FALSE, FALSE);
    } else {
        // Layers may have changed while the bar was hidden, so the tree is renewed before it
        // shows.
        g_bar->Refresh();
        acedGetAcadFrame()->ShowControlBar(g_bar, TRUE, FALSE);
        viewswitch::WriteShowSetting(true);
    }
}

void InitApp(void* appId) {
    // Unlocking lets the module be unloaded later.
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    StockParts::ComponentFacade::InitTemplateFile(CISysdata::GetPVSysDir() + "\\stockparts.xml");
    acedRegCmds->addCommand(kGroup, "_xskz", "xskz", ACRX_CMD_MODAL, ShowOrHideBar);
}

void UnloadApp() {
    // The command goes first, so it cannot be started while its bar is being destroyed.
    acedRegCmds->removeGroup(kGroup);
    if (g_bar != nullptr) {
        if (g_bar->IsWindow()) g_bar->DestroyWindow();
        // The destructor also unregisters the editor reactor, which must not outlive the module's
        // code.
        delete g_bar;
        g_bar = nullptr;
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) InitApp(appId);
    if (msg == AcRx::kUnloadAppMsg) UnloadApp();
    // Messages other than load and unload are accepted without any action.
    return AcRx::kRetOK;
}
