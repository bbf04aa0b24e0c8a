// UNDO, REGEN and ZOOM.
#include <string>

#include "acdb/database.h"
#include "aced/editor_input.h"
#include "aced/view.h"
#include "acrx/acut.h"
#include "command_list.h"
#include "command_support.h"

namespace aced::commands {

void undoCommand() {
    AcDbDatabase* db = workingDb();
    if (db == nullptr) return;
    int count = 1;
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    const int status = acedGetInt("Enter the number of operations to undo <1>: ", &count);
    // Enter gives RTNONE and stands for the default of 1 that count starts with. Any other status,
    // such as a cancel, leaves before anything is undone.
    if (status != RTNORM && status != RTNONE) return;
    // Undo replays whole commands: UNDO's own bracket, which holds nothing, ends first.
    db->endCommand();
    int undone = 0;
    // One pass takes back one command, and the first failure ends the loop. With 5 requested and 3
    // on record, three passes succeed, the fourth gets eNotApplicable, and the user sees both the
    // "Everything" message and a count of 3.
    while (undone < count) {
        const Acad::ErrorStatus es = db->undo();
        if (es == Acad::eNotApplicable) {
            acutPrintf("Everything has been undone.\n");
            break;
        }
        if (es != Acad::eOk) {
            acutPrintf("Cannot undo: %s\n", acadErrorStatusText(es));
            break;
        }
        ++undone;
    }
    if (undone > 0) acutPrintf("%d command(s) undone.\n", undone);
}

void regenCommand() {
    if (AcDbDatabase* db = workingDb()) {
        acutPrintf("Regenerating model.\n");
        db->regenerateAll();
    }
}

void zoomCommand() {
    AcEdView& view = AcEdView::instance();
    acedInitGet(0, "Extents Previous Window");
    ads_point p;
    const int status = acedGetPoint(nullptr, "Specify corner of window or [Extents/Previous/Window]: ", p);
    // Preset so that a point picked at the first prompt, which comes with RTNORM and no keyword,
    // passes both option tests below and serves as the first window corner.
    std::string option = "Window";
    if (status == RTKWORD) {
        ACHAR keyword[133];
        acedGetInput(keyword);
        option = keyword;
    } else if (status != RTNORM) {
        return;
    }
    if (option == "Extents") {
        const AcDbExtents extents = drawingExtents();
        if (extents.isEmpty())
            acutPrintf("The drawing is empty.\n");
        else
            view.zoomExtents(extents);
        return;
    }
    if (option == "Previous") {
        if (!view.zoomPrevious()) acutPrintf("No previous view saved.\n");
        return;
    }
    // Only a typed Window keyword leaves p without a point, so the first corner is asked for here.
    // After a direct pick the test short-circuits and p is kept.
    if (status == RTKWORD && acedGetPoint(nullptr, "Specify first corner: ", p) != RTNORM) return;
    ads_point q;
    if (acedGetCorner(p, "Specify opposite corner: ", q) != RTNORM) return;
    view.zoomWindow(toPoint(p), toPoint(q));
}

}  // namespace aced::commands
