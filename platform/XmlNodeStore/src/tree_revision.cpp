#include "tree_revision.h"

#include <mutex>
#include <unordered_map>

#include "XmlNodeStore/xml_base.h"
#include "win32/lasting_global.h"

namespace pv::xmlstore {
namespace {

// The revision of every top node whose tree was read or changed; a top node not listed
// is given a new one when first asked. Kept beside the nodes, so that the node classes'
// layout stays as files and callers know it. Never destroyed: nodes of static objects
// are deleted after every static of this library. It sits in the library's own storage,
// and the library's unload empties its table (below).
struct Revisions {
    std::mutex lock;
    unsigned long long last = 0;
    std::unordered_map<const CXMLBase*, unsigned long long> ofTop;
};

Revisions& Registry() {
    static pv::LastingGlobal<Revisions> revisions;
    return *revisions;
}

// A library unloaded by the dynamic linker is unmapped: what its table holds on the heap
// would be reached from nowhere. Trees deleted afterwards find their entries gone.
struct RegistryRelease {
    ~RegistryRelease() {
        Revisions& revisions = Registry();
        const std::lock_guard<std::mutex> guard(revisions.lock);
        std::unordered_map<const CXMLBase*, unsigned long long>().swap(revisions.ofTop);
    }
};
const RegistryRelease registryRelease;

const CXMLBase& TopOf(const CXMLBase& node) {
    const CXMLBase* top = &node;
    while (const CXMLBase* parent = top->GetParent()) top = parent;
    return *top;
}

}  // namespace

unsigned long long TreeRevision(const CXMLBase& node) {
    const CXMLBase* top = &TopOf(node);
    Revisions& revisions = Registry();
    const std::lock_guard<std::mutex> guard(revisions.lock);
    const auto [at, added] = revisions.ofTop.try_emplace(top, 0);
    if (added) at->second = ++revisions.last;
    return at->second;
}

void NoteTreeChange(const CXMLBase& node) {
    const CXMLBase* top = &TopOf(node);
    Revisions& revisions = Registry();
    const std::lock_guard<std::mutex> guard(revisions.lock);
    revisions.ofTop[top] = ++revisions.last;
}

void ForgetTree(const CXMLBase& node) {
    Revisions& revisions = Registry();
    const std::lock_guard<std::mutex> guard(revisions.lock);
    revisions.ofTop.erase(&node);
}

}  // namespace pv::xmlstore
