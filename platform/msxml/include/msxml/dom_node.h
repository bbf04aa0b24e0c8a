#pragma once
// Nodes of a loaded document. Elements are IXMLDOMElement objects and attributes
// IXMLDOMAttribute objects, so std::dynamic_pointer_cast reaches their own
// operations from an IXMLDOMNodePtr.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "msxml/dom_types.h"

namespace pugi {
struct xml_node_struct;
struct xml_attribute_struct;
}  // namespace pugi

namespace MSXML2 {

class IXMLDOMNode {
public:
    virtual ~IXMLDOMNode();
    IXMLDOMNode(const IXMLDOMNode&) = delete;
    IXMLDOMNode& operator=(const IXMLDOMNode&) = delete;

    DOMNodeType nodeType() const;
    // The element's or attribute's name; "#text", "#cdata-section", "#comment",
    // "#document" for those nodes; a processing instruction's target.
    std::string nodeName() const;
    // An attribute's value or a text, comment or instruction's content; "" for
    // elements and documents.
    std::string nodeValue() const;
    // All text below the node in document order; an attribute's value.
    std::string text() const;

    // The child nodes in document order (empty for attributes).
    IXMLDOMNodeListPtr childNodes() const;
    // An element's attributes in document order; null for every other node.
    IXMLDOMNamedNodeMapPtr attributes() const;

    // XPath selection relative to this node. Null, or an empty list, when nothing
    // matches; null also for an expression that does not parse or does not give
    // nodes ("count(a)").
    IXMLDOMNodePtr selectSingleNode(std::string_view xpath) const;
    IXMLDOMNodeListPtr selectNodes(std::string_view xpath) const;

protected:
    friend struct NodeFactory;
    IXMLDOMNode(std::shared_ptr<const detail::DomTree> tree, pugi::xml_node_struct* node,
                pugi::xml_attribute_struct* attribute);

    std::shared_ptr<const detail::DomTree> tree_;
    pugi::xml_node_struct* node_;
    pugi::xml_attribute_struct* attribute_;
};

class IXMLDOMElement : public IXMLDOMNode {
public:
    // The value of the named attribute; nullopt when the element has none.
    std::optional<std::string> getAttribute(std::string_view name) const;

private:
    friend struct NodeFactory;
    using IXMLDOMNode::IXMLDOMNode;
};

class IXMLDOMAttribute : public IXMLDOMNode {
public:
    std::string name() const { return nodeName(); }
    std::string value() const { return nodeValue(); }

private:
    friend struct NodeFactory;
    using IXMLDOMNode::IXMLDOMNode;
};

}  // namespace MSXML2
