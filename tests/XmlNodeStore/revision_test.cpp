// Tree revisions: every change of what a tree's nodes store gives the tree a new
// revision, reading gives none, and no two trees share one.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "XmlNodeStore/XmlNodeStore.h"
#include "XmlNodeStore/revision_memo.h"
#include "XmlNodeStore/tree_revision.h"
#include "temp_dir.h"
#include "test_classes.h"

namespace {

using pv::xmlstore::TreeRevision;
using xmltest::CTestFolder;
using xmltest::CTestItem;
using xmltest::CTestRoot;
using xmltest::Named;

// 根 > 钢结构 [1] > 梁 [1] > 主梁 [1]
struct SmallTree {
    // Each child is filled before it joins its parent, and root comes last, so the whole chain
    // hangs together before a test takes its first revision. The index "1" on every level below
    // root lets tests address main as "1\\1\\1".
    SmallTree() {
        root.SetNodeName("根");
        steel = Named(new CTestFolder, "钢结构", "1");
        beams = Named(new CTestFolder, "梁", "1");
        main = Named(new CTestItem, "主梁", "1");
        beams->Add(main);
        steel->Add(beams);
        root.Add(steel);
    }
    // A copy would hold a document and node pointers that still refer to the first object's tree,
    // so copying is ruled out.
    SmallTree(const SmallTree&) = delete;
    SmallTree& operator=(const SmallTree&) = delete;

