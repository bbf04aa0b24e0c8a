#pragma once
// The face solids of members kept for their nodes while a calculation run lasts
// (`CoatingRunScope`). A member's contact that comes out empty is not kept, so the node
// intersects it again with the member's face solid: the solid the member built is handed
// to the node instead of being built a second time.

#include "acdb/object_id.h"
#include "solid_modes.h"

class PvProfiledBar;

namespace quantityrun {

// Keeps the face solids the member has built, for `waitingNodes` nodes; nothing when no
// run keeps solids or no node waits.
void KeepFaceSolids(const AcDbObjectId& bar, const ModeSolids& built, int waitingNodes);
// The member's kept face solid of the mode (sharing its shape), else one built now.
ModeSolid KeptOrNewFaceSolid(const PvProfiledBar& bar, SolidMode mode);
// One waiting node is done with the member's face solids: the last one frees them.
void ReleaseFaceSolids(const AcDbObjectId& bar);

}  // namespace quantityrun
