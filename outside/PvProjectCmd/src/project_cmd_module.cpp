// The module's entry point and its export for modules that save the project by name.
#include "PvProjectCmd/PvProjectCmd.h"
#include "acdb/document.h"
#include "acrx/dynamic_linker.h"
#include "project_commands.h"
#include "project_drawing.h"
#include "project_session.h"

extern "C" PVPROJECTCMD_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            acrxDynamicLinker->unlockApplication(appId);
            acrxDynamicLinker->registerAppMDIAware(appId);
            pvprojectcmd::RegisterProjectCommands();
            // Every drawing save of the host passes the project drawing's guard.
            acdbSetSaveGuard(&pvprojectcmd::ProjectDrawing::instance());
            break;
        case AcRx::kUnloadAppMsg:
            if (acdbSaveGuard() == &pvprojectcmd::ProjectDrawing::instance()) acdbSetSaveGuard(nullptr);
            pvprojectcmd::RemoveProjectCommands();
            break;
        case AcRx::kUnloadDwgMsg: pvprojectcmd::ProjectDrawing::instance().closing(acDocManager->curDocument()); break;
        default: break;
    }
    return AcRx::kRetOK;
}

extern "C" void pSaveProject() { pvprojectcmd::SaveProject(); }
