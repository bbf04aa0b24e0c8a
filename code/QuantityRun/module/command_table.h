#pragma once
// The quantity module's commands: one row each, registered in row order under one
// group, which the module's unload removes again.

namespace quantityrun {

constexpr const char* kCommandGroup = "QUANTITYRUN";

void RegisterCommands();
void RemoveCommands();

}  // namespace quantityrun
