#pragma once
// A listing of the members of model space as the placement commands make them: class,
// kind, attribute, placement path in world coordinates, insertion point and layer;
// and a listing of the entities on one layer.

namespace steelprobe {

// MEMBERDUMP and the transparent LAYERDUMP, in the command group.
void addMemberDump(const char* group);

}  // namespace steelprobe
