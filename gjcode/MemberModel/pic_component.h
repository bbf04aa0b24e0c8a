#pragma once
// Graphic components: the computed result of drawing entities. Identical results
// are merged into one node that keeps one instance group per entity, so every
// entity's handle and position stay known.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "component_nodes.h"
#include "group_index.h"
#include "inline_guid.h"
#include "shared_text.h"
#include "tree_index.h"

// One accessory of an instance. Its GUID is held inline and its attribute path shared
// with the component's and the other instances' (a loaded file's equal paths share one):
// a building's repeated members are thousands of instances of a few components.
struct stuDataPic {
    InlineGuid guid;
    SharedText attPath;
    CString handle;
    CString position;
    LONG count = 1;
};

// Where the entry lists of instance groups are kept: a loaded tree holds one short list
// per instance, each of which would be a heap block of its own.
void* NewEntryArray(std::size_t count);
void DeleteEntryArray(void* entries, std::size_t count);

template <class T>
struct EntryAllocator {
    static_assert(sizeof(T) == sizeof(stuDataPic), "for the entry lists of instance groups");
    using value_type = T;

    EntryAllocator() = default;
    template <class U>
    EntryAllocator(const EntryAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(NewEntryArray(count)); }
    void deallocate(T* entries, std::size_t count) noexcept { DeleteEntryArray(entries, count); }
    template <class U>
    bool operator==(const EntryAllocator<U>&) const noexcept {
        return true;
    }
};

using EntryList = std::vector<stuDataPic, EntryAllocator<stuDataPic>>;

class CSameDataPic : public CObject {
    DECLARE_SERIAL(CSameDataPic)
public:
    CSameDataPic() = default;
    CSameDataPic(const CString& guid, const CString& attPath, const CString& handle, const CString& position,
                 int count);
    CSameDataPic(const CSameDataPic& other) = default;
    // A tree holds one per instance: they share the slabs of a pool.
    static void* operator new(std::size_t size);
    static void operator delete(void* group, std::size_t size);

    void Serialize(CArchive& ar) override;
    void AddEntry(const stuDataPic& entry) { entries.push_back(entry); }
    bool Contains(const CString& key) const;
    int IndexOfEntry(const CString& handle) const;
    bool MoveEntryUp(int index);
    bool MoveEntryDown(int index);

    stuDataPic self;
    EntryList entries;
};

class CPicCom2 final : public CComBase {
    DECLARE_SERIAL(CPicCom2)
public:
    CPicCom2() = default;
    CPicCom2(const CString& name, const CString& componentKey, const CString& floorGUID, const CString& attPath,
             const CString& handle, const CString& position, const CString& mainHandle, const CStringArray* keyTexts);
    CPicCom2(const CPicCom2& source, bool sameIdentity, bool withChildren);
    ~CPicCom2() override;
    // A run explodes every merged component into one per instance and files a new one
    // for each object: tens of thousands made and freed, which share the slabs of a pool
    // instead of each being sought in a heap full of the run's freed rows and texts.
    static void* operator new(std::size_t size);
    static void operator delete(void* component, std::size_t size);

    // Whether accessories count in the single weight, area and row texts.
    static void SetShowAllAccessories(bool showAll);
    static bool ShowAllAccessories();

    void Serialize(CArchive& ar) override;
    CPvStlbarBase* Clone(bool sameIdentity, bool withChildren) const override;
    MEMBERMODEL::Pieces GetCount() const override;
    std::optional<MEMBERMODEL::Pieces> CountOutOfRange() const override;
    // Asks for the memory a look-up and removal of this component read, steps keys
    // ahead of it (pic_handle_index::PrefetchAhead): 3 the component, 2 its lists and
    // parent, 1 its first instance group and its children.
    void PrefetchStep(int steps) const;
    bool MatchesKey(const CString& key) override;
    // Whether MatchesKey(key) would answer yes, without its side effects.
    bool AnswersTo(const CString& key) const;
    double GetSingleWeight() const override;
    double GetSingleArea() const override;
    double GetSingleWeight1() const override;
    double GetSingleArea1() const override;
    CString GetWeightFormula() const override;
    CString GetAreaFormula() const override;
    void AppendRowTexts(int kind, CStringArray* out) const override;
    bool MoveChildUp(CPvStlbarBase* child) override;
    bool MoveChildDown(CPvStlbarBase* child) override;
    bool HasChildren() const override { return ContainsKind(PV_ACCPICCOM); }
    bool IsSameData(const CPvStlbarBase& other) const override;
    // Whether the first rows children of other equal this one's (rows and parts alike).
    bool SameRows(const CPicCom2& other, size_t rows) const;
    bool IsMerged() const override { return merged_; }
    // Of the name and the key texts, which IsSameData compares first.
    bool MergeKey(std::size_t& key) const override;
    void SetName(const CString& name) override;
    void AddSteelRowsFromTexts(CStringArray* texts, int tag) override;
    void AddBoltRowsFromTexts(CStringArray* texts, int tag) override;
    bool AddCalcRowsFromTexts(CStringArray* texts, int tag) override;

