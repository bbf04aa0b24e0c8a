#pragma once
// Double-clicking a member opens its modify panel: the edit object attached to the
// member class while the module is loaded.

namespace pvhub {

// Attaches the edit to the member class. Without the entity module loaded first
// there is no member class: the command line says so and loading goes on.
void AttachMemberDoubleClick();
// Detaches it again (when attached), so that nothing calls into an unloaded module.
void DetachMemberDoubleClick();

}  // namespace pvhub
