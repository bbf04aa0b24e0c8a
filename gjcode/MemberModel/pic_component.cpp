#include "pic_component.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "mfc/archive.h"
#include "exact_cast.h"
#include "model_archive.h"
#include "rows.h"
#include "slot_pool.h"
#include "structure.h"
#include "text_numbers.h"
#include "tree_index.h"
#include "win32/lasting_global.h"

IMPLEMENT_SERIAL(CSameDataPic, CObject, 1)
IMPLEMENT_SERIAL(CPicCom2, CComBase, 1)

namespace {

bool showAllAccessories = true;
constexpr LONG kEntriesReservedAtMost = 1 << 16;

void SerializeEntry(CArchive& ar, stuDataPic& entry) {
    if (ar.IsStoring()) {
        ar.WriteString(entry.guid.view());
        ar.WriteString(entry.attPath.view());
        ar << entry.handle << entry.position << entry.count;
    } else {
        std::string scratch;
        entry.guid = ar.ReadStringView(scratch);
        entry.attPath = ReadSharedText(ar);
        ar >> entry.handle >> entry.position >> entry.count;
    }
}

// Never destroyed: a tree may be freed after this file's statics at the program's end.
pv::SlotPool& GroupPool() {
    constexpr std::size_t kGroupsPerSlab = 512;  // about 90 kB a slab
    static pv::LastingGlobal<pv::SlotPool> pool(sizeof(CSameDataPic), kGroupsPerSlab);
    return *pool;
}

// Never destroyed, as the group pool.
pv::SlotArrays& EntryArrays() {
    // Lists of up to kPooledEntries entries, about 64 kB a slab of each length.
    constexpr std::size_t kPooledEntries = 16;
    constexpr std::size_t kSlabBytes = 64 * 1024;
    static pv::LastingGlobal<pv::SlotArrays> arrays(sizeof(stuDataPic), kPooledEntries, kSlabBytes);
    return *arrays;
}

// Never destroyed, as the group pool.
pv::SlotPool& ComponentPool() {
    constexpr std::size_t kComponentsPerSlab = 128;
    static pv::LastingGlobal<pv::SlotPool> pool(sizeof(CPicCom2), kComponentsPerSlab);
    return *pool;
}

std::shared_ptr<const CStringArray> CopyOfTexts(const CStringArray& texts) {
    if (texts.IsEmpty()) return nullptr;
    auto copy = std::make_shared<CStringArray>();
    copy->Copy(texts);
    return copy;
}

const CString& TextOf(const CString& text) { return text; }
CString TextOf(const SharedText& text) { return CString(text.view()); }

}  // namespace

// ---- CSameDataPic ----

void* NewEntryArray(std::size_t count) { return EntryArrays().New(count); }
void DeleteEntryArray(void* entries, std::size_t count) { EntryArrays().Delete(entries, count); }

CSameDataPic::CSameDataPic(const CString& guid, const CString& attPath, const CString& handle, const CString& position,
                           int count)
    : self{InlineGuid(guid.view()), SharedText(attPath.view()), handle, position, count} {}

void* CSameDataPic::operator new(std::size_t size) { return GroupPool().New(size); }
void CSameDataPic::operator delete(void* group, std::size_t size) { GroupPool().Delete(group, size); }

void CSameDataPic::Serialize(CArchive& ar) {
    SerializeEntry(ar, self);
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(entries.size());
        for (stuDataPic& entry : entries) SerializeEntry(ar, entry);
        return;
    }
    LONG count = 0;
    ar >> count;
    entries.clear();
    // Room for the count a sound file gives, not for any a damaged one claims.
    entries.reserve(static_cast<size_t>(std::clamp<LONG>(count, 0, kEntriesReservedAtMost)));
    for (LONG i = 0; i < count; ++i) {
        stuDataPic entry;
        SerializeEntry(ar, entry);
        entries.push_back(std::move(entry));
    }
}

bool CSameDataPic::Contains(const CString& key) const {
    if (self.handle == key) return true;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->handle == key) return true;
    }
    return false;
}

int CSameDataPic::IndexOfEntry(const CString& handle) const {
    for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
        if (entries[static_cast<size_t>(i)].handle == handle) return i;
    }
    return -1;
}

