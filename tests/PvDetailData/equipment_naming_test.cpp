// The equipment node classes and how AddNewType names, numbers and labels new nodes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PvDetailData/PvDetailData.h"
#include "PvJointSchema/NodeTypeDesc.h"

namespace {

using pv::detaildata::CMyComposite;

// Creates each node class from its index text, as reading a library does, and checks what the new
// node says about itself. The root is passed as the parent because the empty index alone does not
// decide the class.
TEST(EquipmentClasses, RegisterTheirIndexFoldTypeAndItemName) {
    CEquipmentRoot root;
    struct Case {
        const char* classIndex;
        const CRuntimeClass* expectedClass;
        int foldType;
        const char* itemName;
    };
    const Case cases[] = {
        {"4_0", CEquipmentRoot::GetThisClass(), 0, ""},
        {"4_1", CEquipmentFold::GetThisClass(), 1, ""},
        {"4_2", CEquipmentFold1::GetThisClass(), 2, ""},
        {"4_3", CEquipmentItem::GetThisClass(), 3, "新类型"},
        {"4_4", CEquipmentRec::GetThisClass(), 4, "新设备"},
        // The empty index is also another library's; below an equipment node it is ours.
        {"", CMyComposite::GetThisClass(), -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classIndex);
        // The node is created for the root but not added to it, so the test owns and deletes it.
        std::unique_ptr<CXMLBase> node(pv::xmlstore::CreateByClassIndex(c.classIndex, &root));
        EXPECT_EQ(node->GetRuntimeClass(), c.expectedClass);
        EXPECT_EQ(node->GetClassIndex(), c.classIndex);
        EXPECT_EQ(node->GetFoldType(), c.foldType);
        EXPECT_EQ(node->GetItemName(), c.itemName);
    }
}

// A library with one parent "P" under the root, holding children of the given
// names and indexes.
class ParentWithChildren {
public:
    // The longer list sets the number of children, and the gaps in the other are filled: names
    // become c0, c1 and so on, indexes 90, 91 and so on. The indexes {"1", "3"} thus give c0 with
    // index 1 and c1 with index 3. The filler indexes start high to stay clear of the low numbers
    // under test.
    ParentWithChildren(const std::vector<std::string>& names, const std::vector<std::string>& indexes = {}) {
        parent_ = new CEquipmentItem;
        parent_->SetNodeName("P");
        parent_->SetNodeIndex("1");
        // The parent joins the tree of the library, which holds it from then on; nothing here
        // deletes it.
        library_.GetBuild()->Add(parent_);
        for (std::size_t i = 0; i < std::max(names.size(), indexes.size()); ++i) {
            auto* child = new CEquipmentRec;
            child->SetNodeName(i < names.size() ? CString(names[i]) : CString("c" + std::to_string(i)));
            child->SetNodeIndex(i < indexes.size() ? CString(indexes[i]) : CString("9" + std::to_string(i)));
            parent_->Add(child);
        }
    }
    CReadEqu& library() { return library_; }
    CEquipmentItem& parent() { return *parent_; }

private:
    CReadEqu library_;
    // Points into the tree of library_ and is valid just as long as that tree keeps the node.
    CEquipmentItem* parent_ = nullptr;
};

// A free name is used trimmed. A taken one gets the first number that makes it free: with A and A1
// present, A becomes A2. A blank request falls back to 新名称, but if that is taken the number goes
// behind the two blanks as requested, which gives "  1".
TEST(EquipmentNaming, NewNodesGetANameNoSiblingHas) {
    struct Case {
        std::vector<std::string> siblings;
        const char* requested;
        const char* expected;
    };
    const Case cases[] = {
        {{}, " 吊车 ", "吊车"},
        {{"A", "A1"}, "A", "A2"},
        {{}, "  ", "新名称"},
        // Numbered candidates keep the requested text untrimmed.
        {{"新名称"}, "  ", "  1"},
        {{"B"}, " B ", " B 1"},
        // Names compare exactly.
        {{"a"}, "A", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        ParentWithChildren tree(c.siblings);
        EXPECT_EQ(tree.library().AddNewType("P", c.requested, EQUIPMENT::EquRec), c.expected);
        // The node must also be found under the returned name, so the name given back is the one
        // stored in the tree.
        EXPECT_TRUE(tree.library().GetTopXML()->IsExistDir(CString("P\\") + c.expected));
    }
}

// The search starts at 1 and takes the first gap: 1 and 3 leave 2, while 2 and 1 leave 3 whatever
// their order. Indexes are compared as text, so "01" does not take the place of "1".
TEST(EquipmentNaming, NewNodesGetTheFirstIndexNoSiblingHas) {
    struct Case {
        std::vector<std::string> siblingIndexes;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "1"},
        {{"1", "3"}, "2"},
        {{"2", "1"}, "3"},
        {{"01"}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ParentWithChildren tree({}, c.siblingIndexes);
        const CString name = tree.library().AddNewType("P", "新", EQUIPMENT::EquFold);
        // With an empty name the path below would end in a backslash and name no new node, so the
        // test stops here.
        ASSERT_FALSE(name.IsEmpty());
        // The parent has index 1, so a new child with index 2 is reached by 1\2.
        EXPECT_EQ(tree.library().GetIndexPath(CString("P\\") + name), CString("1\\") + c.expected);
    }
}

// The two folder classes have no item name of their own, as the class test shows; the label 新节点
// comes from AddNewType. The type and the record get the same label either way.
TEST(EquipmentNaming, EachKindMakesItsClassWithItsLabel) {
    struct Case {
        EQUIPMENT::FoldType kind;
        const CRuntimeClass* expectedClass;
        const char* itemName;
    };
    const Case cases[] = {
        {EQUIPMENT::EquFold, CEquipmentFold::GetThisClass(), "新节点"},
        {EQUIPMENT::EquFold1, CEquipmentFold1::GetThisClass(), "新节点"},
        {EQUIPMENT::EquItem, CEquipmentItem::GetThisClass(), "新类型"},
        {EQUIPMENT::EquRec, CEquipmentRec::GetThisClass(), "新设备"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemName);
        // A fresh library in each round keeps the name N free; otherwise the second kind would be
        // given a numbered name.
        CReadEqu library;
        const CString name = library.AddNewType("", "N", c.kind);
        ASSERT_EQ(name, "N");
        CXMLBase* node = library.GetTopXML()->GetNodeItem("N");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->GetRuntimeClass(), c.expectedClass);
        EXPECT_EQ(node->GetItemName(), c.itemName);
        // An empty parent path stands for the root, so the new node hangs directly below it.
        EXPECT_EQ(node->GetParent(), library.GetBuild());
    }
}

TEST(EquipmentNaming, AddingNeedsAnEquipmentParentAndAKnownKind) {
    ParentWithChildren tree({"R"});
    // The lookup gives the base type, and the cast is needed because children are added through
    // CXMLComposite. It holds because R was made as an equipment record.
    CXMLComposite* record = static_cast<CXMLComposite*>(tree.library().GetTopXML()->GetNodeItem("P\\R"));
    record->Add(new CNodeTypeDesc("节点", "节点", LinkSmallType{10101}));

    struct Case {
        const char* parentPath;
        int kind;
    };
    const Case cases[] = {
        {"P\\missing", EQUIPMENT::EquFold},
        {"P\\R\\节点", EQUIPMENT::EquFold},  // a descriptor is no equipment node
        {"P", 0},
        {"P", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parentPath) + " kind " + std::to_string(c.kind));
        // The cast lets through the kinds 0 and 5, which match none of the four known kinds. A
        // refusal shows as an empty name.
        EXPECT_EQ(tree.library().AddNewType(c.parentPath, "N", static_cast<EQUIPMENT::FoldType>(c.kind)), "");
    }
    // R is still the only child of P, so no refused call left a node behind.
    EXPECT_EQ(tree.parent().GetChildCount(), 1);
}

