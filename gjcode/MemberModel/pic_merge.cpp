// Instance groups of graphic components: the identity test, merging, splitting one
// instance out and exploding into single instances.

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "guid_text.h"
#include "exact_cast.h"
#include "model_root.h"
#include "pic_component.h"
#include "rows.h"
#include "structure.h"
#include "tree_index.h"

namespace {

// Handles are hexadecimal numbers without leading zeros: a shorter one comes first.
bool HandleBefore(const CString& a, const CString& b) {
    if (a.GetLength() != b.GetLength()) return a.GetLength() < b.GetLength();
    return std::strcmp(a.GetString(), b.GetString()) < 0;
}

}  // namespace

void CPicCom2::FillGroup(CSameDataPic& group, const CPicCom2& component) {
    // The texts are assigned over those the group held, whose room they reuse.
    const auto fill = [](stuDataPic& entry, const CPicCom2& from) {
        entry.guid = from.Guid().view();
        entry.attPath = from.attPath_;
        entry.handle = from.handle_;
        entry.position = from.position_;
        entry.count = from.GetCount();
    };
    fill(group.self, component);
    size_t filled = 0;
    component.ForEachAccessory([&group, &filled, &fill](const CPicCom2* accessory) {
        if (filled == group.entries.size()) group.entries.emplace_back();
        fill(group.entries[filled++], *accessory);
    });
    group.entries.resize(filled);
}

std::unique_ptr<CSameDataPic> CPicCom2::GroupOf(const CPicCom2& component) {
    auto group = std::make_unique<CSameDataPic>();
    FillGroup(*group, component);
    return group;
}

void CPicCom2::AddGroupFrom(const CPicCom2& component) { InsertGroup(GroupOf(component)); }

// The instances stay in the order of their entities' handles, so a component merged in
// any order of runs lists them as one full calculation does.
void CPicCom2::InsertGroup(std::unique_ptr<CSameDataPic> group) {
    ShareTextsWith(*group);
    IndexGroup(*group);
    NoteGroupKeys(*group);
    if (groups_.size() == groups_.capacity()) TakeSpareGroupRoom();
    const auto at = std::upper_bound(groups_.begin(), groups_.end(), group->self.handle,
                                     [](const CString& handle, const std::unique_ptr<CSameDataPic>& next) {
                                         return HandleBefore(handle, next->self.handle);
                                     });
    groups_.insert(at, std::move(group));
}

void CPicCom2::ShareTextsWith(CSameDataPic& group) const {
    if (group.self.attPath == attPath_) group.self.attPath = attPath_;
    if (group.entries.empty()) return;
    size_t j = 0;
    ForEachAccessory([&group, &j](const CPicCom2* accessory) {
        if (j < group.entries.size() && group.entries[j].attPath == accessory->attPath_)
            group.entries[j].attPath = accessory->attPath_;
        ++j;
    });
}

void CPicCom2::Show(const stuDataPic& entry) {
    guid_ = entry.guid;
    attPath_ = entry.attPath;
    handle_ = entry.handle;
    position_ = entry.position;
    count_ = entry.count;
}

void CPicCom2::ApplyGroup(const CSameDataPic& group) {
    Show(group.self);
    listed_.Note(handle_);
    // Most components hold no parts: their rows are not visited.
    if (group.entries.empty()) return;
    size_t j = 0;
    ForEachAccessory([&group, &j](CPicCom2* accessory) {
        if (j >= group.entries.size()) return;
        accessory->Show(group.entries[j++]);
        accessory->listed_.Note(accessory->handle_);
    });
}

