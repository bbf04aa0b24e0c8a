#pragma once
// The common base of every node of the component tree and the composite that owns
// children. Children are owned: destroying a composite destroys its subtree.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "MemberModel/FaceUser.h"  // PVComType, the node kinds
#include "MemberModel/ResultQuery.h"
#include "child_merge_index.h"
#include "inline_guid.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"
#include "mfc/object.h"
#include "owed_copies.h"
#include "two_ended_vector.h"

class CComposite;
class CPicCom2;
class CPvStlbarBase;
class CSameDataPic;

// A composite's children: removing one moves those between it and the nearer end only.
using ChildList = pv::TwoEndedVector<CPvStlbarBase*>;

// Kinds that hold rows; look-ups only descend into them when asked to.
bool IsComponentKind(int kind);
bool IsRowKind(int kind);
// Type nodes: the classes of components under a floor.
bool IsTypeKind(int kind);
// Changes whenever a type node joins, leaves or moves among its siblings, or is
// renamed, given another kind or destroyed: what the floors' look-ups of their types
// may keep.
unsigned long TypeLayoutVersion();
void TypeLayoutChanged();
// Where node stands in nodes (which hold it once at most), or -1. Looked for from both
// ends at once: a run removes the components it has just made, at the end of their
// kind, and those of the run before, at its front.
std::ptrdiff_t PositionOf(std::span<CPvStlbarBase* const> nodes, const CPvStlbarBase* node);

class CPvStlbarBase : public CObject, public MEMBERMODEL::IObBase {
    DECLARE_SERIAL(CPvStlbarBase)
public:
    // When a new node's GUID is drawn: at once, or when it is first read (written, handed
    // out or copied with the node's identity). A run makes rows by the ten thousand, most of
    // which go unread (the explosion's copies it drops, the new components merged away), and
    // a row read from a file would draw one only to be given the stored one.
    enum class GuidDrawn { kAtOnce, kWhenRead };

    explicit CPvStlbarBase(GuidDrawn drawn = GuidDrawn::kAtOnce);
    // id 0 draws the next identifier of the model.
    CPvStlbarBase(int kind, const CString& name, int count, long id, long parentId,
                  GuidDrawn drawn = GuidDrawn::kAtOnce);
    // Without sameIdentity the copy gets a new id and GUID and no parent.
    CPvStlbarBase(const CPvStlbarBase& source, bool sameIdentity, GuidDrawn drawn = GuidDrawn::kAtOnce);
    ~CPvStlbarBase() override;

    void Serialize(CArchive& ar) override;

    virtual CPvStlbarBase* Clone(bool sameIdentity, bool withChildren) const;
    virtual void Recalculate() {}
    // The first of the node's counts that is no count a field takes (outside
    // 0..kMostCounted: only a damaged file holds one), if any.
    virtual std::optional<MEMBERMODEL::Pieces> CountOutOfRange() const;
    virtual void SetName(const CString& name);
    void AppendTreeRow(CStringArray* rows, long parentId) const;
    void AppendTreeRow1(CStringArray* rows) const;
    virtual CStringArray* GetPicAry() { return nullptr; }
    virtual bool MatchesKey(const CString&) { return false; }
    virtual double GetSingleWeight() const { return 0.0; }
    virtual double GetSingleArea() const { return 0.0; }
    virtual double GetSingleWeight1() const { return GetSingleWeight(); }
    virtual double GetSingleArea1() const { return GetSingleArea(); }
    virtual CString GetAreaFormula() const;
    virtual CString GetWeightFormula() const;
    virtual int GetChildCount() const { return 0; }
    // Takes ownership; null when refused (the refused node is destroyed).
    virtual CPvStlbarBase* AddChild(CPvStlbarBase* child, CStringArray* rows);
    // Whether AddChild would keep this node (checked before detaching it elsewhere).
    virtual bool Accepts(const CPvStlbarBase&) const { return false; }
    virtual CPvStlbarBase* FindById(long id, bool intoComponents);
    virtual CPvStlbarBase* FindByKey(const CString& key, bool intoComponents);
    virtual void AppendRowTexts(int, CStringArray*) const {}
    virtual void AddRows(CStringArray*, CStringArray*, CStringArray*, int) {}
    virtual void CollectByKind(int kind, CDWordArray& ids, std::vector<CPvStlbarBase*>& nodes);
    virtual void DeleteChildrenOfKind(int, int) {}
    virtual bool ContainsKind(int kind) const { return kind_ == kind; }
    virtual void GetChildTreeStrAry(CStringArray*) {}
    virtual void GetChildTreeStrAry1(CStringArray*) {}
    virtual bool HasChildren() const { return GetChildCount() != 0; }
    virtual bool IsSameData(const CPvStlbarBase&) const { return false; }
    virtual bool SetTag(int) { return false; }
    virtual bool GetTag(int&) const { return false; }
    virtual bool GridChange(int, const CString&) { return false; }
    virtual CString GetAttNameText() const { return CString(); }
    virtual bool IsMerged() const { return true; }
    // Of a node that may merge with a sibling: a number that two such siblings share
    // whenever they may be the same (false: the node never merges).
    virtual bool MergeKey(std::size_t&) const { return false; }

