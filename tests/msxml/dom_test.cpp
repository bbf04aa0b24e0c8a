// Walking a loaded document: selection, child nodes, attributes, names and texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "msxml/msxml.h"
#include "temp_dir.h"

namespace {

using namespace MSXML2;

// Each test gets its own document, loaded from a file that holds this one catalogue, and walks it
// through the MSXML-style interfaces. The catalogue has one node of each kind the tests ask about:
// a comment, nested elements, attributes, and a text followed by a CDATA section. Nodes come from
// XPath selection or from child and attribute lists, and "nothing there" shows as a null pointer,
// an empty list or nullopt. Changing the catalogue shifts the counts, positions and orders the
// tests expect.
constexpr const char* kCatalogue = R"(<?xml version="1.0" encoding="UTF-8"?>
<系统构件信息 name="目录">
  <!-- groups -->
  <组 name="梁" Index="1" typeID="7">
    <构件 name="主梁" Index="1">text<![CDATA[ &more]]></构件>
  </组>
  <组 name="柱" Index="2"/>
</系统构件信息>
)";

class Dom : public ::testing::Test {
protected:
    void SetUp() override {
        document = CreateDOMDocument();
        // A fatal failure here keeps the test body from running, so the tests may use the document
        // without checking the load again.
        ASSERT_TRUE(document->load(dir.Write("c.xml", kCatalogue))) << document->parseErrorReason();
    }

    // Reads by index rather than with nextNode(), so a list passed in still iterates from its
    // first node afterwards.
    static std::vector<std::string> Names(const IXMLDOMNodeListPtr& nodes) {
        std::vector<std::string> names;
        for (long i = 0; i < nodes->length(); ++i) names.push_back(nodes->item(i)->nodeName());
        return names;
    }

    pv::test::TempDir dir;
    IXMLDOMDocumentPtr document;
};

TEST_F(Dom, SelectsNodesWithXPath) {
    const IXMLDOMNodePtr root = document->selectSingleNode("系统构件信息");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->nodeType(), NODE_ELEMENT);
    EXPECT_EQ(root, root);
    EXPECT_EQ(document->documentElement()->nodeName(), "系统构件信息");

    EXPECT_EQ(Names(root->selectNodes("组")), (std::vector<std::string>{"组", "组"}));
    const IXMLDOMNodePtr beam = root->selectSingleNode("组[@name='梁']/构件");
    ASSERT_TRUE(beam);
    // The element's text joins its text run "text" with the CDATA content " &more", whose bare
    // ampersand needs no escaping there.
    EXPECT_EQ(beam->text(), "text &more");
    EXPECT_EQ(beam->nodeValue(), "");

    // XPath positions count from 1, so this is the group 柱 with Index 2, while item() counts from
    // 0.
    const IXMLDOMNodePtr index = root->selectSingleNode("组[2]/@Index");
    ASSERT_TRUE(index);
    EXPECT_EQ(index->nodeType(), NODE_ATTRIBUTE);
    EXPECT_EQ(index->text(), "2");

    EXPECT_FALSE(root->selectSingleNode("nothing"));
    EXPECT_EQ(root->selectNodes("nothing")->length(), 0);
    // Expressions that do not parse, or give a number, text or truth value, select
    // nothing; none may throw out of the DOM.
    for (const char* xpath : {"组[", "count(组)", "1 + 1", "string(@name)", "组 = 组"}) {
        SCOPED_TRACE(xpath);
        EXPECT_FALSE(root->selectSingleNode(xpath));
        EXPECT_FALSE(root->selectNodes(xpath));
    }
}

TEST_F(Dom, ListsChildNodesOfEveryKindInDocumentOrder) {
    const IXMLDOMNodeListPtr children = document->documentElement()->childNodes();
    // The line breaks and indentation between the elements do not appear as text nodes.
    EXPECT_EQ(Names(children), (std::vector<std::string>{"#comment", "组", "组"}));
    EXPECT_EQ(children->item(0)->nodeType(), NODE_COMMENT);
    EXPECT_EQ(children->item(0)->nodeValue(), " groups ");
    // With three children the valid indexes are 0 to 2; one past either end gives null.
    EXPECT_FALSE(children->item(3));
    EXPECT_FALSE(children->item(-1));

    std::vector<std::string> iterated;
    while (const IXMLDOMNodePtr node = children->nextNode()) iterated.push_back(node->nodeName());
    // The loop stops on the null that nextNode() gives after the last child; reset() then puts the
    // list back at the comment.
    EXPECT_EQ(iterated.size(), 3u);
    children->reset();
    EXPECT_EQ(children->nextNode()->nodeName(), "#comment");

    const IXMLDOMNodePtr beam = document->selectSingleNode("//构件");
    // text() joins these two, but as children they stay separate nodes.
    EXPECT_EQ(Names(beam->childNodes()), (std::vector<std::string>{"#text", "#cdata-section"}));
}

TEST_F(Dom, ReadsAttributesByNameAndInOrder) {
    const IXMLDOMNodePtr group = document->selectSingleNode("系统构件信息/组");
    const IXMLDOMNamedNodeMapPtr attributes = group->attributes();
    ASSERT_TRUE(attributes);
    ASSERT_EQ(attributes->length(), 3);
    std::vector<std::string> pairs;
    for (long i = 0; i < attributes->length(); ++i)
        pairs.push_back(attributes->item(i)->nodeName() + "=" + attributes->item(i)->nodeValue());
    EXPECT_EQ(pairs, (std::vector<std::string>{"name=梁", "Index=1", "typeID=7"}));
    EXPECT_EQ(attributes->getNamedItem("Index")->text(), "1");
    EXPECT_FALSE(attributes->getNamedItem("index"));  // names compare exactly

    const auto element = std::dynamic_pointer_cast<IXMLDOMElement>(group);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->getAttribute("name"), "梁");
    // A missing attribute is nullopt, which callers can tell from one that is present but empty.
    EXPECT_EQ(element->getAttribute("missing"), std::nullopt);
    const auto attribute = std::dynamic_pointer_cast<IXMLDOMAttribute>(attributes->item(2));
    ASSERT_TRUE(attribute);
    EXPECT_EQ(attribute->name() + attribute->value(), "typeID7");

    // Only elements have attributes.
    EXPECT_FALSE(document->attributes());
    // Item 0 is the comment node.
    EXPECT_FALSE(document->documentElement()->childNodes()->item(0)->attributes());
}

TEST_F(Dom, NodesKeepTheirTreeAfterTheDocumentMovesOn) {
    const IXMLDOMNodePtr group = document->selectSingleNode("系统构件信息/组");
    ASSERT_TRUE(document->load(dir.Write("other.xml", "<other/>")));
    EXPECT_EQ(document->documentElement()->nodeName(), "other");
    EXPECT_EQ(group->attributes()->getNamedItem("name")->text(), "梁");

    // The group is now the only node the test still holds, and selecting below it must work
    // without the document.
    document.reset();
    EXPECT_EQ(group->selectSingleNode("构件")->nodeName(), "构件");
}

}  // namespace
