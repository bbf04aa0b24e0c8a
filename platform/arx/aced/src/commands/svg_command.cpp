// SVGOUT: a picture of the drawing in plan or isometric view.
#include <cstdio>
#include <string>

#include "aced/editor_input.h"
#include "aced/svg_export.h"
#include "acrx/acut.h"
#include "command_list.h"
#include "command_support.h"
#include "../text_util.h"

namespace aced::commands {

void svgOutCommand() {
    acedInitGet(0, "Plan Isometric");
    ACHAR option[133] = "Plan";
    const int status = acedGetKword("Enter view [Plan/Isometric] <Plan>: ", option);
    // Enter gives RTNONE and means the default. The text is written again so that the choice does
    // not depend on what the call left in the buffer. Any other status but RTNORM cancels the
    // command.
    if (status == RTNONE)
        std::snprintf(option, sizeof option, "Plan");
    else if (status != RTNORM)
        return;
    ACHAR buffer[1024];
    if (acedGetString(1, "Enter SVG file name: ", buffer, sizeof buffer) != RTNORM) return;
    const std::string name = trim(buffer);
    if (name.empty()) return;
    // Only the exact keyword Isometric selects that view; everything else is drawn in plan.
    const SvgView view = std::string(option) == "Isometric" ? SvgView::kIsometric : SvgView::kPlan;
    int leftOut = 0;
    const Acad::ErrorStatus es = exportSvg(workingDb(), view, name.c_str(), &leftOut);
    if (es != Acad::eOk) {
        acutPrintf("Cannot write \"%s\": %s\n", name.c_str(), acadErrorStatusText(es));
        return;
    }
    acutPrintf("SVG picture written to \"%s\".\n", name.c_str());
    // Entities left out do not fail the export: the file is written, and their number is reported
    // after the success message.
    if (leftOut > 0)
        acutPrintf(
            "%d %s left out of it: %s beyond 1e36 drawing units from the origin, more than a picture can hold.\n",
            leftOut, leftOut == 1 ? "entity is" : "entities are", leftOut == 1 ? "it lies" : "they lie");
}

}  // namespace aced::commands
