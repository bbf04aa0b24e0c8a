// Node and tree operations: attributes, children, naming rules, index arrays,
// copies, and the document's editing by path.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "XmlNodeStore/XmlNodeStore.h"
#include "test_classes.h"

namespace {

using xmltest::CTestFolder;
using xmltest::CTestItem;
using xmltest::CTestRoot;
using xmltest::Named;

// The node has to be a composite: a leaf returns no iterator, and the loop would use a null
// pointer. The iterator goes back to the node that made it instead of being deleted here.
std::vector<CString> ChildNames(CXMLBase& node) {
    std::vector<CString> names;
    CXMLIterator* it = node.CreateIterator();
    for (it->First(); !it->IsDone(); it->Next()) names.push_back(it->CurrentItem()->GetNodeName());
    node.DeleteIterator(it);
    return names;
}

TEST(XmlNode, AttributesKeepTheirOrderAndAMissingOneLeavesTheTarget) {
    CXMLBase node;
    // The list is flat, names and values by turns. Setting b again overwrites its value where it
    // stands, so the result is b, 3, a, 2: four entries, not six.
    node.SetAttText("b", "1");
    node.SetAttText("a", "2");
    node.SetAttText("b", "3");  // replaces in place
    CStringArray list;
    node.GetDataList(list);
    ASSERT_EQ(list.GetSize(), 4);
    EXPECT_EQ(list[0], "b");
    EXPECT_EQ(list[1], "3");
    EXPECT_EQ(list[2], "a");

    // A text other than the empty one shows that a failed look-up writes nothing to the target.
    CString target = "unchanged";
    EXPECT_FALSE(node.GetAttText("c", target));
    EXPECT_EQ(target, "unchanged");

    // Three entries leave y without a value; it still counts as an attribute, with an empty one.
    // SetDataList replaces the whole list, which is why a is gone afterwards.
    CStringArray odd;
    odd.Add("x");
    odd.Add("1");
    odd.Add("y");
    node.SetDataList(odd);
    EXPECT_TRUE(node.GetAttText("y", target));
    EXPECT_EQ(target, "");
    EXPECT_FALSE(node.GetAttText("a", target));
}

TEST(XmlComposite, AddGivesUnindexedChildrenAFreeIndexAndOwnsThem) {
    CXMLComposite parent;
    parent.Add(Named(new CXMLBase, "a", "1"));
    parent.Add(Named(new CXMLBase, "b", "3"));
    // Indexes 1 and 3 are taken, so the gap at 2 is filled before the count goes on to 4.
    CXMLBase* added = Named(new CXMLBase, "c");
    ASSERT_TRUE(parent.Add(added));
    EXPECT_EQ(added->GetNodeIndex(), "2");
    EXPECT_EQ(added->GetParent(), &parent);
    EXPECT_EQ(parent.GetUniqueIndex(), "4");

    // Refused: a node that already has a parent, the parent itself, its ancestor.
    EXPECT_FALSE(parent.Add(added));
    EXPECT_FALSE(parent.Add(&parent));
    auto* child = new CXMLComposite;
    parent.Add(child);
    EXPECT_FALSE(child->Add(&parent));
    EXPECT_FALSE(parent.Add(nullptr));
    // These two may live on the stack because no Add accepts them; a child that a parent has taken
    // must come from new.
    CXMLBase leaf;
    CXMLBase loose;
    EXPECT_FALSE(leaf.Add(&loose));
    EXPECT_EQ(leaf.CreateIterator(), nullptr);

    // With true the node is deleted as well, so added must not be used after this line.
    EXPECT_TRUE(parent.Remove(added, true));
    EXPECT_FALSE(parent.Remove(&loose));
    // The last name is empty because child was added without one.
    EXPECT_EQ(ChildNames(parent), (std::vector<CString>{"a", "b", ""}));
}

// Removing a moves b into its place. An iterator that merely counted positions would go on to
// position 1, now c, and skip b; the test expects a, b and c to be seen.
TEST(XmlComposite, TheIteratorSurvivesRemovingTheCurrentChild) {
    CXMLComposite parent;
    for (const char* name : {"a", "b", "c"}) parent.Add(Named(new CXMLBase, name));
    CXMLIterator* it = parent.CreateIterator();
    std::vector<CString> seen;
    for (it->First(); !it->IsDone(); it->Next()) {
        // The name is copied out before the node is deleted on the next line.
        seen.push_back(it->CurrentItem()->GetNodeName());
        parent.Remove(it->CurrentItem(), true);
    }
    EXPECT_EQ(it->CurrentItem(), nullptr);
    parent.DeleteIterator(it);
    EXPECT_EQ(seen, (std::vector<CString>{"a", "b", "c"}));
    EXPECT_EQ(parent.GetChildCount(), 0);
}

// GetUniqueName puts a number behind the whole base, while GetUniqueNamePlus counts up the digits
// the base ends in. Both return the trimmed base itself when it is free.
TEST(XmlComposite, UniqueNamesAndIndexes) {
    struct Case {
        std::vector<const char*> taken;
        const char* base;
        const char* unique;
        const char* uniquePlus;
    };
    // With GL-09 taken, the first method gives GL-091 and the second GL-10, keeping two digits;
    // with GL-10 taken too, the second goes on to GL-11. A base without digits, such as A, gets
    // the same answer from both. Blank bases fall back to a default name, which is numbered in the
    // same way.
    const Case cases[] = {
        {{}, "A", "A", "A"},
        {{"A", "A1"}, "A", "A2", "A2"},
        {{"A"}, "  A ", "A1", "A1"},
        {{}, "  ", "新名称", "新名称"},
        {{"新名称"}, "", "新名称1", "新名称1"},
        {{"GL-09"}, "GL-09", "GL-091", "GL-10"},
        {{"GL-09", "GL-10"}, "GL-09", "GL-091", "GL-11"},
        {{"柱1", "柱2"}, "柱1", "柱11", "柱3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        CXMLComposite parent;
        for (const char* name : c.taken) parent.Add(Named(new CXMLBase, name));
        // Asking reserves nothing, so the second call sees the same children as the first.
        EXPECT_EQ(parent.GetUniqueName(c.base), c.unique);
        EXPECT_EQ(parent.GetUniqueNamePlus(c.base), c.uniquePlus);
    }

    CXMLComposite parent;
    EXPECT_EQ(parent.GetUniqueIndex(), "1");
    EXPECT_FALSE(parent.IsNameRepeat(""));
    // Add replaces the empty index with 1, which is why "1" is then a repeat and "" is not. The
    // empty name stays as it is, yet an empty name does not count as repeated even with such a
    // child present.
    parent.Add(Named(new CXMLBase, "", ""));
    EXPECT_FALSE(parent.IsNameRepeat(""));
    EXPECT_FALSE(parent.IsIndexRepeat(""));
    EXPECT_TRUE(parent.IsIndexRepeat("1"));
}

// 0 root > 1 a > 2 a1, 3 a2 (leaf); 4 b
TEST(XmlComposite, TheIndexArrayNumbersTheSubtreeInPreOrder) {
    CXMLComposite root;
    auto* a = new CXMLComposite;
    a->Add(Named(new CXMLComposite, "a1"));
    a->Add(Named(new CXMLBase, "a2"));
    root.Add(Named(a, "a"));
    root.Add(Named(new CXMLComposite, "b"));

    CXMLIndexArray* indexes = root.CreateIndexAry();
    ASSERT_EQ(indexes->GetSize(), 5);
    // Each entry is the array position of the node's parent, with -1 for the node the array was
    // made from. So a2, at position 3, has parent 1, which is a; b, at 4, goes back to 0.
    const int parents[] = {-1, 0, 1, 1, 0};
    const char* names[] = {"", "a", "a1", "a2", "b"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ((*indexes)[i].m_nIndex, i);
        EXPECT_EQ((*indexes)[i].m_nParent, parents[i]);
        EXPECT_EQ((*indexes)[i].m_pNode->GetNodeName(), names[i]);
    }
    root.DeleteIndexAry(indexes);

    // A leaf gives an array of just itself. It is handed back through a, so the node that deletes
    // an array need not be the one that made it.
    CXMLIndexArray* ofLeaf = a->GetChildAt(1)->CreateIndexAry();
    EXPECT_EQ(ofLeaf->GetSize(), 1);
    a->DeleteIndexAry(ofLeaf);
}

TEST(XmlComposite, CloneCopiesTheSubtreeWithClassesAndMembers) {
    CTestFolder folder;
    Named(&folder, "梁", "2");
    folder.SetAttText("ColorIndex", "3");
    auto* item = new CTestItem;
    // Only the member is set, so a clone that copied the attribute list as it stands would lose
    // the grade.
    item->m_strGrade = "Q345";  // a member not yet in the attribute list
    folder.Add(Named(item, "主梁"));
    auto* sub = new CTestFolder;
    sub->Add(Named(new CTestItem, "次梁"));
    folder.Add(Named(sub, "子"));

    // The clone has no parent to delete it, so the caller owns it.
    std::unique_ptr<CXMLBase> copy(folder.Clone());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetRuntimeClass(), CTestFolder::GetThisClass());
    // The cast is valid because the class was asserted just before.
    auto& clone = static_cast<CTestFolder&>(*copy);
    EXPECT_EQ(clone.GetParent(), nullptr);
    EXPECT_EQ(clone.GetNodeName(), "梁");
    EXPECT_EQ(clone.GetNodeIndex(), "2");
    CString colour;
    EXPECT_TRUE(clone.GetAttText("ColorIndex", colour));
    EXPECT_EQ(colour, "3");
    ASSERT_EQ(clone.GetChildCount(), 2);
    auto* itemCopy = DYNAMIC_DOWNCAST(CTestItem, clone.GetChildAt(0));
    ASSERT_NE(itemCopy, nullptr);
    EXPECT_NE(itemCopy, item);
    EXPECT_EQ(itemCopy->m_strGrade, "Q345");
    // The item was added without an index and got 1 from its folder; the clone keeps that number.
    EXPECT_EQ(itemCopy->GetNodeIndex(), "1");
    // The found node must hang under the clone's own subfolder; a shallow copy would lead back to
    // the original's.
    EXPECT_EQ(clone.GetPtrItemByDir("子\\次梁")->GetParent(), clone.GetChildAt(1));

    // Changing the original afterwards shows that the two share no member.
    item->m_strGrade = "Q235";
    EXPECT_EQ(itemCopy->m_strGrade, "Q345");
}

TEST(XmlNode, CopyDataTakesNamesAndAttributesButNotChildren) {
    CTestFolder source;
    Named(&source, "梁", "2");
    source.SetItemVal("v");
    source.SetAttText("a", "1");
    source.Add(Named(new CXMLBase, "child"));
    CTestFolder target;
    target.SetAttText("old", "x");
    // The attributes are replaced, not merged: a arrives and old disappears. The refused null copy
    // that follows leaves the copied data in place, as the later checks show.
    ASSERT_TRUE(target.CopyData(&source));
    EXPECT_FALSE(target.CopyData(nullptr));
    EXPECT_EQ(target.GetNodeName(), "梁");
    EXPECT_EQ(target.GetNodeIndex(), "2");
    EXPECT_EQ(target.GetItemVal(), "v");
    CString value;
    EXPECT_TRUE(target.GetAttText("a", value));
    EXPECT_FALSE(target.GetAttText("old", value));
    EXPECT_EQ(target.GetChildCount(), 0);
}

// 设备库 > 分类 [1] > 类型 [1] > 设备 [1]; 空 [2]
class DocumentEditTest : public ::testing::Test {
protected:
    // Named returns the base type, hence the cast before adding to category. The fixed indexes let
    // tests reach the same nodes by number, "1\\1" being 类型.
    DocumentEditTest() {
        Named(&root, "设备库");
        auto* category = Named(new CTestFolder, "分类", "1");
        auto* type = Named(new CTestFolder, "类型", "1");
        type->Add(Named(new CTestItem, "设备", "1"));
        static_cast<CXMLComposite*>(category)->Add(type);
        root.Add(category);
        root.Add(Named(new CTestFolder, "空", "2"));
    }
    // Declared before document, which keeps working on it through its address.
    CTestRoot root;
    CTopXML document{&root};
};

TEST_F(DocumentEditTest, CopyAddsAUniquelyNamedCloneWithAFreeIndex) {
    // An empty new name means the source's own; 类型 is taken in that folder, so the copy becomes
    // 类型1. In the third call both are taken, which gives 类型2. A name that is free in the target,
    // as in the second call, is used unchanged.
    EXPECT_EQ(document.Copy("分类\\类型", "分类", ""), "类型1");
    // A path may begin with the root's own name or leave it out.
    EXPECT_EQ(document.Copy("设备库\\分类\\类型", "空", "新类型"), "新类型");
    EXPECT_EQ(document.Copy("分类\\类型", "分类", "类型"), "类型2");
    CXMLBase* copy = document.GetNodeItem("分类\\类型1\\设备");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsKindOf(CTestItem::GetThisClass()));
    // 类型 holds index 1, so the first copy beside it got 2.
    EXPECT_EQ(document.GetNodeItem("分类\\类型1")->GetNodeIndex(), "2");