// Every group keeps one entry per accessory, in their order: an accessory that leaves
// takes its entries along, or a later ApplyGroup would hand its data to the next one.
void CPicCom2::Leaving(const CPvStlbarBase& child) {
    // Rows leave far more often than accessories: they hold no entries.
    if (!IsAccessory(&child)) return;
    const auto at = std::find(children_.begin(), children_.end(), &child);
    if (at == children_.end()) return;
    const auto index = static_cast<size_t>(std::count_if(children_.begin(), at, IsAccessory));
    GroupsChanged();
    for (const auto& group : groups_) {
        if (index < group->entries.size())
            group->entries.erase(group->entries.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

CPvStlbarBase* CPicCom2::FindPartByHandle(const CString& handle) {
    if (handle_ == handle) return this;
    const auto found = std::find_if(children_.begin(), children_.end(), [&handle](const CPvStlbarBase* child) {
        return IsAccessory(child) && static_cast<const CPicCom2*>(child)->handle_ == handle;
    });
    return found == children_.end() ? this : *found;
}

void CPicCom2::RebuildGroups() {
    const bool stoodForOthers = groups_.size() > 1;
    // The first group is filled again rather than made anew: each component a run
    // files is rebuilt right after it is made.
    std::unique_ptr<CSameDataPic> group = groups_.empty() ? nullptr : std::move(groups_.front());
    groups_.clear();
    GroupsChanged();
    SetMerged(false);
    if (kind_ == PV_ACCPICCOM) return;
    // A component that stood for other instances (one exploded, say) was listed under
    // their handles too: it is listed anew under those of its one instance.
    if (stoodForOthers) listed_.Clear();
    ForEachAccessory([](CPicCom2* accessory) { accessory->RebuildGroups(); });
    if (group) {
        FillGroup(*group, *this);
    } else {
        group = GroupOf(*this);
    }
    NoteGroupKeys(*group);
    groups_.push_back(std::move(group));
}

void CPicCom2::AbsorbGroupsOf(CPicCom2& other) {
    if (kind_ == PV_ACCPICCOM) {
        // Accessories hold no groups: the survivor stands for both parts.
        count_ += other.GetCount();
        return;
    }
    const CSameDataPic* shown = groups_.empty() ? nullptr : groups_.front().get();
    if (other.groups_.empty()) {
        AddGroupFrom(other);
    } else {
        // Every instance of the absorbed component keeps its own handle and position.
        std::vector<std::unique_ptr<CSameDataPic>> taken;
        taken.swap(other.groups_);
        other.GroupsChanged();
        for (auto& group : taken) InsertGroup(std::move(group));
    }
    // An instance of a smaller handle now comes first: the component shows it.
    if (shown && groups_.front().get() != shown) ApplyGroup(*groups_.front());
}

std::vector<CPicCom2*> CPicCom2::ExtractAccessories() {
    std::vector<CPicCom2*> accessories = Accessories();
    children_.remove_if([](const CPvStlbarBase* child) { return child->GetKind() == PV_ACCPICCOM; });
    children_.insert(children_.end(), accessories.begin(), accessories.end());
    Reordered();
    return accessories;
}

bool CPicCom2::IsSameData(const CPvStlbarBase& otherNode) const {
    // The test lines the other component's accessories up with these (and keeps its
    // groups' entries in step), so it changes child order, never the set of children.
    auto* self = const_cast<CPicCom2*>(this);
    const CPvStlbarBase* parent = GetParent();
    if (&otherNode == this || !parent || !otherNode.GetParent()) return false;
    if (otherNode.GetKind() != PV_ACCPICCOM && otherNode.GetParent() != parent) return false;
    auto* other = const_cast<CPicCom2*>(ExactCast<const CPicCom2>(&otherNode));
    if (!other || other->name_ != name_) return false;
    if (other->keyTexts_ != keyTexts_) {
        const CStringArray& mine = KeyTexts();
        const CStringArray& theirs = other->KeyTexts();
        if (theirs.GetSize() != mine.GetSize()) return false;
        for (INT_PTR i = 0; i < mine.GetSize(); ++i) {
            if (theirs[i] != mine[i]) return false;
        }
    }
    if (other->GetChildCount() != GetChildCount()) return false;
    // Most components a run files hold rows only: nothing to line up, no list made.
    const auto holdsAccessories = [](const CPicCom2& pic) {
        return std::any_of(pic.children_.begin(), pic.children_.end(), IsAccessory);
    };
    if (!holdsAccessories(*this) && !holdsAccessories(*other)) return SameRows(*other, children_.size());
    const std::vector<CPicCom2*> mine = self->ExtractAccessories();
    std::vector<CPicCom2*> theirs = other->ExtractAccessories();
    if (mine.size() != theirs.size()) return false;
    const size_t rows = children_.size() - mine.size();
    if (!SameRows(*other, rows)) return false;
    std::vector<CPicCom2*> unmatched = theirs;
    std::vector<CPicCom2*> matched;
    for (const CPicCom2* accessory : mine) {
        // The first equal one: equal accessories of both, each in handle order, pair off in
        // that order, so the merged instances list their handles alike whichever survives.
        auto found = std::find_if(unmatched.begin(), unmatched.end(),
                                  [accessory](const CPicCom2* candidate) { return accessory->IsSameData(*candidate); });
        if (found == unmatched.end()) return false;
        matched.push_back(*found);
        unmatched.erase(found);
    }
    std::copy(matched.begin(), matched.end(), other->children_.begin() + static_cast<std::ptrdiff_t>(rows));
    other->Reordered();
    for (auto& group : other->groups_) {
        if (group->entries.size() != theirs.size()) continue;
        EntryList reordered;
        reordered.reserve(matched.size());
        for (const CPicCom2* accessory : matched) {
            const auto at = std::find(theirs.begin(), theirs.end(), accessory) - theirs.begin();
            reordered.push_back(std::move(group->entries[static_cast<size_t>(at)]));
        }
        group->entries = std::move(reordered);
    }
    return true;
}

// Whether the first rows children of both components are equal, the last compared first.
bool CPicCom2::SameRows(const CPicCom2& other, size_t rows) const {
    for (size_t i = rows; i-- > 0;) {
        if (!other.children_[i]->IsSameData(*children_[i])) return false;
    }
    return true;
}

// The other instances move to a copy beside this one, not copied: a component merged
// from every like member of a building holds thousands, and each node on one of them
// splits its member out.
bool CPicCom2::TakeGroupsWithout(const CString& handle, std::vector<std::unique_ptr<CSameDataPic>>& others) {
    if (groups_.size() <= 1) return false;
    const CSameDataPic* holder = GroupHolding(handle);
    if (groupIndexBuilt_ && !groupKeysRepeat_) {
        // Each handle in one group at most: that group stays, wherever it stands.
        if (!holder) return false;
        const auto at =
            std::find_if(groups_.begin(), groups_.end(), [holder](const auto& group) { return group.get() == holder; });
        if (at != groups_.end()) {
            std::unique_ptr<CSameDataPic> kept = std::move(*at);
            groups_.erase(at);
            others.swap(groups_);
            groups_.push_back(std::move(kept));
            return true;
        }
    }
    const auto holdsHandle = [&handle](const auto& group) { return group->Contains(handle); };
    const auto firstOther = std::stable_partition(groups_.begin(), groups_.end(), holdsHandle);
    if (firstOther == groups_.end() || firstOther == groups_.begin()) return false;
    std::move(firstOther, groups_.end(), std::back_inserter(others));
    groups_.erase(firstOther, groups_.end());
    return true;
}

CPvStlbarBase* CPicCom2::SplitOut(const CString& handle) {
    std::vector<std::unique_ptr<CSameDataPic>> others;
    if (!TakeGroupsWithout(handle, others)) return FindPartByHandle(handle);
    std::unique_ptr<CPicCom2> copy(new CPicCom2(*this, false, true, Regrouped{}));
    std::vector<const CSameDataPic*> kept;
    for (const auto& group : groups_) kept.push_back(group.get());
    HandGroupIndexTo(*copy, kept);
    copy->groups_ = std::move(others);
    // This component was listed under every handle of the instances that move; the copy
    // takes that listing over rather than being listed under each of them again (a kind
    // merged from thousands of members splits one out for each node on them), and this
    // one is listed under the few it keeps.
    listed_.Exchange(copy->listed_);
    NoteKeys();
    copy->ApplyGroup(*copy->groups_.front());
    if (auto* parent = CastExpecting<CComposite, CComType, CPicCom2>(GetParent())) {
        copy->SetMerged(true);
        parent->InsertAfter(copy.release(), this);
    }
    ApplyGroup(*groups_.front());
    SetMerged(false);
    return FindPartByHandle(handle);
}

CPicCom2* CPicCom2::NewIdentityCopy() const {
    auto* copy = new CPicCom2(*this, true, false, Regrouped{});
    copy->id_ = static_cast<LONG>(CMyTop::NewId());
    copy->parentId_ = -1;
    return copy;
}

size_t CPicCom2::CopyChildrenInto(CPicCom2& copy, const CSameDataPic* group, bool rows) const {
    copy.children_.reserve(children_.size());
    size_t accessories = 0;
    for (const CPvStlbarBase* child : children_) {
        if (!rows && dynamic_cast<const CRowBase*>(child)) {
            CMyTop::NewId();  // the clone's
            continue;
        }
        CPvStlbarBase* made = nullptr;
        if (group && IsAccessory(child)) {
            const stuDataPic* entry = accessories < group->entries.size() ? &group->entries[accessories] : nullptr;
            made = static_cast<const CPicCom2*>(child)->AccessoryCopy(entry);
            ++accessories;
        } else {
            made = child->Clone(false, true);
        }
        if (made) copy.CComposite::AddChild(made, nullptr);
    }
    return accessories;
}

CPicCom2* CPicCom2::AccessoryCopy(const stuDataPic* entry) const {
    CPicCom2* copy = NewIdentityCopy();
    if (entry) {
        copy->Show(*entry);
    } else {
        copy->guid_ = NewGuid();
    }
    CopyChildrenInto(*copy, nullptr);
    copy->listed_.Note(copy->handle_);
    return copy;
}

CPicCom2* CPicCom2::InstanceCopy(std::unique_ptr<CSameDataPic> group, bool ownRows) const {
    CPicCom2* copy = NewIdentityCopy();
    copy->Show(group->self);
    copy->listed_.Note(copy->handle_);
    const size_t accessories = CopyChildrenInto(*copy, group.get(), ownRows);
    // The group is the one the copy's own data and its accessories' make, unless the
    // two counts of accessories differ.
    if (group->entries.size() == accessories) {
        copy->groups_.push_back(std::move(group));
    } else {
        copy->groups_.push_back(GroupOf(*copy));
    }
    copy->NoteGroupKeys(*copy->groups_.back());
    return copy;
}

bool CPicCom2::Explode(std::vector<CPvStlbarBase*>& out) {
    if (kind_ == PV_ACCPICCOM) {
        auto* main = ExactCast<CPicCom2>(GetParent());
        std::vector<CPvStlbarBase*> pieces;
        if (!main || !main->Explode(pieces)) return false;
        for (CPvStlbarBase* piece : pieces) {
            CDWordArray ids;
            piece->CollectByKind(PV_ACCPICCOM, ids, out);
        }
        return true;
    }
    if (groups_.size() <= 1) return false;
    // The copies are made from the last instance back, as the identifiers have always
    // been drawn, each taking its instance's group along, and join the parent after this
    // one in instance order, all at once (a kind merged from thousands of members would
    // move its children for each).
    GroupsChanged();
    std::vector<CPvStlbarBase*> copies(groups_.size() - 1);
    for (size_t g = groups_.size() - 1; g >= 1; --g) copies[g - 1] = InstanceCopy(std::move(groups_[g]));
    groups_.resize(1);
    if (auto* parent = CastExpecting<CComposite, CComType, CPicCom2>(GetParent()))
        parent->InsertChildren(copies, parent->IndexOfChild(this) + 1);
    out.insert(out.begin(), copies.begin(), copies.end());
    ApplyGroup(*groups_.front());
    RebuildGroups();
    SetMerged(true);
    return true;
}

// Terms, rows and handle lists follow the accessories' order, which would otherwise be
// the order a run's history filed them in: one order instead, by attribute path (a
// node's kind, then its component), weight, area and handle. Only a component of one
// instance is sorted: merged ones are made of sorted instances, whose accessories
// IsSameData lines up one to one.
void CPicCom2::SortAccessories() {
    if (groups_.size() > 1) return;
    const auto before = [](const CPicCom2* a, const CPicCom2* b) {
        if (!(a->attPath_ == b->attPath_)) return CString(a->attPath_.view()) < CString(b->attPath_.view());
        if (a->GetSingleWeight1() != b->GetSingleWeight1()) return a->GetSingleWeight1() < b->GetSingleWeight1();
        if (a->GetSingleArea1() != b->GetSingleArea1()) return a->GetSingleArea1() < b->GetSingleArea1();
        return HandleBefore(a->handle_, b->handle_);
    };
    std::vector<CPicCom2*> accessories = Accessories();
    if (std::is_sorted(accessories.begin(), accessories.end(), before)) return;
    ExtractAccessories();
    std::sort(accessories.begin(), accessories.end(), before);
    std::copy(accessories.begin(), accessories.end(),
              children_.end() - static_cast<std::ptrdiff_t>(accessories.size()));
    Reordered();
    RebuildGroups();
}

CPvStlbarBase* CPicCom2::MergeIntoParent() {
    SortAccessories();
    auto* parent = CastExpecting<CComposite, CComType, CPicCom2>(GetParent());
    return parent ? parent->AddOrMergePic(this) : this;
}

// ---- Composite operations on graphic components ----

CPvStlbarBase* CComposite::AddOrMergePic(CPvStlbarBase* node) {
    auto* pic = ExactCast<CPicCom2>(node);
    if (!pic) return nullptr;
    // Only merged siblings of the same name and key texts can be equal; they are tried
    // last first, as a walk over every child would. A kind holds thousands of siblings,
    // most not merged yet while a run files its components: the index lists the merged
    // ones apart, and the list is read where it stands (nothing below changes this node's
    // children or their marks before the loop ends).
    const std::vector<CPvStlbarBase*>& alike = mergeIndex_.MergedAlike(*pic, children_);
    for (size_t i = alike.size(); i-- > 0;) {
        if (alike[i] == pic) continue;
        auto* sibling = ExactCast<CPicCom2>(alike[i]);
        if (!sibling || !sibling->IsSameData(*pic)) continue;
        sibling->AbsorbGroupsOf(*pic);
        CMyTop::DeleteObject(pic);
        return sibling;
    }
    pic->SetMerged(true);
    return pic;
}

void CComposite::MergeAllSamePics() {
    std::vector<CPvStlbarBase*> work{this};
    for (size_t i = 0; i < work.size(); ++i) {
        CPvStlbarBase* node = work[i];
        if (!node->IsMerged()) {
            static_cast<CPicCom2*>(node)->MergeIntoParent();
            continue;
        }
        if (IsComponentKind(node->GetKind())) continue;
        if (auto* composite = dynamic_cast<CComposite*>(node)) {
            composite->Settle();
            work.insert(work.end(), composite->children_.begin(), composite->children_.end());
        }
    }
}

void CComposite::OrderAllPicsByHandle() {
    std::vector<CComposite*> work{this};
    for (size_t i = 0; i < work.size(); ++i) {
        CComposite* composite = work[i];
        composite->Settle();
        for (CPvStlbarBase* child : composite->children_) {
            if (IsComponentKind(child->GetKind())) continue;
            if (auto* below = dynamic_cast<CComposite*>(child)) work.push_back(below);
        }
        composite->OrderPicsByHandle();
    }
}

// A run files its components in the order it meets their objects and merges a later one
// into an earlier equal one, so which of several unequal components of a kind comes first
// would follow the runs before; the bills list rows the report order cannot tell apart in
// that order, and join their handle lists in it. The graphic components take the slots
// they hold in the order of their shown (smallest) handles: the order a first full run
// over the drawing's objects in handle order files them in. Other children keep theirs.
void CComposite::OrderPicsByHandle() {
    Settle();
    std::vector<std::size_t> slots;
    std::vector<std::pair<CString, CPvStlbarBase*>> pics;
    for (std::size_t at = 0; at < children_.size(); ++at) {
        if (children_[at]->GetKind() != PV_PICCOM) continue;
        slots.push_back(at);
        pics.emplace_back(static_cast<const CPicCom2*>(children_[at])->GetHandle(), children_[at]);
    }
    const auto before = [](const auto& a, const auto& b) { return HandleBefore(a.first, b.first); };
    if (std::is_sorted(pics.begin(), pics.end(), before)) return;
    std::stable_sort(pics.begin(), pics.end(), before);
    for (std::size_t k = 0; k < slots.size(); ++k) children_[slots[k]] = pics[k].second;
    Reordered();
}