    // ---- IObBase ----
    long GetID() const override { return id_; }
    CString GetGUID() const override { return CString(Guid().view()); }
    int GetKind() const override { return kind_; }
    CString GetName() const override { return name_; }
    MEMBERMODEL::Pieces GetCount() const override { return count_; }
    void GetChildren(CObArray&) const override {}
    CString* GetFloorGUID(CString* out) const override;
    MEMBERMODEL::IObBase* GetParentItem() const override;

    void SetID(long id) { id_ = static_cast<LONG>(id); }
    void SetCount(int count) { count_ = count; }
    void SetKind(int kind);
    void SetGUID(const CString& guid);
    void SetParent(long parentId, CPvStlbarBase* parent);
    CPvStlbarBase* GetParent() const;
    bool IsTreeKind() const;
    // The name of the nearest floor at or above this node.
    CString GetFloorName() const;
    // True while a composite lists this node among its children.
    bool IsAttached() const { return attached_; }

protected:
    LONG count_ = 1;
    LONG id_ = -1;
    LONG parentId_ = -1;
    mutable CPvStlbarBase* parent_ = nullptr;
    int kind_ = 1;
    // The GUID is still to be drawn (GuidDrawn::kWhenRead): read it through Guid().
    mutable bool guidToDraw_ = false;
    CString name_;
    // Every node and row has one and a run copies thousands: held in the node, not on the heap.
    mutable InlineGuid guid_;

    // The node's GUID, drawn now if it was left for its first reading.
    const InlineGuid& Guid() const {
        if (guidToDraw_) DrawGuid();
        return guid_;
    }
    CStringArray params_;

private:
    // A new node's GUID, drawn now or left for its first reading.
    void NewGuidFor(GuidDrawn drawn);
    void DrawGuid() const;

    friend class CComposite;
    friend class CChildMergeIndex;
    bool attached_ = false;
    // Where the node stands among its parent's children, while the parent's merge index
    // is built.
    std::uint64_t mergeRank_ = 0;
};

class CComposite : public CPvStlbarBase {
    DECLARE_SERIAL(CComposite)
public:
    CComposite() = default;
    CComposite(int kind, const CString& name);
    CComposite(const CComposite& source, bool sameIdentity, bool withChildren);
    ~CComposite() override;

    void Serialize(CArchive& ar) override;

    double GetSingleWeight() const override;
    double GetSingleArea() const override;
    double GetSingleWeight1() const override;
    double GetSingleArea1() const override;
    int GetChildCount() const override {
        Settle();
        return static_cast<int>(children_.size());
    }
    CPvStlbarBase* AddChild(CPvStlbarBase* child, CStringArray* rows) override;
    bool Accepts(const CPvStlbarBase&) const override { return true; }
    virtual void InsertChild(CPvStlbarBase* child, int index, CStringArray* rows);
    // Inserts nodes in their order at index, as InsertChild would one by one from the
    // last (not for type nodes, which some composites place apart).
    void InsertChildren(const std::vector<CPvStlbarBase*>& nodes, int index);
    CPvStlbarBase* GetChildAt(int index) const;
    // Detaches the child at index (not destroyed).
    void RemoveChildAt(int index);
    void DeleteAllChildren();
    void RemoveAllChildren();
    int IndexOfChild(const CPvStlbarBase* child) const;
    // Detaches the first direct child with the id; destroys it unless detachOnly.
    bool RemoveChildById(long id, bool detachOnly);
    // Detaches child when it is a direct child; destroys it unless detachOnly.
    bool RemoveChild(CPvStlbarBase* child, bool detachOnly);
    CPvStlbarBase* FindById(long id, bool intoComponents) override;
    CPvStlbarBase* FindByKey(const CString& key, bool intoComponents) override;
    CPvStlbarBase* GetChildById(long id) const;
    void AppendRowTexts(int kind, CStringArray* out) const override;
    void CollectByKind(int kind, CDWordArray& ids, std::vector<CPvStlbarBase*>& nodes) override;
    // Removes the children of the kind whose tag equals tag (tag -1: all of them).
    void DeleteChildrenOfKind(int kind, int tag) override;
    virtual bool MoveChildUp(CPvStlbarBase* child);
    virtual bool MoveChildDown(CPvStlbarBase* child);
    bool ContainsKind(int kind) const override;
    void GetChildTreeStrAry(CStringArray* out) override;
    void GetChildTreeStrAry1(CStringArray* out) override;
    void GetChildren(CObArray& out) const override;
    // True when every row child that has a tag was made by the calculation.
    bool OnlyCalculatedRows() const;
    // Merges a graphic component into an identical sibling, or marks it merged.
    CPvStlbarBase* AddOrMergePic(CPvStlbarBase* pic);
    // The merged graphic children whose name and key texts make merge key key, in child order.
    const std::vector<CPvStlbarBase*>& MergedAlike(std::size_t key) { return mergeIndex_.MergedAlike(key, children_); }
    void MergeAllSamePics();
    // The graphic components among the children stand in the order of their handles,
    // here (OrderPicsByHandle) or in every composite from here down to the components.
    void OrderPicsByHandle();
    void OrderAllPicsByHandle();

