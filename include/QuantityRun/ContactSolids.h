#pragma once
// The volumes in which a node and its members touch, added to the drawing so that the
// user sees what the coating areas subtract: one solid per connected object at most,
// the intersection in the first solid mode that gives one without errors, or in the
// last mode whatever its errors. The added solids are plain solids of the drawing.

#include "QuantityRun_export.h"

class PvProfiledBar;
class PvSteelNode;

// The node against each member of its node record; the number of solids added.
QUANTITYRUN_EXPORT int AddNodeContactSolids(const PvSteelNode& node);
// The member against each of its nodes; the number of solids added.
QUANTITYRUN_EXPORT int AddMemberContactSolids(const PvProfiledBar& bar);
