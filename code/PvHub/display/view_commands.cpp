// Views, viewports and clipping: the front and back clipping planes of the current
// view, a tiled configuration of two viewports, viewports from corners, and the lists
// of the drawing's named views and coordinate systems.

#include <cmath>
#include <cstring>
#include <vector>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdb/ucs_table.h"
#include "acdb/view_table_record.h"
#include "acdb/viewport_table.h"
#include "acdbgeom/viewport.h"
#include "aced/command_runner.h"
#include "aced/editor_input.h"
#include "aced/view_settings.h"
#include "acrx/acut.h"
#include "current_view.h"
#include "mfc/cstring.h"
#include "display_commands.h"
#include "real_prompt.h"

namespace pvhub {

namespace {

constexpr const char* kConfiguration = "gzs";

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

// A distance with the current one as default; false when the answer is neither.
bool AskClipDistance(const char* format, double& value) {
    CString prompt;
    prompt.Format(format, value);
    return AskRealOrKeep(prompt, value);
}

// Corners are fractions of the drawing window, from 0,0 at the lower left to 1,1 at the upper
// right.
struct Tile {
    AcGePoint2d lowerLeft;
    AcGePoint2d upperRight;
};

// Replaces the records of the configuration by one per tile: running the command again
// must not pile up tiles.
bool WriteConfiguration(const char* name, const std::vector<Tile>& tiles) {
    AcDbViewportTable* table = nullptr;
    if (WorkingDb() == nullptr || WorkingDb()->getViewportTable(table, AcDb::kForWrite) != Acad::eOk) return false;
    AcDbViewportTableIterator* it = nullptr;
    table->newIterator(it);
    for (; it != nullptr && !it->done(); it->step()) {
        AcDbViewportTableRecord* record = nullptr;
        // A record that cannot be opened is passed over; the loop header still steps on.
        if (it->getRecord(record, AcDb::kForWrite) != Acad::eOk) continue;
        // Only records with this name go; other configurations stay in the table.
        if (record->name() == name) record->erase();
        record->close();
    }
    delete it;
    bool added = true;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        auto* record = new AcDbViewportTableRecord();
        record->setName(name);
        record->setLowerLeftCorner(tiles[i].lowerLeft);
        record->setUpperRightCorner(tiles[i].upperRight);
        // Only the first tile gets a view of its own: centre 100,100 and width 200 show x from 0
        // to 200.
        if (i == 0) {
            record->setCenterPoint(AcGePoint2d(100, 100));
            record->setWidth(200);
        }
        // Once added, the record belongs to the database and is closed; a refused one is still
        // ours and must be deleted.
        if (table->add(record) != Acad::eOk) {
            delete record;
            added = false;
            continue;
        }
        record->close();
    }
    table->close();
    return added;
}

// Iterator and Record occur only in the body, so callers have to name them. The getter is passed
// as a member pointer, which lets one loop serve both tables.
template <typename Table, typename Iterator, typename Record>
void ListNames(Acad::ErrorStatus (AcDbDatabase::*open)(Table*&, AcDb::OpenMode), const char* label) {
    Table* table = nullptr;
    if (WorkingDb() == nullptr || (WorkingDb()->*open)(table, AcDb::kForRead) != Acad::eOk) return;
    Iterator* it = nullptr;
    table->newIterator(it);
    for (; it != nullptr && !it->done(); it->step()) {
        Record* record = nullptr;
        if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
        acutPrintf("%s%s\n", label, record->name().c_str());
        record->close();
    }
    // The iterator belongs to the caller and is deleted while its table is still open.
    delete it;
    table->close();
}

// Appends the viewport to the space, switches it on and answers its number; -1 when
// it could not be added.
int AppendViewport(AcDbObjectId spaceId, const AcGePoint3d& center, double width, double height) {
    auto* viewport = new AcDbViewport();
    viewport->setCenterPoint(center);
    viewport->setWidth(width);
    viewport->setHeight(height);
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, spaceId, AcDb::kForWrite) != Acad::eOk) {
        // Until the append succeeds the viewport belongs to this function, so both failure paths
        // delete it; afterwards it is only closed.
        delete viewport;
        return -1;
    }
    const Acad::ErrorStatus es = space->appendAcDbEntity(viewport);
    space->close();
    if (es != Acad::eOk) {
        delete viewport;
        return -1;
    }
    // Switching on and making current come after the append, since they need a viewport that is
    // already in the database.
    viewport->setOn();
    viewport->updateDisplay();
    acedSetCurrentVPort(viewport);
    // Read while the viewport is still open; the pointer must not be used after close.
    const int number = viewport->number();
    viewport->close();
    return number;
}

}  // namespace

