// The XML tree cursor: the input is an XML file (code page 936 or UTF-8). When the
// cursor loads it, walking it by the element names the parser sees must reach every
// element and attribute, failed steps must leave the cursor in place, and the document
// saved (with one attribute changed) must load again with the same elements and
// attributes.
#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "XmlTreeReader/XMLTree.h"
#include "fuzz_support.h"
#include "win32/xml_text.h"

namespace {

// Deeper elements are not walked (the walk recurses; the files the cursor serves are
// a few levels deep).
constexpr int kMaxWalkDepth = 200;

std::string AttrOf(IXMLTree& tree, const char* name) {
    CString value;
    return tree.GetAttr(name, value) ? "=" + value.str() : "-";
}

// Walks the cursor's current element along the reference element and lists what the
// cursor answers for each element and attribute there.
std::string Walk(IXMLTree& tree, const pugi::xml_node& element, int depth) {
    std::string listing = element.name();
    for (const pugi::xml_attribute attribute : element.attributes())
        listing += " " + std::string(attribute.name()) + AttrOf(tree, attribute.name());
    int all = 0;
    tree.GetChildCount(all);
    int elements = 0;
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element) ++elements;
    pv::fuzz::Require(all == elements, "the child count counts the child elements");
    if (depth >= kMaxWalkDepth) return listing;
    listing += "{";
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        int index = 0;
        for (pugi::xml_node before = element.child(child.name()); before != child;
             before = before.next_sibling(child.name()))
            ++index;
        int named = 0;
        tree.GetChildCount(child.name(), named);
        pv::fuzz::Require(index < named, "a child's index lies within the count of its name");
        pv::fuzz::Require(!tree.EnterChild(child.name(), named), "no child past the count");
        pv::fuzz::Require(tree.EnterChild(child.name(), index), "a counted child can be entered");
        listing += Walk(tree, child, depth + 1);
        pv::fuzz::Require(tree.GoUp(), "a child goes up to its parent");
    }
    return listing + "}";
}

std::unique_ptr<IXMLTree> NewTree() {
    IXMLTree* tree = nullptr;
    pv::fuzz::Require(CXMLTreeCreator::Allocate(tree), "a tree can be made");
    return std::unique_ptr<IXMLTree>(tree);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = pv::fuzz::ScratchFile("tree.xml");
    pv::fuzz::WriteBytes(path, pv::fuzz::AsText(data, size));
    const std::unique_ptr<IXMLTree> tree = NewTree();
    if (!tree->Load(path.c_str())) return 0;

    // The reference structure, parsed from the same decoded text with the same options
    // (a broken declaration can change where the root element starts).
    std::string text(pv::fuzz::AsText(data, size));
    std::string error;
    pv::fuzz::Require(pv::codepage::DecodeXmlText(text, error), "what the cursor loads decodes");
    pugi::xml_document reference;
    pv::fuzz::Require(
        static_cast<bool>(reference.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration,
                                                pugi::encoding_utf8)),
        "what the cursor loads parses");
    pugi::xml_node root = reference.document_element();
    pv::fuzz::Require(tree->EnterRoot(root.name()), "the root is entered by its name");
    pv::fuzz::Require(!tree->GoUp(), "nothing above the root");

    pv::fuzz::Require(tree->SetAttr("version", "9.9"), "an attribute of the root can be set");
    if (!root.attribute("version")) root.append_attribute("version");
    const std::string before = Walk(*tree, root, 0);
    pv::fuzz::Require(before.find("version=9.9") != std::string::npos, "the attribute is set");

    const std::string saved = pv::fuzz::ScratchFile("saved.xml");
    pv::fuzz::Require(tree->Save(saved.c_str()), "a loaded document saves");
    const std::unique_ptr<IXMLTree> again = NewTree();
    pv::fuzz::Require(again->Load(saved.c_str()), "a saved document loads");
    pv::fuzz::Require(again->EnterRoot(root.name()), "the saved root has its name");
    pv::fuzz::RequireSame(before, Walk(*again, root, 0), "the saved document reads back as it was");
    return 0;
}