    // An empty result means that nothing was copied. The last call fails because a backslash
    // separates the levels of a path and so cannot be part of a name.
    EXPECT_EQ(document.Copy("分类\\无", "空", "x"), "");
    EXPECT_EQ(document.Copy("分类", "分类\\类型\\设备", "x"), "");  // a leaf holds no copy
    EXPECT_EQ(document.Copy("分类", "空", "a\\b"), "");
}

TEST_F(DocumentEditTest, DeleteRenameAndExistence) {
    EXPECT_TRUE(document.IsExistDir("分类\\类型\\设备"));
    EXPECT_TRUE(document.IsExistDir("设备库\\分类"));
    // 设备 exists one level deeper; a path has to name every level.
    EXPECT_FALSE(document.IsExistDir("分类\\设备"));

    EXPECT_FALSE(document.ReSetName("分类", "空"));  // a sibling's name
    EXPECT_FALSE(document.ReSetName("分类", ""));
    EXPECT_FALSE(document.ReSetName("分类", "a\\b"));
    EXPECT_FALSE(document.ReSetName("无", "x"));
    // A node's present name does not clash with itself, so this succeeds without a change of name.
    EXPECT_TRUE(document.ReSetName("分类", "分类"));
    EXPECT_TRUE(document.ReSetName("分类\\类型", "型钢"));
    EXPECT_TRUE(document.IsExistDir("分类\\型钢\\设备"));

    // The root cannot be deleted, whether addressed by the empty path or by its name.
    EXPECT_FALSE(document.Delete(""));
    EXPECT_FALSE(document.Delete("设备库"));
    // Refused because the folder was renamed above; the old path leads nowhere.
    EXPECT_FALSE(document.Delete("分类\\类型"));
    EXPECT_TRUE(document.Delete("分类\\型钢"));
    EXPECT_FALSE(document.IsExistDir("分类\\型钢"));
    EXPECT_EQ(ChildNames(*document.GetNodeItem("分类")), std::vector<CString>{});
}

