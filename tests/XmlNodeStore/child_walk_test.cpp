// Walking a node's children: all of them, until the visit says stop, or those of
// one class; the iterator always goes back to the node.

#include <gtest/gtest.h>

#include <vector>

#include "XmlNodeStore/XmlNodeStore.h"
#include "test_classes.h"

namespace {

using xmltest::CTestFolder;
using xmltest::CTestItem;
using xmltest::Named;

// A folder that counts the iterators it hands out and gets back.
class CountingFolder : public CTestFolder {
public:
    CXMLIterator* CreateIterator() override {
        ++created;
        return CTestFolder::CreateIterator();
    }
    void DeleteIterator(CXMLIterator* iterator) override {
        ++returned;
        CTestFolder::DeleteIterator(iterator);
    }
    int created = 0;
    int returned = 0;
};

// Folder "f" holding item "a", folder "sub", item "b", in that order.
struct Tree {
    Tree() {
        folder.Add(Named(new CTestItem, "a"));
        folder.Add(Named(new CTestFolder, "sub"));
        folder.Add(Named(new CTestItem, "b"));
    }
    CountingFolder folder;
};

TEST(ChildWalk, VisitsEveryChildInOrderOrUntilTheVisitStops) {
    Tree tree;
    std::vector<CString> all;
    EXPECT_TRUE(pv::xmlstore::ForEachChild(tree.folder, [&](CXMLBase& child) { all.push_back(child.GetNodeName()); }));
    EXPECT_EQ(all, (std::vector<CString>{"a", "sub", "b"}));

    std::vector<CString> untilSub;
    EXPECT_TRUE(pv::xmlstore::ForEachChild(tree.folder, [&](CXMLBase& child) {
        untilSub.push_back(child.GetNodeName());
        return child.GetNodeName() != "sub";
    }));
    EXPECT_EQ(untilSub, (std::vector<CString>{"a", "sub"}));
    EXPECT_EQ(tree.folder.created, 2);
    EXPECT_EQ(tree.folder.returned, 2);  // also after the early stop

    CTestItem leaf;
    EXPECT_FALSE(pv::xmlstore::ForEachChild(leaf, [](CXMLBase&) { ADD_FAILURE() << "a leaf has no children"; }));
}

TEST(ChildWalk, TypedWalksSkipOtherClasses) {
    Tree tree;
    std::vector<CString> items;
    EXPECT_TRUE(pv::xmlstore::ForEachChildOf<CTestItem>(
        tree.folder, [&](const CTestItem& item) { items.push_back(item.GetNodeName()); }));
    EXPECT_EQ(items, (std::vector<CString>{"a", "b"}));

    CTestItem* b = pv::xmlstore::FirstChildOf<CTestItem>(
        tree.folder, [](const CTestItem& item) { return item.GetNodeName() == "b"; });
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetNodeName(), "b");
    EXPECT_EQ(pv::xmlstore::FirstChildOf<CTestFolder>(tree.folder)->GetNodeName(), "sub");
    EXPECT_EQ(pv::xmlstore::FirstChildOf<CTestItem>(tree.folder, [](const CTestItem&) { return false; }), nullptr);
    EXPECT_EQ(tree.folder.created, tree.folder.returned);

    // NodeAs accepts a class and its derived classes, and passes null on.
    EXPECT_EQ(pv::xmlstore::NodeAs<CXMLComposite>(b), nullptr);
    EXPECT_EQ(pv::xmlstore::NodeAs<CTestFolder>(&tree.folder), &tree.folder);
    EXPECT_EQ(pv::xmlstore::NodeAs<CXMLComposite>(&tree.folder), &tree.folder);
    EXPECT_EQ(pv::xmlstore::NodeAs<CTestItem>(static_cast<CXMLBase*>(nullptr)), nullptr);
}

}  // namespace