    // ---- A calculated instance filed without a component made for it (pic_filing.cpp) ----
    // MergeKey of a component named name with keyTexts (null: none).
    static std::size_t MergeKeyOf(const CString& name, const CStringArray* keyTexts);
    // What IsSameData answers for a sibling named name with keyTexts and the rows a
    // component makes from the calculator's texts (steel, bolts, items; null: none),
    // each compared with this one's in the texts as they stand; undecided when this
    // holds parts as many as its children (IsSameData lines them up).
    enum class Likeness { kSame, kOther, kUndecided };
    Likeness LikeTexts(const CString& name, const CStringArray* keyTexts, const CStringArray* steel,
                       const CStringArray* bolts, const CStringArray* items) const;
    // Takes one more instance over, as merging a sibling made for it would.
    void AbsorbInstance(const CString& attPath, const CString& handle, const CString& position);

    // ---- IComponent ----
    CString GetPosition() const override { return position_; }
    void AppendAttName(CStringArray* out) const override;
    CString GetAttName() const override { return CString(attPath_.view()); }
    const SharedText& AttPathText() const { return attPath_; }
    void GetPicHandle(CStringArray* out) const override;
    CString GetHandle() const override { return handle_; }
    CString* GetPicText(CString* out, int index) const override;
    int GetPieceCount() const override;
    int GetAccCount() const override;
    void GetPicPosition(CStringArray* out) const override;
    void GetPicPosition1(CStringArray* out) const override;
    void GetInstanceCounts(CUIntArray* out) const override;
    bool AppendInstanceEntries(std::vector<InstanceEntry>& out) const override;
    void GetPicHandle1(CStringArray* out) const;
    void GetPicAttName(int kind, CStringArray* out) const;

    const CString& GetKeyText() const { return componentKey_; }
    // The key texts the component was made with (an empty list when there are none).
    const CStringArray& KeyTexts() const;
    const CString& GetFloorKey() const { return floorGUID_; }
    void SetFloorKey(const CString& floorGUID) { floorGUID_ = floorGUID; }
    bool CollectRowTexts(CStringArray* steel, CStringArray* bolt, CStringArray* calc) const;
    bool CollectAllRowTexts(CStringArray* steel, CStringArray* bolt, CStringArray* calc) const;

    // ---- Instance groups ----
    // Tells the parent's merge index of a change.
    void SetMerged(bool merged);
    void RebuildGroups();
    // Takes over the instances of an identical component (its accessories aligned); its
    // groups move here, as other is destroyed next.
    void AbsorbGroupsOf(CPicCom2& other);
    // Isolates the instance holding handle; the node with that handle.
    CPvStlbarBase* SplitOut(const CString& handle);
    // Splits every further instance off as a component of its own (inserted at the
    // front of out in group order); false with at most one instance.
    bool Explode(std::vector<CPvStlbarBase*>& out);
    // Explode for a run over this component's kind, the copies owed to the parent
    // instead of made (owed_copies.cpp): when the component holds no rows of the user's,
    // hangs in a type node and held answers yes for every handle of its instances and
    // their parts (an object the run drops would change its copy first). False, changing
    // nothing, otherwise.
    bool ExplodeOwing(const std::function<bool(const CString&)>& held);
    // The copy an explosion owed of frozen for group, drawing its size identifiers from
    // idsFrom on as the explosion would have; without ownRows, the copy holds its parts
    // only (made for them to be released).
    static CPicCom2* OwedCopy(const CPicCom2& frozen, std::unique_ptr<CSameDataPic> group, long idsFrom, long size,
                              bool ownRows = true);
    // The parts of the copy OwedCopy would make, each drawing the identifiers it draws
    // there, in their order, without the copy (its own and its rows' identifiers are drawn
    // all the same). The parts stand in no composite and keep their kind.
    static std::vector<std::unique_ptr<CPicCom2>> OwedParts(const CPicCom2& frozen, const CSameDataPic& group,
                                                            long idsFrom, long size);
    // A copy of the same identity, its parts' too, that no index lists: what an owed
    // copy is made from.
    CPicCom2* FrozenCopy() const;
    // Sorts the accessories of a one-instance component into their one order, then
    // merges it with an equal sibling.
    CPvStlbarBase* MergeIntoParent();
    void SortAccessories();
    const std::vector<std::unique_ptr<CSameDataPic>>& Groups() const { return groups_; }
    std::vector<CPicCom2*> Accessories() const;

protected:
    void Leaving(const CPvStlbarBase& child) override;

private:
    struct Regrouped {};
    // A copy whose groups and listing its maker sets: it holds no group and is listed
    // under no handle yet (its children are full copies).
    CPicCom2(const CPicCom2& source, bool sameIdentity, bool withChildren, Regrouped);

