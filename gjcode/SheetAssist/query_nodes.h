#pragma once
// The query nodes: one per key asked for, built on first request and kept. A key of
// up to two parts (the building, a floor, a large class) is answered by asking the
// nodes of its children; a deeper key holds the component items below its place.

#include <memory>
#include <vector>

#include "com_items.h"

namespace MEMBERMODEL {
class IObBase;
}

namespace sheetassist {

class CQueryNode;

class IQueryNodeMng {
public:
    virtual ~IQueryNodeMng() = default;
    // The node of the key, built and kept on first request; null when the key names
    // no place of a loaded tree.
    virtual CQueryNode* GetQueryNode(const CString& key) = 0;
};

class CQueryNode {
public:
    CQueryNode(MEMBERMODEL::IObBase* object, const CString& key) : object_(object), key_(key) {}
    virtual ~CQueryNode() = default;
    virtual void Collect(int rowKind, std::vector<const IRecordItem*>& out) = 0;
    virtual void Evaluate() = 0;

    bool IsEvaluated() const { return evaluated_; }

protected:
    MEMBERMODEL::IObBase* object_;
    bool evaluated_ = false;
    CString key_;
};

class CCompositeQueryNode : public CQueryNode {
public:
    CCompositeQueryNode(MEMBERMODEL::IObBase* object, const CString& key, IQueryNodeMng& manager);
    void Collect(int rowKind, std::vector<const IRecordItem*>& out) override;
    void Evaluate() override;

private:
    CString ChildKey(const CString& name) const;

    CStringArray childNames_;
    IQueryNodeMng& manager_;
};

class CMetaQueryNode : public CQueryNode {
public:
    CMetaQueryNode(MEMBERMODEL::IObBase* object, const CString& key);
    void Collect(int rowKind, std::vector<const IRecordItem*>& out) override;
    void Evaluate() override;

private:
    void Walk(const MEMBERMODEL::IObBase& object, Pieces multiplier);

    KindRulesBook kindRules_;  // before the items, which use it to the end
    CComItemList items_;
    PlaceTexts place_;
};

// The parts of a key split at every backslash; none for the empty key.
CStringArray SplitKey(const CString& key);

}  // namespace sheetassist
