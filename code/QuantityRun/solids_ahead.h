#pragma once
// The solids the coating areas of a run measure, made ahead of the walk while a
// calculation run lasts (`CoatingRunScope`): each object's inputs are read on the
// calling thread and the kernel work (sweeps, unions, areas) runs on the pool. For the
// objects the run is about to calculate: each node's solid in the simple mode with its
// area, each member's face solid in the simple mode and its coating skin's area; the
// contacts ahead add the solids of the nodes they meet (contacts_ahead.h). A node's
// solid is made once a run and kept for the run (it is met by the batches of each of its
// members and by its own); the other solids are kept until the next objects are worked
// out ahead. Handed out as copies that share their shapes; a solid of the precise mode
// is the simple mode's shape in the precise mode's class (the modes differ in the class
// alone). Every solid made ahead is the one its object would make when asked, from the
// same inputs and steps.

#include <optional>
#include <vector>

#include "QuantityRun_export.h"
#include "acdb/object_id.h"
#include "solid_modes.h"

namespace quantityrun {

// Starts and ends the run's keeping of solids made ahead.
void OpenSolidsAhead();
void CloseSolidsAhead();

// Starts the solids made ahead for the next objects: those made until then are earlier
// objects' (see ForgetSolidsAhead).
void BeginSolidsAhead();
// Forgets what was made ahead for earlier objects than the latest begun, but the nodes'
// solids, once those objects are calculated: the next ones' solids take its place.
QUANTITYRUN_EXPORT void ForgetSolidsAhead();

// What to make ahead: nodes' solids and members' face solids in a mode, members'
// coating skins (each object once, in the order given; those already made are passed
// over). Made on `threads` threads; nothing while no run keeps solids.
struct SolidsWanted {
    std::vector<AcDbObjectId> nodes;
    std::vector<AcDbObjectId> faces;
    std::vector<AcDbObjectId> coatings;
};
void MakeSolidsAhead(const SolidsWanted& wanted, SolidMode mode, int threads);

// Keeps a member's face solid of the simple mode made ahead elsewhere (in a contact's job,
// solids_ahead.h's own steps), unless one is kept already.
void KeepFaceSolidAhead(const AcDbObjectId& bar, ModeSolid made);

// A copy of the node's solid (face solid) of the mode made ahead, with its errors.
std::optional<ModeSolid> NodeSolidAhead(const AcDbObjectId& node, SolidMode mode);
std::optional<ModeSolid> FaceSolidAhead(const AcDbObjectId& bar, SolidMode mode);
// The area of the node's solid of the mode made ahead (0 without a solid).
std::optional<double> NodeAreaAhead(const AcDbObjectId& node, SolidMode mode);

// The member's coating skin of the precise mode made ahead for the thickness: its faces'
// area (SkinFacesArea), or nothing inside when the bar gives no skin in that mode.
struct CoatingSkinAhead {
    std::optional<double> area;
};
std::optional<CoatingSkinAhead> CoatingSkinOf(const AcDbObjectId& bar, double thickness);

}  // namespace quantityrun