    bool MoveAccessory(CPvStlbarBase* child, int step);
    // Moves the groups that do not hold handle to others, in their order, and keeps those
    // that do; false, changing nothing, when none or every group holds it.
    bool TakeGroupsWithout(const CString& handle, std::vector<std::unique_ptr<CSameDataPic>>& others);
    // The first instance group that holds key, or null.
    const CSameDataPic* GroupHolding(const CString& key) const;
    // The handles of group join the group index (which is dropped when one of them is
    // there already, so that the next look-up finds the first group in order).
    void IndexGroup(const CSameDataPic& group) const;
    // Groups left or changed their handles: the group index is built anew when needed.
    void GroupsChanged() const;
    // The group index of this component goes to copy, which holds every group but
    // those of kept (still here).
    void HandGroupIndexTo(CPicCom2& copy, const std::vector<const CSameDataPic*>& kept);
    // Lists this component in the handle index under every handle it answers to.
    void NoteKeys();
    void NoteGroupKeys(const CSameDataPic& group);
    static bool IsAccessory(const CPvStlbarBase* node) { return node->GetKind() == PV_ACCPICCOM; }
    // One group of the instance component shows and of its accessories, in their order.
    static std::unique_ptr<CSameDataPic> GroupOf(const CPicCom2& component);
    static void FillGroup(CSameDataPic& group, const CPicCom2& component);
    void AddGroupFrom(const CPicCom2& component);
    void InsertGroup(std::unique_ptr<CSameDataPic> group);
    // A full instance list moves into the room a merged component that went left, when
    // that is larger; a component that goes leaves the room of a long list for the next.
    void TakeSpareGroupRoom();
    void HandOnGroupRoom();
    // The group's attribute paths that equal this component's and its accessories' share
    // their texts: the instances of one component mostly have one path, and those of an
    // absorbed component would keep a text each.
    void ShareTextsWith(CSameDataPic& group) const;
    // Calls visit with each accessory, in child order, without gathering them first.
    template <class Visit>
    void ForEachAccessory(Visit visit) const {
        for (CPvStlbarBase* child : children_) {
            if (IsAccessory(child)) visit(static_cast<CPicCom2*>(child));
        }
    }
    void ApplyGroup(const CSameDataPic& group);
    // Shows the instance of entry: its GUID, attribute path, handle, position and count.
    void Show(const stuDataPic& entry);
    // An explosion's copies. Each draws its identifiers as Clone(false, true) would (its
    // own, then its children's in their order) but takes the instance's data at once: no
    // GUID drawn only to be replaced, no group or listing of the instance it copies.
    // InstanceCopy stands for group alone and takes it over (without ownRows, its own
    // rows are left out, their identifiers drawn all the same); AccessoryCopy shows entry
    // (null: the data of this accessory).
    CPicCom2* InstanceCopy(std::unique_ptr<CSameDataPic> group, bool ownRows = true) const;
    CPicCom2* AccessoryCopy(const stuDataPic* entry) const;
    // A copy without children and groups, with a new identifier and no parent.
    CPicCom2* NewIdentityCopy() const;
    // Copies the children into copy as Clone does; with group, the accessories show its
    // entries in their order; without rows, a row is not copied but its identifier is
    // drawn. The number of accessories copied.
    size_t CopyChildrenInto(CPicCom2& copy, const CSameDataPic* group, bool rows = true) const;
    CPvStlbarBase* FindPartByHandle(const CString& handle);
    // Moves the accessories to the end of the child list, keeping their order.
    std::vector<CPicCom2*> ExtractAccessories();
    // visit(entry) for each entry of the instance lists, in their order; null for this
    // component's own data.
    template <class Visit>
    void ForEachInstance(Visit visit) const;
    template <class Text>
    void AppendInstanceValues(CStringArray* out, Text stuDataPic::*field, const Text& own) const;
    void AppendPerGroupValues(CStringArray* out, CString stuDataPic::*field, CString CPicCom2::*own) const;
    double SumChildren(bool withAccessories, bool weight) const;
    CString FormulaText(bool weight) const;

    CString componentKey_;
    CString floorGUID_;
    SharedText attPath_;
    CString handle_;
    CString position_;
    CString mainHandle_;
    // Set when the component is made or read and never changed: its copies share them (an
    // explosion copies a component for each of its instances). Null when there are none.
    std::shared_ptr<const CStringArray> keyTexts_;
    std::vector<std::unique_ptr<CSameDataPic>> groups_;
    // Of a component merged from many instances: the first group holding each handle,
    // built on the first look-up and kept in step as instances join or split off. Each
    // recalculated member of a merged kind is looked up by its handle, so a scan (or a
    // new index) of every group would cost the run the square of the kind's size.
    mutable GroupIndex groupOfKey_;
    mutable bool groupIndexBuilt_ = false;
    // Some handle is held by two groups: the index is not handed on.
    mutable bool groupKeysRepeat_ = false;
    bool merged_ = false;
    // MergeKey of the name and key texts, worked out on first use: the merge index asks
    // for it each time the component joins, leaves or changes its merged mark. Both are
    // set when the component is made or read, and the name only changes through SetName.
    mutable std::size_t mergeKey_ = 0;
    mutable bool mergeKeyKnown_ = false;
    pic_handle_index::Listed listed_{this};
};
