// The copies a deferred explosion owes: the composite's side (owing, dropping and
// making them in place) and the index of the handles they are owed for.

#include "owed_copies.h"

#include "MemberModel/ExplosionMode.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "exact_cast.h"
#include "handle_table.h"
#include "id_lookup.h"
#include "node_base.h"
#include "model_root.h"
#include "number_slots.h"
#include "pic_component.h"
#include "rows.h"
#include "structure.h"

namespace {

bool enabled = true;

struct Owing {
    CComposite* holder;
    std::size_t slot;
};

// The copies owed for one handle: most handles are owed in one copy, a node's in the
// copies of each member it joins.
struct Owings {
    Owing first{nullptr, 0};
    std::unique_ptr<std::vector<Owing>> more;
};

bool NoOwing(const Owings& owings) { return owings.first.holder == nullptr; }

// The handle of every copy owed, to the composite that owes it. A look-up of a handle
// makes the copies first, so that it finds what it would have found after the explosion.
// Each object a run recalculates asks once or more: handles in the drawing's form are
// kept by number in one open-addressed array (no text made, hashed or compared, no block
// per copy owed; a run owes and drops one for every handle of the kinds it explodes),
// any other text by text. A handle's copies are visited the latest owed first.
class OwingByHandle {
public:
    bool Empty() const { return numbers_.Size() == 0 && texts_.empty(); }
    std::size_t Size() const { return owedByNumber_ + texts_.size(); }

    void Add(const CString& handle, Owing owing) {
        std::uint64_t number = 0;
        if (!pic_handle_index::CanonicalHandle(handle.view(), number)) {
            texts_.emplace(handle.str(), owing);
            return;
        }
        ++owedByNumber_;
        Owings& owings = numbers_.FindOrAdd(number);
        if (NoOwing(owings)) {
            owings.first = owing;
            return;
        }
        if (!owings.more) owings.more = std::make_unique<std::vector<Owing>>();
        owings.more->push_back(owing);
    }

    void Forget(const CString& handle, const CComposite* holder, std::size_t slot) {
        std::uint64_t number = 0;
        if (!pic_handle_index::CanonicalHandle(handle.view(), number)) {
            EraseOne(texts_, handle.str(), holder, slot);
            return;
        }
        numbers_.EraseIf(number, [&](Owings& owings) {
            const auto owes = [&](const Owing& owing) { return owing.holder == holder && owing.slot == slot; };
            std::vector<Owing>* more = owings.more.get();
            if (more) {
                // The latest owed first, as they are visited.
                const auto found = std::find_if(more->rbegin(), more->rend(), owes);
                if (found != more->rend()) {
                    more->erase(std::next(found).base());
                    --owedByNumber_;
                    return false;
                }
            }
            if (!owes(owings.first)) return false;
            --owedByNumber_;
            if (!more || more->empty()) return true;
            owings.first = more->front();
            more->erase(more->begin());
            return false;
        });
    }

    // visit(owing) for each copy owed for handle.
    template <class Visit>
    void ForEach(const CString& handle, Visit visit) const {
        std::uint64_t number = 0;
        if (!pic_handle_index::CanonicalHandle(handle.view(), number)) {
            const auto [first, last] = texts_.equal_range(handle.str());
            for (auto it = first; it != last; ++it) visit(it->second);
            return;
        }
        const Owings* owings = numbers_.Find(number);
        if (!owings) return;
        if (owings->more) {
            for (auto it = owings->more->rbegin(); it != owings->more->rend(); ++it) visit(*it);
        }
        visit(owings->first);
    }

private:
    template <class Map, class Key>
    static void EraseOne(Map& map, const Key& key, const CComposite* holder, std::size_t slot) {
        auto [first, last] = map.equal_range(key);
        for (auto it = first; it != last; ++it) {
            if (it->second.holder == holder && it->second.slot == slot) {
                map.erase(it);
                return;
            }
        }
    }

