#include "node_combinations.h"

#include <algorithm>

namespace pvhub {

namespace {

// How many members one selection may hold: combinations of two grow with the square
// of the count, larger ones faster.
constexpr int kPairMemberLimit = 300;
constexpr int kGroupMemberLimit = 100;

// Fills slot `slot` (0-based, filled from the largest down) with every position from
// `highest` down to slot + 1, recursing to the next smaller slot.
bool FillSlot(int slot, int highest, std::vector<int>& positions,
              const std::function<bool(const std::vector<int>&)>& visit) {
    for (int position = highest; position >= slot + 1; --position) {
        positions[static_cast<size_t>(slot)] = position;
        if (slot == 0) {
            if (!visit(positions)) return false;
        } else if (!FillSlot(slot - 1, position - 1, positions, visit)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool CheckNodeSelection(int count, int perNode, CString& message) {
    const int limit = perNode < 3 ? kPairMemberLimit : kGroupMemberLimit;
    if (count > limit) {
        message.Format("该类节点框选数目不能多于%d个构件，目前已选中%d个\n", limit, count);
        return false;
    }
    if (perNode == 0) {
        message = "该类节点的定义中没有构件，无法布置\n";
        return false;
    }
    if (count < perNode) {
        message.Format("构件个数至少为%d个\n", perNode);
        return false;
    }
    return true;
}

void ForEachCombination(int n, int k, const std::function<bool(const std::vector<int>&)>& visit) {
    if (k <= 0 || k > n) return;
    std::vector<int> positions(static_cast<size_t>(k));
    FillSlot(k - 1, n, positions, visit);
}

void ExistingNodeSets::Add(const AcDbObjectIdArray& members) {
    std::vector<AcDbObjectId> sorted;
    for (int i = 0; i < members.length(); ++i) sorted.push_back(members[i]);
    std::sort(sorted.begin(), sorted.end());
    sets_.insert(std::move(sorted));
}

bool ExistingNodeSets::Holds(const std::vector<AcDbObjectId>& members) const {
    if (sets_.empty()) return false;
    std::vector<AcDbObjectId> sorted = members;
    std::sort(sorted.begin(), sorted.end());
    return sets_.contains(sorted);
}

}  // namespace pvhub
