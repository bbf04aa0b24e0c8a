#include "child_merge_index.h"

#include <algorithm>
#include <limits>

#include "node_base.h"
#include "pic_component.h"

namespace {

// The ranks of children built or appended lie this far apart, so that the copies a split
// or an explosion inserts after a child find room between it and the next.
constexpr std::uint64_t kRankSpacing = std::uint64_t{1} << 32;
// An insertion takes at most this much of the room: a row of copies each inserted after
// the one before (a kind split member by member) uses the room up slowly.
constexpr std::uint64_t kInsertStep = std::uint64_t{1} << 16;

}  // namespace

void CChildMergeIndex::Drop() {
    built_ = false;
    mergedByKey_.clear();
}

bool CChildMergeIndex::RankLast(CPvStlbarBase* child) {
    if (lastRank_ > std::numeric_limits<std::uint64_t>::max() - kRankSpacing) return false;
    lastRank_ += kRankSpacing;
    child->mergeRank_ = lastRank_;
    return true;
}

CChildMergeIndex::Merged* CChildMergeIndex::MergedOf(const CPvStlbarBase* child) {
    std::size_t key = 0;
    return child->MergeKey(key) ? &mergedByKey_[key] : nullptr;
}

CChildMergeIndex::Merged::iterator CChildMergeIndex::PlaceOf(Merged& merged, const CPvStlbarBase* child) {
    return std::lower_bound(merged.begin(), merged.end(), child->mergeRank_,
                            [](const CPvStlbarBase* held, std::uint64_t rank) { return held->mergeRank_ < rank; });
}

void CChildMergeIndex::Appended(CPvStlbarBase* child) {
    if (!built_) return;
    if (!RankLast(child)) return Drop();
    // The last child comes last in its group too.
    if (Merged* merged = MergedOf(child); merged && child->IsMerged()) merged->push_back(child);
}

void CChildMergeIndex::Inserted(const std::vector<CPvStlbarBase*>& nodes, const CPvStlbarBase* previous,
                                const CPvStlbarBase& next) {
    if (!built_ || nodes.empty()) return;
    const std::uint64_t low = previous ? previous->mergeRank_ : 0;
    const std::uint64_t step = std::min(kInsertStep, (next.mergeRank_ - low) / (nodes.size() + 1));
    if (step == 0) return Drop();
    std::uint64_t rank = low;
    for (CPvStlbarBase* node : nodes) {
        rank += step;
        node->mergeRank_ = rank;
        Merged* merged = MergedOf(node);
        if (merged && node->IsMerged()) merged->insert(PlaceOf(*merged, node), node);
    }
}

void CChildMergeIndex::Removed(CPvStlbarBase* child) {
    if (child->IsMerged()) List(child, false);
}

// The merged mark goes from one state to the other: a merged child was listed.
void CChildMergeIndex::MarkChanged(CPvStlbarBase* child) { List(child, child->IsMerged()); }

void CChildMergeIndex::List(CPvStlbarBase* child, bool merged) {
    if (!built_) return;
    Merged* group = MergedOf(child);
    if (!group) return;
    const auto at = PlaceOf(*group, child);
    const bool listed = at != group->end() && *at == child;
    // Listed as it is to become, the child's key or mark changed behind the index's back.
    if (merged == listed) return Drop();
    if (merged) {
        group->insert(at, child);
    } else {
        group->erase(at);
    }
}

void CChildMergeIndex::Build(std::span<CPvStlbarBase* const> children) {
    mergedByKey_.clear();
    built_ = true;
    lastRank_ = 0;
    for (CPvStlbarBase* child : children) Appended(child);
}

const std::vector<CPvStlbarBase*>& CChildMergeIndex::MergedAlike(const CPicCom2& like,
                                                                 std::span<CPvStlbarBase* const> children) {
    std::size_t key = 0;
    like.MergeKey(key);
    return MergedAlike(key, children);
}

const std::vector<CPvStlbarBase*>& CChildMergeIndex::MergedAlike(std::size_t key,
                                                                 std::span<CPvStlbarBase* const> children) {
    if (!built_) Build(children);
    static const Merged none;
    const auto found = mergedByKey_.find(key);
    return found == mergedByKey_.end() ? none : found->second;
}