bool CSameDataPic::MoveEntryUp(int index) {
    if (index < 1 || index >= static_cast<int>(entries.size())) return false;
    std::swap(entries[static_cast<size_t>(index)], entries[static_cast<size_t>(index - 1)]);
    return true;
}

bool CSameDataPic::MoveEntryDown(int index) {
    if (index < 0 || index >= static_cast<int>(entries.size()) - 1) return false;
    std::swap(entries[static_cast<size_t>(index)], entries[static_cast<size_t>(index + 1)]);
    return true;
}

// ---- CPicCom2 ----

CPicCom2::CPicCom2(const CString& name, const CString& componentKey, const CString& floorGUID, const CString& attPath,
                   const CString& handle, const CString& position, const CString& mainHandle,
                   const CStringArray* keyTexts)
    : CComBase(5, name),
      componentKey_(componentKey),
      floorGUID_(floorGUID),
      attPath_(SharedTextPool::ShareRecent(attPath.view())),
      handle_(handle),
      position_(position),
      mainHandle_(mainHandle) {
    if (keyTexts) keyTexts_ = CopyOfTexts(*keyTexts);
    // Its one group lists it under its handle and its parts'.
    AddGroupFrom(*this);
}

CPicCom2::CPicCom2(const CPicCom2& source, bool sameIdentity, bool withChildren)
    : CPicCom2(source, sameIdentity, withChildren, Regrouped{}) {
    // An accessory holds no group: its main's groups list its instances. A copy of one
    // (a merged member split, its accessories cloned as they show one instance) with a
    // group of its own would answer to that instance's handle for good, and a look-up
    // of the handle would make it show that instance under another member.
    if (kind_ == PV_ACCPICCOM) {
        listed_.Note(handle_);
        return;
    }
    AddGroupFrom(*this);
}

CPicCom2::CPicCom2(const CPicCom2& source, bool sameIdentity, bool withChildren, Regrouped)
    : CComBase(source, sameIdentity, withChildren),
      componentKey_(source.componentKey_),
      floorGUID_(source.floorGUID_),
      attPath_(source.attPath_),
      handle_(source.handle_),
      position_(source.position_),
      mainHandle_(source.mainHandle_),
      keyTexts_(source.keyTexts_),
      mergeKey_(source.mergeKey_),
      mergeKeyKnown_(source.mergeKeyKnown_) {
    count_ = source.count_;
}

CPicCom2::~CPicCom2() { HandOnGroupRoom(); }

const CStringArray& CPicCom2::KeyTexts() const {
    static const CStringArray none;
    return keyTexts_ ? *keyTexts_ : none;
}

void* CPicCom2::operator new(std::size_t size) { return ComponentPool().New(size); }
void CPicCom2::operator delete(void* component, std::size_t size) { ComponentPool().Delete(component, size); }

namespace {

// The room of the instance list of a merged component that went, for the next one that
// grows: a run takes the building's merged components apart and merges each again from
// its instances one at a time, and each list would grow through every size again, each
// time a larger block of the heap. Lists this long take it over, and only longer ones
// leave theirs.
constexpr std::size_t kSpareRoomFrom = 64;

// Never destroyed, like the groups' pool: a tree may be freed after this file's statics.
std::vector<std::unique_ptr<CSameDataPic>>& SpareGroupRoom() {
    static pv::LastingGlobal<std::vector<std::unique_ptr<CSameDataPic>>> room;
    return *room;
}

// The library's unload, after the tree (made at run time, so gone first): what the
// lasting globals above still hold on the heap goes, since nothing would reach it once
// the library is unmapped. Pools still lending slots are left as they are.
struct LastingRoomRelease {
    ~LastingRoomRelease() {
        std::vector<std::unique_ptr<CSameDataPic>>().swap(SpareGroupRoom());
        EntryArrays().Release();
    }
};
const LastingRoomRelease lastingRoomRelease;

}  // namespace

void CPicCom2::HandOnGroupRoom() {
    std::vector<std::unique_ptr<CSameDataPic>>& spare = SpareGroupRoom();
    if (groups_.capacity() <= std::max(kSpareRoomFrom, spare.capacity())) return;
    groups_.clear();
    spare.swap(groups_);
}

