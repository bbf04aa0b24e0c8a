#pragma once
// The children of one composite that may merge with one another, found without walking
// the composite's children: a kind holds thousands of components while a run files its
// results, most of them not merged yet.

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

class CPicCom2;
class CPvStlbarBase;

// While built, every child carries a rank that rises with its place among the children,
// so that two children compare without a search. The merged graphic components are kept
// per group of name and key texts (only those can be the same), in child order. Built on
// first use, kept in step with appends, insertions, removals and merged marks, dropped on
// any other change of order (and when the ranks between two children run out).
class CChildMergeIndex {
public:
    void Drop();
    void Appended(CPvStlbarBase* child);
    // nodes are about to stand, in their order, between previous (null: first) and next.
    void Inserted(const std::vector<CPvStlbarBase*>& nodes, const CPvStlbarBase* previous, const CPvStlbarBase& next);
    void Removed(CPvStlbarBase* child);
    // child's merged mark changed.
    void MarkChanged(CPvStlbarBase* child);
    // The merged children that could be the same as like, in child order (it may hold
    // others, and like itself).
    const std::vector<CPvStlbarBase*>& MergedAlike(const CPicCom2& like, std::span<CPvStlbarBase* const> children);
    // The same for a component of merge key key not made yet.
    const std::vector<CPvStlbarBase*>& MergedAlike(std::size_t key, std::span<CPvStlbarBase* const> children);

private:
    using Merged = std::vector<CPvStlbarBase*>;

    void Build(std::span<CPvStlbarBase* const> children);
    // Gives child the next rank after every child's; false when the ranks ran out.
    bool RankLast(CPvStlbarBase* child);
    // The merged children of child's group, or null when child never merges.
    Merged* MergedOf(const CPvStlbarBase* child);
    // Lists child among its group's merged children, or takes it out (a child that was
    // listed, or not, as it is to become drops the index, which is out of step).
    void List(CPvStlbarBase* child, bool merged);
    // Where child stands in merged, or would by its rank.
    static Merged::iterator PlaceOf(Merged& merged, const CPvStlbarBase* child);

    bool built_ = false;
    std::uint64_t lastRank_ = 0;
    std::unordered_map<std::size_t, Merged> mergedByKey_;
};
