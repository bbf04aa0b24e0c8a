/*
 * Asks for a file path and prints how many solids the STEP reader counts in that file.
 */
#include "solid_file_probe.h"

#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "acrx/acut.h"
#include "acsolid/step_file.h"

namespace steelprobe {

namespace {

void countSolids() {
    char path[1024] = {};
    if (acedGetString(1, "\nSolid file: ", path, sizeof path) != RTNORM) return;
    const int count = acsolid::countStepSolids(path);
    // A negative count means the file did not read; zero is a valid count.
    if (count < 0)
        acutPrintf("\n%s does not read\n", path);
    else
        acutPrintf("\n%s holds %d solids\n", path, count);
}

}  // namespace

void addSolidFileProbe(const char* group) {
    acedRegCmds->addCommand(group, "STEPSOLIDS", "STEPSOLIDS", ACRX_CMD_MODAL, countSolids);
}

}  // namespace steelprobe