TEST_F(DocumentEditTest, AddItemAndItemsByDir) {
    auto* added = Named(new CTestItem, "新设备");
    ASSERT_TRUE(document.AddItem("分类\\类型", added));
    EXPECT_EQ(added->GetNodeIndex(), "2");
    // A refused node still belongs to the caller, so the same one can be offered twice and is
    // deleted here by hand.
    auto* refused = Named(new CTestItem, "x");
    EXPECT_FALSE(document.AddItem("分类\\类型\\设备", refused));  // a leaf
    EXPECT_FALSE(document.AddItem("无", refused));
    delete refused;
    EXPECT_TRUE(document.AddItem("设备库", Named(new CTestFolder, "顶")));

    CXMLItemArray items;
    // The false argument makes the path one of indexes instead of names. The children of the node
    // found are collected, not the node itself.
    ASSERT_TRUE(root.GetItemsByDir("1\\1", items, false));
    ASSERT_EQ(items.GetSize(), 2);
    EXPECT_EQ(items[1], added);
    EXPECT_TRUE(root.GetItemsByDir("分类\\类型\\设备", items));  // a leaf adds nothing
    EXPECT_EQ(items.GetSize(), 2);
    EXPECT_FALSE(root.GetItemsByDir("无", items));
    // The empty path stands for the root, whose three children 分类, 空 and 顶 are appended to the two
    // already held: five. The array is not cleared between calls, and the failed call before added
    // nothing.
    EXPECT_TRUE(root.GetItemsByDir("", items));
    EXPECT_EQ(items.GetSize(), 5);
}

}  // namespace