    const ChildList& Children() const {
        Settle();
        return children_;
    }
    // Every node from this one, in the order the searches below meet them.
    void VisitBreadthFirst(bool intoComponents, const std::function<void(CPvStlbarBase&)>& visit);
    // child's merged mark changed.
    void MergedChanged(CPvStlbarBase& child) { mergeIndex_.MarkChanged(&child); }
    // A child was renamed or the children reordered: the merge index is built anew.
    void Reordered() { mergeIndex_.Drop(); }

    // ---- Copies a deferred explosion owes (owed_copies.cpp) ----
    // Makes every copy owed here, where the explosion put it: whatever reads or
    // places children by position asks for this first (appending and removing a child
    // do not need it).
    void Settle() const {
        if (owed_) const_cast<CComposite*>(this)->MakeOwedCopies();
    }
    // The copies of source's further groups (in their order, those of groups) are owed
    // right after source, drawing size identifiers each from idsFrom on (the last
    // group's first) as frozen's copies; false, taking no group, when source is not
    // among the children as they stood when the copies were owed.
    bool Owe(CPicCom2& source, std::unique_ptr<CPicCom2> frozen, std::vector<std::unique_ptr<CSameDataPic>>& groups,
             long idsFrom, long size);
    // The copy of slot is no longer owed: its object is recalculated before anything saw
    // it. The parts a copy would hold are made (out of the tree, each with the identifiers
    // it would have drawn in the copy, in the copy's order, not yet filed anywhere) for
    // them to be released; the copy itself is not.
    std::vector<std::unique_ptr<CPicCom2>> TakeOwed(std::size_t slot);
    // Whether moving the part of handle under the copy of slot, which shows mainHandle,
    // would leave the copy's children where they stand (the part is its last child); if
    // so, the copy is owed as that move leaves it, and nothing need be made for it now.
    bool OweMoveInPlace(std::size_t slot, const CString& mainHandle, const CString& handle);
    // CollectByKind without making the copies owed here or in the type nodes below, when
    // held answers yes for the handle of every one of them (a clean-up that passes over
    // the components of those handles would pass over their copies too).
    void CollectHeld(int kind, CDWordArray& ids, std::vector<CPvStlbarBase*>& nodes,
                     const std::function<bool(const CString&)>& held);
    // Inserts node right after after (a child): among the children that came after the
    // copies were owed, it needs none of them made.
    void InsertAfter(CPvStlbarBase* node, const CPvStlbarBase* after);

protected:
    // Breadth-first search from this node, never below components unless asked.
    template <class Match>
    CPvStlbarBase* SearchBreadthFirst(bool intoComponents, Match match);
    void AppendOwned(CPvStlbarBase* child);
    // Every change of children_ goes through these, so the name index and each
    // child's attached mark stay in step.
    void Adopted(CPvStlbarBase* child, bool atEnd);
    void Released(CPvStlbarBase* child);
    // A child is about to leave children_ (still in it), detached or destroyed.
    virtual void Leaving(const CPvStlbarBase&) {}

    ChildList children_;
    CChildMergeIndex mergeIndex_;

private:
    void MakeOwedCopies();
    void OwedChildLeft(long id);
    // The copies owed are dropped with the composite's children, unmade.
    void ForgetOwed();

    std::unique_ptr<OwedCopies> owed_;
};
