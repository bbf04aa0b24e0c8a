// A module of one probe command for the component wizards: it loads a wizard plug-in as
// the component manager does, runs it over a component type of the system folder and
// prints the parameter text and the rows it hands back. The text of the last run is
// kept, so a following run with "edit" edits that component again.
#include <string>

#include "ComWizard/IFaceForComWiz.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "acrx/result_codes.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "PvSysStore/SysData.h"
#include "win32/module.h"

namespace {

constexpr const char* kGroup = "WIZARDPROBE";

CStringArray g_text;

void PrintList(const char* title, const CStringArray& texts, int perLine) {
    acutPrintf("%s (%d):\n", title, static_cast<int>(texts.GetSize()));
    for (INT_PTR at = 0; at < texts.GetSize(); ++at)
        acutPrintf("%s%s", texts[at].GetString(), (at + 1) % perLine == 0 || at + 1 == texts.GetSize() ? "\n" : " | ");
}

void runWizard() {
    char plugin[256] = {};
    char type[256] = {};
    char mode[32] = {};
    if (acedGetString(0, "\nPlug-in: ", plugin, sizeof plugin) != RTNORM ||
        acedGetString(1, "\nComponent type: ", type, sizeof type) != RTNORM ||
        acedGetString(0, "\nnew or edit: ", mode, sizeof mode) != RTNORM)
        return;
    // The component manager's module folder: the system folder's "sys16".
    const CString moduleFolder = CISysdata::GetPVSysDir() + "\\sys16\\";
    const HMODULE module = LoadLibraryA((moduleFolder + plugin).GetString());
    const auto entry =
        module ? reinterpret_cast<GetIFWizComFn>(GetProcAddress(module, PV_COMWIZ_EXPORT_NAME)) : nullptr;
    if (!entry) {
        acutPrintf("no wizard in %s\n", plugin);
        return;
    }
    IFaceForComWiz* wizard = entry();
    wizard->SetWizName(type);
    wizard->SetDataFolder(moduleFolder + "GjData\\" + type + "\\");
    const bool isNew = std::string(mode) != "edit";
    if (isNew) g_text.RemoveAll();
    CString name;
    if (!wizard->RunWizard(&g_text, isNew ? 1 : 0, &name, nullptr)) {
        acutPrintf("wizard cancelled\n");
        return;
    }
    acutPrintf("component %s\n", name.GetString());
    PrintList("text", g_text, 2);
    CStringArray rows;
    wizard->GetRows(0, &rows);
    PrintList("steel rows", rows, 6);
    wizard->GetRows(1, &rows);
    PrintList("bolt rows", rows, 6);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
        acedRegCmds->addCommand(kGroup, "WIZRUN", "WIZRUN", ACRX_CMD_MODAL, runWizard);
    } else if (msg == AcRx::kUnloadAppMsg) {
        acedRegCmds->removeGroup(kGroup);
    }
    return AcRx::kRetOK;
}
