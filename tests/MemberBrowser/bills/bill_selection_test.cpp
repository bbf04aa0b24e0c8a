#include <gtest/gtest.h>

#include <string>

#include "bill_selection.h"
#include "fake_bill_source.h"
#include "fake_tree_window.h"

namespace memberbrowser::bills {
namespace {

// The fake tree: floor "1" › 钢结构 › 柱 holds GZ1, GZ2 (graphic), folder F1 › C1,
// C2, C3 and folder F3 › GZ3 (graphic).
class NodeBill : public ::testing::Test {
protected:
    void SetUp() override {
        window_.Open();
        source.pieceCounts[13] = 2;  // folder F1
        source.pieceCounts[14] = 3;  // C1 in it
        source.pieceCounts[17] = 4;  // C2
    }
    // "name:multiplier" of each listed component, in list order.
    static std::string Listed(const NodeBillRequest& request) {
        std::string listed;
        for (INT_PTR at = 0; at + kSelectionTextsPerComponent <= request.selection.GetSize();
             at += kSelectionTextsPerComponent)
            listed +=
                (listed.empty() ? "" : " ") + request.selection[at + 3].str() + ":" + request.selection[at + 5].str();
        return listed;
    }

private:
    test::FakeTreeWindow window_;

protected:
    CMyTreeCtrl& tree = window_.tree;
    testing::FakeBillSource source;
};

TEST_F(NodeBill, ListsEveryComponentOfTheSubtreeWithItsMultiplier) {
    const HTREEITEM kind = tree.FindItem(12);
    const NodeBillRequest fromKind = RequestNodeBill(tree, kind, source);
    EXPECT_TRUE(fromKind.complete);
    EXPECT_EQ(Listed(fromKind), "GZ1:1 GZ2:1 C1:6 C2:4 C3:1 GZ3:1");
    EXPECT_EQ(fromKind.title, "厂房\\1\\钢结构\\柱\\");

    const struct {
        long picked;
        const char* listed;
    } cases[] = {{13, "C1:6"}, {14, "C1:3"}, {25, "GZ3:1"}, {16, "GZ1:1"}};
    for (const auto& c : cases)
        EXPECT_EQ(Listed(RequestNodeBill(tree, tree.FindItem(c.picked), source)), c.listed) << "picked " << c.picked;
}

TEST_F(NodeBill, EachComponentNamesItsFloorAndKinds) {
    const NodeBillRequest request = RequestNodeBill(tree, tree.FindItem(12), source);
    ASSERT_GE(request.selection.GetSize(), kSelectionTextsPerComponent * 3);
    const INT_PTR c1 = kSelectionTextsPerComponent * 2;
    EXPECT_EQ(request.selection[c1], "1");
    EXPECT_EQ(request.selection[c1 + 1], "钢结构");
    EXPECT_EQ(request.selection[c1 + 2], "柱");
    EXPECT_EQ(request.selection[c1 + 3], "C1");
    EXPECT_EQ(request.selection[c1 + 4], "14");
}

TEST_F(NodeBill, AFloorReachesTheComponentsOfItsLaterKinds) {
    // Floor "2" holds only empty folders and kinds: nothing listed, nothing missed.
    EXPECT_EQ(Listed(RequestNodeBill(tree, tree.FindItem(20), source)), "");
    // The building reaches floor 1's components past floor 1's first branches.
    EXPECT_EQ(Listed(RequestNodeBill(tree, tree.FindItem(1), source)), "GZ1:1 GZ2:1 C1:6 C2:4 C3:1 GZ3:1");
}

}  // namespace
}  // namespace memberbrowser::bills
