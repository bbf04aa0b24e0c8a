#pragma once
// An edit that changes a member (moves, copies or renames it, sets its section's offsets)
// never lands it on an equal one, beyond the model's bound or where its arc cannot take
// its section: the place check attached to the member class while the module is loaded
// (aced/place_check.h), the creation step's own test (RefusalOf, equal_members.h), asked
// by the host's MOVE and COPY and by the module commands and bars that change members.

namespace pvhub {

// Attaches the check to the member class (nothing without the entity module).
void AttachMemberPlaceCheck();
// Detaches it again (when attached), so that nothing calls into an unloaded module.
void DetachMemberPlaceCheck();

}  // namespace pvhub
