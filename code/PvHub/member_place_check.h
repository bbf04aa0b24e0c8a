#pragma once
// An edit that moves or copies a member never lands it on an equal one: the place check
// attached to the member class while the module is loaded (aced/place_check.h), asked by
// the host's MOVE and COPY and by the module commands that copy members.

namespace pvhub {

// Attaches the check to the member class (nothing without the entity module).
void AttachMemberPlaceCheck();
// Detaches it again (when attached), so that nothing calls into an unloaded module.
void DetachMemberPlaceCheck();

}  // namespace pvhub
