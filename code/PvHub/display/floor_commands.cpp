// Floors and view depth: which members show, by the floors ticked in the quick bar, by
// a depth around the work plane, by a picked part, or by a horizontal slab.

#include "PvProjectStore/FloorData.h"
#include "PvProjectStore/Project.h"
#include "PvQuickBar/CheckComboBox.h"
#include "PvQuickBar/HotMBar.h"
#include "PvToolbox/EntSelect.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/entity.h"
#include "acdb/open_object.h"
#include "aced/command_runner.h"
#include "aced/editor_input.h"
#include "aced/selection.h"
#include "acrx/acut.h"
#include "display_commands.h"
#include "display_filters.h"
#include "floor_display.h"
#include "real_prompt.h"

namespace pvhub {

namespace {

// The axis state is read before the refresh and put back afterwards, so changing the view depth
// leaves the axes as the user had them.
void ShowFloorsKeepingAxes() {
    const bool axesShown = IsAxisShown();
    ShowByFloorAndDepth(AcDbObjectIdArray(), true);
    SetAxisShow(axesShown);
}

}  // namespace

void FloorTicks() {
    CCheckComboBox* combo = dynamic_cast<CCheckComboBox*>(CIHotMBar::GetItemInfo(CIHotMBar::kFloorItem));
    if (combo == nullptr) return;
    FloorInfoArray floors;
    CIFloorData::GetAllFloorInfo(floors);
    bool changed = false;
    // Ticks and floor records are paired by index, and the shorter list sets the limit.
    for (int i = 0; i < combo->GetCount() && i < floors.GetSize(); ++i) {
        const int tick = combo->GetCheck(i);
        if (tick == floors[i]->m_nChecked) continue;
        floors[i]->m_nChecked = tick;
        changed = true;
    }
    // The ticks are written back even when none changed, but the display is rebuilt only after a
    // change. A failed save ends the command before any refresh, and the records are released on
    // both paths.
    const bool stored = CIFloorData::SetAllFloorInfo(floors);
    CIFloorData::DeleteFloorInfo(floors);
    if (!stored) {
        acutPrintf("\n楼层显示设置未能保存\n");
        return;
    }
    if (changed) ShowByFloorAndDepth(AcDbObjectIdArray(), true);
}

void RefreshFloors() { ShowByFloorAndDepth(AcDbObjectIdArray(), true); }

void ViewDepth() {
    bool on = false;
    double before = 100, after = 100;
    // Read for its failure only: the stored distances are not offered.
    double storedBefore = 0, storedAfter = 0;
    CIProject::GetViewSet(on, storedBefore, storedAfter);
    if (!AskRealOrKeep("\n输入前切割面到工作面的距离：", before)) return;
    if (!AskRealOrKeep("\n输入后切割面到工作面的距离：", after)) return;
    // The depth is stored as switched on before the refresh; cancelling either prompt above leaves
    // the stored setting alone.
    if (!CIProject::SetViewSet(true, before, after)) {
        acutPrintf("\n视图深度设置未能保存\n");
        return;
    }
    ShowFloorsKeepingAxes();
}

void PartDisplay() {
    // The floors are shown afresh first, so the user picks from the full set. Cancelling the
    // keyword prompt therefore still leaves this refreshed display.
    ShowByFloorAndDepth(AcDbObjectIdArray(), true);
    acedInitGet(0, "H");
    ACHAR keyword[133] = "";
    const int status = acedGetKword("\n请选择实体显示或[隐藏(H)]：\n", keyword);
    if (status != RTNORM && status != RTNONE) return;
    // Enter returns RTNONE and means show. RTNORM means a keyword was given, and "H" for hide is
    // the only one offered.
    const bool show = status == RTNONE;
    ads_name set;
    AcDbObjectIdArray ids;
    // When nothing is selected the list stays empty and the call below still runs with it.
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) == RTNORM) {
        SSNameToObjIDArray(set, ids);
        acedSSFree(set);
    }
    ShowByFloorAndDepth(ids, show);
    SetAxisShow(true);
}

void PlanDisplay() {
    EraseElevationLines();
    SetAxisShow(true);
    SetCoordinateShow(false);
    bool on = false;
    double before = 100, after = 100;
    // Switches the depth off while keeping its distances, by writing back the values just read. If
    // the read fails the write is skipped, so the defaults of 100 never replace stored distances.
    // Either failure is reported and the plan view is still set up.
    if (!CIProject::GetViewSet(on, before, after) || !CIProject::SetViewSet(false, before, after))
        acutPrintf("\n视图深度设置未能保存\n");
    // Runs RefreshFloors by its command name; the trailing space acts as Enter.
    SendCommandToCad("sxlc ");
    acedCommand(RTSTR, "ucs", RTSTR, "w", RTNONE);
    acedCommand(RTSTR, "plan", RTSTR, "", RTNONE);
    acedCommand(RTSTR, "SHADEMODE", RTSTR, "2d", RTNONE);
}

void IsometricDisplay() {
    if (!CIProject::GetCurFloor().IsEmpty()) ShowIsometric();
}

void ShowAll() { ShowBySlab(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis), 0, 0, true); }

// All three numbers are asked for before anything changes, so leaving any prompt without a number
// keeps the display as it is.
void ShowPart() {
    ads_real height = 0, above = 0, below = 0;
    if (acedGetReal("\n输入参考平面的高度：", &height) != RTNORM) return;
    if (acedGetReal("\n输入参考平面的上部高度：", &above) != RTNORM) return;
    if (acedGetReal("\n输入参考平面的下部高度：", &below) != RTNORM) return;
    ShowBySlab(AcGePlane(AcGePoint3d(0, 0, height), AcGeVector3d::kZAxis), above, below, false);
}

void RedrawSteel() {
    AcDbObjectIdArray ids;
    PVToolKit::SelectEntity(ids, "", kSteelTypes);
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        // Setting the colour to its present value changes nothing visible, but it marks the entity
        // as modified, so it is drawn again when closed. Entities that cannot be opened for
        // writing, such as those on locked layers, are skipped.
        entity->setColorIndex(entity->colorIndex());
        entity->close();
    }
}

}  // namespace pvhub
