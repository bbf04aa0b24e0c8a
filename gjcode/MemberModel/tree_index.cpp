#include "tree_index.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "node_base.h"

namespace pic_handle_index {
namespace {

// A merged component answers to thousands of keys: its own are a set, so that noting
// one more costs the same whatever it holds. The keys are noted for a slot that names
// the component, so that handing them all to another component moves the slot.
struct Slot {
    CPicCom2* pic;
    std::unordered_set<std::string> keys;
};

struct HandleIndex {
    std::unordered_map<std::string, std::vector<Slot*>> byKey;
    std::unordered_map<const CPicCom2*, std::unique_ptr<Slot>> slotOf;
};

HandleIndex& Index() {
    static HandleIndex index;
    return index;
}

}  // namespace

void Note(const CString& key, CPicCom2* pic) {
    if (key.IsEmpty() || !pic) return;
    HandleIndex& index = Index();
    std::unique_ptr<Slot>& slot = index.slotOf[pic];
    if (!slot) slot = std::make_unique<Slot>(Slot{pic, {}});
    const auto [at, added] = slot->keys.emplace(key.GetString());
    if (added) index.byKey[*at].push_back(slot.get());
}

void Forget(const CPicCom2* pic) {
    HandleIndex& index = Index();
    const auto found = index.slotOf.find(pic);
    if (found == index.slotOf.end()) return;
    const Slot* slot = found->second.get();
    for (const std::string& key : slot->keys) {
        const auto bucket = index.byKey.find(key);
        if (bucket == index.byKey.end()) continue;
        std::erase(bucket->second, slot);
        if (bucket->second.empty()) index.byKey.erase(bucket);
    }
    index.slotOf.erase(found);
}

void Transfer(const CPicCom2* from, CPicCom2* to) {
    HandleIndex& index = Index();
    const auto found = index.slotOf.find(from);
    if (found == index.slotOf.end() || from == to) return;
    std::unique_ptr<Slot> moved = std::move(found->second);
    index.slotOf.erase(found);
    moved->pic = to;
    std::unique_ptr<Slot>& own = index.slotOf[to];
    if (own) {
        // The keys noted for to so far join the moved ones.
        for (const std::string& key : own->keys) {
            std::vector<Slot*>& bucket = index.byKey[key];
            std::erase(bucket, own.get());
            if (moved->keys.insert(key).second) bucket.push_back(moved.get());
        }
    }
    own = std::move(moved);
}

std::vector<CPicCom2*> Candidates(const CString& key) {
    const HandleIndex& index = Index();
    const auto found = index.byKey.find(std::string(key.GetString()));
    std::vector<CPicCom2*> pics;
    if (found == index.byKey.end()) return pics;
    pics.reserve(found->second.size());
    for (const Slot* slot : found->second) pics.push_back(slot->pic);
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
