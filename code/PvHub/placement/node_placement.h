#pragma once
// Node placement on combinations of members: each combination offered gets its node
// when the node type fits it, and the members record the node.

#include <vector>

#include "acdb/object_id.h"
#include "mfc/cstring.h"
#include "placement/node_combinations.h"

class CNodeTypePlace;
class PvSteelNode;

namespace pvhub {

// The node's members, in its record's order; empty for a node without a record.
AcDbObjectIdArray NodeMemberIds(const PvSteelNode& node);

class NodeCombinationPlacer {
public:
    // For one selection: the nodes of the type that the members already carry are
    // looked up once, here.
    NodeCombinationPlacer(CNodeTypePlace& placer, const CString& nodeType, const AcDbObjectIdArray& members);

    // Places a node on the combination unless its members already share a node of the
    // type (then, with the placer's messages on, says so). True when a node was placed.
    bool Offer(const std::vector<AcDbObjectId>& combination);

private:
    CNodeTypePlace& placer_;
    CString nodeType_;
    ExistingNodeSets existing_;
    bool first_ = true;
    AcDbObjectIdArray ids_;
};

}  // namespace pvhub
