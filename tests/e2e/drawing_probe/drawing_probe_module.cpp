// A module of probe commands for the drawing file's roads:
//   DRAWINGINFILE   says whether the working drawing's file holds the drawing in memory:
//                   its bytes, every one, are what a save of it would write now
//                   (file_verdict.h), or where they first differ;
//   CHANGEAFTERWRITE  file name: one bit of the next file of that name written changes
//                   the moment the write put it in place (changed_after_write.h).
#include <string>

#include "acdb/database.h"
#include "acdb/host_services.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "acrx/result_codes.h"
#include "changed_after_write.h"
#include "file_verdict.h"

namespace {

constexpr const char* kGroup = "DRAWINGPROBE";

void drawingInFile() {
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    const ACHAR* path = nullptr;
    if (working == nullptr || working->getFilename(path) != Acad::eOk || path == nullptr || *path == '\0') {
        acutPrintf("The drawing has no file.\n");
        return;
    }
    acutPrintf("%s\n", drawingprobe::FileVerdict(*working, path).c_str());
}

void changeAfterWrite() {
    char name[256] = {};
    if (acedGetString(1, "File name: ", name, sizeof name) != RTNORM || *name == '\0') return;
    drawingprobe::ChangeAfterNextWrite(name);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
        acedRegCmds->addCommand(kGroup, "DRAWINGINFILE", "DRAWINGINFILE", ACRX_CMD_MODAL, drawingInFile);
        acedRegCmds->addCommand(kGroup, "CHANGEAFTERWRITE", "CHANGEAFTERWRITE", ACRX_CMD_MODAL, changeAfterWrite);
    } else if (msg == AcRx::kUnloadAppMsg) {
        drawingprobe::StopChanging();
        acedRegCmds->removeGroup(kGroup);
    }
    return AcRx::kRetOK;
}