    pic_handle_index::NumberSlots<Owings, NoOwing> numbers_;
    std::size_t owedByNumber_ = 0;
    std::unordered_multimap<std::string, Owing> texts_;
};

OwingByHandle& ByHandle() {
    static OwingByHandle byHandle;
    return byHandle;
}

void Forget(const CString& handle, const CComposite* holder, std::size_t slot) {
    ByHandle().Forget(handle, holder, slot);
}

// Every handle a copy answers to: its instance's and its parts'.
template <class Visit>
void ForEachHandle(const CSameDataPic& group, Visit visit) {
    visit(group.self.handle);
    for (const stuDataPic& entry : group.entries) visit(entry.handle);
}

void NoteGroup(const CSameDataPic& group, CComposite* holder, std::size_t slot) {
    ForEachHandle(group, [&](const CString& handle) { ByHandle().Add(handle, Owing{holder, slot}); });
}

void ForgetGroup(const CSameDataPic& group, const CComposite* holder, std::size_t slot) {
    ForEachHandle(group, [&](const CString& handle) { Forget(handle, holder, slot); });
}

// A copy would land elsewhere than the explosion put it: nothing may go on.
[[noreturn]] void OutOfPlace(long id) {
    std::fprintf(stderr, "component tree: a deferred copy lost its place (child %ld)\n", id);
    std::abort();
}

}  // namespace

OwedCopies::OwedCopies() = default;
OwedCopies::~OwedCopies() = default;

namespace owed_copies {

bool Enabled() { return enabled; }
void SetEnabled(bool enable) { enabled = enable; }

void MakeFor(const CString& handle) {
    auto& byHandle = ByHandle();
    if (byHandle.Empty()) return;
    std::vector<CComposite*> holders;
    byHandle.ForEach(handle, [&holders](const Owing& owing) { holders.push_back(owing.holder); });
    for (CComposite* holder : holders) holder->Settle();
}

bool OwedOnce(const CString& handle, CComposite*& holder, std::size_t& slot) {
    auto& byHandle = ByHandle();
    if (byHandle.Empty()) return false;
    int owed = 0;
    byHandle.ForEach(handle, [&](const Owing& owing) {
        if (++owed > 1) return;
        holder = owing.holder;
        slot = owing.slot;
    });
    return owed == 1;
}

}  // namespace owed_copies

void CExplosionMode::SetOwing(bool owing) { owed_copies::SetEnabled(owing); }
std::size_t CExplosionMode::CopiesOwed() { return ByHandle().Size(); }

bool CComposite::Owe(CPicCom2& source, std::unique_ptr<CPicCom2> frozen,
                     std::vector<std::unique_ptr<CSameDataPic>>& groups, long idsFrom, long size) {
    if (owed_) {
        const auto listed = owed_->entryOf.find(source.GetID());
        if (listed == owed_->entryOf.end() || !listed->second->present) Settle();
    }
    if (!owed_) {
        auto owed = std::make_unique<OwedCopies>();
        for (const CPvStlbarBase* child : children_) {
            const auto entry = owed->order.insert(owed->order.end(), {child->GetID(), true, {}});
            if (!owed->entryOf.emplace(child->GetID(), entry).second) return false;
            owed->largestId = std::max(owed->largestId, static_cast<long>(child->GetID()));
        }
        owed_ = std::move(owed);
    }
    const auto at = owed_->entryOf.find(source.GetID());
    if (at == owed_->entryOf.end()) return false;
    OwedCopies::Entry& entry = *at->second;
    const std::size_t from = owed_->sources.size();
    owed_->sources.push_back(std::move(frozen));
    owed_->sizes.push_back(size);
    // The explosion draws from the last instance back: group g of n after the n - 1 - g
    // copies made before it.
    const long n = static_cast<long>(groups.size()) + 1;
    for (long g = 1; g < n; ++g) {
        const std::size_t slot = owed_->slots.size();
        owed_->slots.push_back(
            {std::move(groups[static_cast<std::size_t>(g - 1)]), idsFrom + (n - 1 - g) * size, from});
        entry.slots.push_back(slot);
        NoteGroup(*owed_->slots.back().group, this, slot);
        ++owed_->owed;
    }
    return true;
}

