#pragma once
// The contacts between nodes and their members intersected ahead of the walk, on worker
// threads, while a calculation run lasts (`CoatingRunScope`). For the objects the run is
// about to calculate, each contact not settled yet is intersected in the simple mode:
// the node's solid (made ahead on the pool, solids_ahead.h) with the member's face solid
// (prepared on the calling thread, made in the node's job; a face no boolean read, one
// that only touches its node, is kept as the member's face solid made ahead, which is
// then not made again). The covered area is kept for the contact's record when both
// solids and the intersection came out without errors, which is exactly when the simple mode's attempt would have
// used them. A contact that covers nothing there covers nothing in the precise mode
// either, which a member's coating area tries next: the precise mode's solids are the
// simple mode's shapes (solids_ahead.h), so that answer is kept as well. The coating
// areas then take those areas instead of intersecting again; every other case is left
// to them as before.

#include <optional>

#include "QuantityRun_export.h"
#include "solid_modes.h"
#include "acdb/object_id.h"

class CMemberLocalize;
namespace pventities {
class SolidsOnLoan;
}

namespace quantityrun {

// Starts and ends the run's keeping of contacts worked out ahead.
void OpenContactsAhead();
void CloseContactsAhead();

// Intersects ahead the unsettled contacts of the members and nodes among the ids (other
// objects are passed over) on `threads` threads, after making ahead the solids they and
// the objects' coating areas measure (those of the previous objects stay until
// ForgetSolidsAhead, solids_ahead.h). The
// nodes those contacts meet are noted in `lent`, when given, before any of their solids
// is built. Nothing while no run keeps contacts.
QUANTITYRUN_EXPORT void IntersectContactsAhead(const AcDbObjectId* ids, int count, int threads,
                                               pventities::SolidsOnLoan* lent = nullptr);

// The covered area of the contact's intersection in the mode (0 or the precise one),
// when it was worked out ahead.
QUANTITYRUN_EXPORT std::optional<double> ContactAhead(const CMemberLocalize& record, SolidMode mode);

}  // namespace quantityrun
