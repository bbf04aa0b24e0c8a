#include "tree_index.h"

#include <algorithm>
#include <unordered_set>

#include "node_base.h"

namespace pic_handle_index {
namespace {

// A merged component answers to thousands of keys: its own are a set, so that noting
// one more costs the same whatever it holds.
struct HandleIndex {
    std::unordered_map<std::string, std::vector<CPicCom2*>> byKey;
    std::unordered_map<const CPicCom2*, std::unordered_set<std::string>> keysOf;
};

HandleIndex& Index() {
    static HandleIndex index;
    return index;
}

}  // namespace

void Note(const CString& key, CPicCom2* pic) {
    if (key.IsEmpty() || !pic) return;
    HandleIndex& index = Index();
    const auto [at, added] = index.keysOf[pic].emplace(key.GetString());
    if (added) index.byKey[*at].push_back(pic);
}

void Forget(const CPicCom2* pic) {
    HandleIndex& index = Index();
    const auto found = index.keysOf.find(pic);
    if (found == index.keysOf.end()) return;
    for (const std::string& key : found->second) {
        const auto bucket = index.byKey.find(key);
        if (bucket == index.byKey.end()) continue;
        std::erase(bucket->second, pic);
        if (bucket->second.empty()) index.byKey.erase(bucket);
    }
    index.keysOf.erase(found);
}

std::vector<CPicCom2*> Candidates(const CString& key) {
    const HandleIndex& index = Index();
    const auto found = index.byKey.find(std::string(key.GetString()));
    return found == index.byKey.end() ? std::vector<CPicCom2*>{} : found->second;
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