// After a million candidates the naming rules give up and return a taken name or
// index; a second sibling of it would make paths ambiguous, so nothing is added.
class ExhaustedParent : public CMyComposite {
public:
    // The flag picks which of the two rules is used up; the other one keeps its normal behaviour,
    // so each failure is tested alone.
    explicit ExhaustedParent(bool namesExhausted) : namesExhausted_(namesExhausted) {}
    CString GetUniqueName(const CString& base) const override {
        // Whatever name is asked for, the answer is one the sibling already has, as if no
        // candidate had been free.
        return namesExhausted_ ? CString("taken") : CMyComposite::GetUniqueName(base);
    }
    CString GetUniqueIndex() const override {
        // Gives the index of the sibling without trying a million candidates.
        return namesExhausted_ ? CMyComposite::GetUniqueIndex() : CString("1000000");
    }

private:
    bool namesExhausted_;
};

// With names used up, the parent answers "taken", which the sibling bears. With indexes used up,
// the normal rule finds another name for the same request, but the index 1000000 is the sibling's.
// Either clash alone must stop the addition.
TEST(EquipmentNaming, NothingIsAddedWhenNoFreeNameOrIndexIsLeft) {
    for (const bool namesExhausted : {true, false}) {
        SCOPED_TRACE(namesExhausted ? "names" : "indexes");
        CReadEqu library;
        auto* parent = new ExhaustedParent(namesExhausted);
        parent->SetNodeName("P");
        // The library holds the parent from here on; the plain pointer is kept to count its
        // children afterwards.
        library.GetBuild()->Add(parent);
        auto* sibling = new CEquipmentRec;
        sibling->SetNodeName("taken");
        sibling->SetNodeIndex("1000000");
        parent->Add(sibling);

        EXPECT_EQ(library.AddNewType("P", "taken", EQUIPMENT::EquRec), "");
        // Only the sibling is left, so the new node was not added and then merely reported as
        // failed.
        EXPECT_EQ(parent->GetChildCount(), 1);
    }
}

}  // namespace
