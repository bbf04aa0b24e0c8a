#pragma once
// Members brought to their components' sections before a calculation run.

namespace quantityrun {

// Members whose section is not the one their component names (a drawing saved before a
// component's change reached its members, a component changed outside the member panel)
// would be billed under one size and weighed as another: they take their component's
// section, their nodes placed again, said on the command line. The members are looked at
// once per change: while the working drawing, the project's component items and the
// sections their components name stay as they were when every member was last found in
// step, none can have left it.
void BringMembersToTheirComponents();

}  // namespace quantityrun
