// A module of probe commands for the drawing file's roads:
//   DRAWINGINFILE   reads the working drawing's file into a drawing of its own and says
//                   whether it holds the drawing in memory, object by object
//                   (drawing_contents.h), naming what differs;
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
#include "drawing_contents.h"

namespace {

constexpr const char* kGroup = "DRAWINGPROBE";

std::string LastPart(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void drawingInFile() {
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    const ACHAR* path = nullptr;
    if (working == nullptr || working->getFilename(path) != Acad::eOk || path == nullptr || *path == '\0') {
        acutPrintf("The drawing has no file.\n");
        return;
    }
    const std::string name = LastPart(path);
    AcDbDatabase file(false);
    if (file.readDwgFile(path) != Acad::eOk) {
        acutPrintf("\"%s\" does not hold the drawing: it cannot be read.\n", name.c_str());
        return;
    }
    const std::string differences =
        drawingprobe::ContentDifferences(drawingprobe::DrawingContents(*working), drawingprobe::DrawingContents(file));
    if (differences.empty())
        acutPrintf("\"%s\" holds the drawing.\n", name.c_str());
    else
        acutPrintf("\"%s\" does not hold the drawing: %s.\n", name.c_str(), differences.c_str());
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
