#pragma once
// What the display commands share: the floor-and-depth visibility pass, the slab pass,
// the axes' and coordinate markers' visibility, the elevation guide lines, and command
// text queued for the CAD program.

#include "acdb/object_id.h"
#include "acge/plane.h"
#include "mfc/cstring.h"

namespace pvhub {

// Shows the steel entities of the ticked floors within the view depth; of those, only
// (or all but) the listed ids when the list is not empty. Hides the coordinate markers.
void ShowByFloorAndDepth(const AcDbObjectIdArray& ids, bool showListed);
// Shows what meets the slab around the plane (or everything); false when model space
// cannot be read.
bool ShowBySlab(const AcGePlane& plane, double above, double below, bool showAll);

void SetAxisShow(bool show);
bool IsAxisShown();
void SetCoordinateShow(bool show);
void EraseElevationLines();
// Types the text on the command line after the current command (WM_COPYDATA, kind 1).
void SendCommandToCad(const CString& text);
// Queues the shaded view from the south-east, above.
void ShowIsometric();

}  // namespace pvhub