void CPicCom2::TakeSpareGroupRoom() {
    std::vector<std::unique_ptr<CSameDataPic>>& spare = SpareGroupRoom();
    if (groups_.size() < kSpareRoomFrom || spare.capacity() <= groups_.size()) return;
    std::move(groups_.begin(), groups_.end(), std::back_inserter(spare));
    groups_.swap(spare);
    spare.clear();
}

void CPicCom2::NoteKeys() {
    listed_.Note(handle_);
    // The groups of a merged component hold handles all over the index: the look-up of
    // one a few groups ahead starts while this one is noted.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        if (i + kAhead < groups_.size()) pic_handle_index::Listed::Prefetch(groups_[i + kAhead]->self.handle);
        NoteGroupKeys(*groups_[i]);
    }
}

void CPicCom2::NoteGroupKeys(const CSameDataPic& group) {
    listed_.Note(group.self.handle);
    for (const stuDataPic& entry : group.entries) listed_.Note(entry.handle);
}

std::size_t CPicCom2::MergeKeyOf(const CString& name, const CStringArray* keyTexts) {
    const std::hash<std::string_view> hash;
    std::size_t key = hash(name.view());
    if (!keyTexts) return key;
    for (INT_PTR i = 0; i < keyTexts->GetSize(); ++i) key = key * 1000003u ^ hash((*keyTexts)[i].view());
    return key;
}

bool CPicCom2::MergeKey(std::size_t& key) const {
    if (!mergeKeyKnown_) {
        mergeKey_ = MergeKeyOf(name_, &KeyTexts());
        mergeKeyKnown_ = true;
    }
    key = mergeKey_;
    return true;
}

void CPicCom2::SetName(const CString& name) {
    // The parent's merge index is built anew on the way, with the new key.
    mergeKeyKnown_ = false;
    CComBase::SetName(name);
}

void CPicCom2::SetMerged(bool merged) {
    if (merged_ == merged) return;
    merged_ = merged;
    if (!IsAttached()) return;
    if (auto* parent = CastExpecting<CComposite, CComType, CPicCom2>(GetParent())) parent->MergedChanged(*this);
}

void CPicCom2::SetShowAllAccessories(bool showAll) { showAllAccessories = showAll; }
bool CPicCom2::ShowAllAccessories() { return showAllAccessories; }

void CPicCom2::Serialize(CArchive& ar) {
    CComBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << componentKey_ << floorGUID_;
        ar.WriteString(attPath_.view());
        ar << handle_ << position_ << mainHandle_;
        const_cast<CStringArray&>(KeyTexts()).Serialize(ar);
        std::vector<CSameDataPic*> groups;
        for (const auto& group : groups_) groups.push_back(group.get());
        StoreObjectArray(ar, groups);
        return;
    }
    ar >> componentKey_ >> floorGUID_;
    attPath_ = ReadSharedText(ar);
    ar >> handle_ >> position_ >> mainHandle_;
    auto texts = std::make_shared<CStringArray>();
    texts->Serialize(ar);
    keyTexts_ = texts->IsEmpty() ? nullptr : std::move(texts);
    groups_ = LoadObjectArray<CSameDataPic>(ar, RUNTIME_CLASS(CSameDataPic));
    std::erase(groups_, nullptr);
    SetMerged(false);
    GroupsChanged();
    NoteKeys();
}

CPvStlbarBase* CPicCom2::Clone(bool sameIdentity, bool withChildren) const {
    return new CPicCom2(*this, sameIdentity, withChildren);
}

MEMBERMODEL::Pieces CPicCom2::GetCount() const {
    if (groups_.empty()) return count_;
    // A sum past what a bill counts is answered as one piece more than that, which
    // every product of counts refuses.
    MEMBERMODEL::Pieces sum = 0;
    for (const auto& group : groups_)
        if (!MEMBERMODEL::AddPieces(sum, group->self.count, sum)) return MEMBERMODEL::kMostPieces + 1;
    return sum;
}

