#pragma once
// Entity names and selection sets. An entity name carries its object id; a selection
// set holds entity ids in creation order and lives until acedSSFree.
//
// acedSSGet modes: null with a point (a pick at that point), null without one (the
// user selects: see below), "W" window and "C" crossing with two corners, "P" the
// previous set, "X" every entity, "L" the last entity. A filter list (acutBuildList)
// keeps the entities whose DXF name (group 0, RTDXF0 in acutBuildList) and layer (group 8) match its comma
// lists; "*" and "?" are wildcards and case does not count.
//
// Lines of a user selection, one item each, ended by an empty line: "x,y" pick,
// "w x1,y1 x2,y2", "c x1,y1 x2,y2", "p", "l" or "last", "all", "handle <hex>", and
// "u" (or "undo"), which takes back what the latest item added.
//
// Geometry: entities are compared by their extents projected into the current view.
// A pick takes the entity whose box meets the pick box around the point (the latest
// created when several do); "W" takes boxes inside the window, "C" boxes that meet it.

#include <optional>
#include <vector>

#include "acdb/object_id.h"
#include "acge/point3d.h"
#include "acrx/error_status.h"
#include "acrx/resbuf.h"

int acedSSGet(const ACHAR* mode, const void* point1, const void* point2, const resbuf* filter, ads_name ss);
int acedSSFree(const ads_name ss);
int acedSSLength(const ads_name ss, Adesk::Int32* length);
int acedSSName(const ads_name ss, Adesk::Int32 index, ads_name entity);

// Picks one entity. Answer lines: "x,y" (a miss answers RTERROR), "last", "handle <hex>",
// a keyword of the pending acedInitGet (RTKWORD),
// an empty line (RTNONE).
int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point pickPoint);
// The last entity of model space (not erased).
int acdbEntLast(ads_name entity);

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name entity);
Acad::ErrorStatus acdbGetAdsName(ads_name entity, AcDbObjectId id);

namespace aced {
// Number of selection sets alive (tests check that commands free theirs).
int liveSelectionSetCount();
// Whether the entity passes the filter list as a selection would take it.
bool entityPassesFilter(const AcDbObjectId& id, const resbuf* filter);
// The ids of a set; empty for an unknown set.
std::vector<AcDbObjectId> selectionSetIds(const ads_name ss);
// The set the next "P" selection gives.
// What the user did while selecting, beyond the ids: whether items were taken back
// ("u"), where the latest pick was, and the chosen ids in the order the user chose them
// (item after item; the ids one item added, in creation order).
struct SelectionReport {
    bool tookBack = false;
    std::optional<AcGePoint3d> lastPick;
    std::vector<AcDbObjectId> pickOrder;
};
// Asks for objects, each line with the prompt (null or empty: "Select objects: "); the
// ids in creation order. RTNORM, RTCAN (Esc or a fault) or RTERROR (nothing chosen).
// The report, when asked for, is filled when the selection ends with Enter.
int selectObjects(const resbuf* filter, std::vector<AcDbObjectId>& ids, SelectionReport* report = nullptr,
                  const ACHAR* prompt = nullptr);
}  // namespace aced
