#pragma once
// What the DOM objects share: the parsed tree, and the one place that wraps its
// nodes into DOM objects of the right class.

#include <memory>

#include <pugixml.hpp>

#include "msxml/dom_document.h"
#include "msxml/dom_node.h"

namespace MSXML2 {
namespace detail {

struct DomTree {
    pugi::xml_document document;
};

}  // namespace detail

struct NodeFactory {
    using Tree = std::shared_ptr<const detail::DomTree>;

    // Null for an empty pugixml handle.
    static IXMLDOMNodePtr Wrap(const Tree& tree, pugi::xml_node node);
    static IXMLDOMNodePtr Wrap(const Tree& tree, pugi::xml_attribute attribute);
    static IXMLDOMNodePtr Wrap(const Tree& tree, const pugi::xpath_node& found);

    static pugi::xml_node Node(const IXMLDOMNode& node) { return pugi::xml_node(node.node_); }
    static pugi::xml_attribute Attribute(const IXMLDOMNode& node) { return pugi::xml_attribute(node.attribute_); }

    // Points the document object at a new tree.
    static void Attach(IXMLDOMDocument& document, Tree tree);
    static IXMLDOMDocumentPtr NewDocument();
};

}  // namespace MSXML2
