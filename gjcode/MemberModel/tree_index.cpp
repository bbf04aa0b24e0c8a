#include "tree_index.h"

#include <algorithm>
#include <memory>

#include "pic_component.h"
#include "win32/lasting_global.h"

namespace pic_handle_index {

struct Listing;
using Buckets = std::unordered_map<std::string, std::vector<Listing*>>;
// A key and the listings noted under it. The map moves neither its keys nor their
// buckets while it grows, so a listing holds on to its own keys' entries.
using KeyEntry = Buckets::value_type;

// What one component is listed under. Buckets point at the listing, not at the
// component, so two components trade listings without visiting their keys.
struct Listing {
    CPicCom2* pic;
    // Each key once. A merged component answers to thousands of keys, while a key
    // names one or two listings: noting one more looks in the key's bucket, not here.
    std::vector<KeyEntry*> keys;
};

namespace {

struct HandleIndex {
    Buckets byKey;
    // Set once the program ends: components freed after that leave the map alone.
    bool closed = false;
};

// Never destroyed: the tree may be freed after this file's statics at the program's
// end. It sits in the library's own storage, and the library's unload gives back what
// the map holds.
HandleIndex& Index() {
    static pv::LastingGlobal<HandleIndex> index;
    return *index;
}

struct IndexRelease {
    ~IndexRelease() {
        HandleIndex& index = Index();
        Buckets().swap(index.byKey);
        index.closed = true;
    }
};
const IndexRelease indexRelease;

// A component is noted under its own handle again and again as its instances change:
// the few keys of a single one are compared before the key is hashed.
constexpr std::size_t kKeysCompared = 4;

}  // namespace

Listed::~Listed() {
    const std::unique_ptr<Listing> listing(listing_);
    HandleIndex& index = Index();
    if (!listing || index.closed) return;
    for (KeyEntry* entry : listing->keys) {
        std::erase(entry->second, listing.get());
        if (entry->second.empty()) index.byKey.erase(index.byKey.find(entry->first));
    }
}

void Listed::Note(const CString& key) {
    if (key.IsEmpty()) return;
    HandleIndex& index = Index();
    if (index.closed) return;
    if (!listing_) listing_ = new Listing{pic_, {}};
    std::vector<KeyEntry*>& keys = listing_->keys;
    if (keys.size() <= kKeysCompared &&
        std::any_of(keys.begin(), keys.end(), [&key](const KeyEntry* entry) { return entry->first == key.str(); }))
        return;
    KeyEntry& entry = *index.byKey.try_emplace(key.str()).first;
    std::vector<Listing*>& listed = entry.second;
    if (std::find(listed.rbegin(), listed.rend(), listing_) != listed.rend()) return;
    listed.push_back(listing_);
    keys.push_back(&entry);
}

void Listed::Exchange(Listed& other) {
    std::swap(listing_, other.listing_);
    if (listing_) listing_->pic = pic_;
    if (other.listing_) other.listing_->pic = other.pic_;
}

std::vector<CPicCom2*> Candidates(const CString& key) {
    const HandleIndex& index = Index();
    const auto found = index.byKey.find(key.str());
    std::vector<CPicCom2*> pics;
    if (found == index.byKey.end()) return pics;
    pics.reserve(found->second.size());
    for (const Listing* listing : found->second) pics.push_back(listing->pic);
    return pics;
}

}  // namespace pic_handle_index

void CChildMergeIndex::Drop() {
    built_ = false;
    byKey_.clear();
}

void CChildMergeIndex::Appended(CPvStlbarBase* child) {
    std::size_t key = 0;
    if (!built_ || !child->MergeKey(key)) return;
    Group& group = byKey_[key];
    group.nodes.push_back(child);
    group.merged.push_back(child->IsMerged());
}

void CChildMergeIndex::Inserted(const std::vector<CPvStlbarBase*>& nodes, const CPvStlbarBase* previous) {
    if (!built_) return;
    std::vector<CPvStlbarBase*> indexed;
    std::vector<char> marks;
    std::size_t previousKey = 0;
    const bool previousIndexed = previous && previous->MergeKey(previousKey);
    for (CPvStlbarBase* node : nodes) {
        std::size_t key = 0;
        if (!node->MergeKey(key)) continue;
        // Only a node of previous's group has a known place in its group.
        if (!previousIndexed || key != previousKey) return Drop();
        indexed.push_back(node);
        marks.push_back(node->IsMerged());
    }
    if (indexed.empty()) return;
    Group& group = byKey_[previousKey];
    const std::ptrdiff_t at = PositionOf(group.nodes, previous);
    if (at < 0) return Drop();
    group.nodes.insert(group.nodes.begin() + at + 1, indexed.begin(), indexed.end());
    group.merged.insert(group.merged.begin() + at + 1, marks.begin(), marks.end());
}

CChildMergeIndex::Group* CChildMergeIndex::GroupHolding(const CPvStlbarBase* child, std::ptrdiff_t& at) {
    std::size_t key = 0;
    if (!built_ || !child->MergeKey(key)) return nullptr;
    const auto found = byKey_.find(key);
    at = found == byKey_.end() ? -1 : PositionOf(found->second.nodes, child);
    // A child missing from its group was renamed behind the index's back.
    if (at < 0) {
        Drop();
        return nullptr;
    }
    return &found->second;
}

void CChildMergeIndex::Removed(const CPvStlbarBase* child) {
    std::ptrdiff_t at = -1;
    if (Group* group = GroupHolding(child, at)) {
        group->nodes.erase(group->nodes.begin() + at);
        group->merged.erase(group->merged.begin() + at);
    }
}

void CChildMergeIndex::MarkChanged(const CPvStlbarBase* child) {
    std::ptrdiff_t at = -1;
    if (Group* group = GroupHolding(child, at)) group->merged[static_cast<size_t>(at)] = child->IsMerged();
}

void CChildMergeIndex::Build(const std::vector<CPvStlbarBase*>& children) {
    byKey_.clear();
    built_ = true;
    for (CPvStlbarBase* child : children) Appended(child);
}

const CChildMergeIndex::Group& CChildMergeIndex::Alike(const CPicCom2& like,
                                                        const std::vector<CPvStlbarBase*>& children) {
    if (!built_) Build(children);
    static const Group none;
    std::size_t key = 0;
    like.MergeKey(key);
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? none : found->second;
}
