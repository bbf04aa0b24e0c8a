// The modelling module as the host sees it: loading registers the double-click on
// members, their place check, the command table and the solid settings; unloading takes
// the commands, the double-click and the check away again and detaches the drawings' member indexes, so
// nothing of the host calls into a module that is gone.

#include "PvHub/InsertPtDlg.h"
#include "PvHub/MemberModifyPanel.h"
#include "aced/arx_app.h"
#include "acrx/dynamic_linker.h"
#include "attribute_bar_link.h"
#include "command_table.h"
#include "commands/component_manager_link.h"
#include "member_double_click.h"
#include "member_modify_dlg.h"
#include "member_place_check.h"
#include "placement/member_places.h"
#include "solid_settings.h"

namespace {

void InitApp(void* appId) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    pvhub::ConnectAttributeBar();
    pvhub::SetMemberModifyPanel(pvhub::ShowModifyPanel);
    pvhub::AttachMemberDoubleClick();
    pvhub::AttachMemberPlaceCheck();
    pvhub::RegisterCommands();
    pvhub::ReadSolidSettings();
}

void UnloadApp() {
    pvhub::RemoveCommands();
    pvhub::UnloadComponentManager();
    pvhub::DetachMemberDoubleClick();
    pvhub::DetachMemberPlaceCheck();
    pvhub::SetMemberModifyPanel(nullptr);
    InsPtSettingList::RemoveAll();
    pvhub::DisconnectAttributeBar();
    pvhub::ForgetMemberPlaces();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) InitApp(appId);
    if (msg == AcRx::kUnloadAppMsg) UnloadApp();
    return AcRx::kRetOK;
}
