#include "tree_index.h"

#include <algorithm>
#include <memory>

#include "node_base.h"

namespace pic_handle_index {
namespace {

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

struct HandleIndex {
    Buckets byKey;
    std::unordered_map<const CPicCom2*, std::unique_ptr<Listing>> listingOf;
};

HandleIndex& Index() {
    static HandleIndex index;
    return index;
}

}  // namespace

void Note(const CString& key, CPicCom2* pic) {
    if (key.IsEmpty() || !pic) return;
    HandleIndex& index = Index();
    std::unique_ptr<Listing>& listing = index.listingOf[pic];
    if (!listing) listing = std::make_unique<Listing>(Listing{pic, {}});
    KeyEntry& entry = *index.byKey.try_emplace(key.str()).first;
    std::vector<Listing*>& listed = entry.second;
    if (std::find(listed.rbegin(), listed.rend(), listing.get()) != listed.rend()) return;
    listed.push_back(listing.get());
    listing->keys.push_back(&entry);
}

void Forget(const CPicCom2* pic) {
    HandleIndex& index = Index();
    const auto found = index.listingOf.find(pic);
    if (found == index.listingOf.end()) return;
    const Listing* listing = found->second.get();
    for (KeyEntry* entry : listing->keys) {
        std::erase(entry->second, listing);
        if (entry->second.empty()) index.byKey.erase(index.byKey.find(entry->first));
    }
    index.listingOf.erase(found);
}

void Exchange(CPicCom2* a, CPicCom2* b) {
    HandleIndex& index = Index();
    const auto take = [&index](const CPicCom2* pic) {
        auto node = index.listingOf.extract(pic);
        return node.empty() ? std::unique_ptr<Listing>() : std::move(node.mapped());
    };
    std::unique_ptr<Listing> first = take(a);
    std::unique_ptr<Listing> second = take(b);
    if (first) {
        first->pic = b;
        index.listingOf.emplace(b, std::move(first));
    }
    if (second) {
        second->pic = a;
        index.listingOf.emplace(a, std::move(second));
    }
}

std::vector<CPicCom2*> Candidates(const CString& key) {
    const HandleIndex& index = Index();
    const auto found = index.byKey.find(std::string(key.GetString()));
    std::vector<CPicCom2*> pics;
    if (found == index.byKey.end()) return pics;
    pics.reserve(found->second.size());
    for (const Listing* listing : found->second) pics.push_back(listing->pic);
    return pics;
}

}  // namespace pic_handle_index

void CChildNameIndex::Drop() {
    built_ = false;
    byName_.clear();
}

void CChildNameIndex::Appended(CPvStlbarBase* child) {
    if (built_) byName_[std::string(child->GetName().GetString())].push_back(child);
}

void CChildNameIndex::Removed(const CPvStlbarBase* child) {
    if (!built_) return;
    const auto bucket = byName_.find(std::string(child->GetName().GetString()));
    // A child missing under its name was renamed behind the index's back.
    if (bucket == byName_.end()) return Drop();
    const auto at = std::find(bucket->second.rbegin(), bucket->second.rend(), child);
    if (at == bucket->second.rend()) return Drop();
    bucket->second.erase(std::next(at).base());
}

const std::vector<CPvStlbarBase*>& CChildNameIndex::Named(const CString& name,
                                                          const std::vector<CPvStlbarBase*>& children) {
    if (!built_) {
        byName_.clear();
        for (CPvStlbarBase* child : children) byName_[std::string(child->GetName().GetString())].push_back(child);
        built_ = true;
    }
    static const std::vector<CPvStlbarBase*> none;
    const auto found = byName_.find(std::string(name.GetString()));
    return found == byName_.end() ? none : found->second;
}
