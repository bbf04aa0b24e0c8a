#pragma once
// Where the component tree finds a node without walking it, so each new component
// of a calculation costs the same whatever the tree holds: the graphic components
// that may answer to a handle, and a composite's children that may merge.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "mfc/cstring.h"

class CPicCom2;
class CPvStlbarBase;

namespace pic_handle_index {

struct Listing;

// The keys one component is listed under. The component holds its own listing, so
// noting a key for it looks up the key only, and its end takes the listing along.
// Entries are hints: a component that stops answering stays listed until it is
// destroyed, and look-ups check each one.
class Listed {
public:
    explicit Listed(CPicCom2* pic) : pic_(pic) {}
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;
    ~Listed();

    // The component may answer to key from now on.
    void Note(const CString& key);
    // The component answers to none of the keys noted so far: it leaves their buckets,
    // so that a look-up of one of them no longer visits it.
    void Clear();
    // The two components trade listings: each is listed from now on under the keys the
    // other was.
    void Exchange(Listed& other);

private:
    CPicCom2* pic_;
    Listing* listing_ = nullptr;  // owned; made by the first note
};

// While one lives, the components freed leave their keys in place and the index drops
// them all at its end: a tree unloaded whole costs no look-up of each of its keys.
// Components that outlive it stay listed as they were.
class TreeRelease {
public:
    TreeRelease();
    TreeRelease(const TreeRelease&) = delete;
    TreeRelease& operator=(const TreeRelease&) = delete;
    ~TreeRelease();
};

// visit(context, pic) for each component noted under key, in the order they were
// noted, until it returns false. It must not note or free any component meanwhile.
void VisitCandidates(const CString& key, bool (*visit)(void* context, CPicCom2* pic), void* context);

template <class Visit>
void ForEachCandidate(const CString& key, Visit visit) {
    VisitCandidates(key, [](void* context, CPicCom2* pic) -> bool { return (*static_cast<Visit*>(context))(pic); }, &visit);
}

// The components noted under key, in the order they were noted.
std::vector<CPicCom2*> Candidates(const CString& key);

}  // namespace pic_handle_index

// The children of one composite that may merge with one another, in child order: the
// graphic components, grouped by name and key texts (only those can be the same), each
// with its merged mark. Built on first use, kept in step with appends, removals, marks
// and insertions after a child of the same group (the copies a split or an explosion
// makes), dropped on any other change of order.
class CChildMergeIndex {
public:
    struct Group {
        std::vector<CPvStlbarBase*> nodes;
        std::vector<char> merged;  // of each node, as IsMerged answers
    };

    void Drop();
    void Appended(CPvStlbarBase* child);
    // nodes are about to stand, in their order, right after previous (null: first).
    void Inserted(const std::vector<CPvStlbarBase*>& nodes, const CPvStlbarBase* previous);
    void Removed(const CPvStlbarBase* child);
    // child's merged mark changed.
    void MarkChanged(const CPvStlbarBase* child);
    // The children that could be the same as like, in child order (it may hold others).
    const Group& Alike(const CPicCom2& like, const std::vector<CPvStlbarBase*>& children);

private:
    void Build(const std::vector<CPvStlbarBase*>& children);
    // The group of an indexed child and its place there; null when the child is not
    // indexed, or (the index dropped) not where its key says.
    Group* GroupHolding(const CPvStlbarBase* child, std::ptrdiff_t& at);

    bool built_ = false;
    std::unordered_map<std::size_t, Group> byKey_;
};