std::optional<MEMBERMODEL::Pieces> CPicCom2::CountOutOfRange() const {
    for (const auto& group : groups_) {
        if (!MEMBERMODEL::IsCount(group->self.count)) return group->self.count;
        for (const stuDataPic& entry : group->entries)
            if (!MEMBERMODEL::IsCount(entry.count)) return entry.count;
    }
    return CComBase::CountOutOfRange();
}

void CPicCom2::PrefetchStep(int steps) const {
    if (steps >= 3) {
        const auto* bytes = reinterpret_cast<const char*>(this);
        for (std::size_t line = 0; line < sizeof(CPicCom2); line += 64) __builtin_prefetch(bytes + line);
    } else if (steps == 2) {
        if (!groups_.empty()) __builtin_prefetch(groups_.data());
        if (!children_.empty()) __builtin_prefetch(&*children_.begin());
        __builtin_prefetch(parent_);
    } else {
        if (!groups_.empty()) __builtin_prefetch(groups_.front().get());
        // A calculated component holds a few rows; a component the user filled may hold
        // many, of which the first are asked for.
        constexpr std::size_t kChildrenAsked = 16;
        std::size_t asked = 0;
        for (const CPvStlbarBase* child : children_) {
            if (asked++ == kChildrenAsked) break;
            __builtin_prefetch(child);
        }
    }
}

bool CPicCom2::AnswersTo(const CString& key) const {
    if (groups_.empty()) {
        // MatchesKey would rebuild the groups first: a main answers to its own
        // handle and its accessories' handles, an accessory to none.
        if (kind_ == PV_ACCPICCOM) return false;
        if (handle_ == key) return true;
        return std::any_of(children_.begin(), children_.end(), [&key](const CPvStlbarBase* child) {
            return IsAccessory(child) && static_cast<const CPicCom2*>(child)->handle_ == key;
        });
    }
    return GroupHolding(key) != nullptr;
}

bool CPicCom2::MatchesKey(const CString& key) {
    if (groups_.empty()) RebuildGroups();
    const CSameDataPic* group = GroupHolding(key);
    if (!group) return false;
    ApplyGroup(*group);
    return true;
}

const CSameDataPic* CPicCom2::GroupHolding(const CString& key) const {
    // A few groups are cheaper to scan than to index.
    constexpr size_t kScanned = 8;
    if (groups_.size() <= kScanned) {
        for (const auto& group : groups_) {
            if (group->Contains(key)) return group.get();
        }
        return nullptr;
    }
    if (!groupIndexBuilt_) {
        groupOfKey_.Clear();
        groupKeysRepeat_ = false;
        groupOfKey_.Reserve(groups_.size() * (1 + groups_.front()->entries.size()));
        for (const auto& group : groups_) {
            const auto note = [this, &group](const CString& handle) {
                if (!groupOfKey_.Add(handle, group.get())) groupKeysRepeat_ = true;
            };
            note(group->self.handle);
            for (const stuDataPic& entry : group->entries) note(entry.handle);
        }
        groupIndexBuilt_ = true;
    }
    return groupOfKey_.Find(key);
}

void CPicCom2::IndexGroup(const CSameDataPic& group) const {
    if (!groupIndexBuilt_) return;
    bool fresh = groupOfKey_.Add(group.self.handle, &group);
    for (size_t i = 0; fresh && i < group.entries.size(); ++i) fresh = groupOfKey_.Add(group.entries[i].handle, &group);
    if (!fresh) GroupsChanged();
}

void CPicCom2::GroupsChanged() const {
    groupIndexBuilt_ = false;
    groupKeysRepeat_ = false;
    groupOfKey_.Clear();
}

void CPicCom2::HandGroupIndexTo(CPicCom2& copy, const std::vector<const CSameDataPic*>& kept) {
    copy.GroupsChanged();
    if (groupIndexBuilt_ && !groupKeysRepeat_) {
        copy.groupOfKey_.Swap(groupOfKey_);
        copy.groupIndexBuilt_ = true;
        for (const CSameDataPic* group : kept) {
            copy.groupOfKey_.Remove(group->self.handle);
            for (const stuDataPic& entry : group->entries) copy.groupOfKey_.Remove(entry.handle);
        }
    }
    GroupsChanged();
}

