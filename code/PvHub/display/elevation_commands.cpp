// Elevation work planes: the named coordinate system of an elevation through a grid
// line or of a plane through three points, its dashed guide lines, and the clipped
// plan of an elevation for editing.

#include <cmath>
#include <memory>

#include "PvEntities/Markers.h"
#include "PvProjectStore/FloorData.h"
#include "PvToolbox/DbTools.h"
#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/database.h"
#include "acdb/document.h"
#include "acdb/host_services.h"
#include "acdb/linetype_table.h"
#include "acdb/open_object.h"
#include "acdb/ucs_table.h"
#include "acdbgeom/line.h"
#include "aced/command_runner.h"
#include "aced/editor_input.h"
#include "aced/selection.h"
#include "acge/entity3d.h"
#include "acrx/acut.h"
#include "current_view.h"
#include "display_commands.h"
#include "display_filters.h"
#include "elevation_guides.h"
#include "floor_display.h"
#include "point_plane_helpers.h"

namespace pvhub {

namespace {

// Points closer than this, in drawing units, count as one point.
constexpr double kEqualPoint = 1.0;
// Length of the offset that makes the third point of a coordinate system; its direction is what
// matters.
constexpr double kUp = 1000.0;

// Writes "users_limianucs" (in place when the drawing has it) and makes it current.
void SetElevationUcs(const AcGePoint3d& origin, const AcGePoint3d& onX, const AcGePoint3d& onY) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbUCSTable* table = nullptr;
    if (db == nullptr || db->getUCSTable(table, AcDb::kForWrite) != Acad::eOk) return;
    AcDbUCSTableRecord* record = nullptr;
    if (table->getAt(kElevationUcs, record, AcDb::kForWrite) != Acad::eOk) {
        record = new AcDbUCSTableRecord();
        record->setName(kElevationUcs);
        // Until the table accepts the record it belongs to this function, so a refused one is
        // deleted here. The null pointer then leads to the early return, after the table has been
        // closed.
        if (table->add(record) != Acad::eOk) {
            delete record;
            record = nullptr;
        }
    }
    table->close();
    if (record == nullptr) return;
    record->setOrigin(origin);
    record->setXAxis(onX - origin);
    record->setYAxis(onY - origin);
    record->close();
    // Table and record are both closed by now, because the command has to open them itself.
    acedCommand(RTSTR, "ucs", RTSTR, "r", RTSTR, kElevationUcs, RTNONE);
}

// The empty answer to "plan" accepts the default, the current coordinate system, so the
// elevation's system must be made current first.
void SetElevationUcsPlan(const AcGePoint3d& origin, const AcGePoint3d& onX, const AcGePoint3d& onY) {
    SetElevationUcs(origin, onX, onY);
    acedCommand(RTSTR, "plan", RTSTR, "", RTNONE);
    acedCommand(RTSTR, "SHADEMODE", RTSTR, "2d", RTNONE);
}

// The guide layer's name, with the dashed line type loaded when the drawing lacks it.
CString PrepareGuideLayer() {
    const CString layer = CPVLayer::GetLayer(kGuideLayer);
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLinetypeTable* table = nullptr;
    bool present = false;
    if (db != nullptr && db->getLinetypeTable(table, AcDb::kForRead) == Acad::eOk) {
        present = table->has(kGuideLinetype);
        table->close();
    }
    // A failed load is only reported; the layer name is still returned and the callers go on
    // drawing.
    if (!present &&
        acedCommand(RTSTR, "LINETYPE", RTSTR, "L", RTSTR, kGuideLinetype, RTSTR, "", RTSTR, "", RTNONE) != RTNORM)
        acutPrintf("\n 调入线型%s时出现错误！", kGuideLinetype);
    return layer;
}

// Takes over the entity: the database owns it once it is added, and it is deleted here when adding
// fails.
void AddGuide(AcDbEntity* entity, const CString& layer) {
    entity->setLayer(layer);
    entity->setLinetype(kGuideLinetype);
    entity->setVisibility(AcDb::kVisible);
    if (addToModelSpace(entity) != Acad::eOk) delete entity;
}

struct GridCurves {
    AcDbObjectIdArray ids;
    std::vector<std::unique_ptr<AcGeCurve3d>> curves;
};

// Curves that cannot be opened or converted are skipped, so the curves can be fewer than the ids
// and their indexes need not match. Each converted curve belongs to the returned struct.
GridCurves ReadGrid() {
    GridCurves grid;
    PVToolKit::SelectEntity(grid.ids, kGridLayer, kGuideTypes);
    for (int i = 0; i < grid.ids.length(); ++i) {
        AcDbCurve* curve = nullptr;
        if (acdbOpenObject(curve, grid.ids[i], AcDb::kForRead) != Acad::eOk) continue;
        if (AcGeCurve3d* ge = PVToolKit::DbCurvetoGeCurve(curve)) grid.curves.emplace_back(ge);
        curve->close();
    }
    return grid;
}

// The level and height are copied out before the records are released, so the result does not
// depend on them.
std::vector<FloorSpan> Floors() {
    FloorInfoArray records;
    CIFloorData::GetAllFloorInfo(records);
    std::vector<FloorSpan> floors;
    for (int i = 0; i < records.GetSize(); ++i) floors.push_back({records[i]->m_dLevel, records[i]->m_dFloorHeight});
    CIFloorData::DeleteFloorInfo(records);
    return floors;
}

// The points must lie apart in plan, which callers check with SpansElevation; otherwise the cross
// product below is zero and the plane has no normal. Heights are dropped, so the coordinate system
// starts at world zero. For points (0,0) and (10,0), X runs along the line, Y points up and the
// normal is (0,-1,0).
void MakeElevationLines(AcGePoint3d p1, AcGePoint3d p2) {
    EraseElevationLines();
    p1.z = 0;
    p2.z = 0;
    const AcGePoint3d up = p1 + AcGeVector3d(0, 0, kUp);
    if (IsPlanView()) ShowIsometric();
    SetElevationUcs(p1, p2, up);
    const AcGePlane plane(p1, (p2 - p1).crossProduct(up - p1).normal());
    SetAxisShow(false);
    const CString layer = PrepareGuideLayer();
    const COpenLayer open(kGuideLayer);
    const GridCurves grid = ReadGrid();
    // These are borrowed pointers, valid only while the grid struct above is alive.
    std::vector<const AcGeCurve3d*> curves;
    for (const auto& curve : grid.curves) curves.push_back(curve.get());
    const std::vector<AcGePoint3d> crossings = ElevationCrossings(curves, plane, p1, p2 - p1);
    for (const GuideLine& line : ElevationGuideLines(crossings, Floors()))
        AddGuide(new AcDbLine(line.start, line.end), layer);
}

// Whether a vertical plane runs through the two points: they lie apart in plan. An
// upright pair leaves the plane's direction open.
bool SpansElevation(const AcGePoint3d& a, const AcGePoint3d& b) {
    return AcGePoint3d(a.x, a.y, 0).distanceTo(AcGePoint3d(b.x, b.y, 0)) >= kEqualPoint;
}

// Asks for a line that a vertical plane can run through; false (with the message when
// it is something else, or a line standing upright) otherwise.
bool PickLine(AcGePoint3d& start, AcGePoint3d& end) {
    ads_name picked;
    ads_point at;
    if (acedEntSel("\n选择线:\n", picked, at) != RTNORM) return false;
    AcDbObjectId id;
    acdbGetObjectId(id, picked);
    AcDbLine* line = nullptr;
    // Opening as AcDbLine fails for other kinds of entity, so this branch also handles a pick that
    // is not a line.
    if (acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk) {
        acutPrintf("选择的不是直线\n");
        return false;
    }
    start = line->startPoint();
    end = line->endPoint();
    line->close();
    if (SpansElevation(start, end)) return true;
    acutPrintf("选择的直线是竖直线，不能确定立面\n");
    return false;
}

// A point of the current UCS in world coordinates; false when the answer is no point.
bool AskWorldPoint(const char* prompt, AcGePoint3d& point) {
    ads_point p;
    if (acedGetPoint(nullptr, prompt, p) != RTNORM) return false;
    point = UcsToWcs(AcGePoint3d(p[0], p[1], p[2]));
    return true;
}

// Projects along world Z, not along the plane's normal, so the guides keep the grid's position in
// plan. The plane must not be vertical, since Z would then run within it; PlaneThroughPoints sends
// such planes to MakeElevationLines instead.
void ProjectGridOnto(const AcGePlane& plane) {
    const CString layer = PrepareGuideLayer();
    SetAxisShow(false);
    const COpenLayer open(kGuideLayer);
    AcDbObjectIdArray ids;
    PVToolKit::SelectEntity(ids, kGridLayer, kGuideTypes);
    for (int i = 0; i < ids.length(); ++i) {
        AcDbCurve* curve = nullptr;
        if (acdbOpenObject(curve, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        AcDbCurve* projected = nullptr;
        const Acad::ErrorStatus es = curve->getProjectedCurve(plane, AcGeVector3d::kZAxis, projected);
        curve->close();
        if (es == Acad::eOk && projected != nullptr) AddGuide(projected, layer);
    }
}

}  // namespace

void ElevationEdit() {
    AcGePoint3d start, end;
    if (!PickLine(start, end)) return;
    start.z = 0;
    end.z = 0;
    const AcGePoint3d up = start + AcGeVector3d(0, 0, kUp);
    SetElevationUcsPlan(start, end, up);
    AcDbViewTableRecord view;
    // The view is read after the plan command, so the changes below start from the view that looks
    // straight at the elevation.
    GetCurrentView(view);
    const AcGePlane plane(start, (end - start).crossProduct(up - start).normal());
    // Clip distances are measured from the target, so it is first moved along the normal onto the
    // elevation plane. The distances 10 and -10 then leave a thin slab on both sides of that
    // plane. The front clip must not sit at the eye, or its distance would not count.
    view.setTarget(view.target().project(plane, plane.normal()));
    view.setFrontClipEnabled(true);
    view.setBackClipEnabled(true);
    view.setFrontClipDistance(10);
    view.setBackClipDistance(-10);
    view.setFrontClipAtEye(false);
    SetCurrentView(view);
    acedCommand(RTSTR, "SHADEMODE", RTSTR, "3d", RTNONE);
}

void PlaneThroughLine() {
    AcGePoint3d start, end;
    if (PickLine(start, end)) MakeElevationLines(start, end);
}

void PlaneThroughPoints() {
    if (IsPlanView()) {
        ShowIsometric();
        acutPrintf("需先切换到三维视图\n");
        // The command is queued to run again once this call has returned, and its prompts appear
        // if the view is no longer a plan. The trailing space acts as Enter.
        acDocManager->sendStringToExecute(acDocManager->curDocument(), "sdcm ", false, true, false);
        return;
    }
    AcGePoint3d p1, p2, p3;
    if (!AskWorldPoint("选择第一点：\n", p1)) return;
    for (;;) {
        if (!AskWorldPoint("选择第二点：\n", p2)) return;
        if (p2.distanceTo(p1) >= kEqualPoint) break;
        acutPrintf("第二点与第一点重合\n");
    }
    // The loop above ensures the two points are at least 1 apart, so this vector has a direction.
    const AcGeVector3d along = (p2 - p1).normal();
    for (;;) {
        if (!AskWorldPoint("选择第三点：\n", p3)) return;
        const AcGeVector3d offset = p3 - p1;
        // Removing the part along the line leaves the third point's perpendicular distance from
        // it. With the first two points at (0,0,0) and (10,0,0), a third at (5,0.5,0) is only 0.5
        // away and is asked for again, however far along the line it lies.
        if ((offset - along * offset.dotProduct(along)).length() >= kEqualPoint) break;
        acutPrintf("三点共线\n");
    }
    AcGeVector3d normal = (p2 - p1).crossProduct(p3 - p1).normal();
    // The normal is turned upwards, so the order in which the points were picked does not flip the
    // plane.
    if (normal.z < 0) normal = -normal;
    // Below 0.001 the plane is within about 0.06 degrees of vertical. Such planes get the
    // floor-by-floor guides of an elevation, because the grid cannot be projected onto them along
    // Z.
    if (std::fabs(normal.z) < 0.001) {
        // A second point straight above the first leaves the third, which lies off their
        // line and so apart from the first in plan, to give the plane its direction.
        MakeElevationLines(p1, SpansElevation(p1, p2) ? p2 : p3);
        return;
    }
    // This vector lies in the plane at right angles to the first two points' line, giving the Y
    // direction. With the points at (0,0,0) and (10,0,0) and a normal of (0,0,1) it is (0,1,0),
    // which puts the helper point at (0,1000,0).
    const AcGeVector3d w = normal.crossProduct(p2 - p1).normal();
    const AcGePoint3d t = p1 + w * kUp;
    EraseElevationLines();
    SetElevationUcs(p1, p2, t);
    ProjectGridOnto(AcGePlane(p1, normal));
}

void TransparentPlane() {
    ads_real height = 0;
    if (acedGetReal("\n输入透明平面的高度：", &height) != RTNORM) return;
    auto* plane = new PvTransparentPlane();
    // The plane is added only if its geometry was accepted. After either failure the database does
    // not own it, so it is deleted here.
    if (plane->SetPlane(AcGePlane(AcGePoint3d(0, 0, height), AcGeVector3d::kZAxis)) != Acad::eOk ||
        addToModelSpace(plane) != Acad::eOk) {
        delete plane;
        acutPrintf("\n透明平面未能加入图形\n");
    }
}

}  // namespace pvhub
