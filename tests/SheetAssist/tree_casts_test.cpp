// The casts a walk reuses per class: each object reaches its interface where its own
// class keeps it, and an object whose class lacks the interface gets none.

#include <gtest/gtest.h>

#include <string>

#include "MemberModel/ResultQuery.h"
#include "tree_casts.h"

namespace pv::test {
namespace {

struct Padding {
    virtual ~Padding() = default;
    double bytes[3] = {};
};

// A tree node whose interface lies after the given bases.
template <class... Before>
class NodeAfter : public CObject, public Before..., public MEMBERMODEL::IObBase {
public:
    explicit NodeAfter(const char* name) : name_(name) {}
    long GetID() const override { return 0; }
    CString GetGUID() const override { return CString(); }
    int GetKind() const override { return 0; }
    CString GetName() const override { return name_; }
    MEMBERMODEL::Pieces GetCount() const override { return 1; }
    void GetChildren(CObArray& out) const override { out.RemoveAll(); }
    CString* GetFloorGUID(CString* out) const override { return out; }
    MEMBERMODEL::IObBase* GetParentItem() const override { return nullptr; }

private:
    CString name_;
};

class NotANode : public CObject {};

TEST(SheetAssistCasts, EachClassKeepsItsOwnPlaceOfTheInterface) {
    const NodeAfter<> near1("near 1");
    const NodeAfter<Padding> far1("far 1");
    const NotANode other;
    const NodeAfter<> near2("near 2");
    const NodeAfter<Padding> far2("far 2");
    sheetassist::InterfaceCast<CObject, MEMBERMODEL::IObBase> cast;
    // Twice over, so that the second round takes every class from what the first learnt.
    for (int round = 0; round < 2; ++round) {
        for (const CObject* object : {static_cast<const CObject*>(&near1), static_cast<const CObject*>(&far1),
                                      static_cast<const CObject*>(&other), static_cast<const CObject*>(&near2),
                                      static_cast<const CObject*>(&far2)}) {
            const MEMBERMODEL::IObBase* expected = dynamic_cast<const MEMBERMODEL::IObBase*>(object);
            EXPECT_EQ(cast(object), expected);
        }
    }
    EXPECT_EQ(cast(&far2)->GetName(), "far 2");
    EXPECT_EQ(cast(nullptr), nullptr);
}

}  // namespace
}  // namespace pv::test
