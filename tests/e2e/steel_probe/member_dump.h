#pragma once
// A listing of the members of model space as the placement commands make them: class,
// kind, attribute, placement path in world coordinates, insertion point and layer.

namespace steelprobe {

// MEMBERDUMP, in the command group.
void addMemberDump(const char* group);

}  // namespace steelprobe