void ClipSetting() {
    AcDbViewTableRecord view;
    GetCurrentView(view);
    const bool front = view.frontClipEnabled(), back = view.backClipEnabled();
    const char* state = front && back ? "前后打开" : front ? "仅前打开" : back ? "仅后打开" : "前后关闭";
    // The same cases as the state text, as option numbers: with only the front plane on, Enter
    // answers 3 and keeps it so.
    const char* fallback = front && back ? "2" : front ? "3" : back ? "4" : "1";
    CString prompt;
    prompt.Format("\n输入视图切割选项([1-关闭前后] [2-打开前后] [3-仅打开前] [4-仅打开后])<%s>：", state);
    acedInitGet(0, "1 2 3 4");
    ACHAR answer[133] = "";
    const int status = acedGetKword(prompt, answer);
    // Enter arrives as RTNONE and takes the default; a cancel leaves the view as it was.
    if (status != RTNORM && status != RTNONE) return;
    const int choice = status == RTNONE ? fallback[0] - '0' : (std::strlen(answer) == 1 ? answer[0] - '0' : 0);
    if (choice < 1 || choice > 4) {
        acutPrintf("\n输入选项错误\n");
        return;
    }
    // Option 2 turns on both planes, 3 the front only, 4 the back only and 1 neither.
    const bool frontOn = choice == 2 || choice == 3, backOn = choice == 2 || choice == 4;
    double frontDistance = view.frontClipDistance(), backDistance = view.backClipDistance();
    // Both questions come before the first change to the view, so breaking off at either applies
    // nothing.
    if (frontOn && !AskClipDistance("\n输入前切割面到视图焦点的距离<%.2f>：", frontDistance)) return;
    if (backOn && !AskClipDistance("\n输入后切割面到视图焦点的距离<%.2f>：", backDistance)) return;
    // The back plane lies behind the target, where distances are negative: a typed 10 becomes -10,
    // and -10 stays.
    if (backDistance > 0) backDistance = -backDistance;
    view.setFrontClipEnabled(frontOn);
    view.setBackClipEnabled(backOn);
    view.setFrontClipDistance(frontDistance);
    view.setBackClipDistance(backDistance);
    SetCurrentView(view);
}

void ClipBack() {
    AcDbViewTableRecord view;
    GetCurrentView(view);
    view.setFrontClipEnabled(false);
    view.setBackClipEnabled(true);
    view.setBackClipDistance(10);
    view.setFrontClipDistance(10);
    AcGePoint3d target = view.target();
    // Clip distances are measured from the target. Putting it at height 0 ties the cut to the
    // world's zero level; with a target at z 4500 the distance would count from there.
    target.z = 0;
    view.setTarget(target);
    SetCurrentView(view);
}

void Unclip() {
    AcDbViewTableRecord view;
    GetCurrentView(view);
    // Only the switches change; the distances stay in the view, where ClipSetting offers them as
    // defaults.
    view.setFrontClipEnabled(false);
    view.setBackClipEnabled(false);
    SetCurrentView(view);
}

void SplitViewports() {
    // The lower tile takes three quarters of the height and the upper one the rest. They must be
    // written first, as the command below restores them by name.
    if (!WriteConfiguration(kConfiguration,
                            {{AcGePoint2d(0, 0), AcGePoint2d(1, 0.75)}, {AcGePoint2d(0, 0.75), AcGePoint2d(1, 1)}})) {
        acutPrintf("\n视口配置未能写入\n");
        return;
    }
    // The dot calls the built-in command even if it has been redefined, and the dash selects its
    // prompt version, which takes the answers without a dialog.
    acedCommand(RTSTR, ".-VPORTS", RTSTR, "R", RTSTR, kConfiguration, RTNONE);
}

void CornerViewport() {
    ads_point first, second;
    // Refuses an empty Enter for the next question only; at the second corner Enter ends the
    // command.
    acedInitGet(RSG_NONULL, nullptr);
    if (acedGetPoint(nullptr, "\nPlease select one corner:", first) != RTNORM) return;
    // The first corner is passed as base point, so a line stretches from it to the cursor.
    if (acedGetPoint(first, "\nPlease select one corner:", second) != RTNORM) return;
    AcDbDatabase* db = WorkingDb();
    if (db == nullptr) return;
    // The corners may come in any order: 110,80 and 10,20 give centre 60,50, width 100 and height
    // 60.
    const AcGePoint3d center((first[0] + second[0]) / 2, (first[1] + second[1]) / 2, 0);
    const int number =
        AppendViewport(db->currentSpaceId(), center, std::fabs(second[0] - first[0]), std::fabs(second[1] - first[1]));
    if (number < 0) {
        acutPrintf("\nCannot add the viewport.\n");
        return;
    }
    // Enters the viewport that AppendViewport made current, so the zoom works on the model inside
    // it and not on the sheet.
    acedCommand(RTSTR, "_MSPACE", RTNONE);
    acedCommand(RTSTR, "_ZOOM", RTSTR, "_Extents", RTNONE);
}

void FixedViewport() {
    AcDbDatabase* db = WorkingDb();
    if (db == nullptr) return;
    // Covers x from -10 to 110 and y from 10 to 90.
    if (AppendViewport(db->modelSpaceId(), AcGePoint3d(50, 50, 0), 120, 80) < 0) {
        acutPrintf("\nCannot add the viewport.\n");
        return;
    }
    acedCommand(RTSTR, "_ZOOM", RTSTR, "_Extents", RTNONE);
}

void ListViews() {
    ListNames<AcDbViewTable, AcDbViewTableIterator, AcDbViewTableRecord>(&AcDbDatabase::getViewTable, "视图：");
}

void ListUcs() {
    ListNames<AcDbUCSTable, AcDbUCSTableIterator, AcDbUCSTableRecord>(&AcDbDatabase::getUCSTable, "UCS：");
}

}  // namespace pvhub