    // Must stay above document, which takes its address; destruction runs in reverse, so root also
    // outlives document.
    CTestRoot root;
    CTopXML document{&root};
    // Borrowed pointers: the tree owns these nodes once they are added. After a change that
    // deletes a node, its pointer here must not be used again.
    CXMLBase* steel;
    CXMLBase* beams;
    CXMLBase* main;
};

// Every entry runs on a tree of its own, so no change can hide behind the effects of an earlier
// one, and entries may be added or reordered freely.
TEST(TreeRevision, EveryChangeOfANodeGivesItsTreeANewRevision) {
    struct Change {
        const char* what;
        std::function<void(SmallTree&)> make;
    };
    // No attribute was set on main before, so the "data list" entry expects a new revision even
    // when an empty list replaces nothing. The entries cover three routes into the store: setters
    // of a node, its list of children, and the document's editing by path.
    const std::vector<Change> changes = {
        {"node name", [](SmallTree& t) { t.main->SetNodeName("次梁"); }},
        {"node index", [](SmallTree& t) { t.main->SetNodeIndex("2"); }},
        {"item name", [](SmallTree& t) { t.main->SetItemName("x"); }},
        {"item value", [](SmallTree& t) { t.main->SetItemVal("x"); }},
        {"attribute", [](SmallTree& t) { t.main->SetAttText("Material", "Q345"); }},
        {"data list", [](SmallTree& t) { t.main->SetDataList(CStringArray()); }},
        {"copied data", [](SmallTree& t) { t.main->CopyData(t.steel); }},
        {"child added", [](SmallTree& t) { t.beams->Add(Named(new CTestItem, "次梁")); }},
        {"child removed", [](SmallTree& t) { t.beams->Remove(t.main, true); }},
        {"children emptied", [](SmallTree& t) { static_cast<CXMLComposite*>(t.steel)->RemoveAllChildren(); }},
        {"renamed by path", [](SmallTree& t) { t.document.ReSetName("钢结构\\梁", "柱"); }},
        {"deleted by path", [](SmallTree& t) { t.document.Delete("钢结构\\梁"); }},
        {"copied by path", [](SmallTree& t) { t.document.Copy("钢结构\\梁", "钢结构", ""); }},
    };
    for (const Change& change : changes) {
        SmallTree tree;
        // Revisions are compared for being different, not for being greater; the test relies on no
        // order between them.
        const unsigned long long before = TreeRevision(tree.root);
        EXPECT_EQ(TreeRevision(*tree.main), before) << "a node answers for its whole tree";
        change.make(tree);
        EXPECT_NE(TreeRevision(tree.root), before) << change.what;
    }
}

TEST(TreeRevision, ReadingChangesNothing) {
    SmallTree t;
    CTestRoot& root = t.root;
    CXMLBase* main = t.main;
    CTopXML& document = t.document;
    const unsigned long long before = TreeRevision(root);
    // "Material" was not set on main, so this is a look-up that misses; a miss must not store an
    // entry and so change the tree.
    CString value;
    main->GetAttText("Material", value);
    EXPECT_EQ(document.GetNodeItem("1\\1\\1", false), main);
    EXPECT_EQ(main->GetDir(), "根\\钢结构\\梁\\主梁");
    // Making an index array walks the whole tree and deleting it ends that use; neither may count
    // as a change.
    CXMLIndexArray* index = root.CreateIndexAry();
    root.DeleteIndexAry(index);
    EXPECT_EQ(TreeRevision(root), before);
}

TEST(TreeRevision, ADetachedNodeChangesItsOwnTreeOnly) {
    SmallTree t;
    CTestRoot& root = t.root;
    CXMLBase* main = t.main;
    CXMLBase* beams = t.beams;
    // Without the second argument the node survives its removal and belongs to the caller until
    // beams takes it back below.
    beams->Remove(main);
    const unsigned long long tree = TreeRevision(root);
    // Once detached, main is the root of a tree of one node and answers for that tree alone.
    const unsigned long long alone = TreeRevision(*main);
    EXPECT_NE(alone, tree);
    main->SetNodeName("次梁");
    EXPECT_EQ(TreeRevision(root), tree);
    EXPECT_NE(TreeRevision(*main), alone);
    // Joining the tree again changes it.
    beams->Add(main);
    // Compared with the revision taken after the removal, so joining has to count as a change in
    // its own right.
    EXPECT_NE(TreeRevision(root), tree);
}

TEST(TreeRevision, AReadDocumentAndANewTreeHaveRevisionsOfTheirOwn) {
    SmallTree t;
    CTestRoot& root = t.root;
    CTopXML& document = t.document;
    pv::test::TempDir dir;
    const std::string path = dir.File("tree.xml");
    ASSERT_TRUE(document.SaveXMLData(path.c_str()));
    // Taken after the save, because saving writes members such as Version into the attributes and
    // may itself change the tree. What follows then shows the effect of the load alone, although
    // the file holds the same content.
    const unsigned long long before = TreeRevision(root);
    ASSERT_TRUE(document.InitXMLData(path.c_str()));
    EXPECT_NE(TreeRevision(root), before);

    // Revisions are never given twice: trees made one after another at what may be
    // the same address still differ.
    std::vector<unsigned long long> seen = {TreeRevision(root)};
    // fresh dies at the end of each pass, so the next one may stand where it stood; a revision
    // derived from the address would repeat here.
    for (int i = 0; i < 3; ++i) {
        CXMLComposite fresh;
        seen.push_back(TreeRevision(fresh));
    }
    // Four revisions, the read tree's and three fresh ones, give six pairs to compare.
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j) EXPECT_NE(seen[i], seen[j]);
}

// A kept value is made once per key and revision; a new revision, a throwing maker and
// the most kept each leave no stale value behind.
TEST(RevisionMemoTest, KeepsAValueOnlyWhileItsRevisionHolds) {
    // Room for two values at most, which the last look-ups below run into.
    pv::xmlstore::RevisionMemo<int> memo(2);
    int made = 0;
    // The counter shows where a result came from: a repeated number is a kept value, a higher one
    // was made now.
    const auto make = [&made] { return ++made; };
    EXPECT_EQ(memo.Of(1, "a", make), 1);
    EXPECT_EQ(memo.Of(1, "a", make), 1);
    EXPECT_EQ(memo.Of(2, "a", make), 2);
    // The exception reaches the caller and nothing is kept for "b", so the next look-up of "b"
    // calls its maker and gets 3.
    EXPECT_THROW(memo.Of(2, "b", []() -> int { throw std::runtime_error("no value"); }), std::runtime_error);
    EXPECT_EQ(memo.Of(2, "b", make), 3);
    EXPECT_EQ(memo.Of(2, "a", make), 4);  // two were kept, the most: this look-up starts afresh
    EXPECT_EQ(memo.Of(2, "a", make), 4);
}

}  // namespace