namespace {

// Whether every child of component is a row or a part: the children OwedParts passes
// over draw one identifier each.
bool HoldsRowsAndParts(const CPicCom2& component) {
    const auto& children = component.Children();
    return std::all_of(children.begin(), children.end(), [](const CPvStlbarBase* child) {
        return child->GetKind() == PV_ACCPICCOM ||
               CastExpecting<const CRowBase, const CCalItemRes, const CSteelMaterial, const CBoltMaterial>(child) !=
                   nullptr;
    });
}

// The parts of copy, taken out of it.
std::vector<std::unique_ptr<CPicCom2>> TakePartsOf(CPicCom2& copy) {
    std::vector<std::unique_ptr<CPicCom2>> parts;
    for (CPicCom2* part : copy.Accessories()) parts.emplace_back(part);
    for (const std::unique_ptr<CPicCom2>& part : parts) {
        copy.RemoveChild(part.get(), true);
        part->SetParent(-1, nullptr);
    }
    return parts;
}

}  // namespace

std::vector<std::unique_ptr<CPicCom2>> CComposite::TakeOwed(std::size_t slot) {
    std::vector<std::unique_ptr<CPicCom2>> parts;
    if (!owed_ || slot >= owed_->slots.size() || owed_->slots[slot].dropped) return parts;
    OwedCopies::Slot& taken = owed_->slots[slot];
    ForgetGroup(*taken.group, this, slot);
    const CPicCom2& frozen = *owed_->sources[taken.source];
    const long size = owed_->sizes[taken.source];
    if (!frozen.ContainsKind(PV_ACCPICCOM)) {
        // Nothing to release: nothing is made.
    } else if (HoldsRowsAndParts(frozen)) {
        // Only the parts are made, each as the copy would make it; the copy, its
        // listings and groups would be freed as soon as they were released.
        parts = CPicCom2::OwedParts(frozen, *taken.group, taken.idsFrom, size);
    } else {
        const std::unique_ptr<CPicCom2> made(
            CPicCom2::OwedCopy(frozen, std::move(taken.group), taken.idsFrom, size, false));
        if (taken.regrouped) made->RebuildGroups();
        parts = TakePartsOf(*made);
    }
    taken.dropped = true;
    taken.group.reset();
    if (--owed_->owed == 0) owed_.reset();
    return parts;
}

bool CComposite::OweMoveInPlace(std::size_t slot, const CString& mainHandle, const CString& handle) {
    if (!owed_ || slot >= owed_->slots.size() || owed_->slots[slot].dropped) return false;
    OwedCopies::Slot& owing = owed_->slots[slot];
    const CSameDataPic& group = *owing.group;
    // The copy shows mainHandle, and its last part (one entry per part, in their order)
    // alone shows handle: the move would find that part and append it again.
    if (group.self.handle != mainHandle || group.entries.empty() || group.entries.back().handle != handle) return false;
    const auto shows = [&handle](const stuDataPic& entry) { return entry.handle == handle; };
    if (std::count_if(group.entries.begin(), group.entries.end(), shows) != 1) return false;
    const CPicCom2& frozen = *owed_->sources[owing.source];
    const auto& children = frozen.Children();
    if (frozen.GetKind() != PV_PICCOM || children.empty() || children[children.size() - 1]->GetKind() != PV_ACCPICCOM)
        return false;
    const auto isPart = [](const CPvStlbarBase* child) { return child->GetKind() == PV_ACCPICCOM; };
    if (static_cast<std::size_t>(std::count_if(children.begin(), children.end(), isPart)) != group.entries.size())
        return false;
    owing.regrouped = true;
    return true;
}

void CComposite::CollectHeld(int kind, CDWordArray& ids, std::vector<CPvStlbarBase*>& nodes,
                             const std::function<bool(const CString&)>& held) {
    if (owed_) {
        for (const OwedCopies::Slot& slot : owed_->slots) {
            if (slot.dropped || held(slot.group->self.handle)) continue;
            Settle();
            break;
        }
    }
    CPvStlbarBase::CollectByKind(kind, ids, nodes);
    for (CPvStlbarBase* child : children_) {
        auto* composite = IsComponentKind(child->GetKind()) ? nullptr : dynamic_cast<CComposite*>(child);
        if (composite) {
            composite->CollectHeld(kind, ids, nodes, held);
        } else {
            child->CollectByKind(kind, ids, nodes);
        }
    }
}

