#pragma once
// Where the component tree finds a node without walking it, so each new component
// of a calculation costs the same whatever the tree holds: the graphic components
// that may answer to a handle.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "mfc/cstring.h"

class CPicCom2;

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
    // Key is noted soon: where its look-up begins is read meanwhile. Noting thousands of
    // keys spread over the index, each one's look-up then waits for memory far less.
    static void Prefetch(const CString& key);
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
    VisitCandidates(
        key, [](void* context, CPicCom2* pic) -> bool { return (*static_cast<Visit*>(context))(pic); }, &visit);
}

// The components noted under key, in the order they were noted.
std::vector<CPicCom2*> Candidates(const CString& key);

// A run looks up keys[at] now and the next keys one by one after it: the memory each
// later look-up reads is asked for a few keys ahead, a step deeper for each key nearer
// (its slot, its listings, their components, what those hold), each step reading only
// what the step before asked for. A later run's tree outgrows the caches, and each
// look-up of an object's old component otherwise waited on every step in turn.
void PrefetchAhead(const CString* keys, std::size_t count, std::size_t at);

}  // namespace pic_handle_index
