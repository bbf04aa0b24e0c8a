#pragma once
// Probe commands on the node placer: a member kind for a picked bar, a node of a
// node attribute placed on picked members as the node command places it, and a
// listing of every node with its parts.

namespace steelprobe {

// STEELKIND, STEELJOINT and JOINTLIST, in the command group.
void addNodeCommands(const char* group);

}  // namespace steelprobe
