// A module of probe commands for the modelling toolbox: it draws axis lines and arcs, runs a
// selection in any mode with filters from the script and prints what came of it,
// and cuts the axis grid at its crossings.
#include <memory>
#include <string>

#include "PvToolbox/AxisEntities.h"
#include "PvToolbox/CalMethod.h"
#include "PvToolbox/DbTools.h"
#include "PvToolbox/EntSelect.h"
#include "PvToolbox/FindPoly.h"
#include "PvToolbox/LayerView.h"
#include "acdb/open_object.h"
#include "acdbgeom/curve.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "acrx/dynamic_linker.h"
#include "acrx/result_codes.h"

namespace {

// Ties loading to unloading: acrxEntryPoint adds its commands under this one name, and a single
// removeGroup call with it takes them out again before their code goes away.
constexpr const char* kGroup = "TOOLBOXPROBE";
// Plain lines and arcs count as axes here beside the two axis entities, so cutAxes depends on its
// layer filter to keep other lines and arcs out of the grid.
constexpr const char* kAxisTypes = "LINE,ARC,AxisLine,AxisArc";

std::string handleOf(const AcDbObjectId& id) { return id.handle().asciiText(); }

// Puts the axis curve on the axis layer and into model space.
void addAxis(AcDbCurve* axis) {
    // cutAxes asks GetLayer for the same name when it gathers the axes. The two strings must stay
    // equal, or curves drawn here drop out of the cut.
    axis->setLayer(CPVLayer::GetLayer(CString("PV_轴线")));
    AcDbObjectId id;
    // Until the add succeeds the curve belongs to this function, so a failure must delete it.
    // After success it is part of the drawing and must not be deleted here.
    if (addToModelSpace(id, axis) != Acad::eOk) {
        delete axis;
        acutPrintf("not added\n");
        return;
    }
    acutPrintf("%s %s\n", axis->isA()->dxfName(), handleOf(id).c_str());
}

void drawAxisLine() {
    ads_point a, b;
    // The tests run in order and stop at the first prompt that is cancelled, so nothing is drawn
    // from a half-given line. The second prompt takes the first point as its base.
    if (acedGetPoint(nullptr, "\nStart: ", a) != RTNORM || acedGetPoint(a, "\nEnd: ", b) != RTNORM) return;
    addAxis(new BdObAxisLine(AcGePoint3d(a[0], a[1], a[2]), AcGePoint3d(b[0], b[1], b[2])));
}

// An axis arc by its centre, radius and start and end angles in degrees.
void drawAxisArc() {
    ads_point centre;
    double radius = 0, from = 0, to = 0;
    if (acedGetPoint(nullptr, "\nCentre: ", centre) != RTNORM || acedGetReal("\nRadius: ", &radius) != RTNORM ||
        acedGetReal("\nStart angle: ", &from) != RTNORM || acedGetReal("\nEnd angle: ", &to) != RTNORM)
        return;
    // The script gives degrees and the arc gets radians: 90 becomes about 1.5708.
    constexpr double kDegree = 3.14159265358979323846 / 180;
    addAxis(new BdObAxisArc(AcGePoint3d(centre[0], centre[1], centre[2]), radius, from * kDegree, to * kDegree));
}

// One selection: mode, type filter and layer filter from the script, then the answer.
void pick() {
    char mode[32] = {};
    char types[256] = {};
    char layers[256] = {};
    // The keyword list holds for the next input call only, so this must stay directly before
    // acedGetKword.
    acedInitGet(0, "X S Objects");
    if (acedGetKword("\nMode [X/S/Objects]: ", mode) != RTNORM) return;
    if (acedGetString(0, "\nTypes <any>: ", types, sizeof types) != RTNORM) return;
    if (acedGetString(0, "\nLayers <any>: ", layers, sizeof layers) != RTNORM) return;
    // "Objects" is a word for the script alone and is passed on as an empty mode; X and S go
    // through as typed.
    EntSelect select(std::string(mode) == "Objects" ? CString() : CString(mode));
    select.SetTypeFilter(types);
    select.SetLayerFilter(layers);
    const bool selected = select.doIt();
    // Indexed by status(), so the words must keep the order of its values: 0 normal, 1 error, 2
    // cancel. A further status value needs a further word.
    static const char* const kStatus[] = {"normal", "error", "cancel"};
    acutPrintf("selected %s, status %s, take-back %s, end %s, pick point %g,%g\n", selected ? "yes" : "no",
               kStatus[select.status()], select.isTakeBack() ? "yes" : "no", select.isEnd() ? "yes" : "no",
               select.pickPoint().x, select.pickPoint().y);
    for (int i = 0; i < select.ids().length(); ++i) {
        AcDbEntity* entity = nullptr;
        // An entity that does not open is skipped, so the list can be shorter than the selection.
        if (acdbOpenObject(entity, select.ids()[i], AcDb::kForRead) != Acad::eOk) continue;
        ACHAR* layer = entity->layer();
        acutPrintf("  %s %s on %s\n", handleOf(select.ids()[i]).c_str(), entity->isA()->dxfName(), layer);
        acutDelString(layer);
        entity->close();
    }
}

// The axis grid's crossings and its pieces between them.
void cutAxes() {
    EntSelect axes("X");
    axes.SetLayerFilter(CPVLayer::GetLayer(CString("PV_轴线")));
    axes.SetTypeFilter(kAxisTypes);
    if (!axes.doIt()) {
        acutPrintf("\n无轴线层\n");
        return;
    }
    AcGePoint3dArray crossings;
    AcGeDoubleArray counts;
    // These crossings are only printed. The cut below does not use them but works out its own
    // nodes from copies of the curves.
    CalMethod::GetInterPointsOfEntitys(axes.ids(), AcGeInterval(-1e9, 1e9), AcGeInterval(-1e9, 1e9), 200.0, 500.0,
                                       crossings, true, counts);
    acutPrintf("%d crossings\n", crossings.length());
    for (int i = 0; i < crossings.length(); ++i) acutPrintf("  %.1f,%.1f\n", crossings[i].x, crossings[i].y);

    // Owns the copies, while the list beside it holds bare pointers to the same curves. Growing
    // the vector moves the owners and not the curves, so those pointers stay good until the
    // function ends.
    std::vector<std::unique_ptr<AcDbCurve>> curves;
    AcDbVoidPtrArray list;
    for (int i = 0; i < axes.ids().length(); ++i) {
        AcDbCurve* curve = nullptr;
        if (acdbOpenObject(curve, axes.ids()[i], AcDb::kForRead) != Acad::eOk) continue;
        // Working on a copy lets the drawing's own curve be closed at once and stay as it was.
        curves.emplace_back(AcDbCurve::cast(curve->clone()));
        curve->close();
        list.append(curves.back().get());
    }
    PNodeArray nodes;
    PConnectSegArray cut, segments;
    // The order is fixed: this call fills the nodes and cut pieces that the next one turns into
    // the final segments. Both work with the same 0.1.
    FindPoly::BuildInterList(list, nodes, cut, 0.1);
    FindPoly::BuildTopConnectNoOverlap(nodes, cut, segments, 0.1);
    acutPrintf("%d nodes, %d segments\n", nodes.length(), segments.length());
    for (int i = 0; i < segments.length(); ++i) {
        AcGePoint3d a, b;
        segments[i]->curve->getStartPoint(a);
        segments[i]->curve->getEndPoint(b);
        acutPrintf("  %s %.1f,%.1f - %.1f,%.1f\n", segments[i]->curve->isA()->dxfName(), a.x, a.y, b.x, b.y);
    }
    // The printing above reads curves through the segments, so the release has to come last.
    FindPoly::DeleteSegArray(segments);
    FindPoly::DeleteNodeArray(nodes);
}

}  // namespace

// Needs C linkage and default visibility so that the host can find it by its plain name.
extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) {
        // Unlocking is what allows the module to be unloaded again later.
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
        acedRegCmds->addCommand(kGroup, "PVAXISLINE", "PVAXISLINE", ACRX_CMD_MODAL, drawAxisLine);
        acedRegCmds->addCommand(kGroup, "PVAXISARC", "PVAXISARC", ACRX_CMD_MODAL, drawAxisArc);
        acedRegCmds->addCommand(kGroup, "PVPICK", "PVPICK", ACRX_CMD_MODAL, pick);
        acedRegCmds->addCommand(kGroup, "PVAXISCUT", "PVAXISCUT", ACRX_CMD_MODAL, cutAxes);
    } else if (msg == AcRx::kUnloadAppMsg) {
        acedRegCmds->removeGroup(kGroup);
    }
    return AcRx::kRetOK;
}
