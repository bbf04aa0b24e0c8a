// Tools for developers and support staff: an entity's handle and id, finding an entity
// by either, evaluating an expression, a leak probe, the timing report, and refreshing
// the attribute index paths of the steel entities.

#include <cstdlib>
#include <memory>
#include <string>

#include "PvEntities/ProfiledBar.h"
#include "PvFormula/ExpMng.h"
#include "PvProjectStore/Project.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/EntSelect.h"
#include "PvToolbox/PVToolKit.h"
#include "UsageTally/CUsageTally.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/polyline.h"
#include "aced/command_runner.h"
#include "aced/editor_input.h"
#include "aced/selection.h"
#include "acrx/acut.h"
#include "acsolid/solid3d.h"
#include "mfc/time.h"
#include "panel_commands.h"
#include "win32/paths.h"

namespace pvhub {

namespace {

AcDbDatabase* WorkingDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// The object whose id has that number in its old integer form: looked up among the
// drawing's objects, never taken as an address.
bool FindByOldId(Adesk::IntPtr number, AcDbObjectId& found) {
    const AcDbDatabase* db = WorkingDrawing();
    if (db == nullptr || number == 0) return false;
    for (AcDbHandle handle(1); handle < db->handseed(); ++handle) {
        AcDbObjectId id;
        if (db->getAcDbObjectId(id, false, handle) == Acad::eOk && id.asOldId() == number) {
            found = id;
            return true;
        }
    }
    return false;
}

bool FindByHandle(const char* text, AcDbObjectId& found) {
    const AcDbDatabase* db = WorkingDrawing();
    const AcDbHandle handle(text);
    return db != nullptr && !handle.isNull() && db->getAcDbObjectId(found, false, handle) == Acad::eOk;
}

// The object the user names by id number or handle; false (silently) for none.
bool AskForObject(AcDbObjectId& found) {
    acedInitGet(RSG_OTHER, "ID I Handle H");
    char answer[512] = {};
    if (acedGetKword("\nInput Object [ID/I/Handle/H]:", answer) != RTNORM) return false;
    const CString keyword(answer);
    char typed[512] = {};
    if (keyword == "ID" || keyword == "I") {
        if (acedGetString(0, "Input ID:", typed, sizeof typed) != RTNORM) return false;
        return FindByOldId(static_cast<Adesk::IntPtr>(std::strtoll(typed, nullptr, 10)), found);
    }
    if (keyword == "Handle" || keyword == "H") {
        if (acedGetString(0, "Input Handle:", typed, sizeof typed) != RTNORM) return false;
        return FindByHandle(typed, found);
    }
    return false;
}

}  // namespace

void ShowObjectId() {
    acutPrintf("\n请选择构件：\n");
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return;
    AcDbObjectIdArray ids;
    SSNameToObjIDArray(set, ids);
    acedSSFree(set);
    if (ids.isEmpty()) return;
    const std::string handle = ids[0].handle().asciiText();
    acutPrintf("\n");
    acutPrintf("Object Handle :\t%s", handle.c_str());
    acutPrintf("\n");
    acutPrintf("Object ID :\t%lld", static_cast<long long>(ids[0].asOldId()));
    acutPrintf("\n");
}

void FindObject() {
    AcDbObjectId id;
    if (!AskForObject(id)) return;
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return;
    AcDbExtents extents;
    const Acad::ErrorStatus measured = entity->getGeomExtents(extents);
    entity->close();
    if (measured != Acad::eOk) return;
    const AcGePoint3d& low = extents.minPoint();
    const AcGePoint3d& high = extents.maxPoint();
    acutPrintf("Objext Center Point is:%f,%f", (low.x + high.x) / 2, (low.y + high.y) / 2);
    char answer[512] = {};
    if (acedGetString(0, "\nDo You Want To Show It?<Y/N>:", answer, sizeof answer) != RTNORM) return;
    if (CString(answer) != "Y" && CString(answer) != "y") return;
    const ads_point corner1 = {low.x - 1000, low.y - 1000, 0.0};
    const ads_point corner2 = {high.x + 1000, high.y + 1000, 0.0};
    acedCommand(RTSTR, "_.zoom", RTPOINT, corner1, RTPOINT, corner2, 0);
}

void EvaluateExpression() {
    char typed[512] = {};
    if (acedGetString(0, "输入表达式:", typed, sizeof typed) != RTNORM) return;
    CExpMng expressions;
    CString expression(typed);
    double value = 0.0;
    const int fault = expressions.Cal(expression, value);
    if (fault == 0)
        acutPrintf("成功，结果为%.3f", value);
    else if (fault == kExpResultNotFinite)
        acutPrintf("失败，结果不是有限数");  // "inf" or "nan" is no result to show
    else
        acutPrintf("失败，结果为%.3f", value);
}

void CreateAndDestroy() {
    // Each of the four kinds is made and freed at once: a leak tracker sees a pair.
    delete new AcDb3dSolid;
    delete new PV3dBody;
    delete new PvProfiledBar;
    delete new AcDbPolyline;
}

void WriteTimingReport() {
    const CString folder = CIProject::GetPrjDir();
    // The report belongs to a project; without one there is no place for it.
    if (folder.IsEmpty()) {
        acutPrintf("\n没有打开的工程，计时统计不能输出\n");
        return;
    }
    const CString stamp = CTime::GetCurrentTime().Format("%Y%m%d%H%M%S");
    const CString path = folder + "\\speed" + stamp + ".log";
    if (!CUsageTally::OutPutResult(pv::path::ToNative(path.view())))
        acutPrintf("\n计时统计不能写入%s\n", path.GetString());
}

void RefreshIndexPaths() {
    AcDbObjectIdArray ids;
    PVToolKit::SelectEntity(ids, "", "PVSTEELDATA,PVPROFILEDBAR,PVSTEELPLATE,PVSTEELNODE");
    for (int i = 0; i < ids.length(); ++i) {
        PvSteelData* steel = nullptr;
        if (acdbOpenObject(steel, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        steel->UpdateIndex();
        steel->close();
    }
}

}  // namespace pvhub
