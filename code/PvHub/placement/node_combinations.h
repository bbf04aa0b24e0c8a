#pragma once
// The member combinations the node commands offer the node placer, and the test that
// keeps a second node of a type off members that already share one.

#include <functional>
#include <set>
#include <vector>

#include "acdb/object_id.h"
#include "mfc/cstring.h"

namespace pvhub {

// Whether a selection of `count` members can be offered to a node type connecting
// `perNode` members: at most 300 members for types of fewer than three members, 100
// for larger ones, and at least `perNode`. False with the message for the user.
bool CheckNodeSelection(int count, int perNode, CString& message);

// Visits every set of `k` positions out of 1..n, each listed in ascending order. The
// largest position runs from n down to k; for each, the next largest runs from one
// below it down to k - 1, and so on (n = 4, k = 2: {3,4} {2,4} {1,4} {2,3} {1,3}
// {1,2}). Nothing is visited when k is 0 or greater than n. The visitor returns false
// to stop early.
void ForEachCombination(int n, int k, const std::function<bool(const std::vector<int>&)>& visit);

// The member sets of the nodes of one type already in the drawing, so that a
// combination whose members share such a node gets no second one (quantities would
// count it twice).
class ExistingNodeSets {
public:
    // A node of the type on these members (any order).
    void Add(const AcDbObjectIdArray& members);
    // True when a node of the type has exactly these members.
    bool Holds(const std::vector<AcDbObjectId>& members) const;
    bool IsEmpty() const { return sets_.empty(); }

private:
    std::set<std::vector<AcDbObjectId>> sets_;
};

}  // namespace pvhub
