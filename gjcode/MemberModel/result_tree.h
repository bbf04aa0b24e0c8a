#pragma once
// The project's component tree for a reader outside a run.

class CBuilding;

// The tree in memory; when none has been loaded since the last clear, the open project's
// result file is read first (a file that could not be read before is not tried again).
CBuilding* LoadedOrProjectTree();
