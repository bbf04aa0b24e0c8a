// The catalogue's object model as the factory builds it.
#include <memory>
#include <string>

#include "catalogue_fixture.h"

namespace {

using pv::test::Rows;
using StockParts::Factory;
using StockParts::Item;
using StockParts::Node;
using StockParts::Root;

class CatalogueModel : public pv::test::CatalogueTest {
protected:
    // Flattens a node to one text per item, "name:typeid" followed by its attribute values, so
    // that one comparison covers order, numbers and attributes.
    static Rows ItemSummary(const Node* node) {
        Rows summary;
        for (int i = 0; i < node->getItemCount(); ++i) {
            const Item* item = node->getItem(i);
            std::string line = item->getName() + ":" + std::to_string(item->getTypeId());
            for (const std::string& text : item->getAttributes()) line += "," + text;
            summary.push_back(line);
        }
        return summary;
    }
};

// The caller hands the root back through ReleaseComponent. The unknown key is asked for twice
// because a failed look-up must not leave an entry that changes the next answer.
TEST_F(CatalogueModel, BuildsTheRootWithEveryComponentUnderItsTypeIdText) {
    Root* root = Factory::CreatComponent();
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->FindNode("301"));
    // "typeid" reads as atoi does: "2x" is 2.
    EXPECT_EQ(ItemSummary(root->FindNode("301")), (Rows{"重量:1,单重,总重", "面积:2"}));
    EXPECT_EQ(ItemSummary(root->FindNode("302")), (Rows{"长度:3,L"}));
    EXPECT_FALSE(root->FindNode("999"));
    EXPECT_FALSE(root->FindNode("999"));
    Factory::ReleaseComponent(root);
}

// Both typeID texts read as the number 7, so document order decides and A wins. Items without a
// "typeid" get 0, and an index outside the list gives null, negative ones included.
TEST_F(CatalogueModel, BuildsTheNodeOfTheFirstComponentWithATypeNumber) {
    Load(R"(<系统构件信息><g name="G" Index="1">
        <c name="A" Index="1" typeID=" 7abc"><i name="first"/></c>
        <c name="B" Index="2" typeID="7"><i name="second"/></c>
      </g></系统构件信息>)");
    Node* node = Factory::CreatComponent(7);
    ASSERT_TRUE(node);
    EXPECT_EQ(ItemSummary(node), (Rows{"first:0"}));
    EXPECT_FALSE(node->getItem(1));
    EXPECT_FALSE(node->getItem(-1));
    Factory::ReleaseComponent(node);

    // The root keys by the text as written, so both components are there.
    Root* root = Factory::CreatComponent();
    ASSERT_TRUE(root);
    EXPECT_EQ(ItemSummary(root->FindNode(" 7abc")), (Rows{"first:0"}));
    EXPECT_EQ(ItemSummary(root->FindNode("7")), (Rows{"second:0"}));
    Factory::ReleaseComponent(root);

    // A number that no component carries gives null, so there is nothing to release.
    EXPECT_FALSE(Factory::CreatComponent(8));
}

// A well-formed document with another root element is as unusable as none. xmlDocPointer gives the
// address of m_pDoc itself, so clearing through it must show in the member.
TEST_F(CatalogueModel, GivesNothingWithoutAUsableCatalogue) {
    Load("<other/>");
    EXPECT_FALSE(Factory::CreatComponent());
    EXPECT_FALSE(Factory::CreatComponent(301));

    *Factory::xmlDocPointer() = nullptr;
    EXPECT_FALSE(Factory::m_pDoc);
    EXPECT_FALSE(Factory::CreatComponent());
    EXPECT_FALSE(Factory::CreatComponent(301));
}

// A node added to the root belongs to it, so neither is released here. Adding the same node again
// must not free it, or the key would point at freed memory. Once second replaces it, first may
// only be compared with nothing and never read.
TEST_F(CatalogueModel, ALaterComponentWithTheSameKeyReplacesTheEarlierOne) {
    Root root;
    Node* first = Factory::CreatComponent(301);
    Node* second = Factory::CreatComponent(302);
    root.addComponent("k", first);
    root.addComponent("k", first);  // the same node again stays
    EXPECT_EQ(root.FindNode("k"), first);
    root.addComponent("k", second);  // frees the first
    EXPECT_EQ(root.FindNode("k"), second);
}

}  // namespace