double CPicCom2::SumChildren(bool withAccessories, bool weight) const {
    double sum = 0.0;
    for (const CPvStlbarBase* child : children_) {
        if (!withAccessories && IsAccessory(child)) continue;
        sum += child->GetCount() * (weight ? child->GetSingleWeight() : child->GetSingleArea());
    }
    return sum;
}

double CPicCom2::GetSingleWeight() const { return SumChildren(showAllAccessories, true); }
double CPicCom2::GetSingleArea() const { return SumChildren(showAllAccessories, false); }
double CPicCom2::GetSingleWeight1() const { return SumChildren(true, true); }
double CPicCom2::GetSingleArea1() const { return SumChildren(true, false); }

CString CPicCom2::FormulaText(bool weight) const {
    CString text;
    text.Format("%0.3f", SumChildren(false, weight));
    for (const CPvStlbarBase* child : children_) {
        if (!IsAccessory(child)) continue;
        CString part;
        part.Format("+%0.3f", child->GetCount() * (weight ? child->GetSingleWeight() : child->GetSingleArea()));
        text += part;
    }
    return text;
}

CString CPicCom2::GetWeightFormula() const { return FormulaText(true); }
CString CPicCom2::GetAreaFormula() const { return FormulaText(false); }

void CPicCom2::AppendRowTexts(int kind, CStringArray* out) const {
    CComposite::AppendRowTexts(kind, out);
    if (!showAllAccessories) return;
    for (const CPvStlbarBase* child : children_) {
        if (IsAccessory(child)) child->AppendRowTexts(kind, out);
    }
}

// An accessory moves among the accessories with its entry in every instance group,
// so entry j keeps belonging to the j-th accessory (found by position, whichever
// instance the accessory shows).
bool CPicCom2::MoveAccessory(CPvStlbarBase* child, int step) {
    if (groups_.empty()) RebuildGroups();
    const std::vector<CPicCom2*> accessories = Accessories();
    const auto at = std::find(accessories.begin(), accessories.end(), child);
    const int index = static_cast<int>(at - accessories.begin());
    const int target = index + step;
    if (at == accessories.end() || target < 0 || target >= static_cast<int>(accessories.size())) return false;
    for (auto& group : groups_) step < 0 ? group->MoveEntryUp(index) : group->MoveEntryDown(index);
    return step < 0 ? CComBase::MoveChildUp(child) : CComBase::MoveChildDown(child);
}

bool CPicCom2::MoveChildUp(CPvStlbarBase* child) {
    return child && IsAccessory(child) ? MoveAccessory(child, -1) : CComBase::MoveChildUp(child);
}

bool CPicCom2::MoveChildDown(CPvStlbarBase* child) {
    return child && IsAccessory(child) ? MoveAccessory(child, 1) : CComBase::MoveChildDown(child);
}

namespace {

// The trailing key/value pairs of a row's texts from at ("MATNAME", "BAK"): the row's extras.
RowExtras ExtrasAt(const CStringArray& texts, INT_PTR at) {
    constexpr int kExtras = 4;
    return RowExtras::Of(texts, at, kExtras);
}

// A row of each kind from the texts a calculator hands over, at i.
// A total's value: a row of one piece has the text of its unit figure there, read once.
double TotalOf(const CString& total, const CString& unit, double unitValue) {
    return total == unit ? unitValue : TextToDouble(total);
}

CPvStlbarBase* SteelRowAt(const CStringArray& t, INT_PTR i) {
    const double unitWeight = TextToDouble(t[i + 5]);
    const double unitArea = TextToDouble(t[i + 6]);
    return new CSteelMaterial(TextToInt(t[i]), t[i + 1], TextToInt(t[i + 2]), TextToDouble(t[i + 3]), t[i + 4],
                              unitWeight, unitArea, TextToInt(t[i + 7]), TotalOf(t[i + 8], t[i + 5], unitWeight),
                              TotalOf(t[i + 9], t[i + 6], unitArea), t[i + 10], ExtrasAt(t, i + 11));
}

CPvStlbarBase* BoltRowAt(const CStringArray& t, INT_PTR i) {
    return new CBoltMaterial(TextToInt(t[i]), TextToInt(t[i + 1]), TextToInt(t[i + 2]), TextToDouble(t[i + 3]),
                             TextToDouble(t[i + 4]), TextToInt(t[i + 5]), t[i + 6], ExtrasAt(t, i + 7));
}

template <class Take>
void ForEachRowOf(const CStringArray* texts, INT_PTR width, CPvStlbarBase* (*rowAt)(const CStringArray&, INT_PTR),
                  Take take) {
    if (!texts) return;
    for (INT_PTR i = 0; i + width <= texts->GetSize(); i += width) take(rowAt(*texts, i));
}

}  // namespace

