/*
 * Decides which model-space entities are visible and queues command text for the CAD program. The
 * floor and slab passes turn their limits into strips and let a predicate judge the entities in
 * one walk, its answer overwriting their visibility, so what an earlier pass hid can come back.
 * The axis, marker and guide-line functions collect ids by layer or type first and then open them
 * one by one. The result lives in the drawing: nothing is kept here between calls.
 */
#include "floor_display.h"
#include "floor_strips.h"

#include <algorithm>
#include <cmath>

#include "PvBaseTools/AxisLock.h"
#include "PvBaseTools/CommandLine.h"
#include "PvProjectStore/FloorData.h"
#include "PvProjectStore/Project.h"
#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "PvToolbox/SolidTools.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/document.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/curve.h"
#include "aced/view.h"
#include "acrx/acut.h"
#include "display_filters.h"
#include "model_space_walk.h"

namespace pvhub {

namespace {

bool InList(const AcDbObjectIdArray& ids, AcDbObjectId id) {
    for (int i = 0; i < ids.length(); ++i)
        if (ids[i] == id) return true;
    return false;
}

void SetVisible(const AcDbObjectIdArray& ids, bool show) {
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        // An id that cannot be opened for write is passed over and keeps its visibility.
        if (acdbOpenObject(entity, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        entity->setVisibility(show ? AcDb::kVisible : AcDb::kInvisible);
        entity->close();
    }
}

// Opens every model-space entity for write in turn and asks whether it shows.
template <typename Decide>
bool WalkModelSpace(Decide decide) {
    return ForEachModelSpaceEntity(AcDb::kForWrite, [&decide](AcDbEntity& entity) {
        entity.setVisibility(decide(&entity) ? AcDb::kVisible : AcDb::kInvisible);
    });
}

}  // namespace

void ShowByFloorAndDepth(const AcDbObjectIdArray& ids, bool showListed) {
    FloorInfoArray floors;
    CIFloorData::GetAllFloorInfo(floors);
    const AcArray<PlaneStrip> floorStrips = FloorStrips(floors);
    // The strips hold their own numbers, so the records can go before the walk starts.
    CIFloorData::DeleteFloorInfo(floors);
    bool depthOn = false;
    double before = 0, after = 0;
    CIProject::GetViewSet(depthOn, before, after);
    AcArray<PlaneStrip> depth;
    if (depthOn) {
        const AcGePoint3d origin = AcGePoint3d(0, 0, 0).transformBy(AcEdView::instance().ucs());
        // The difference of two transformed points gives the Z direction of the UCS without its
        // origin shift.
        const AcGePoint3d ahead = AcGePoint3d(0, 0, 1).transformBy(AcEdView::instance().ucs());
        depth.append(DepthStrip(origin, (ahead - origin).normal(), before, after));
    }
    WalkModelSpace([&](AcDbEntity* entity) {
        // Strips are tested for steel only; other entities go straight to the list test.
        if (PvSteelData* steel = PvSteelData::cast(entity)) {
            if (!steel->IsPlaneNearby(floorStrips)) return false;
            if (depthOn && !steel->IsPlaneNearby(depth)) return false;
        }
        // The list covers non-steel entities too: with showListed true, an unlisted one is hidden.
        if (ids.isEmpty()) return true;
        return InList(ids, entity->objectId()) == showListed;
    });
    // Must follow the walk, which may just have made the markers visible.
    SetCoordinateShow(false);
}

bool ShowBySlab(const AcGePlane& plane, double above, double below, bool showAll) {
    AcArray<PlaneStrip> strips;
    // Offsets run along the plane's normal: above 500 and below 200 give -200 to 500.
    strips.append(PlaneStrip{plane, -below, above});
    return WalkModelSpace([&](AcDbEntity* entity) {
        if (showAll) return true;
        if (PvSteelData* steel = PvSteelData::cast(entity)) return steel->IsPlaneNearby(strips);
        // Other entities are judged by their extents; one that has none to give is hidden.
        AcDbExtents extents;
        return entity->getGeomExtents(extents) == Acad::eOk &&
               GeRelation::IsExtentInterPlaneBox(extents, plane, -below, above);
    });
}

void SetAxisShow(bool show) {
    // A locked grid is unlocked for the change and locked again after it.
    const bool locked = CLayerFun::IsLockAxis();
    const pvtools::ModuleExport lockAxis = pvtools::BindAxisLock();
    if (!lockAxis.moduleLoaded) return;
    if (locked) lockAxis.Call();
    AcDbObjectIdArray axes;
    PVToolKit::SelectEntity(axes, kAxisLayers, "");
    SetVisible(axes, show);
    if (locked) lockAxis.Call();
}

// The first axis that opens answers for all of them, as SetAxisShow sets them together; a drawing
// without axes counts as shown.
bool IsAxisShown() {
    AcDbObjectIdArray axes;
    PVToolKit::SelectEntity(axes, kAxisLayers, "");
    for (int i = 0; i < axes.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, axes[i], AcDb::kForRead) != Acad::eOk) continue;
        const bool shown = entity->visibility() == AcDb::kVisible;
        entity->close();
        return shown;
    }
    return true;
}

void SetCoordinateShow(bool show) {
    AcDbObjectIdArray markers;
    PVToolKit::SelectEntity(markers, "", kCoordinateType);
    SetVisible(markers, show);
}

void EraseElevationLines() {
    AcDbObjectIdArray lines;
    // The ids are gathered before the loop, so erasing does not disturb the iteration.
    PVToolKit::SelectEntity(lines, kGuideLayer, kGuideTypes);
    for (int i = 0; i < lines.length(); ++i) {
        AcDbCurve* curve = nullptr;
        if (acdbOpenObject(curve, lines[i], AcDb::kForWrite) != Acad::eOk) continue;
        curve->erase();
        curve->close();
    }
}

void SendCommandToCad(const CString& text) { PostCommandLine(text); }

void ShowIsometric() {
    AcApDocument* document = acDocManager->curDocument();
    // The blank that ends each text acts as Enter on the command line.
    for (const char* text : {"vpoint ", "1,-1,1 ", "shade "})
        acDocManager->sendStringToExecute(document, text, false, true, false);
}

}  // namespace pvhub