void CComposite::OwedChildLeft(long id) {
    // Most children that leave were appended since (a component filed and merged into
    // its sibling at once): their ids are larger than any noted, and the map's look-up,
    // a miss in a map of thousands, is spared.
    if (id > owed_->largestId) return;
    const auto at = owed_->entryOf.find(id);
    if (at == owed_->entryOf.end() || !at->second->present) return;
    at->second->present = false;
}

// A node inserted right after a child that was there when the copies were owed stands
// between it and its copies, as after the explosion: it takes the child's copies over.
// One inserted after a later child stands among the later ones.
void CComposite::InsertAfter(CPvStlbarBase* node, const CPvStlbarBase* after) {
    const std::ptrdiff_t at = PositionOf(children_, after);
    if (!owed_) {
        InsertChild(node, static_cast<int>(at + 1), nullptr);
        return;
    }
    const auto listed = owed_->entryOf.find(after->GetID());
    const bool amongOwed = listed != owed_->entryOf.end() && listed->second->present;
    // The insertion needs no copy made: the children it reads are where they were.
    std::unique_ptr<OwedCopies> owed = std::move(owed_);
    InsertChild(node, static_cast<int>(at + 1), nullptr);
    owed_ = std::move(owed);
    if (!amongOwed) return;
    const auto entry = listed->second;
    const auto added = owed_->order.insert(std::next(entry), {node->GetID(), true, std::move(entry->slots)});
    entry->slots.clear();
    owed_->entryOf[node->GetID()] = added;
    owed_->largestId = std::max(owed_->largestId, static_cast<long>(node->GetID()));
}

void CComposite::ForgetOwed() {
    if (!owed_) return;
    const std::unique_ptr<OwedCopies> owed = std::move(owed_);
    for (std::size_t s = 0; s < owed->slots.size(); ++s) {
        if (!owed->slots[s].dropped) ForgetGroup(*owed->slots[s].group, this, s);
    }
}

// The children as the explosion left them, less those that left since, then those
// appended since: the copies go where the explosion put them, in their order, each
// drawing the identifiers it was given.
void CComposite::MakeOwedCopies() {
    if (!owed_) return;
    const std::unique_ptr<OwedCopies> owed = std::move(owed_);
    std::vector<CPvStlbarBase*> rebuilt;
    rebuilt.reserve(children_.size() + owed->owed);
    std::vector<CPvStlbarBase*> made;
    made.reserve(owed->owed);
    std::vector<CPicCom2*> regrouped;
    std::size_t next = 0;
    for (const OwedCopies::Entry& entry : owed->order) {
        if (entry.present) {
            if (next >= children_.size() || children_[next]->GetID() != entry.id) OutOfPlace(entry.id);
            rebuilt.push_back(children_[next++]);
        }
        for (std::size_t s : entry.slots) {
            OwedCopies::Slot& slot = owed->slots[s];
            if (slot.dropped) continue;
            ForgetGroup(*slot.group, this, s);
            CPicCom2* copy = CPicCom2::OwedCopy(*owed->sources[slot.source], std::move(slot.group), slot.idsFrom,
                                                owed->sizes[slot.source]);
            rebuilt.push_back(copy);
            made.push_back(copy);
            if (slot.regrouped) regrouped.push_back(copy);
        }
    }
    for (; next < children_.size(); ++next) {
        const auto at = owed->entryOf.find(children_[next]->GetID());
        if (at != owed->entryOf.end() && at->second->present) OutOfPlace(children_[next]->GetID());
        rebuilt.push_back(children_[next]);
    }
    children_.clear();
    children_.reserve(rebuilt.size());
    for (CPvStlbarBase* child : rebuilt) children_.push_back(child);
    for (CPvStlbarBase* copy : made) {
        copy->SetParent(id_, this);
        Adopted(copy, false);
    }
    // As the move of a part that hung last under it left it: groups rebuilt, mark cleared.
    for (CPicCom2* copy : regrouped) copy->RebuildGroups();
    mergeIndex_.Drop();
    id_lookup::Drop();
}

// ---- The explosion that owes its copies ----