void CPicCom2::AddSteelRowsFromTexts(CStringArray* texts, int tag) {
    ForEachRowOf(texts, CSteelMaterial::kTexts, SteelRowAt, [this, tag](CPvStlbarBase* row) { AddRow(row, tag); });
}

void CPicCom2::AddBoltRowsFromTexts(CStringArray* texts, int tag) {
    ForEachRowOf(texts, CBoltMaterial::kTexts, BoltRowAt, [this, tag](CPvStlbarBase* row) { AddRow(row, tag); });
}

bool CPicCom2::AddCalcRowsFromTexts(CStringArray* texts, int tag) {
    if (texts) AddCalcRowsOfGroups(*texts, tag);
    return true;
}

// ---- Texts handed out ----

namespace {

void AppendSteelTexts(const CSteelMaterial& row, CStringArray& out, bool withTag) {
    for (int i = 0; i <= 10; ++i) out.Add(row.GetColumnText(i));
    out.Add("MATNAME");
    out.Add(FindExtraValue("MATNAME", row.Extras()));
    if (withTag) {
        CString tag;
        tag.Format("%d", row.RowTag());
        out.Add(tag);
        out.Add(tag);
    } else {
        out.Add("BAK");
        out.Add(FindExtraValue("BAK", row.Extras()));
    }
}

void AppendBoltTexts(const CBoltMaterial& row, CStringArray& out) {
    for (int i = 0; i <= 6; ++i) out.Add(row.GetColumnText(i));
    out.Add("MATNAME");
    out.Add(FindExtraValue("MATNAME", row.Extras()));
    out.Add("BAK");
    out.Add(FindExtraValue("BAK", row.Extras()));
}

void AppendCalcTexts(const CCalItemRes& row, CStringArray& out) {
    for (int i = 0; i <= 8; ++i) out.Add(row.GetColumnText(i));
    out.Add("BAK");
    out.Add(FindExtraValue("BAK", row.Extras()));
}

}  // namespace

bool CPicCom2::CollectRowTexts(CStringArray* steel, CStringArray* bolt, CStringArray* calc) const {
    if (!steel || !bolt || !calc) return false;
    for (const CPvStlbarBase* child : children_) {
        if (auto* s = ExactCast<const CSteelMaterial>(child)) AppendSteelTexts(*s, *steel, false);
        if (auto* b = ExactCast<const CBoltMaterial>(child)) AppendBoltTexts(*b, *bolt);
        if (auto* c = ExactCast<const CCalItemRes>(child)) AppendCalcTexts(*c, *calc);
    }
    return true;
}

// The component's own rows first, then each accessory's in the accessories' order, as
// GetPicAttName counts them: a row the user added after the parts is still its own.
bool CPicCom2::CollectAllRowTexts(CStringArray* steel, CStringArray* bolt, CStringArray* calc) const {
    if (!steel || !bolt || !calc) return false;
    for (const CPvStlbarBase* child : children_) {
        if (auto* s = ExactCast<const CSteelMaterial>(child)) AppendSteelTexts(*s, *steel, true);
        if (auto* b = ExactCast<const CBoltMaterial>(child)) AppendBoltTexts(*b, *bolt);
        if (auto* c = ExactCast<const CCalItemRes>(child)) AppendCalcTexts(*c, *calc);
    }
    for (const CPicCom2* accessory : Accessories()) accessory->CollectRowTexts(steel, bolt, calc);
    return true;
}

