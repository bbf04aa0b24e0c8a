/*
 * Test nodes whose getters return constructor arguments, simple derivations of them or fixed
 * constants. A test makes a root node and grows it with Add, then hands it to code that walks down
 * through GetChildren. Each node owns its children, so the root must outlive every pointer taken
 * from the tree. The derived classes add a second interface beside the node's own, which a walker
 * holding CObject pointers has to reach by a cast.
 */
#pragma once
// A small component tree built in memory, standing in for a loaded result file: each
// node answers the read-only interfaces the queries walk.

#include <memory>
#include <vector>

#include "MemberModel/FaceUser.h"
#include "MemberModel/ResultQuery.h"
#include "mfc/object.h"

namespace pv::test {

class FakeNode : public CObject, public MEMBERMODEL::IObBase {
public:
    // The name is copied into a CString, so the caller's buffer may go away afterwards.
    FakeNode(int kind, const char* name, int count = 1) : kind_(kind), name_(name), count_(count) {}

    // Node must derive publicly from FakeNode. The returned reference stays valid when more
    // siblings are added, because the vector moves only the owning pointers, not the nodes; it can
    // be used to add grandchildren.
    template <class Node, class... Args>
    Node& Add(Args&&... args) {
        children_.push_back(std::make_unique<Node>(std::forward<Args>(args)...));
        return static_cast<Node&>(*children_.back());
    }

    long GetID() const override { return 0; }
    // Built from the name, so two nodes of one name share a GUID: "row" gives "guid-row".
    CString GetGUID() const override { return CString("guid-") + name_; }
    int GetKind() const override { return kind_; }
    CString GetName() const override { return name_; }
    MEMBERMODEL::Pieces GetCount() const override { return count_; }
    // Replaces what the array held, unlike the list getters of FakeComponent, which append. The
    // pointers stay owned by this node.
    void GetChildren(CObArray& out) const override {
        out.RemoveAll();
        for (const auto& child : children_) out.Add(child.get());
    }
    CString* GetFloorGUID(CString* out) const override { return out; }
    // No node knows its parent, so the tree can be walked downwards only.
    MEMBERMODEL::IObBase* GetParentItem() const override { return nullptr; }

private:
    int kind_;
    CString name_;
    int count_;
    std::vector<std::unique_ptr<FakeNode>> children_;
};

// A steel row of count pieces of the given single weight (area a tenth of it).
class FakeSteel : public FakeNode, public MEMBERMODEL::ISteelMaterial {
public:
    // The count is not passed to FakeNode: GetCount stays 1 and GetNum reports the pieces.
    FakeSteel(double weight, int count = 1) : FakeNode(PV_STEEL, "row"), weight_(weight), count_(count) {}
    int GetSecType() const override { return 29; }
    CString GetSecSize() const override { return "10*100"; }
    int GetMaterial() const override { return 1; }
    CString GetRemark() const override { return "row"; }
    int GetNum() const override { return count_; }
    double GetLength() const override { return 100; }
    // For weight 20 and count 3 the total weight is 60 and the total area 6.
    double GetTotalWeight() const override { return weight_ * count_; }
    double GetTotalArea() const override { return weight_ * count_ / 10; }
    int GetSourceTag() const override { return 2; }
    CString* GetExtraValue(CString* out, int) const override { return &(*out = "part"); }

private:
    double weight_;
    int count_;
};

class FakeCalcItem : public FakeNode, public MEMBERMODEL::ICalItemRes {
public:
    // The item text also becomes the node's name. The formula is kept as text and never evaluated
    // against the quantity.
    FakeCalcItem(const char* item, double quantity, const char* formula)
        : FakeNode(PV_CALITEM, item), item_(item), quantity_(quantity), formula_(formula) {}
    CString GetCalItem() const override { return item_; }
    CString GetFormula() const override { return formula_; }
    CString GetUnit() const override { return "m2"; }
    double GetQuantity() const override { return quantity_; }
    CString* GetExtraValue(CString* out, int) const override { return out; }

private:
    CString item_;
    double quantity_;
    CString formula_;
};

// A graphic component whose instance lists and counts are given as they stand.
class FakeComponent : public FakeNode, public MEMBERMODEL::IComponent {
public:
    // handles: per instance its own, then one per accessory (named accessoryNames).
    FakeComponent(int kind, const char* attName, std::vector<const char*> handles, std::vector<unsigned> instanceCounts,
                  std::vector<const char*> accessoryNames = {})
        : FakeNode(kind, attName, Sum(instanceCounts)),
          attName_(attName),
          handles_(std::move(handles)),
          instanceCounts_(std::move(instanceCounts)),
          accessoryNames_(std::move(accessoryNames)) {}

    bool IsGraphic() const override { return GetKind() == PV_PICCOM || GetKind() == PV_ACCPICCOM; }
    void GetPicPosition(CStringArray* out) const override {
        for (const char* handle : handles_) out->Add(CString("pos-") + handle);
    }
    CString GetPosition() const override { return CString(); }
    CString GetFloorGUIDText() const override { return CString(); }
    // With two accessory names the handles run in groups of three: indexes 0 and 3 give attName_,
    // 1 and 4 the first accessory, 2 and 5 the second. Without accessories the divisor is 1, so
    // every handle gets attName_.
    void AppendAttName(CStringArray* out) const override {
        for (size_t i = 0; i < handles_.size(); ++i) {
            const size_t j = i % (accessoryNames_.size() + 1);
            out->Add(j == 0 ? attName_ : CString(accessoryNames_[j - 1]));
        }
    }
    CString GetAttName() const override { return attName_; }
    void GetPicHandle(CStringArray* out) const override {
        for (const char* handle : handles_) out->Add(handle);
    }
    CString GetHandle() const override { return CString(); }
    CString* GetPicText(CString* out, int index) const override { return &(*out = index == 1 ? "H200" : ""); }
    // Counts instances, not pieces: instance counts {2, 3} give 2 here, while GetCount gives their
    // sum, 5.
    int GetPieceCount() const override { return static_cast<int>(instanceCounts_.size()); }
    int GetAccCount() const override { return static_cast<int>(accessoryNames_.size()); }
    void GetPicPosition1(CStringArray* out) const override { GetPicPosition(out); }
    void GetInstanceCounts(CUIntArray* out) const override {
        for (unsigned count : instanceCounts_) out->Add(count);
    }

private:
    // Static because it runs while the FakeNode base is being built, before this class's members
    // exist. It reads the constructor's parameter, which is moved from only later. An empty list
    // gives 0.
    static int Sum(const std::vector<unsigned>& counts) {
        int sum = 0;
        for (unsigned count : counts) sum += static_cast<int>(count);
        return sum;
    }

    CString attName_;
    // Only the pointers are kept, here and in accessoryNames_, so the texts must outlive the
    // component, as string literals do.
    std::vector<const char*> handles_;
    std::vector<unsigned> instanceCounts_;
    std::vector<const char*> accessoryNames_;
};

}  // namespace pv::test