namespace {

// The nodes below node, each of which a copy with new identity draws an identifier for.
long NodesBelow(const CComposite& node) {
    long count = 0;
    for (const CPvStlbarBase* child : node.Children()) {
        ++count;
        if (const auto* composite = dynamic_cast<const CComposite*>(child)) count += NodesBelow(*composite);
    }
    return count;
}

}  // namespace

bool CPicCom2::ExplodeOwing(const std::function<bool(const CString&)>& held) {
    if (!owed_copies::Enabled() || kind_ != PV_PICCOM || groups_.size() <= 1) return false;
    auto* parent = dynamic_cast<CComType*>(GetParent());
    if (!parent || !OnlyCalculatedRows()) return false;
    for (const auto& group : groups_) {
        if (!held(group->self.handle)) return false;
        // A part of an instance under the instance's own handle would answer its look-up.
        for (const stuDataPic& entry : group->entries) {
            if (!held(entry.handle) || entry.handle == group->self.handle) return false;
        }
    }
    // Frozen as the explosion would have copied it: nothing it copies may change later.
    std::unique_ptr<CPicCom2> frozen(FrozenCopy());
    const long size = 1 + NodesBelow(*this);
    const long idsFrom = CMyTop::ReserveIds(0);
    std::vector<std::unique_ptr<CSameDataPic>> further;
    for (size_t g = 1; g < groups_.size(); ++g) further.push_back(std::move(groups_[g]));
    if (!parent->Owe(*this, std::move(frozen), further, idsFrom, size)) {
        for (size_t g = 1; g < groups_.size(); ++g) groups_[g] = std::move(further[g - 1]);
        return false;
    }
    CMyTop::ReserveIds(static_cast<long>(further.size()) * size);
    GroupsChanged();
    groups_.resize(1);
    ApplyGroup(*groups_.front());
    RebuildGroups();
    SetMerged(true);
    return true;
}

CPicCom2* CPicCom2::FrozenCopy() const {
    auto* frozen = new CPicCom2(*this, true, false, Regrouped{});
    frozen->parentId_ = -1;
    for (const CPvStlbarBase* child : children_) {
        CPvStlbarBase* made =
            IsAccessory(child) ? static_cast<const CPicCom2*>(child)->FrozenCopy() : child->Clone(true, true);
        if (made) frozen->CComposite::AddChild(made, nullptr);
    }
    return frozen;
}

namespace {

// Draws from idsFrom on what draw() draws, then puts the counter back; stops the program
// when draw() drew other than size identifiers: a wrong id in the result file would move
// the bills' and the picked sequences' references.
template <class Draw>
auto DrawOwed(long idsFrom, long size, Draw draw) {
    const long before = CMyTop::SetIdCounter(idsFrom);
    auto made = draw();
    if (CMyTop::SetIdCounter(before) != idsFrom + size) {
        std::fprintf(stderr, "component tree: a deferred copy drew other identifiers than it was given\n");
        std::abort();
    }
    return made;
}

}  // namespace

CPicCom2* CPicCom2::OwedCopy(const CPicCom2& frozen, std::unique_ptr<CSameDataPic> group, long idsFrom, long size,
                             bool ownRows) {
    return DrawOwed(idsFrom, size, [&] { return frozen.InstanceCopy(std::move(group), ownRows); });
}

std::vector<std::unique_ptr<CPicCom2>> CPicCom2::OwedParts(const CPicCom2& frozen, const CSameDataPic& group,
                                                           long idsFrom, long size) {
    return DrawOwed(idsFrom, size, [&] {
        std::vector<std::unique_ptr<CPicCom2>> parts;
        CMyTop::NewId();  // the copy's
        std::size_t accessories = 0;
        for (const CPvStlbarBase* child : frozen.children_) {
            if (!IsAccessory(child)) {
                CMyTop::NewId();  // a row's clone
                continue;
            }
            // As CopyChildrenInto shows the copy's group: the part of each entry.
            const stuDataPic* entry = accessories < group.entries.size() ? &group.entries[accessories] : nullptr;
            parts.emplace_back(static_cast<const CPicCom2*>(child)->AccessoryCopy(entry));
            ++accessories;
        }
        return parts;
    });
}