// ---- Per-instance lists ----

// The instance lists' order: this component's own data (null) when it holds no group,
// else each group's own entry followed by its accessories' (as many as the first has).
template <class Visit>
void CPicCom2::ForEachInstance(Visit visit) const {
    if (groups_.empty()) {
        visit(nullptr);
        return;
    }
    const size_t entries = groups_.front()->entries.size();
    for (const auto& group : groups_) {
        visit(&group->self);
        for (size_t j = 0; j < entries && j < group->entries.size(); ++j) visit(&group->entries[j]);
    }
}

template <class Text>
void CPicCom2::AppendInstanceValues(CStringArray* out, Text stuDataPic::*field, const Text& own) const {
    if (!out) return;
    ForEachInstance([&](const stuDataPic* data) { out->Add(TextOf(data ? data->*field : own)); });
}

bool CPicCom2::AppendInstanceEntries(std::vector<InstanceEntry>& out) const {
    ForEachInstance([&](const stuDataPic* data) {
        out.push_back(data ? InstanceEntry{data->attPath.view(), &data->position, &data->handle}
                           : InstanceEntry{attPath_.view(), &position_, &handle_});
    });
    return true;
}

void CPicCom2::GetPicHandle(CStringArray* out) const { AppendInstanceValues(out, &stuDataPic::handle, handle_); }
void CPicCom2::GetPicPosition(CStringArray* out) const { AppendInstanceValues(out, &stuDataPic::position, position_); }
void CPicCom2::AppendAttName(CStringArray* out) const { AppendInstanceValues(out, &stuDataPic::attPath, attPath_); }

void CPicCom2::AppendPerGroupValues(CStringArray* out, CString stuDataPic::*field, CString CPicCom2::*own) const {
    if (!out) return;
    if (!groups_.empty()) {
        for (const auto& group : groups_) out->Add(group->self.*field);
        return;
    }
    for (const CPicCom2* accessory : Accessories()) out->Add(accessory->*own);
}

void CPicCom2::GetPicHandle1(CStringArray* out) const {
    AppendPerGroupValues(out, &stuDataPic::handle, &CPicCom2::handle_);
}

void CPicCom2::GetPicPosition1(CStringArray* out) const {
    AppendPerGroupValues(out, &stuDataPic::position, &CPicCom2::position_);
}

void CPicCom2::GetPicAttName(int kind, CStringArray* out) const {
    if (!out) return;
    CStringArray texts;
    CComposite::AppendRowTexts(kind, &texts);
    CString size;
    size.Format("%d", static_cast<int>(texts.GetSize()));
    out->Add(size);
    out->Add(TextOf(attPath_));
    for (const CPicCom2* accessory : Accessories()) {
        accessory->AppendRowTexts(kind, &texts);
        size.Format("%d", static_cast<int>(texts.GetSize()));
        out->Add(size);
        out->Add(TextOf(accessory->attPath_));
    }
}

CString* CPicCom2::GetPicText(CString* out, int index) const {
    *out = index == 0   ? FindExtraValue("SECTYPE", KeyTexts())
           : index == 1 ? FindExtraValue("SECSIZE", KeyTexts())
                        : CString();
    return out;
}

void CPicCom2::GetInstanceCounts(CUIntArray* out) const {
    if (!out) return;
    if (groups_.empty()) {
        out->Add(static_cast<UINT>(GetCount()));
        return;
    }
    for (const auto& group : groups_) out->Add(static_cast<UINT>(group->self.count));
}

int CPicCom2::GetPieceCount() const { return groups_.empty() ? 1 : static_cast<int>(groups_.size()); }

int CPicCom2::GetAccCount() const {
    if (!groups_.empty()) return static_cast<int>(groups_.front()->entries.size());
    return static_cast<int>(std::count_if(children_.begin(), children_.end(), IsAccessory));
}

std::vector<CPicCom2*> CPicCom2::Accessories() const {
    std::vector<CPicCom2*> accessories;
    for (CPvStlbarBase* child : children_) {
        if (IsAccessory(child)) accessories.push_back(static_cast<CPicCom2*>(child));
    }
    return accessories;
}
