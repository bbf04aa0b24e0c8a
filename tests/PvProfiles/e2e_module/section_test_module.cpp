// A module of test commands for the section dialogs, loaded by cadhost in the
// end-to-end tests. SECPICK asks for the project folder that holds the catalogue,
// shows the section library and lets the script play its user: the "@dialog" lines
// that follow act on it while it is shown. The chosen section is printed when the
// library reports it.
#include <string>

#include "PvProfiles/SectionDialogs.h"
#include "ShareFacts/ComData.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "aced/main_frame.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "acrx/result_codes.h"
#include "mfc/control_bar.h"
#include "mfc/dialog_driver.h"
#include "win32/script_source.h"

namespace {

constexpr const char* kGroup = "SECTEST";
constexpr unsigned kLibraryDialog = 200;

void printChoice() {
    CString text = "(none)";
    ExportFunction::GetCurrentSectionString(text);
    PvSectionID id;
    ExportFunction::GetCurrentSectionID(id);
    acutPrintf("Chosen section: \"%s\" (size %d)\n", text.GetString(), static_cast<int>(id.GetSecSizeID()));
}

// The user of a modeless dialog: the script's "@dialog" lines while it is shown.
void playWhileShown(pv::ui::DialogDriver& driver) {
    pv::ui::ScriptSource* source = pv::ui::CurrentScriptSource();
    while (source && driver.IsOpen() && driver.Window().IsWindowVisible()) {
        const std::optional<std::string> line = source->TakeDirective("@dialog");
        if (!line) break;
        const std::size_t keyword = line->find("@dialog");
        try {
            pv::ui::ApplyDirective(driver, line->substr(keyword + 7));
        } catch (const pv::ui::DriverError& error) {
            acutPrintf("%s: %s\n", source->Location().c_str(), error.what());
            break;
        }
    }
}

void pickCommand() {
    char folder[1024] = {};
    if (acedGetString(1, "Catalogue folder: ", folder, sizeof folder) != RTNORM) return;
    CComData::SetComParPrjDir(folder);
    CComData::SetComParSysDir(folder);
    ExportFunction::ResetSectionDlg();
    CWnd* frame = acedGetAcadFrame();
    ExportFunction::DoModalSectionMgrDlg(printChoice, frame, frame);
    if (auto library = pv::ui::DialogDriver::Find(kLibraryDialog)) playWhileShown(*library);
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            acrxDynamicLinker->unlockApplication(appId);
            acrxDynamicLinker->registerAppMDIAware(appId);
            acedRegCmds->addCommand(kGroup, "_SECPICK", "SECPICK", ACRX_CMD_MODAL, pickCommand);
            break;
        case AcRx::kUnloadAppMsg: acedRegCmds->removeGroup(kGroup); break;
        default: break;
    }
    return AcRx::kRetOK;
}
