/*
 * Wraps pugixml handles as DOM nodes and answers queries on them. Each wrapper holds a share of
 * the tree plus a raw pointer to either a node or an attribute, so the pointer stays valid as long
 * as the wrapper lives. Navigation and XPath selection go through NodeFactory::Wrap, which picks
 * the class. Every call makes new wrappers, so two pointers to the same XML node can differ.
 */
#include "msxml/dom_node.h"

#include <string>
#include <vector>

#include "dom_tree.h"
#include "msxml/dom_collections.h"

namespace MSXML2 {
namespace {

// Walks depth first, so text comes out in document order: <a>x<b>y</b>z</a> gives "xyz". Comments
// and processing instructions add nothing.
void AppendText(pugi::xml_node node, std::string& text) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element)
            AppendText(child, text);
    }
}

// A compiled query; nullopt when the expression does not parse or gives no nodes
// ("count(a)", "1 + 1"): selecting with such a query would throw out of the DOM.
std::optional<pugi::xpath_query> Compile(std::string_view xpath) {
    try {
        // The string copy supplies the terminating zero that pugixml needs and a string_view may
        // lack.
        pugi::xpath_query query(std::string(xpath).c_str());
        if (query.return_type() != pugi::xpath_type_node_set) return std::nullopt;
        return query;
    } catch (const pugi::xpath_exception&) {
        return std::nullopt;
    }
}

}  // namespace

IXMLDOMNodePtr NodeFactory::Wrap(const Tree& tree, pugi::xml_node node) {
    if (!node) return nullptr;
    // Elements must get their own class here: documentElement casts the result down to
    // IXMLDOMElement without a check.
    if (node.type() == pugi::node_element)
        return IXMLDOMNodePtr(new IXMLDOMElement(tree, node.internal_object(), nullptr));
    return IXMLDOMNodePtr(new IXMLDOMNode(tree, node.internal_object(), nullptr));
}

IXMLDOMNodePtr NodeFactory::Wrap(const Tree& tree, pugi::xml_attribute attribute) {
    if (!attribute) return nullptr;
    return IXMLDOMNodePtr(new IXMLDOMAttribute(tree, nullptr, attribute.internal_object()));
}

IXMLDOMNodePtr NodeFactory::Wrap(const Tree& tree, const pugi::xpath_node& found) {
    // An XPath result holds a node or an attribute. For an attribute node() is empty, so the
    // attribute has to be tried first.
    return found.attribute() ? Wrap(tree, found.attribute()) : Wrap(tree, found.node());
}

IXMLDOMNode::IXMLDOMNode(std::shared_ptr<const detail::DomTree> tree, pugi::xml_node_struct* node,
                         pugi::xml_attribute_struct* attribute)
    : tree_(std::move(tree)), node_(node), attribute_(attribute) {}

IXMLDOMNode::~IXMLDOMNode() = default;

DOMNodeType IXMLDOMNode::nodeType() const {
    // An attribute's wrapper has a null node_, so this test must come before the switch.
    if (attribute_) return NODE_ATTRIBUTE;
    switch (pugi::xml_node(node_).type()) {
        case pugi::node_document: return NODE_DOCUMENT;
        case pugi::node_element: return NODE_ELEMENT;
        case pugi::node_pcdata: return NODE_TEXT;
        case pugi::node_cdata: return NODE_CDATA_SECTION;
        case pugi::node_comment: return NODE_COMMENT;
        case pugi::node_pi:
        case pugi::node_declaration: return NODE_PROCESSING_INSTRUCTION;
        case pugi::node_doctype: return NODE_DOCUMENT_TYPE;
        default: return NODE_INVALID;
    }
}

std::string IXMLDOMNode::nodeName() const {
    if (attribute_) return pugi::xml_attribute(attribute_).name();
    switch (nodeType()) {
        case NODE_TEXT: return "#text";
        case NODE_CDATA_SECTION: return "#cdata-section";
        case NODE_COMMENT: return "#comment";
        case NODE_DOCUMENT: return "#document";
        default: return pugi::xml_node(node_).name();
    }
}

std::string IXMLDOMNode::nodeValue() const {
    if (attribute_) return pugi::xml_attribute(attribute_).value();
    switch (nodeType()) {
        case NODE_TEXT:
        case NODE_CDATA_SECTION:
        case NODE_COMMENT:
        case NODE_PROCESSING_INSTRUCTION: return pugi::xml_node(node_).value();
        default: return {};
    }
}

std::string IXMLDOMNode::text() const {
    const DOMNodeType type = nodeType();
    // Only elements and documents gather text from their descendants; for other types the text is
    // the node's own value.
    if (type != NODE_ELEMENT && type != NODE_DOCUMENT) return nodeValue();
    std::string text;
    AppendText(pugi::xml_node(node_), text);
    return text;
}

IXMLDOMNodeListPtr IXMLDOMNode::childNodes() const {
    std::vector<IXMLDOMNodePtr> children;
    // An attribute gives an empty list, not null.
    if (!attribute_)
        for (pugi::xml_node child : pugi::xml_node(node_).children())
            children.push_back(NodeFactory::Wrap(tree_, child));
    return std::make_shared<IXMLDOMNodeList>(std::move(children));
}

IXMLDOMNamedNodeMapPtr IXMLDOMNode::attributes() const {
    // Null means the node cannot have attributes; an element without them gives an empty map.
    if (nodeType() != NODE_ELEMENT) return nullptr;
    std::vector<IXMLDOMNodePtr> attributes;
    for (pugi::xml_attribute attribute : pugi::xml_node(node_).attributes())
        attributes.push_back(NodeFactory::Wrap(tree_, attribute));
    return std::make_shared<IXMLDOMNamedNodeMap>(std::move(attributes));
}

// An attribute knows no parent here, so it cannot start a selection.
IXMLDOMNodePtr IXMLDOMNode::selectSingleNode(std::string_view xpath) const {
    const auto query = Compile(xpath);
    if (!query || attribute_) return nullptr;
    // Gives the first match in document order. With no match the result is an empty handle, which
    // Wrap turns into null.
    return NodeFactory::Wrap(tree_, pugi::xml_node(node_).select_node(*query));
}

IXMLDOMNodeListPtr IXMLDOMNode::selectNodes(std::string_view xpath) const {
    const auto query = Compile(xpath);
    // Null marks an expression that cannot be used, while a valid one that matches nothing, or any
    // valid one asked of an attribute, gives an empty list.
    if (!query) return nullptr;
    std::vector<IXMLDOMNodePtr> nodes;
    if (!attribute_)
        for (const pugi::xpath_node& found : pugi::xml_node(node_).select_nodes(*query))
            nodes.push_back(NodeFactory::Wrap(tree_, found));
    return std::make_shared<IXMLDOMNodeList>(std::move(nodes));
}

std::optional<std::string> IXMLDOMElement::getAttribute(std::string_view name) const {
    // Names compare exactly, case included. An attribute present but empty, as in a="", gives an
    // empty string; only a missing one gives nullopt.
    for (pugi::xml_attribute attribute : pugi::xml_node(node_).attributes())
        if (name == attribute.name()) return std::string(attribute.value());
    return std::nullopt;
}

}  // namespace MSXML2
